/*
 * Keeps each module of a fixed-layout block as its own byte array, sized from the width list, and
 * converts between those arrays and the joined wire bytes. Every length is checked before copying,
 * so short input throws before anything changes.
 */
#include "modelsVelkor/ModuleBlockVelkor.h"

#include "utilsVelkor/HexUtils16.h"
#include "utilsVelkor/ParseErrorVelkor.h"

ModuleBlockVelkor::ModuleBlockVelkor(std::vector<int> widths) : mWidths(std::move(widths))
{
    // Every module starts as zero bytes of its width, so serialising before any parse gives a zero
    // block of full length.
    mValues.reserve(mWidths.size());
    for (int w : mWidths)
        mValues.emplace_back(w, '\0');
}

int ModuleBlockVelkor::getValue(int module) const
{
    return hasModule(module) ? quint8(mValues[size_t(module)].at(0)) : 0;
}

quint32 ModuleBlockVelkor::getNumber(int module) const
{
    const int w = moduleWidth(module);
    // A 1-byte or 64-byte module reads 0, and so does an absent one, whose width is 0.
    return w == 2 || w == 4 ? HexUtils16::listInt2Num(mValues[size_t(module)]) : 0;
}

QString ModuleBlockVelkor::getText(int module) const
{
    return hasModule(module) ? HexUtils16::utf82StringOrEmpty(mValues[size_t(module)]) : QString();
}

int ModuleBlockVelkor::blockLength(int count) const
{
    int n = 0;
    // A count beyond the width list is cut to it; with widths {1, 4, 64} and a count of 2, the
    // length is 5.
    for (int m = 0; m < count && m < int(mWidths.size()); ++m)
        n += mWidths[size_t(m)];
    return n;
}

void ModuleBlockVelkor::parseModules(const QByteArray &bytes, int count, const char *what)
{
    ParseErrorVelkor::checkLength(bytes.size(), blockLength(count), what);
    int pos = 0;
    for (int m = 0; m < count && m < int(mWidths.size()); ++m) {
        const int w = mWidths[size_t(m)];
        mValues[size_t(m)] = bytes.mid(pos, w);
        pos += w;
    }
}

QByteArray ModuleBlockVelkor::serialiseModules(int count) const
{
    QByteArray out;
    out.reserve(blockLength(count));
    for (int m = 0; m < count && m < int(mValues.size()); ++m)
        out.append(mValues[size_t(m)]);
    return out;
}

QByteArray ModuleBlockVelkor::moduleBytes(int module) const
{
    return hasModule(module) ? mValues[size_t(module)] : QByteArray();
}

bool ModuleBlockVelkor::storeModule(int module, const QByteArray &bytes, const char *what)
{
    if (!hasModule(module))
        return false;
    const int w = mWidths[size_t(module)];
    ParseErrorVelkor::checkLength(bytes.size(), w, what);
    // Bytes beyond the module's width are dropped.
    mValues[size_t(module)] = bytes.left(w);
    return true;
}
