#pragma once

#include <QColor>

// The shared palette.
class VelkorKColor
{
public:
    static QColor funBgColor() { return QColor::fromRgba(0xFFCBD1D6); }
};
