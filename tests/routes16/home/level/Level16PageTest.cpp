/*
 * Checks the level meter screen at three levels: the body painter's geometry (which channel each
 * bar shows, panel widths, bar spacing, scale and switch placement), the page's two PFL/AFL
 * switches and the write frames they send, and how meter frames, pushed switch states and a locale
 * change repaint the page. Page tests build a fresh Level16Page at 1280x640 on top of the link
 * capture fixture, so newFrames() returns only what that test's own clicks sent. Several tests
 * compare rendered pixels, either with a whole repaint or with what Level16BodyPainter paints for
 * the same bar values.
 */
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "modelsVelkor/LevelModelVelkor.h"
#include "routes16/home/level/Level16Page.h"
#include "velkorManger/DataMangerVelkor.h"

#include "LinkCaptureVelkor.h"
#include "RepaintCheckVelkor.h"
#include "routes16/home/HomeTestSupport.h"
#include "SpinEventLoop.h"

#include "commonVelkor/PopupTitleRowVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/level/Level16BodyPainter.h"
#include "widgets/ImageButtonVelkor.h"

#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

using namespace home_test;
using DS = DesignSizeVelkor;

namespace {

TEST(Level16BodyPainterTest, OneBarPerMeteredChannelInPanelOrder)
{
    // The painter works in design units scaled by the window size, so the window size is fixed
    // first so that DS::w and DS::h here give the same numbers the painter uses.
    DS::setWindowSize(QSizeF(1280, 720));
    const Level16BodyPainter body(QSizeF(1280, 640));
    const auto bars = body.bars();
    QList<int> ids;
    for (const auto &b : bars)
        ids.append(b.ch);
    // Inputs, stereo pairs (left first), FX; then AUX, MAIN L/R and the matrix. No monitor, no DCA.
    QList<int> expected;
    // The bars follow panel order, not channel order: 0..23 fill the input panels and the FX
    // panel, then 26..31 come before MAIN 24/25, and 34 and up have no bar at all.
    for (int ch = 0; ch <= 23; ++ch)
        expected.append(ch);
    for (int ch = 26; ch <= 31; ++ch)
        expected.append(ch);
    expected << 24 << 25 << 32 << 33;
    EXPECT_EQ(ids, expected);

    // Left to right without overlap, every bar 12 design units wide and on one common height.
    for (int i = 0; i < bars.size(); ++i) {
        EXPECT_NEAR(bars[i].rect.width(), DS::w(12), 1e-9) << i;
        EXPECT_EQ(bars[i].rect.top(), bars[0].rect.top());
        EXPECT_EQ(bars[i].rect.bottom(), bars[0].rect.bottom());
        EXPECT_GT(bars[i].rect.height(), 300);
        if (i > 0) {
            // Each bar's left edge must lie past the previous bar's right edge, so a bar placed
            // twice or out of order fails here.
            EXPECT_GT(bars[i].rect.left(), bars[i - 1].rect.right()) << i;
        }
    }
    // The scale labels stand on the bars' breakpoints: OVR at the top, -60 at the bottom.
    EXPECT_EQ(Level16BodyPainter::scaleLabels().size(), 13);
    // With thirteen labels, index 0 is pinned to the bar top and index 12 to the bar bottom, so
    // the scale spans the full bar height.
    EXPECT_DOUBLE_EQ(body.scaleLabelY(0), bars[0].rect.top());
    EXPECT_DOUBLE_EQ(body.scaleLabelY(12), bars[0].rect.bottom());
    // The scale column sits in the gap between the last input panel and the first output panel.
    EXPECT_GT(body.scaleRect().left(), body.inputPanels().last().rect.right());
    EXPECT_LT(body.scaleRect().right(), body.outputPanels().first().rect.left());
}

TEST(Level16BodyPainterTest, PanelShapesAndBarPlacing)
{
    DS::setWindowSize(QSizeF(1280, 720));
    const Level16BodyPainter body(QSizeF(1280, 640));
    const auto &in = body.inputPanels();
    const auto &out = body.outputPanels();
    ASSERT_EQ(in.size(), 3);
    ASSERT_EQ(out.size(), 4);
    // Widths 4 : 4 : 3 and 1 : 2 : 1 : 1.
    EXPECT_NEAR(in[0].rect.width() / in[2].rect.width(), 4.0 / 3, 1e-9);
    EXPECT_NEAR(in[0].rect.width(), in[1].rect.width(), 1e-9);
    EXPECT_NEAR(out[1].rect.width(), 2 * out[0].rect.width(), 1e-9);
    EXPECT_NEAR(out[2].rect.width(), out[0].rect.width(), 1e-9);
    EXPECT_NEAR(out[3].rect.width(), out[0].rect.width(), 1e-9);
    EXPECT_EQ(in[0].labels, (QStringList{"INPUT", "1-8"}));
    EXPECT_EQ(out[3].labels, QStringList{"MTRX1-2"});

    // centreOf gives the midpoint between a pair's outer edges: the left of the first bar and the
    // right of the second.
    auto centreOf = [](const QRectF &a, const QRectF &b) { return (a.left() + b.right()) / 2; };
    // A single bar stands centred in its share of the panel.
    const auto &fx = out[0];
    // The two FX bars each own half of the panel, so their centres land at 1/4 and 3/4 of its
    // width; for a panel 200 wide starting at 0, that is 50 and 150.
    EXPECT_NEAR(fx.bars[0].rect.center().x(), fx.rect.left() + fx.rect.width() / 4, 1e-9);
    EXPECT_NEAR(fx.bars[1].rect.center().x(), fx.rect.left() + 3 * fx.rect.width() / 4, 1e-9);
    // A pair stands 5 units apart, centred in its share; L left of R.
    const auto &main = out[2];
    ASSERT_EQ(main.bars.size(), 2);
    EXPECT_EQ(main.bars[0].ch, 24);
    EXPECT_EQ(main.bars[1].ch, 25);
    EXPECT_NEAR(main.bars[1].rect.left() - main.bars[0].rect.right(), DS::w(5), 1e-9);
    EXPECT_NEAR(centreOf(main.bars[0].rect, main.bars[1].rect), main.rect.center().x(), 1e-9);
    const auto &stin = in[2];
    ASSERT_EQ(stin.bars.size(), 6);
    // Three stereo pairs split the panel into thirds, so the first pair's centre is the middle of
    // the first third, at width/6.
    EXPECT_NEAR(centreOf(stin.bars[0].rect, stin.bars[1].rect), stin.rect.left() + stin.rect.width() / 6, 1e-9);
    // The switches sit in the headers above their halves.
    EXPECT_NEAR(body.switchRect(true).width(), DS::w(163), 1e-9);
    EXPECT_NEAR(body.switchRect(false).height(), DS::h(56), 1e-9);
    EXPECT_LT(body.switchRect(true).bottom(), in[0].rect.top());
    EXPECT_GE(body.switchRect(false).left(), out[0].rect.left());
}

class Level16PageTest : public LinkCaptureVelkor
{
protected:
    void SetUp() override
    {
        resetAll();
        LinkCaptureVelkor::SetUp();
        // Both monitor modules start at 0, so each switch begins on PFL and its first tap writes
        // 1.
        for (int m : {SystemModelVelkor::InputMonitor, SystemModelVelkor::OutputMonitor})
            velkorDataManger().mSystemModel.setSystemDataByModule(m, QByteArray(1, '\0'));
        page = std::make_unique<Level16Page>();
        page->resize(1280, 640);
        page->show();
        // Spinning lets the show and the first layout finish before a test counts layouts or
        // renders.
        spinEventLoop();
    }
    void TearDown() override
    {
        // The page is destroyed before LinkCaptureVelkor::TearDown, with the loop spun in between
        // so events posted while it goes are handled first.
        page.reset();
        spinEventLoop();
        LinkCaptureVelkor::TearDown();
        resetAll();
    }
    // Reads a switch's caption from the QLabel it holds as its child.
    static QString caption(ImageButtonVelkor *b) { return qobject_cast<QLabel *>(b->child())->text(); }

    std::unique_ptr<Level16Page> page;
};

TEST_F(Level16PageTest, SwitchCaptionsAndPicturesFollowTheModel)
{
    auto *in = page->inputSwitch();
    auto *out = page->outputSwitch();
    EXPECT_EQ(caption(in), trVelkor("pflStr"));
    EXPECT_EQ(in->params().normalImage, QStringLiteral("imagesVelkor/bt_bg_green.png"));

    // A tap on the input switch writes module 8 with 1 and flips only its own caption and picture;
    // the output switch stays on PFL.
    QTest::mouseClick(in, Qt::LeftButton);
    spinEventLoop();
    EXPECT_EQ(caption(in), trVelkor("aflStr"));
    EXPECT_EQ(in->params().normalImage, QStringLiteral("imagesVelkor/bt_bg_nor.png"));
    EXPECT_EQ(caption(out), trVelkor("pflStr"));
    EXPECT_EQ(newFrames(), QList<QByteArray>{writeFrame(22, 5, 8, 0, 0, QByteArray(1, '\1'))});

    QTest::mouseClick(out, Qt::LeftButton);
    spinEventLoop();
    EXPECT_EQ(caption(out), trVelkor("aflStr"));
    // The output switch writes module 9; both frames carry type 22 and data type 5.
    EXPECT_EQ(newFrames(), QList<QByteArray>{writeFrame(22, 5, 9, 0, 0, QByteArray(1, '\1'))});
    EXPECT_EQ(page->titleRow()->title(), trVelkor("levelMeterStr"));
}

TEST_F(Level16PageTest, MeterFramesRepaintWithoutLayingTheSwitchesOut)
{
    // Five meter frames with changing source levels must not lay the switches out again, since
    // their states did not change.
    const int before = page->switchLayoutCount();
    for (int i = 0; i < 5; ++i) {
        velkorDataManger().mLevelModel.mSourceLevelList[0] = char(-10 - i);
        eventBusVelkor().emitNew<LevelModelVelkor>();
        spinEventLoop();
    }
    EXPECT_EQ(page->switchLayoutCount(), before);
    // A pushed switch state still shows with the next frame.
    velkorDataManger().mSystemModel.setSystemDataByModule(8, QByteArray(1, '\1'));
    eventBusVelkor().emitNew<LevelModelVelkor>();
    spinEventLoop();
    EXPECT_EQ(page->switchLayoutCount(), before + 1);
    EXPECT_EQ(page->inputSwitch()->params().normalImage, QStringLiteral("imagesVelkor/bt_bg_nor.png"));
}

TEST_F(Level16PageTest, BarsShowTheirSlots)
{
    auto &levels = velkorDataManger().mLevelModel.mChLevelList;
    // dB = signed byte + 24: -24 is 0 dB, 8/12 of the bar; -48 is -24 dB, 0.15; -9 is +15 dB, the
    // top; -127 lies below -60 dB and is empty.
    levels[16] = -24;   // STIN1 L at 0 dB
    levels[17] = -127;  // STIN1 R silent
    levels[24] = -9;    // MAIN L at +15 dB
    levels[25] = -48;   // MAIN R at -24 dB
    // Slot 34 has no bar, so its value stays 0 whatever the model holds.
    levels[34] = 0;     // monitor: no bar
    EXPECT_NEAR(page->barValue(16), 8.0 / 12, 1e-9);
    EXPECT_EQ(page->barValue(17), 0);
    EXPECT_EQ(page->barValue(24), 1);
    EXPECT_NEAR(page->barValue(25), 0.15, 1e-9);
    EXPECT_EQ(page->barValue(34), 0);

    // Sampled pixels: the full MAIN L bar is lit near its top, the silent STIN1 R bar is not.
    const QImage img = render(page.get());
    const Level16BodyPainter body(page->bodyOrigin().size());
    const QPointF origin = page->bodyOrigin().topLeft();
    // pixelAt takes a point on a bar's centre line at a fraction of its height measured from the
    // bottom and moves it into page coordinates by the body origin; a channel with no bar gives an
    // invalid colour.
    auto pixelAt = [&](int ch, double fraction) {
        for (const auto &b : body.bars())
            if (b.ch == ch)
                return img.pixelColor(
                    QPointF(b.rect.center().x() + origin.x(), b.rect.bottom() + origin.y() - fraction * b.rect.height())
                        .toPoint());
        return QColor();
    };
    // The compared colour is what an unlit part of a bar shows: STIN1 L at 8/12 is lit at 0.3 but
    // unlit at 0.8.
    EXPECT_EQ(pixelAt(17, 0.5), QColor::fromRgba(0xFF838998));
    EXPECT_NE(pixelAt(24, 0.9), QColor::fromRgba(0xFF838998));
    EXPECT_NE(pixelAt(16, 0.3), QColor::fromRgba(0xFF838998));
    EXPECT_EQ(pixelAt(16, 0.8), QColor::fromRgba(0xFF838998));
}

TEST_F(Level16PageTest, Render)
{
    DS::setWindowSize(QSizeF(1280, 720));
    page->resize(1280, 720);
    auto &levels = velkorDataManger().mLevelModel.mChLevelList;
    for (int ch = 0; ch < 34; ++ch)
        levels[size_t(ch)] = -84 + (ch * 7) % 80;  // -60 dB .. +20 dB, spread
    // The output monitor is on AFL and the input one on PFL, so the picture shows both switch
    // looks.
    velkorDataManger().mSystemModel.setSystemDataByModule(SystemModelVelkor::OutputMonitor, QByteArray(1, '\1'));
    // The model was written directly, so the logic is updated by hand before the render.
    page->logic()->update();
    spinEventLoop();
    const QImage img(render(page.get()));
    img.save(render_files::renderPath(QStringLiteral("level"), QStringLiteral("level_meters")));
    EXPECT_FALSE(img.isNull());
}

} // namespace

namespace {

// Bars repainted frame by frame in parts end as a whole repaint would draw them.
TEST_F(Level16PageTest, BarsRepaintedInPartsMatchAWholeRepaint)
{
    auto &levels = velkorDataManger().mLevelModel.mChLevelList;
    for (int frame = 0; frame < 12; ++frame) {
        for (int ch = 0; ch < 34; ++ch)
            levels[size_t(ch)] = -90 + (ch * 13 + frame * 29) % 90;
        eventBusVelkor().emitNew<LevelModelVelkor>();
        spinEventLoop();
        // Counts the pixels where the page, after its frame-by-frame updates, differs from a whole
        // repaint; zero means nothing stale was left behind.
        EXPECT_EQ(repaint_check::pixelsUnlikeAWholeRepaint(page.get()), 0) << "frame " << frame;
    }
}

// Meter frames keep the static parts; a language change draws them again with its captions.
TEST_F(Level16PageTest, ALanguageChangeDrawsTheStaticPartsAgain)
{
    const int before = page->staticRenders();
    velkorDataManger().mLevelModel.mChLevelList[0] = -20;
    eventBusVelkor().emitNew<LevelModelVelkor>();
    spinEventLoop();
    // A meter frame must not count as a static render.
    EXPECT_EQ(page->staticRenders(), before);

    const QString english = trVelkor(QStringLiteral("inStr"));
    // Restore's destructor puts the locale back on any exit, including an ASSERT that returns
    // early.
    struct Restore
    {
        QString locale = TextLookupVelkor::instance().currentLocale();
        ~Restore() { TextLookupVelkor::instance().setCurrentLocale(locale); }
    } restore;
    TextLookupVelkor::instance().setCurrentLocale(QStringLiteral("zh_CN"));
    // Guards the checks below: if zh_CN gave the same caption, a missed static redraw would not
    // show in the pixels.
    ASSERT_NE(trVelkor(QStringLiteral("inStr")), english);
    page->logic()->update();
    page->update();
    spinEventLoop();
    // The locale change costs exactly one static render, and the result must still match a whole
    // repaint.
    EXPECT_EQ(page->staticRenders(), before + 1);
    EXPECT_EQ(page->titleRow()->title(), trVelkor(QStringLiteral("levelMeterStr")));
    EXPECT_EQ(repaint_check::pixelsUnlikeAWholeRepaint(page.get()), 0);
}

// The bars drawn frame by frame into the page's picture show what the body's painter draws.
TEST_F(Level16PageTest, BarsShowWhatThePainterDraws)
{
    auto &levels = velkorDataManger().mLevelModel.mChLevelList;
    const Level16BodyPainter body(page->bodyOrigin().size());
    const QPointF origin = page->bodyOrigin().topLeft();
    for (int frame = 0; frame < 6; ++frame) {
        for (int ch = 0; ch < 34; ++ch)
            levels[size_t(ch)] = -90 + (ch * 13 + frame * 29) % 90;
        eventBusVelkor().emitNew<LevelModelVelkor>();
        spinEventLoop();
        // Both images are ARGB32 premultiplied, so raw pixel values compare directly.
        const QImage shown = page->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage expected(shown.size(), QImage::Format_ARGB32_Premultiplied);
        // The expected image starts black and only bar rectangles are compared, so page parts the
        // painter does not draw there do not matter.
        expected.fill(Qt::black);
        {
            QPainter p(&expected);
            p.translate(origin);
            // The painter is fed page->barValue, so both sides draw from the same values, along
            // with the current in and out captions.
            body.paint(p, [&](int ch) { return page->barValue(ch); }, trVelkor(QStringLiteral("inStr")),
                       trVelkor(QStringLiteral("outStr")));
        }
        int differ = 0;
        for (const auto &bar : body.bars()) {
            // toAlignedRect widens each rectangle to whole pixels, so a bar's edge pixels are
            // compared too.
            const QRect r = bar.rect.translated(origin).toAlignedRect();
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    differ += shown.pixel(x, y) != expected.pixel(x, y);
        }
        EXPECT_EQ(differ, 0) << "frame " << frame;
    }
}

} // namespace
