// The channel editor frame through its real widgets, offscreen: inside the home frame against the
// mixer emulator on both models, and alone with probe module editors.
#include "routes16/home/ch_edit/ChEdit16Page.h"

#include "ChEditTestSupport.h"
#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "routes16/home/ch_edit/ChEditConsoleFixture.h"
#include "ScrollBarLookVelkor.h"
#include "WindowWaitVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/even/ChChangeEven.h"
#include "modelsVelkor/even/LeftBarChangeEven.h"
#include "platformVelkor/ManualTimeSourceVelkor.h"
#include "utilsVelkor/HexUtils16.h"
#include "routes16/home/ch_edit/ChEditLeftTabBarVelkor.h"
#include "routes16/home/ch_edit/ChEditPlaceholderVelkor.h"
#include "routes16/home/ch_edit/ChEditRightBarVelkor.h"
#include "routes16/home/ch_edit/ChEditScreensVelkor.h"
#include "routes16/home/ch_edit/ChEditTileVelkor.h"
#include "routes16/home/HomeTopBarVelkor.h"
#include "routes16/home/HomeVlkPage.h"
#include "routes16/home/main/Main16Page.h"
#include "widgets/ch_title_sound/ChTitleSound16Page.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/NotSupportedBarVelkor.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace chedit_test;

namespace {

// A tap at a point of w, delivered to whatever the top-level window shows there: a control
// covered by another widget or laid out outside its parent does not get it.
void tapAt(QWidget *w, QPointF local = {-1, -1})
{
    QWidget *window = w->window();
    const QPoint inWindow = w->mapTo(window, local.x() < 0 ? w->rect().center() : local.toPoint());
    QWidget *hit = window->childAt(inWindow);
    ASSERT_NE(hit, nullptr);
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, inWindow));
    spinEventLoop();
}

QString renderName(const QString &name) { return render_files::renderPath(QStringLiteral("ch_edit"), name); }

void renderTo(QWidget *w, const QString &name)
{
    QImage img(w->size(), QImage::Format_ARGB32);
    img.fill(Qt::magenta);
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    img.save(renderName(name));
}

// ---- the frame alone, with probe module editors ----

class ChEditPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetEditor(DataMangerVelkor::kPerformanceModel);
        registerProbes();
    }
    void TearDown() override
    {
        page.reset();
        resetEditor(DataMangerVelkor::kConferenceModel);
    }
    ChEdit16Page *open(int ch)
    {
        velkorDataManger().mEditChId = ch;
        velkorDataManger().mIsChEditShow = true;
        LogicRegistryVelkor::instance().findOrPut<ChEdit16Logic>()->initChData(ch);
        page = std::make_unique<ChEdit16Page>();
        page->resize(1280, 640);
        page->show();
        EXPECT_TRUE(windowExposed(page.get()));
        spinEventLoop();
        return page.get();
    }
    std::unique_ptr<ChEdit16Page> page;
};

TEST_F(ChEditPageTest, PagesEightAndTwelvePerModel)
{
    QWidget host;
    for (const int model : {22, 23}) {
        velkorDataManger().mDeviceId = model;
        std::unique_ptr<QWidget> rack(ChEdit16Page::createModulePage(8, &host));
        std::unique_ptr<QWidget> fba(ChEdit16Page::createModulePage(12, &host));
        if (model == 23) {
            EXPECT_NE(dynamic_cast<ProbePage<ProbeRack<true>> *>(rack.get()), nullptr);
            EXPECT_NE(dynamic_cast<ProbePage<ProbeLogic<12>> *>(fba.get()), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<ProbePage<ProbeRack<false>> *>(rack.get()), nullptr);
            EXPECT_NE(qobject_cast<ChEditPlaceholderVelkor *>(fba.get()), nullptr);
        }
    }
    // Page 10 is empty; a module without a page shows its title and the panel.
    std::unique_ptr<QWidget> groups(ChEdit16Page::createModulePage(10, &host));
    EXPECT_EQ(groups->objectName(), QStringLiteral("chEditEmptyPage"));
    std::unique_ptr<QWidget> delay(ChEdit16Page::createModulePage(6, &host));
    EXPECT_NE(delay->findChild<NotSupportedBarVelkor *>(), nullptr);
    EXPECT_EQ(ChEditPlaceholderVelkor::moduleTitle(6), QStringLiteral("DELAY"));
}

TEST_F(ChEditPageTest, TileTapsThroughTheWindowSelectModules)
{
    velkorDataManger().mEditTabIndex = 0;
    ChEdit16Page *frame = open(0);
    ChEditLeftTabBarVelkor *column = frame->leftTabBar();
    EXPECT_EQ(column->shownModules(), (std::vector<int>{1, 3, 4, 5, 6, 7, 10, 0}));
    ASSERT_NE(dynamic_cast<ProbePage<ProbeLogic<0>> *>(frame->modulePage()), nullptr);

    tapAt(column->tile(5));
    EXPECT_EQ(velkorDataManger().mEditTabIndex, 5);
    EXPECT_NE(dynamic_cast<ProbePage<ProbeLogic<5>> *>(frame->modulePage()), nullptr);
    spinEventLoop();
    EXPECT_FALSE(LogicRegistryVelkor::instance().isRegistered<ProbeLogic<0>>()) << "left with its page";
    EXPECT_EQ(registered<ProbeLogic<5>>()->mChId, 0);

    // The groups tile selects the label module.
    column->scrollArea()->ensureWidgetVisible(column->tile(10));
    tapAt(column->tile(10));
    EXPECT_EQ(velkorDataManger().mEditTabIndex, 0);
    EXPECT_NE(dynamic_cast<ProbePage<ProbeLogic<0>> *>(frame->modulePage()), nullptr);

    // A module without a page: its placeholder, and a tile tap never crashes.
    tapAt(column->tile(4));
    EXPECT_NE(qobject_cast<ChEditPlaceholderVelkor *>(frame->modulePage()), nullptr);
}

// The tiles do not all fit: the column's bar is one a pointer finds and takes, a handle of a
// dozen pixels and more, clearly darker than its track, with the tiles beside it.
TEST_F(ChEditPageTest, TheSummaryColumnsScrollBarIsWideAndDarkerThanItsTrack)
{
    ChEditLeftTabBarVelkor *column = open(0)->leftTabBar();
    QScrollBar *bar = column->scrollArea()->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_LE(column->tile(1)->mapTo(column, QPoint(column->tile(1)->width(), 0)).x(), bar->mapTo(column, QPoint(0, 0)).x())
        << "the bar covers no tile";
    const scroll_look::BarLook look = scroll_look::barLook(bar);
    EXPECT_GE(look.handleThickness, 12);
    EXPECT_GE(look.darker, 60);
}

TEST_F(ChEditPageTest, AMeterFrameRepaintsOnlyTheTilesThatShowMeters)
{
    ChEdit16Page *frame = open(0);
    ChEditLeftTabBarVelkor *column = frame->leftTabBar();
    const int eq = column->tile(3)->repaintRequests();
    const int label = column->tile(0)->repaintRequests();
    const int gate = column->tile(4)->repaintRequests();
    const int comp = column->tile(5)->repaintRequests();
    auto &levels = velkorDataManger().mLevelModel;
    levels.mGateLevelList[0][0] = -10;
    levels.mCompressorLevelList[0] = {-12, 0, -20, 0};
    eventBusVelkor().emitNew<LevelModelVelkor>(levels);
    spinEventLoop();
    EXPECT_EQ(column->tile(4)->repaintRequests(), gate + 1);
    EXPECT_EQ(column->tile(5)->repaintRequests(), comp + 1);
    EXPECT_EQ(column->tile(3)->repaintRequests(), eq);
    EXPECT_EQ(column->tile(0)->repaintRequests(), label);
    // A pushed change of what a tile shows repaints it.
    velkorDataManger().mEqList[0].mOn = 1;
    eventBusVelkor().emitNew<LeftBarChangeEven>();
    spinEventLoop();
    EXPECT_EQ(column->tile(3)->repaintRequests(), eq + 1);
}

TEST_F(ChEditPageTest, EffectViewAndChannelSwitchLeaveNoRackWithoutItsPage)
{
    velkorDataManger().mEditTabIndex = 3;
    ChEdit16Page *frame = open(0);
    ImageButtonVelkor *effect = frame->rightBar()->effectButton();
    tapAt(effect);
    EXPECT_FALSE(frame->leftTabBar()->isVisible());
    auto *rackPage = dynamic_cast<ProbePage<ProbeRack<false>> *>(frame->modulePage());
    ASSERT_NE(rackPage, nullptr);
    EXPECT_TRUE(rackPage->mLogic->mIsChangeMode);
    EXPECT_EQ(rackPage->mLogic->mChId, 22);
    EXPECT_EQ(frame->modulePage()->x(), 0) << "the page view takes the column's width";

    // A channel switch in the effects view shows the stored module; the rack goes with its page.
    velkorDataManger().mEditChId = 4;
    eventBusVelkor().emitNew<ChChangeEven>(true);
    spinEventLoop();
    EXPECT_NE(dynamic_cast<ProbePage<ProbeLogic<3>> *>(frame->modulePage()), nullptr);
    EXPECT_FALSE(frame->leftTabBar()->isVisible());
    EXPECT_FALSE(LogicRegistryVelkor::instance().isRegistered<ProbeRack<false>>());

    tapAt(effect);
    EXPECT_TRUE(frame->leftTabBar()->isVisible());
    EXPECT_FALSE(LogicRegistryVelkor::instance().isRegistered<ProbeRack<false>>());
    EXPECT_EQ(registered<ProbeLogic<3>>()->mChId, 4);

    // Closing takes every controller of the frame with it.
    page.reset();
    spinEventLoop();
    EXPECT_FALSE(LogicRegistryVelkor::instance().isRegistered<ChEdit16Logic>());
    EXPECT_FALSE(LogicRegistryVelkor::instance().isRegistered<ProbeLogic<3>>());
}

// The EQ tile's thumbnail draws band values the mixer sent outside their ranges (gain, frequency
// and Q of a band, the high-pass filter's frequency) at the nearer end: it shows the picture of
// the same bands set to those ends.
TEST_F(ChEditPageTest, TheEqTileDrawsAValueOutsideItsRangeAtTheNearerEnd)
{
    auto &d = velkorDataManger();
    const EqModelVelkor savedEq = d.mEqList[0];
    const auto savedXover = d.mXoverList[0];
    auto &band = d.mEqList[0].mBandList[1];
    auto &hpf = d.mXoverList[0][0];
    d.mEqList[0].mOn = 1;
    hpf.mState = 1;
    open(0);
    ChEditTileVelkor *tile = page->leftTabBar()->tile(3);
    ASSERT_NE(tile, nullptr);
    const auto tileImage = [&] {
        page->logic()->update({ChEdit16Logic::updateLeftTabBar});
        spinEventLoop();
        return tile->grab().toImage();
    };
    band.setGain(380);
    band.mFre = 120;
    band.mQ = 31;
    hpf.mFre = 120;
    const QImage atTheEnds = tileImage();
    band.mGainBytes = HexUtils16::numTo2ListInt(qint64(65535));
    band.mFre = 255;
    band.mQ = 255;
    hpf.mFre = 65535;
    EXPECT_TRUE(tileImage() == atTheEnds);
    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        TextLookupVelkor::instance().setCurrentLocale(locale);
        LogicRegistryVelkor::instance().updateAll();
        spinEventLoop();
        renderTo(page.get(), QStringLiteral("chedit_eq_values_outside_%1").arg(locale));
    }
    TextLookupVelkor::instance().setCurrentLocale(QStringLiteral("en_US"));
    band.setGain(200);
    EXPECT_FALSE(tileImage() == atTheEnds) << "the tile shows the band's gain";
    d.mEqList[0] = savedEq;
    d.mXoverList[0] = savedXover;
}

// A repaint of part of the selected tile shows what a whole repaint shows there: inside its box
// (where the moving graphs ask for theirs), across the border, and in the rounded corners.
TEST_F(ChEditPageTest, ASelectedTileRepaintedInPartsMatchesAWholeRepaint)
{
    for (const int module : {0, 1, 4, 5}) {
        velkorDataManger().mEditTabIndex = module;
        open(0);
        ChEditTileVelkor *tile = page->leftTabBar()->tile(module);
        ASSERT_NE(tile, nullptr);
        const QSize size = tile->size();
        auto render = [&](const QRegion &region) {
            QImage img(size, QImage::Format_ARGB32_Premultiplied);
            img.fill(qRgb(255, 0, 255));
            // The region's corner lands on the offset given.
            tile->render(&img, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
            return img;
        };
        const QImage whole = render(QRegion(tile->rect()));
        const int w = size.width(), h = size.height();
        const QList<QRect> parts = {
            {2, h / 2, 4, 4},      // between the border and the content, left
            {w - 7, h / 2, 4, 4},  // the same, right
            {w / 2, 2, 6, 3},      // the same, top
            {0, h / 2, 4, 6},      // across the left border
            {w - 3, h / 3, 3, 6},  // across the right border
            {0, 0, 9, 9},          // the corners
            {w - 9, 0, 9, 9},
            {0, h - 9, 9, 9},
            {w - 9, h - 9, 9, 9},
            {3, 3, 4, 4},          // just inside the border, under the corners' curves
            {w - 7, 3, 4, 4},
            {3, h - 7, 4, 4},
            {w - 7, h - 7, 4, 4},
            {w / 4, h / 4, w / 2, h / 2}, // the middle
        };
        for (const QRect &part : parts) {
            const QImage partial = render(QRegion(part));
            for (int y = part.top(); y <= part.bottom(); ++y)
                for (int x = part.left(); x <= part.right(); ++x)
                    ASSERT_EQ(partial.pixel(x, y), whole.pixel(x, y))
                        << "module " << module << " part " << part.x() << "," << part.y() << " " << part.width()
                        << "x" << part.height() << " at " << x << "," << y;
        }
        page.reset();
    }
}

TEST_F(ChEditPageTest, TitleTapOnTheLabelTileSwitchesTheStereoHalf)
{
    auto &d = velkorDataManger();
    d.mLayerList[2][0] = 17;
    d.mEditPageIndex = 2;
    d.mEditPosition = 0;
    ChEdit16Page *frame = open(17);
    ChTitleSound16Page *title = frame->leftTabBar()->tile(0)->titleRow();
    ASSERT_NE(title, nullptr);
    tapAt(title, title->geometryNow().titleRect.center());
    EXPECT_EQ(d.mLayerList[2][0], 16);
    EXPECT_EQ(frame->logic()->mChId, 16);
    EXPECT_EQ(frame->leftTabBar()->tile(0)->titleRow()->state().title, QStringLiteral("STIN1 L"));
}

// ---- inside the home frame, against the emulator ----

class ChEditEndToEnd : public ChEditConsoleFixture
{
protected:
    void beforeConnect() override { registerProbes(); }
};

TEST_P(ChEditEndToEnd, OpenStepFollowTheMixerAndClose)
{
    auto &d = velkorDataManger();
    d.mLayerList[4] = {0, 17, 26, 24, 255, 255, 255, 255, 255};
    openFromConsole(4, 0);
    ChEdit16Page *frame = editor();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(d.mIsChEditShow);
    EXPECT_EQ(frame->logic()->mChId, 0);
    EXPECT_EQ(frame->leftTabBar()->shownModules().size(), GetParam() == 23 ? 9u : 8u);

    // Stepping with the home frame's buttons: next skips the empty slots and wraps.
    HomeTopBarVelkor *bar = home->topBar();
    tapAt(bar->stepRightButton());
    EXPECT_EQ(frame->logic()->mChId, 17);
    EXPECT_EQ(frame->leftTabBar()->tile(0)->titleRow()->state().title, QStringLiteral("STIN1 R"));
    tapAt(bar->stepLeftButton());
    tapAt(bar->stepLeftButton());
    EXPECT_EQ(frame->logic()->mChId, 24);
    EXPECT_EQ(editor(), frame) << "stepping keeps the frame";

    // Meter frames move the four strip meters.
    const auto before = frame->rightBar()->meterValues();
    mixer->sendMeterFrame();
    ASSERT_TRUE(waitFor([&] { return frame->rightBar()->meterValues() != before; }));
    const auto after = frame->rightBar()->meterValues();
    EXPECT_DOUBLE_EQ(after[0], d.getChLevelByChId(24));
    EXPECT_DOUBLE_EQ(after[1], d.getChLevelByChId(25));
    EXPECT_DOUBLE_EQ(after[2], d.getChLevelByChId(34));
    EXPECT_DOUBLE_EQ(after[3], d.getChLevelByChId(35));
    for (double v : after)
        EXPECT_GT(v, 0);

    // A pushed module redraws the summary column: MAIN's compressor switched on by the mixer.
    ChEditTileVelkor *comp = frame->leftTabBar()->tile(5);
    ASSERT_NE(comp, nullptr);
    QByteArray block = d.getSceneDataByChAndModule(24, 13, 24);
    ASSERT_EQ(block.size(), CompressorModelVelkor::DATA_LENGHT);
    block[0] = 1;
    int repaints = 0;
    QObject::connect(frame->logic(), &BaseLogicVelkor::updated, [&](const QStringList &ids) {
        if (ids.contains(ChEdit16Logic::updateLeftTabBar))
            ++repaints;
    });
    mixer->push(4, 13, 0, 24, block);
    ASSERT_TRUE(waitFor([&] { return d.mCompressorList[24].mOn == 1 && repaints > 0; }));
    EXPECT_TRUE(frame->logic()->getCompressorEnable());

    // Closing from the home frame: back to the layer page, the frame and its controllers gone.
    tapAt(bar->iconButton(Home16Logic::kMainPage));
    spinEventLoop();
    EXPECT_FALSE(d.mIsChEditShow);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_FALSE(LogicRegistryVelkor::instance().isRegistered<ChEdit16Logic>());
    EXPECT_FALSE(LogicRegistryVelkor::instance().isRegistered<ProbeLogic<0>>());
}

TEST_P(ChEditEndToEnd, RendersOfTheFrame)
{
    // No module editor yet: each page slot shows its placeholder.
    EditPagesVelkor::unregisterAll();
    auto &d = velkorDataManger();
    const QString model = GetParam() == 23 ? QStringLiteral("conference") : QStringLiteral("performance");
    d.mLayerList[4] = {0, 18, 26, 24, 22, 255, 255, 255, 255};
    d.setLabelName(0, QStringLiteral("Lead Vocal"));
    d.mCompressorList[26].mOn = 1;
    d.mCompressorList[26].mThreshold = 30;
    d.mDelayList[18].mLeft = 480;
    d.mDelayList[18].mRight = 960;
    d.mMixerList[0][26] = {};
    d.mMixerList[0][26].mOn = 1;
    d.mMixerList[0][26].mLevel = 70;
    d.mMixerList[0][32].mOn = 1;
    d.mMixerList[0][32].mTap = 1;
    d.mMixerList[0][32].mLevel = 40;
    d.mEffectList[0].setSwitchByType(EffectModelVelkor::Reverb, 1);
    d.mEffectMeetingList[0].setSwitchByType(EffectMeetingModel::Reverb, 1);
    d.mMuteGroupList[1].setValueByChId(0, 1);
    d.mDcaGroupList[2].setValueByChId(0, 1);
    mixer->sendMeterFrame();
    ASSERT_TRUE(waitFor([&] { return d.getChLevelByChId(24) > 0; }));
    struct Shot
    {
        int slot;
        const char *name;
    };
    const Shot shots[] = {{0, "ch1"}, {1, "stin2l"}, {2, "aux1"}, {3, "main"}, {4, "fx1"}};
    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        TextLookupVelkor::instance().setCurrentLocale(locale);
        LogicRegistryVelkor::instance().updateAll();
        for (const Shot &s : shots) {
            d.mIsChEditShow = false;
            openFromConsole(4, s.slot);
            ASSERT_NE(editor(), nullptr);
            spinEventLoop();
            renderTo(home.get(), QStringLiteral("chedit_%1_%2_%3").arg(model, QString::fromLatin1(s.name), locale));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothModels, ChEditEndToEnd, ::testing::Values(22, 23));

} // namespace
