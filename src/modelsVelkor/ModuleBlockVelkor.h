#pragma once

#include "modelsVelkor/BaseDataModelVelkor.h"

#include <QByteArray>
#include <QString>
#include <vector>

// A block whose module k is a fixed-width field of widths[k] bytes, laid out in module order.
// Holds the bytes exactly as received so that fields nobody interprets go back unchanged.
class ModuleBlockVelkor : public BaseDataModelVelkor
{
public:
    // Whether the block has `module` as a field.
    bool hasModule(int module) const { return module >= 0 && module < int(mWidths.size()); }
    int moduleWidth(int module) const { return hasModule(module) ? mWidths[size_t(module)] : 0; }

    // First byte of a module, 0 for a module the block does not have.
    int getValue(int module) const;
    // A 2- or 4-byte module as a little-endian number, 0 otherwise.
    quint32 getNumber(int module) const;
    // A text module: UTF-8 up to the first zero, trimmed; empty when none.
    QString getText(int module) const;

protected:
    explicit ModuleBlockVelkor(std::vector<int> widths);

    // Bytes of modules 0 .. count-1 together.
    int blockLength(int count) const;
    // Reads modules 0 .. count-1 from the front of `bytes`; throws ParseErrorVelkor without
    // changing anything when the bytes are too few.
    void parseModules(const QByteArray &bytes, int count, const char *what);
    QByteArray serialiseModules(int count) const;
    // One module's bytes; empty for a module the block does not have.
    QByteArray moduleBytes(int module) const;
    // Stores the first width bytes of `bytes` in a module (a caller's empty list is filtered
    // before). Throws ParseErrorVelkor when fewer; false for a module the block does not have.
    bool storeModule(int module, const QByteArray &bytes, const char *what);

private:
    std::vector<int> mWidths;
    std::vector<QByteArray> mValues;
};
