/*
 * Tests the strip pages as widgets. Each test shows a page at 1100×640 with the test clock, then
 * clicks, drags or emits events, and checks what the strips show, the shared mixer state, the
 * frames queued on the socketless link and the editor-open events. show() sets the clock before
 * the first spin, so the controller is ready on test time. Some taps go through the page's window
 * rather than to a child, so the strip's own routing of fader events decides between a tap and a
 * drag.
 */
#include "routes16/home/manych/base_ch_list16/BaseChList16Page.h"

#include "routes16/home/manych/StripTestSupport.h"
#include "NearerEndRowsVelkor.h"
#include "RenderPathVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "widgets/ControlTestSupport.h"

#include "modelsVelkor/LevelModelVelkor.h"
#include "modelsVelkor/even/ChChangeEven.h"
#include "modelsVelkor/even/SceneDataEvent.h"
#include "routes16/home/manych/base_ch_list16/BaseChItem16Widget.h"
#include "routes16/home/manych/base_ch_list16/ChLevelMeter16Widget.h"
#include "routes16/home/manych/in_one/InOne16Page.h"
#include "routes16/home/manych/layer_one/LayerOne16Page.h"
#include "routes16/home/manych/layer_two/LayerTwoPage.h"
#include "routes16/home/manych/other_one/OtherOne16Page.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/SoundImage16Widget.h"
#include "widgets/ch_title_sound/ChTitleSound16Page.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace strip_test;
using namespace controls_test;

namespace {

class StripPageTest : public StripLinkTest
{
protected:
    void SetUp() override
    {
        StripLinkTest::SetUp();
        waitForImages();
    }
    // A page as the main page shows it, ready and with the test's clock.
    template <class P>
    std::unique_ptr<P> show()
    {
        auto page = std::make_unique<P>();
        page->resize(1100, 640);
        page->logic()->setClock([this] { return now; });
        page->show();
        spinEventLoop();
        return page;
    }
    // Returns the text of the button's label child, or an empty string when the child is not a
    // QLabel.
    static QString buttonText(ImageButtonVelkor *b)
    {
        auto *label = qobject_cast<QLabel *>(b->child());
        return label ? label->text() : QString();
    }

    // Microseconds, like the logic tests; a 150'000 step is 150 ms.
    qint64 now = 5'000'000;
};

TEST_F(StripPageTest, StripsShowWhatTheirKindHas)
{
    auto &d = velkorDataManger();
    // Same slots as the logic test: one channel of each kind and an empty last slot.
    d.mLayerList[5] = {2, 19, 23, 25, 29, 32, 34, 36, 255};
    d.mSoloList[2] = 1;
    d.mMuteModel.setValueByChId(29, 0);
    auto page = show<LayerTwoPage>();
    struct Row
    {
        int slot;
        bool left, right, soloLabel, pan;
    };
    for (const Row &r : {Row{0, true, false, true, true}, Row{1, true, true, true, true}, Row{2, true, false, true, false},
                         Row{4, true, false, true, true}, Row{5, true, false, true, false},
                         Row{6, true, true, false, false}, Row{7, false, false, false, false}}) {
        SCOPED_TRACE(r.slot);
        BaseChItem16Widget *strip = page->strip(r.slot);
        EXPECT_EQ(strip->leftMeter()->isShown(), r.left);
        EXPECT_EQ(strip->rightMeter()->isShown(), r.right);
        EXPECT_TRUE(strip->rightMeter()->isVisible()); // an unshown meter keeps its place
        EXPECT_EQ(buttonText(strip->soloButton()).isEmpty(), !r.soloLabel);
        EXPECT_EQ(strip->titleRow()->state().soundVisible, r.pan);
    }
    // Channel 2's solo was set, and the mute of the slot holding channel 25 shows selected while
    // channel 29's, cleared above, does not.
    EXPECT_TRUE(page->strip(0)->soloButton()->params().isSelect);
    EXPECT_TRUE(page->strip(3)->muteButton()->params().isSelect);
    EXPECT_FALSE(page->strip(4)->muteButton()->params().isSelect);
    EXPECT_EQ(page->strip(6)->titleRow()->state().title, QStringLiteral("MONI"));
    EXPECT_EQ(page->strip(0)->titleRow()->state().chName, QString());
    // Fader step 0 reads step minus 80, "-80 dB".
    EXPECT_EQ(page->strip(0)->gainText(), QStringLiteral("-80 dB"));
    // The fader does not move sideways between mono and stereo strips.
    EXPECT_EQ(page->strip(0)->fader()->x(), page->strip(1)->fader()->x());

    // An empty slot is its frame only, white even when it is the selected slot.
    d.mItemSelList[5] = 8;
    page->logic()->refreshAllWidget();
    spinEventLoop();
    BaseChItem16Widget *empty = page->strip(8);
    EXPECT_FALSE(empty->fader()->isVisible());
    EXPECT_FALSE(empty->muteButton()->isVisible());
    EXPECT_FALSE(empty->isSelectedFrame());
    const QImage img = grabWidget(empty);
    EXPECT_EQ(img.pixelColor(0, img.height() / 2), QColor(Qt::white));
}

TEST_F(StripPageTest, SelectedStripHasTheTurquoiseFrame)
{
    auto page = show<InOne16Page>();
    // A click on the gain text selects strip 2. Its edge pixel then shows the selection color
    // while strip 0 stays unselected.
    QTest::mouseClick(page->strip(2), Qt::LeftButton, {}, page->strip(2)->gainRect().center().toPoint());
    spinEventLoop();
    EXPECT_TRUE(page->strip(2)->isSelectedFrame());
    EXPECT_FALSE(page->strip(0)->isSelectedFrame());
    const QImage img = grabWidget(page->strip(2));
    EXPECT_TRUE(near(img.pixelColor(0, img.height() / 2), QColor::fromRgba(0xFF08C7C7)));
}

TEST_F(StripPageTest, DoubleTapOnAStripOpensTheEditor)
{
    auto &d = velkorDataManger();
    auto page = show<OtherOne16Page>();
    int opens = 0;
    eventBusVelkor().onEventBus<ChChangeEven>(page.get(), [&](const ChChangeEven &e) { opens += e.isOpenEdit; });
    // Slot 3 of this page is channel 22. The second tap, 150 ms later on the title's name box,
    // completes the double tap and records page 2, position 3.
    BaseChItem16Widget *fx1 = page->strip(3);
    const QPoint onGain = fx1->gainRect().center().toPoint();
    QTest::mouseClick(fx1, Qt::LeftButton, {}, onGain);
    now += 150'000;
    // The name box of the title row belongs to the strip's tap as well.
    const QPointF onName = fx1->titleRow()->geometryNow().nameBox.center();
    QTest::mouseClick(fx1->titleRow(), Qt::LeftButton, {}, onName.toPoint());
    spinEventLoop();
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(d.mEditChId, 22);
    EXPECT_EQ(d.mEditPageIndex, 2);
    EXPECT_EQ(d.mEditPosition, 3);
}

TEST_F(StripPageTest, FaderDragSendsEachStepAndTheStripFollows)
{
    auto &d = velkorDataManger();
    auto page = show<InOne16Page>();
    AdvancedVerticalVelkorSeekBar *fader = page->strip(1)->fader();
    const QPointF thumb = fader->renderBox().thumbRect().center();
    press(fader, thumb);
    // The drag first moves 40 px, then goes far past the top. Each step queues a frame, but only
    // the newest, step 90, is left when the queue is read.
    move(fader, thumb - QPointF(0, 40));
    move(fader, thumb - QPointF(0, 2000));
    release(fader, thumb - QPointF(0, 2000));
    spinEventLoop();
    EXPECT_EQ(d.mFaderList[1], 90);
    // Every step queued a frame; the waiting ones of the same block gave way to the newest.
    EXPECT_EQ(sent(), (QList<QByteArray>{writeFrame(22, 4, 2, 1, 0, QByteArray(1, char(90)))}));
    EXPECT_EQ(page->strip(1)->gainText(), QStringLiteral("10 dB"));
    EXPECT_DOUBLE_EQ(fader->value(), 1.0);
}

// A press and release on the fader without moving it is a tap on the strip: it selects the strip,
// two of them open the editor, and no fader frame goes out. Pressed through the window, so the
// strip's own handling of the fader's events is what is tested.
TEST_F(StripPageTest, TapOnTheFaderIsATapOnTheStripAndSendsNothing)
{
    auto &d = velkorDataManger();
    auto page = show<OtherOne16Page>();
    int opens = 0;
    eventBusVelkor().onEventBus<ChChangeEven>(page.get(), [&](const ChChangeEven &e) { opens += e.isOpenEdit; });
    AdvancedVerticalVelkorSeekBar *fader = page->strip(3)->fader();
    // One click on the thumb and one near the top of the track. Neither moves the fader, so each
    // click only selects the strip and sends nothing. Because the second click comes within 100
    // ms, it opens the editor, and channel 22's step stays 0.
    for (const QPointF &at : {fader->renderBox().thumbRect().center(), QPointF(fader->width() / 2.0, 4)}) {
        QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, fader->mapTo(page.get(), at.toPoint()));
        spinEventLoop();
        EXPECT_TRUE(page->strip(3)->isSelectedFrame());
        EXPECT_TRUE(sent().isEmpty());
        now += 100'000;
    }
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(d.mEditChId, 22);
    EXPECT_EQ(d.mFaderList[22], 0);

    // A press that moves the fader is a fader write and no tap.
    opens = 0;
    now += 1'000'000;
    QWindow *window = page->windowHandle();
    AdvancedVerticalVelkorSeekBar *other = page->strip(4)->fader();
    // A 30 px drag on strip 4 (channel 23) raises its step, sends frames, and neither selects the
    // strip nor opens the editor.
    const QPoint start = other->mapTo(page.get(), other->renderBox().thumbRect().center().toPoint());
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, start - QPoint(0, 30));
    QTest::mouseRelease(window, Qt::LeftButton, {}, start - QPoint(0, 30));
    spinEventLoop();
    EXPECT_FALSE(page->strip(4)->isSelectedFrame());
    EXPECT_GT(d.mFaderList[23], 0);
    EXPECT_FALSE(sent().isEmpty());
    EXPECT_EQ(opens, 0);
}

TEST_F(StripPageTest, ButtonsAndTitleActOnTheirStrip)
{
    auto &d = velkorDataManger();
    auto page = show<OtherOne16Page>();
    BaseChItem16Widget *stin = page->strip(0);
    // Mute on channel 16 ends at 0 and solo at 1. The solo also sets channel 17 in the model, but
    // both frames name channel 16 only.
    QTest::mouseClick(stin->muteButton(), Qt::LeftButton);
    QTest::mouseClick(stin->soloButton(), Qt::LeftButton);
    spinEventLoop();
    EXPECT_EQ(d.mMuteModel.getMuteState(16), 0);
    EXPECT_EQ(d.mSoloList[16], 1);
    EXPECT_EQ(d.mSoloList[17], 1); // the other side follows in the model
    EXPECT_EQ(sent(), (QList<QByteArray>{writeFrame(22, 4, 0, 16, 0, QByteArray(1, '\0')),
                                              writeFrame(22, 4, 1, 16, 0, QByteArray(1, '\1'))}));
    EXPECT_FALSE(stin->muteButton()->params().isSelect);
    EXPECT_TRUE(stin->soloButton()->params().isSelect);

    // The MONITOR solo button does nothing.
    QTest::mouseClick(page->strip(7)->soloButton(), Qt::LeftButton);
    spinEventLoop();
    EXPECT_TRUE(sent().isEmpty());

    // The fixed title flips the stereo slot and the strip shows the other side.
    QTest::mouseClick(stin->titleRow(), Qt::LeftButton, {},
                      stin->titleRow()->geometryNow().titleRect.center().toPoint());
    spinEventLoop();
    EXPECT_EQ(d.getBaseChIdByPageIndex(2, 0), 17);
    EXPECT_EQ(stin->titleRow()->state().title, QStringLiteral("STIN1 R"));
    EXPECT_EQ(sent().size(), 1);
}

TEST_F(StripPageTest, PanDragSendsThePan)
{
    auto &d = velkorDataManger();
    auto page = show<InOne16Page>();
    QWidget *slider = page->strip(0)->titleRow()->soundSlider();
    ASSERT_NE(slider, nullptr);
    const QPointF mid(slider->width() / 2.0, slider->height() / 2.0);
    press(slider, mid);
    // Dragging 50 px past the slider's right end gives pan 100, which is value 1.0 on the row.
    // Only the last frame is checked, since earlier steps may also be queued.
    move(slider, QPointF(slider->width() + 50, mid.y()));
    release(slider, QPointF(slider->width() + 50, mid.y()));
    spinEventLoop();
    EXPECT_EQ(d.mBalanceModel.getBalanceState(0), 100);
    EXPECT_EQ(sent().last(), writeFrame(22, 4, 3, 0, 0, QByteArray(1, char(100))));
    EXPECT_DOUBLE_EQ(page->strip(0)->titleRow()->state().soundValue, 1.0);
}

// A fader step or pan the mixer sent outside 0..90 and 0..100 reads at the nearer end on the
// strip, in its texts and on its controls; nothing is sent for it, and a touch on the fader or
// the pan without movement keeps what the mixer said.
TEST_F(StripPageTest, ANumberOutsideItsRangeReadsAtTheNearerEnd)
{
    auto &d = velkorDataManger();
    auto page = show<InOne16Page>();
    BaseChItem16Widget *strip = page->strip(0);
    const auto pressInPlace = [&page](QWidget *w, QPointF local) {
        QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, w->mapTo(page.get(), local.toPoint()));
        spinEventLoop();
    };
    const auto fader = [&d](int step) { return [&d, step] { d.mFaderList[0] = step; }; };
    const auto pan = [&d](int v) { return [&d, v] { d.mBalanceModel.setValueByChId(0, v); }; };
    const auto gainText = [strip] { return strip->gainText(); };
    const auto faderThumb = [strip] { return strip->fader()->value(); };
    // The amount the pan row prints at its right, as it is drawn.
    const auto panText = [strip] {
        return QString::number(ChTitleSound16Painter::rightReadout(strip->titleRow()->state().soundValue));
    };
    const auto panThumb = [strip] { return strip->titleRow()->soundSlider()->value(); };
    const auto pressFader = [&, strip] {
        now += 1'000'000; // a tap of its own, not the second of a double tap
        pressInPlace(strip->fader(), strip->fader()->renderBox().thumbRect().center());
    };
    const auto pressPan = [&, strip] {
        QWidget *slider = strip->titleRow()->soundSlider();
        pressInPlace(slider, QRectF(slider->rect()).center());
    };
    const auto storedFader = [&d] { return d.mFaderList[0]; };
    const auto storedPan = [&d] { return d.mBalanceModel.getBalanceState(0); };
    // Each row sets an out-of-range fader or pan, names the expected text and control position at
    // the nearer end (91 and 255 → "10 dB"/1, 101 and 255 → "100"/1), and presses in place,
    // expecting the stored raw value to remain.
    const std::vector<nearer_end::Row> rows = {
        {"fader 91", fader(91), gainText, faderThumb, "10 dB", 1, pressFader, storedFader, 91},
        {"fader 255", fader(255), gainText, faderThumb, "10 dB", 1, pressFader, storedFader, 255},
        {"pan 101", pan(101), panText, panThumb, "100", 1, pressPan, storedPan, 101},
        {"pan 255", pan(255), panText, panThumb, "100", 1, pressPan, storedPan, 255},
    };
    // The three hooks handed to expectNearerEnds empty the frame queue, redraw the whole page, and
    // report whether nothing was sent.
    nearer_end::expectNearerEnds(rows, {[this] { sent(); },
                                        [&page] {
                                            page->logic()->refreshAllWidget();
                                            spinEventLoop();
                                        },
                                        [this] { return sent().isEmpty(); }});
    // Saves renders of the clamped strips in both locales, then restores the locale that was in
    // effect before.
    const QString savedLocale = TextLookupVelkor::instance().currentLocale();
    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        TextLookupVelkor::instance().setCurrentLocale(locale);
        LogicRegistryVelkor::instance().updateAll();
        spinEventLoop();
        QImage img(page->size(), QImage::Format_ARGB32);
        page->render(&img);
        img.save(render_files::renderPath(QStringLiteral("manych"), QStringLiteral("strips_outside_%1").arg(locale)));
    }
    TextLookupVelkor::instance().setCurrentLocale(savedLocale);
}

TEST_F(StripPageTest, MeterFramesRepaintTheMetersOnly)
{
    auto &d = velkorDataManger();
    auto page = show<OtherOne16Page>();
    // The model's fader changes without any strip event. The level event must update only the
    // meters, so the text stays "-80 dB" until the scene event rebuilds the strip, which then
    // reads 50 - 80 = "-30 dB".
    d.mFaderList[16] = 50; // a strip rebuild would show this
    d.mLevelModel.mChLevelList[16] = -24;
    d.mLevelModel.mChLevelList[17] = 0;
    eventBusVelkor().emitNew<LevelModelVelkor>();
    spinEventLoop();
    EXPECT_DOUBLE_EQ(page->strip(0)->leftMeter()->value(), d.getChLevelByChId(16));
    EXPECT_DOUBLE_EQ(page->strip(0)->rightMeter()->value(), d.getChLevelByChId(17));
    EXPECT_GT(page->strip(0)->rightMeter()->value(), page->strip(0)->leftMeter()->value());
    EXPECT_EQ(page->strip(0)->gainText(), QStringLiteral("-80 dB"));
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    EXPECT_EQ(page->strip(0)->gainText(), QStringLiteral("-30 dB"));
}

TEST_F(StripPageTest, DisposingThePageRemovesItsController)
{
    auto page = show<LayerOne16Page>();
    EXPECT_TRUE(LogicRegistryVelkor::instance().isRegistered<LayerOne16Logic>());
    // Destroying the page unregisters its controller once the event loop has run.
    page.reset();
    spinEventLoop();
    EXPECT_FALSE(LogicRegistryVelkor::instance().isRegistered<LayerOne16Logic>());
}

} // namespace
