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
    // The grey of tracks and unlit parts, dark enough against the light list rows for a scroll
    // bar's handle.
    static QColor scrollHandleColor();
};
