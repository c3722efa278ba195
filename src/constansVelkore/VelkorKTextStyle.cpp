/*
 * Builds text styles as a colour plus a pixel size, and turns them into a theme QFont or widget
 * settings. The named getters go through make(), which scales their design size with
 * DesignSizeVelkor::sp at call time, so each call reflects the current window size.
 */
#include "constansVelkore/VelkorKTextStyle.h"

#include "platformVelkor/DesignSizeVelkor.h"

#include <QPalette>
#include <QWidget>
#include <QtMath>

// QFont::setFamilies tries these in order, so the first installed family wins and "sans-serif" is
// the last resort.
QStringList VelkorKTextStyle::themeFamilies()
{
    // The Windows family under both of its names, then the CJK fallback installed on Linux.
    return {QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei"),
            QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans SC"),
            QStringLiteral("sans-serif")};
}

QFont VelkorKTextStyle::themeFont()
{
    QFont f;
    f.setFamilies(themeFamilies());
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QFont VelkorKTextStyle::font() const
{
    QFont f = themeFont();
    // The size is rounded to whole pixels and kept at 1 or more: 0.4 rounds to 0 and becomes 1.
    f.setPixelSize(qMax(1, qRound(mFontSize)));
    return f;
}

// A null widget is ignored.
void VelkorKTextStyle::applyTo(QWidget *widget) const
{
    if (!widget)
        return;
    widget->setFont(font());
    // Starts from the widget's own palette, so every role but the three text roles keeps its
    // value.
    QPalette p = widget->palette();
    // WindowText colours labels, Text line edits and ButtonText buttons, so one call covers all
    // three kinds.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, mColor);
    widget->setPalette(p);
}

VelkorKTextStyle VelkorKTextStyle::make(quint32 argb, double designSize)
{
    return {QColor::fromRgba(argb), DesignSizeVelkor::sp(designSize)};
}

// The "white" names draw black: the screens were laid out with these colours.
VelkorKTextStyle VelkorKTextStyle::whiteVelkorTS23() { return make(0xFF000000, 23); }
VelkorKTextStyle VelkorKTextStyle::blackVelkorTS23() { return make(0xFF000000, 23); }
VelkorKTextStyle VelkorKTextStyle::whiteVelkorTS19() { return make(0xFF000000, 19); }
VelkorKTextStyle VelkorKTextStyle::blackVelkorTS19() { return make(0xFF000000, 19); }
VelkorKTextStyle VelkorKTextStyle::whiteVelkorTS12() { return make(0xFF000000, 12); }
VelkorKTextStyle VelkorKTextStyle::blackVelkorTS15() { return make(0xFF000000, 15); }
// Unlike the "white" getters above, this one is drawn in white.
VelkorKTextStyle VelkorKTextStyle::newWhiteTS19() { return make(0xFFFFFFFF, 19); }
VelkorKTextStyle VelkorKTextStyle::greyVelkorTS19() { return make(0xFF8D95A6, 19); }
VelkorKTextStyle VelkorKTextStyle::greyVelkorTS23() { return make(0xFF8D95A6, 23); }
VelkorKTextStyle VelkorKTextStyle::preferenceVelkorTS23() { return make(0xFF838998, 23); }
VelkorKTextStyle VelkorKTextStyle::redVelkorTS25() { return make(0xFFFF6666, 25); }
VelkorKTextStyle VelkorKTextStyle::yellowVelkorTS30() { return make(0xFFF8D95D, 30); }
// Named 30 but 25 units high, as the settings frame was laid out.
VelkorKTextStyle VelkorKTextStyle::greenTS30() { return make(0xFF4CAF50, 25); }
VelkorKTextStyle VelkorKTextStyle::blueVelkorTS23() { return make(0xFF2196F3, 23); }
