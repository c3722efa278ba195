/*
 * Pins the colour palette and the text style table, and checks that a style's pixel size comes
 * from the window size at the moment the getter runs. Each style getter builds a fresh value; the
 * tests compare colour, size and equality, then apply one style to a label. The window size is a
 * process-wide setting, so the tests set it to 1280 by 800 and put it back afterwards.
 */
#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"

#include <QFontInfo>
#include <QLabel>
#include <gtest/gtest.h>

#include <functional>

TEST(VelkorKColor, Palette)
{
    // Each colour is compared through rgba(), which packs alpha in the top byte, followed by red,
    // green and blue.
    const std::vector<std::pair<QColor, quint32>> rows = {
        {VelkorKColor::itemTitleColors(), 0xFFD7DCE0}, {VelkorKColor::itemSelColors(), 0xFFBDCEEE},
        {VelkorKColor::itemTwoColors(), 0xFFE1E8EE},   {VelkorKColor::funBgColor(), 0xFFCBD1D6},
        {VelkorKColor::progressGreenColor(), 0xFF00C742},
        {VelkorKColor::progressOrangeColor(), 0xFFE67A2E},
        {VelkorKColor::selBorderColor(), 0xFF08C7C7},
    };
    for (const auto &[c, argb] : rows)
        EXPECT_EQ(c.rgba(), argb);
}

TEST(VelkorKTextStyle, TableAtDesignSize)
{
    // At this window size, every style's size equals its nominal value.
    DesignSizeVelkor::setWindowSize({1280, 800});
    struct Row { VelkorKTextStyle (*get)(); quint32 argb; double size; };
    const Row rows[] = {
        {&VelkorKTextStyle::whiteVelkorTS23, 0xFF000000, 23}, {&VelkorKTextStyle::blackVelkorTS23, 0xFF000000, 23},
        {&VelkorKTextStyle::whiteVelkorTS19, 0xFF000000, 19}, {&VelkorKTextStyle::blackVelkorTS19, 0xFF000000, 19},
        {&VelkorKTextStyle::whiteVelkorTS12, 0xFF000000, 12}, {&VelkorKTextStyle::blackVelkorTS15, 0xFF000000, 15},
        {&VelkorKTextStyle::newWhiteTS19, 0xFFFFFFFF, 19},    {&VelkorKTextStyle::greyVelkorTS19, 0xFF8D95A6, 19},
        {&VelkorKTextStyle::greyVelkorTS23, 0xFF8D95A6, 23},  {&VelkorKTextStyle::preferenceVelkorTS23, 0xFF838998, 23},
        {&VelkorKTextStyle::redVelkorTS25, 0xFFFF6666, 25},   {&VelkorKTextStyle::yellowVelkorTS30, 0xFFF8D95D, 30},
        {&VelkorKTextStyle::greenTS30, 0xFF4CAF50, 25},       {&VelkorKTextStyle::blueVelkorTS23, 0xFF2196F3, 23},
    };
    for (const auto &r : rows) {
        const VelkorKTextStyle s = r.get();
        EXPECT_EQ(s.color().rgba(), r.argb);
        EXPECT_DOUBLE_EQ(s.fontSize(), r.size);
        // Two calls of the same getter must compare equal, so a style carries no per-call state.
        EXPECT_EQ(s, r.get());
    }
    EXPECT_EQ(VelkorKTextStyle::whiteVelkorTS23(), VelkorKTextStyle::blackVelkorTS23());
}

TEST(VelkorKTextStyle, SizeFollowsTheWindowAtTheCall)
{
    DesignSizeVelkor::setWindowSize({1280, 800});
    const VelkorKTextStyle before = VelkorKTextStyle::greyVelkorTS23();
    // Doubling the width while keeping the same height doubles the size: 23 at a width of 1280
    // becomes 46 at 2560.
    DesignSizeVelkor::setWindowSize({2560, 800});
    const VelkorKTextStyle after = VelkorKTextStyle::greyVelkorTS23();
    // The size is restored before the checks, so later tests see the design size.
    DesignSizeVelkor::setWindowSize({1280, 800});
    EXPECT_DOUBLE_EQ(before.fontSize(), 23);
    EXPECT_DOUBLE_EQ(after.fontSize(), 46);
    EXPECT_EQ(after.font().pixelSize(), 46);
}

TEST(VelkorKTextStyle, ThemeFontResolvesToAChineseCapableFamily)
{
    const QFont f = VelkorKTextStyle::blackVelkorTS19().font();
    EXPECT_EQ(f.families().value(0), QStringLiteral("微软雅黑"));
    // The installed fallback must be the one picked where the theme family is absent.
    const QString resolved = QFontInfo(f).family();
    EXPECT_TRUE(resolved == QStringLiteral("微软雅黑") || resolved == QStringLiteral("Microsoft YaHei")
                || resolved.startsWith(QStringLiteral("Noto Sans CJK")))
        << resolved.toStdString();

    QLabel label;
    // applyTo sets both the label's text colour and its font pixel size.
    VelkorKTextStyle::redVelkorTS25().applyTo(&label);
    EXPECT_EQ(label.palette().color(QPalette::WindowText).rgba(), 0xFFFF6666u);
    EXPECT_EQ(label.font().pixelSize(), 25);
}
