#pragma once

#include <QColor>

// The shared palette. Every getter makes a new colour, so a caller may change its copy.
class VelkorKColor
{
public:
    VelkorKColor() = delete;

    static QColor itemTitleColors();
    static QColor itemSelColors();
    static QColor itemTwoColors();
    static QColor funBgColor();
    static QColor progressGreenColor();
    static QColor progressOrangeColor();
    static QColor selBorderColor();
};
