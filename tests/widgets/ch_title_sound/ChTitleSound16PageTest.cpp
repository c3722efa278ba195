/*
 * Tests a channel strip page that stacks a balance row, a title row and a name box. The painter's
 * static helpers (readouts, layout, name elision, icon tint) are checked by calling them directly.
 * The page widget is built through TitleRow, driven with QTest mouse events and rendered into
 * images whose pixels are then inspected. TitleRow's callbacks count title taps and collect every
 * slider progress and finish value, so the tests can assert on what the page reported. The last
 * test renders six strips side by side into a PNG.
 */
#include "RenderPathVelkor.h"
#include "widgets/ch_title_sound/ChTitleSound16Page.h"

#include "constansVelkore/DataConstantVelkor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/ControlTestSupport.h"
#include "widgets/SoundImage16Widget.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBoundaryFinder>
#include <gtest/gtest.h>

namespace {

using P = ChTitleSound16Painter;

// The image is filled with the page grey before rendering, so any area the widget does not paint
// reads as that grey instead of arbitrary bytes.
QImage grab(QWidget &w)
{
    QImage img(w.size(), QImage::Format_ARGB32);
    img.fill(QColor::fromRgba(0xFFCBD1D6));
    w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

// Any pixel inside r that is not white.
bool hasInk(const QImage &img, const QRectF &r)
{
    // toAlignedRect rounds outward to whole pixels, and intersecting with the image rect keeps
    // pixelColor inside the image. An empty intersection skips the loops and returns false. Any
    // colour other than pure white, including the grey fill from grab, counts as ink.
    const QRect px = r.toAlignedRect().intersected(img.rect());
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white))
                return true;
    return false;
}

// The three callbacks capture this, so a TitleRow must not be copied or moved after make. Members
// are destroyed in reverse order, so the page goes before the vectors and taps that its callbacks
// write to.
struct TitleRow
{
    int taps = 0;
    std::vector<double> progress, finishes;
    std::unique_ptr<ChTitleSound16Page> page;

    // By default the balance row is visible, the sound slider is enabled, edit mode is off and
    // there is no icon. The label colour and the "CH1" title are fixed. The 140 x 130 size matches
    // the numbers checked in LayoutSitsOnTheBottomEdge.
    void make(const QString &name, double value, bool visible = true, bool soundEnable = true, bool isEdit = false,
              const QString &icon = {})
    {
        ChTitleSound16Page::Options options;
        options.soundEnable = soundEnable;
        options.seekBarProgress = [this](double v) { progress.push_back(v); };
        options.seekBarFinished = [this](double v) { finishes.push_back(v); };
        page = std::make_unique<ChTitleSound16Page>(QColor(0xFF, 0xB7, 0x4D), name, isEdit, icon, [this] { ++taps; },
                                                    value, visible, QStringLiteral("CH1"), options);
        page->resize(140, 130);
        page->show();
    }
};

} // namespace

// The right readout is the value in percent, rounded half up, and the left readout is what remains
// of 100. For example, 0.125 gives 12.5, which rounds to 13, so the left readout is 87. Likewise
// 0.335 gives 34 and 66. Out-of-range values clamp to 0 or 1, and NaN reads as the centre.
TEST(ChTitleSound16, ReadoutsAlwaysAddUpTo100)
{
    const struct
    {
        double value;
        int left;
        int right;
    } cases[] = {
        {0.5, 50, 50}, {0.0, 100, 0}, {1.0, 0, 100}, {0.29, 71, 29}, {0.01, 99, 1},
        {0.125, 87, 13}, {0.875, 12, 88}, {0.335, 66, 34},
        // Values no host should pass are shown as the nearest sensible one.
        {-0.5, 100, 0}, {7.0, 0, 100}, {std::nan(""), 50, 50},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(P::leftReadout(c.value), c.left) << c.value;
        EXPECT_EQ(P::rightReadout(c.value), c.right) << c.value;
    }
    // Every hundredth step from 0 to 1 must still sum to exactly 100.
    for (int byte = 0; byte <= 100; ++byte)
        EXPECT_EQ(P::leftReadout(byte / 100.0) + P::rightReadout(byte / 100.0), 100);
}

// The name box runs the full 140 px width and is 35 px high at the bottom edge. The title row sits
// directly above it, and the 28 px balance row above that. The slider spans x = 28 to 112, which
// leaves a 28 px readout column on each side. The icon box ends 5 px from the right edge, and the
// title rect stops where the icon box begins.
TEST(ChTitleSound16, LayoutSitsOnTheBottomEdge)
{
    const auto g = P::layout(QSizeF(140, 130));
    EXPECT_DOUBLE_EQ(g.nameBox.bottom(), 130);
    EXPECT_DOUBLE_EQ(g.nameBox.height(), 35);
    EXPECT_DOUBLE_EQ(g.nameBox.width(), 140);
    EXPECT_DOUBLE_EQ(g.titleRow.bottom(), g.nameBox.top());
    EXPECT_DOUBLE_EQ(g.balanceRow.bottom(), g.titleRow.top());
    EXPECT_DOUBLE_EQ(g.balanceRow.height(), 28);
    EXPECT_DOUBLE_EQ(g.leftReadout.width(), 28);
    EXPECT_DOUBLE_EQ(g.slider.left(), 28);
    EXPECT_DOUBLE_EQ(g.slider.right(), 112);
    EXPECT_DOUBLE_EQ(g.slider.height(), 20);
    EXPECT_DOUBLE_EQ(g.iconBox.right(), 135);
    EXPECT_DOUBLE_EQ(g.iconBox.width(), 24);
    EXPECT_DOUBLE_EQ(g.iconRect.width(), 20);
    EXPECT_DOUBLE_EQ(g.titleRect.right(), g.iconBox.left());
    EXPECT_LE(P::preferredHeight(), 130);
    EXPECT_GE(g.balanceRow.top(), 5);
}

// All names are elided to 100 px at a 17 px font. They cover unspaced Latin, CJK, combining
// accents, astral code points stored as surrogate pairs, flag pairs and joiner sequences, so any
// cut that falls between UTF-16 units inside one character is caught.
TEST(ChTitleSound16, NamesElideAtCharacterBoundaries)
{
    QFont font;
    font.setPixelSize(17);
    const QFontMetricsF fm(font);
    const QString names[] = {
        QStringLiteral("VeryLongChannelNameWithoutAnySpaces"),
        QString::fromUtf8("\u4E3B\u6301\u4EBA\u65E0\u7EBF\u8BDD\u7B52\u5DE6\u58F0\u9053\u4E3B\u6301\u4EBA"),
        QString::fromUtf8("e\u0301").repeated(30),
        QString::fromUtf8("\U0001F3B8").repeated(20),
        QString::fromUtf8("\U0001F1E8\U0001F1F3").repeated(15),
        QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467").repeated(12),
    };
    const double width = 100;
    for (const QString &name : names) {
        const QString shown = P::elideName(name, fm, width);
        ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << name.toStdString();
        EXPECT_LE(fm.horizontalAdvance(shown), width);
        const QString kept = shown.chopped(1);
        ASSERT_TRUE(name.startsWith(kept));
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
        // kept.size() counts UTF-16 units. The boundary finder confirms that this position falls
        // between whole grapheme clusters.
        finder.setPosition(kept.size());
        EXPECT_TRUE(finder.isAtBoundary()) << "cut inside a character: " << name.toStdString();
        // The next whole character would not have fitted.
        const qsizetype next = finder.toNextBoundary();
        // This shows the elision is maximal: adding one more cluster plus the ellipsis must
        // overflow the 100 px width.
        EXPECT_GT(fm.horizontalAdvance(name.left(next) + QChar(0x2026)), width);
    }
    // A name that fits is returned unchanged with no ellipsis, and an empty name stays empty.
    EXPECT_EQ(P::elideName(QStringLiteral("Kick"), fm, width), QStringLiteral("Kick"));
    EXPECT_EQ(P::elideName(QString(), fm, width), QString());
}

TEST(ChTitleSound16, TitleTapAndBalanceDrag)
{
    TitleRow row;
    row.make(QStringLiteral("Kick"), 0.5);
    const auto g = row.page->geometryNow();
    // Only the title rect calls the tap callback. Clicks on the name box and the icon box below
    // leave the count at 1.
    QTest::mouseClick(row.page.get(), Qt::LeftButton, {}, g.titleRect.center().toPoint());
    EXPECT_EQ(row.taps, 1);
    QTest::mouseClick(row.page.get(), Qt::LeftButton, {}, g.nameBox.center().toPoint());
    QTest::mouseClick(row.page.get(), Qt::LeftButton, {}, g.iconBox.center().toPoint());
    EXPECT_EQ(row.taps, 1) << "only the title reacts";

    SoundImage16Widget *slider = row.page->soundSlider();
    // The slider child is placed exactly on the layout's slider rect, rounded outward to whole
    // pixels.
    ASSERT_EQ(slider->geometry(), g.slider.toAlignedRect());
    // The drag runs from x = 5 to x = 0 at mid-height. Progress must end at 0.0, and the release
    // must report exactly one finish, also 0.0.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(5, 10));
    QTest::mouseMove(slider, QPoint(0, 10));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(0, 10));
    ASSERT_FALSE(row.progress.empty());
    EXPECT_DOUBLE_EQ(row.progress.back(), 0.0);
    EXPECT_EQ(row.finishes, std::vector<double>{0.0});

    // A rebuild with the value read back moves the readouts.
    row.page->setSoundValue(0.29);
    EXPECT_DOUBLE_EQ(slider->value(), 0.29);
}

TEST(ChTitleSound16, DisabledSliderOnlyShowsTheValue)
{
    TitleRow row;
    // The fourth argument turns soundEnable off. The same drag must then fire no callbacks and
    // leave the value at 0.7.
    row.make(QStringLiteral("Kick"), 0.7, true, false);
    SoundImage16Widget *slider = row.page->soundSlider();
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(5, 10));
    QTest::mouseMove(slider, QPoint(2, 10));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(2, 10));
    EXPECT_TRUE(row.progress.empty());
    EXPECT_TRUE(row.finishes.empty());
    EXPECT_DOUBLE_EQ(slider->value(), 0.7);
}

TEST(ChTitleSound16, HiddenBalanceKeepsItsHeightAndEmptyNameKeepsItsBox)
{
    TitleRow row;
    // The strip is built with an empty name and visible set to false.
    row.make(QString(), 0.5, false);
    const auto g = row.page->geometryNow();
    EXPECT_FALSE(row.page->soundSlider()->isVisibleTo(row.page.get()));
    // The hidden balance row keeps its 28 px, so the title row and name box stay where they would
    // be with it shown.
    EXPECT_DOUBLE_EQ(g.balanceRow.height(), 28);
    const QImage img = grab(*row.page);
    // The 2 px inset keeps the check away from the row's edges.
    EXPECT_FALSE(hasInk(img, g.balanceRow.adjusted(2, 2, -2, -2))) << "nothing drawn in the hidden balance row";
    // The name box is filled with the label colour even without a name.
    EXPECT_EQ(img.pixelColor(g.nameBox.center().toPoint()), QColor(0xFF, 0xB7, 0x4D));
    EXPECT_EQ(img.pixelColor(QPoint(int(g.nameBox.left()) + 10, int(g.nameBox.top()) + 2)), QColor(0xFF, 0xB7, 0x4D));
}

TEST(ChTitleSound16, IconTintedByPlaceAndMissingIconLeavesTheBoxEmpty)
{
    QTemporaryDir dir;
    const QString icon = dir.filePath(QStringLiteral("icon.svg"));
    QFile f(icon);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A red square is written so that a correct result can only come from the tint replacing the
    // icon's own colour.
    f.write("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 48 48'><rect x='4' y='4' width='40' height='40' "
            "fill='#ff0000'/></svg>");
    f.close();

    for (const bool isEdit : {false, true}) {
        TitleRow row;
        row.make(QStringLiteral("Kick"), 0.5, true, true, isEdit, icon);
        const auto g = row.page->geometryNow();
        const QImage img = grab(*row.page);
        EXPECT_EQ(img.pixelColor(g.iconRect.center().toPoint()), P::iconTint(isEdit)) << isEdit;
    }
    // Index 54 maps to the matching entry of CH_ICON_LIST. The indices -1, 55 and 255 give an
    // empty path.
    EXPECT_EQ(ChTitleSound16Page::iconPathForIndex(54), DataConstantVelkor::CH_ICON_LIST().at(54));
    for (const int index : {-1, 55, 255})
        EXPECT_EQ(ChTitleSound16Page::iconPathForIndex(index), QString()) << index;
    // An empty path, a missing resource path and a missing file in the temporary directory must
    // all leave the icon box pure white.
    for (const QString &bad : {QString(), QStringLiteral("imagesVelkor/icon/no_such_icon.svg"), dir.filePath("x.svg")}) {
        TitleRow row;
        row.make(QStringLiteral("Kick"), 0.5, true, true, false, bad);
        const auto g = row.page->geometryNow();
        EXPECT_FALSE(hasInk(grab(*row.page), g.iconBox)) << bad.toStdString();
    }
}

TEST(ChTitleSound16, RenderToPng)
{
    struct Strip
    {
        QString name;
        QString title;
        int icon;
        double value;
        bool visible;
        bool isEdit;
        QColor color;
    };
    const Strip strips[] = {
        {QStringLiteral("Kick"), QStringLiteral("CH1"), 0, 0.5, true, false, QColor::fromRgba(0xFF2E6BE6)},
        {QStringLiteral("LeadVocalWirelessHandheld"), QStringLiteral("CH2"), 20, 0.29, true, false,
         QColor::fromRgba(0xFFF2DA00)},
        {QString::fromUtf8("\u4E3B\u6301\u4EBA\u65E0\u7EBF\u8BDD\u7B52"), QStringLiteral("CH3"), 40, 0.0, true,
         false, QColor::fromRgba(0xFF70C28C)},
        {QStringLiteral("Band L"), QStringLiteral("STIN1L"), 10, 1.0, true, false, QColor::fromRgba(0xFFE03131)},
        {QString(), QStringLiteral("AUX1"), 999, 0.5, false, false, QColor::fromRgba(0xFF08C7C7)},
        {QStringLiteral("Editor"), QStringLiteral("CH1"), 0, 0.71, true, true, QColor::fromRgba(0xFFBFBF73)},
    };
    controls_test::waitForImages();
    const QSize one(130, 110);
    // With six strips the sheet is 6 x (130 + 10) + 10 = 850 px wide and 110 + 20 = 130 px high,
    // leaving a 10 px gutter around each strip.
    QImage sheet(QSize(int(std::size(strips)) * (one.width() + 10) + 10, one.height() + 20), QImage::Format_ARGB32);
    sheet.fill(QColor::fromRgba(0xFFCBD1D6));
    for (int i = 0; i < int(std::size(strips)); ++i) {
        const Strip &s = strips[i];
        // An empty tap callback is passed, since nothing here clicks the page.
        ChTitleSound16Page page(s.color, s.name, s.isEdit, ChTitleSound16Page::iconPathForIndex(s.icon), {}, s.value,
                                s.visible, s.title, {.soundEnable = true});
        page.resize(one);
        page.show();
        page.render(&sheet, QPoint(10 + i * (one.width() + 10), 10), QRegion(), QWidget::DrawChildren);
    }
    // The expectation checks that the PNG was written.
    EXPECT_TRUE(sheet.save(render_files::renderPath(QStringLiteral("widgets"), QStringLiteral("ch_title_sound"))));
}
