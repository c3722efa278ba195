#include "velkorManger/DataMangerVelkor.h"

#include "utilsVelkor/HexUtils16.h"
#include "utilsVelkor/ParseErrorVelkor.h"

#include <QStringList>
#include <QtEndian>
#include <bit>
#include <cmath>
#include <cstring>

namespace {
void requireSize(const QByteArray &buf, qsizetype needed, const char *what)
{
    ParseErrorVelkor::checkLength(buf.size(), needed, what);
}
} // namespace

DataMangerVelkor &DataMangerVelkor::velkorDataManger()
{
    static DataMangerVelkor *instance = new DataMangerVelkor();
    return *instance;
}

DataMangerVelkor::DataMangerVelkor() = default;

void DataMangerVelkor::applyReadReply(int dataType, int module, const QByteArray &buf)
{
    // The block models take over from here as they land; until then only the sizes the link
    // depends on are checked.
    switch (dataType) {
    case MessagePack::kSystem:
        requireSize(buf, getDeviceIsMeet() ? 192 : 191, "system block");
        mSystemBlockRaw = buf;
        break;
    case MessagePack::kScene:
        if (module == MessagePack::kWholeBlock && !buf.isEmpty())
            requireSize(buf, getDeviceIsMeet() ? 9225 : 9118, "mixer state");
        break;
    default:
        break;
    }
}

void DataMangerVelkor::applyPush(int dataType, int module, int srcIndex, int offset, const QByteArray &buf)
{
    Q_UNUSED(srcIndex);
    Q_UNUSED(offset);
    const bool wholeState = (dataType == MessagePack::kScene && module == MessagePack::kWholeBlock)
                            || dataType == MessagePack::kScenePush;
    if (wholeState && !buf.isEmpty())
        requireSize(buf, getDeviceIsMeet() ? 9225 : 9118, "mixer state");
}

bool DataMangerVelkor::getHaveEqLib() const
{
    // Version text "V<major>.<minor>...": the libraries exist from minor version 1 on.
    const QByteArray field = mSystemBlockRaw.mid(39, 36);
    QString text = HexUtils16::utf82StringOrEmpty(field);
    text.remove(QLatin1Char('V'));
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() < 2)
        return false;
    bool ok = false;
    const int minor = parts.at(1).toInt(&ok);
    return ok && minor >= 1;
}

QByteArray DataMangerVelkor::getSceneDataByChAndModule(int ch, int module, int offset)
{
    Q_UNUSED(ch);
    Q_UNUSED(module);
    Q_UNUSED(offset);
    return {};
}

void DataMangerVelkor::updateFbaViewFre(const QByteArray &bytes)
{
    requireSize(bytes, LevelModelVelkor::kNotchBytes, "notch frequencies");
    for (int i = 0; i < 48; ++i) {
        quint64 raw;
        std::memcpy(&raw, bytes.constData() + 8 * i, 8);
        const double hz = std::bit_cast<double>(qFromBigEndian(raw));
        if (!std::isfinite(hz))
            throw ParseErrorVelkor(QStringLiteral("notch frequency is not a finite number"));
    }
}
