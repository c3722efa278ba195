// The settings frame: which page each index holds on both models, tiles opening their pages,
// close and back, and pages rebuilt on every visit.
#include "routes16/home/system_set16/SystemSet16Page.h"

#include "SetTestSupport.h"

#include "modelsVelkor/even/BackMainEven.h"
#include "modelsVelkor/even/SceneDataEvent.h"
#include "routes16/home/HomePagesVelkor.h"
#include "routes16/home/system_set16/SetPageBaseVelkor.h"
#include "routes16/home/system_set16/SetTitleBarVelkor.h"
#include "routes16/home/system_set16/SystemSetScreensVelkor.h"
#include "routes16/home/system_set16/auto_mixer/AutoMixer16Page.h"
#include "routes16/home/system_set16/layer/Layer16Page.h"
#include "routes16/home/system_set16/set/Set16Page.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QLabel>
#include <QWindow>

#include <gtest/gtest.h>

using namespace set_test;
using Kind = SystemSetPagesVelkor::Kind;

namespace {

// A settings page that says which kind it was built for.
class FakeSetPage : public SetPageBaseVelkor
{
public:
    // Takes the title the real page of that kind would have, so title checks compare against
    // SystemSet16Logic::titleOf.
    FakeSetPage(Kind kind, PageSwitch call, QWidget *parent)
        : SetPageBaseVelkor(SystemSet16Logic::titleOf(kind), std::move(call), parent), kind(kind)
    {
    }
    // Read back by the tests to tell which factory built the shown page.
    Kind kind;
};

class SystemSetFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetRegistry();
        // Clears every page factory so each test registers only the ones it needs.
        SystemSetPagesVelkor::unregisterAll();
    }
    void TearDown() override
    {
        frame.reset();
        SystemSetPagesVelkor::unregisterAll();
        resetRegistry();
    }
    // Registers for the conference list, which holds every performance kind plus the automatic
    // mixer, so one set serves both models.
    void registerFakes()
    {
        for (Kind kind : SystemSet16Logic::pageKinds(true))
            SystemSetPagesVelkor::registerPage(kind, [kind](QWidget *parent, SystemSetPagesVelkor::PageSwitch call) {
                return new FakeSetPage(kind, std::move(call), parent);
            });
    }
    void openFrame()
    {
        frame = std::make_unique<SystemSet16Page>();
        frame->resize(1280, 720);
        frame->show();
        spinEventLoop();
    }
    // Null unless the frame shows the tile grid.
    Set16Page *grid() const { return qobject_cast<Set16Page *>(frame->currentPage()); }
    // dynamic_cast, since FakeSetPage declares no Q_OBJECT and qobject_cast needs one.
    FakeSetPage *fake() const { return dynamic_cast<FakeSetPage *>(frame->currentPage()); }

    std::unique_ptr<SystemSet16Page> frame;
};

} // namespace

TEST(SystemSet16Logic, PagesByModelVariant)
{
    const QList<Kind> performance{Kind::InputConfig, Kind::OutputConfig, Kind::DcaGroup, Kind::MuteGroupConfig,
                                  Kind::Layer1,      Kind::Layer2,       Kind::Preference};
    const QList<Kind> conference{Kind::InputConfig, Kind::OutputConfig, Kind::DcaGroup,  Kind::MuteGroupConfig,
                                 Kind::AutoMixer,   Kind::Layer1,       Kind::Layer2,    Kind::Preference};
    // Index 0 of the frame is the grid, so page counts are the kind counts plus one: 7 + 1 = 8 and
    // 8 + 1 = 9, and kindAt(i) is the kind at list position i - 1.
    EXPECT_EQ(SystemSet16Logic::pageKinds(false), performance);
    EXPECT_EQ(SystemSet16Logic::pageKinds(true), conference);
    EXPECT_EQ(SystemSet16Logic::pageCount(false), 8);
    EXPECT_EQ(SystemSet16Logic::pageCount(true), 9);
    // Index 0 holds no kind; kindAt(7, false) is the performance list's seventh kind, Preference,
    // and kindAt(5, true) the conference list's fifth, AutoMixer.
    EXPECT_FALSE(SystemSet16Logic::kindAt(0, false));
    EXPECT_EQ(SystemSet16Logic::kindAt(7, false), Kind::Preference);
    EXPECT_EQ(SystemSet16Logic::kindAt(5, true), Kind::AutoMixer);
    EXPECT_EQ(SystemSet16Logic::kindAt(8, true), Kind::Preference);
    // 8 lies past the performance model's last page and -1 before the first, so both yield no
    // kind.
    EXPECT_FALSE(SystemSet16Logic::kindAt(8, false));
    EXPECT_FALSE(SystemSet16Logic::kindAt(-1, true));
}

TEST_F(SystemSetFrame, EveryTileOpensThePageOfItsTitleOnBothModels)
{
    registerFakes();
    for (int model : {DataMangerVelkor::kPerformanceModel, DataMangerVelkor::kConferenceModel}) {
        SCOPED_TRACE(model);
        // Pins the model byte for this pass and restores it when the pass ends.
        ModelScope scope(model);
        openFrame();
        const bool isMeet = model == DataMangerVelkor::kConferenceModel;
        ASSERT_NE(grid(), nullptr);
        const int tiles = grid()->tiles().size();
        // The grid offers one tile per kind of the model: 8 on conference, 7 on performance.
        ASSERT_EQ(tiles, isMeet ? 8 : 7);
        for (int i = 0; i < tiles; ++i) {
            tap(grid()->tiles().at(i));
            ASSERT_NE(fake(), nullptr) << "tile " << i;
            // Tile i opens frame index i + 1, the grid being index 0.
            EXPECT_EQ(frame->shownIndex(), i + 1);
            EXPECT_EQ(fake()->kind, SystemSet16Logic::pageKinds(isMeet).at(i));
            EXPECT_EQ(fake()->titleBar()->title(), SetLogic::itemTitles(isMeet).at(i));
            // Closing the page's title bar must bring back the grid before the next tile is
            // tapped.
            tap(fake()->titleBar()->closeButton());
            ASSERT_NE(grid(), nullptr) << "after closing page " << i + 1;
        }
        // The frame is destroyed before the next model so the new one is built under the other
        // model byte.
        frame.reset();
        spinEventLoop();
    }
}

TEST_F(SystemSetFrame, BackOnAPageShowsTheGridAndOnTheGridLeavesTheFrame)
{
    registerFakes();
    openFrame();
    EventCounter<BackMainEven> backMain;
    // Position 3 is DcaGroup on either model.
    frame->logic()->clickPagePosition(3);
    spinEventLoop();
    ASSERT_NE(fake(), nullptr);
    EXPECT_FALSE(frame->onBackRequest()); // the route is never popped
    spinEventLoop();
    // The first back on a page returns to the grid without telling the home frame.
    ASSERT_NE(grid(), nullptr);
    EXPECT_EQ(backMain.count(), 0);

    // On the grid, back instead raises BackMainEven, and so does the grid's close button.
    EXPECT_FALSE(frame->onBackRequest());
    spinEventLoop();
    EXPECT_EQ(backMain.count(), 1);
    tap(grid()->titleBar()->closeButton());
    EXPECT_EQ(backMain.count(), 2);
    EXPECT_NE(grid(), nullptr); // the home frame, not the settings frame, leaves
}

TEST_F(SystemSetFrame, PagesAreBuiltAfreshAndTheFrameReopensOnTheGrid)
{
    int built = 0;
    // Only DcaGroup has a factory here; built counts how often the frame calls it.
    SystemSetPagesVelkor::registerPage(Kind::DcaGroup, [&](QWidget *parent, SystemSetPagesVelkor::PageSwitch call) {
        ++built;
        return new FakeSetPage(Kind::DcaGroup, std::move(call), parent);
    });
    openFrame();
    frame->logic()->clickPagePosition(3);
    spinEventLoop();
    QPointer<QWidget> first = frame->currentPage();
    frame->logic()->update(); // a whole redraw keeps the page shown
    spinEventLoop();
    EXPECT_EQ(frame->currentPage(), first.data());
    frame->logic()->clickPagePosition(0);
    spinEventLoop();
    // Leaving for the grid destroys the page, so the QPointer becomes null.
    EXPECT_TRUE(first.isNull());
    frame->logic()->clickPagePosition(3);
    spinEventLoop();
    // The revisit built a second page instead of reusing the first.
    EXPECT_EQ(built, 2);

    frame->logic()->clickPagePosition(42); // no such page: stays
    spinEventLoop();
    // An unknown position leaves index 3 shown.
    EXPECT_EQ(frame->shownIndex(), 3);

    frame.reset();
    spinEventLoop();
    // Destroying the frame also removes its controller from the registry, so the next frame starts
    // on the grid at index 0.
    EXPECT_FALSE(LogicRegistryVelkor::instance().isRegistered<SystemSet16Logic>());
    openFrame();
    EXPECT_NE(grid(), nullptr);
    EXPECT_EQ(frame->logic()->pageIndex(), 0);
}

TEST_F(SystemSetFrame, ATileWhosePageIsNotBuiltInIsNotOffered)
{
    registerFakes();
    // A null factory marks OutputConfig as not built in, so the performance grid drops from 7
    // tiles to 6.
    SystemSetPagesVelkor::registerPage(Kind::OutputConfig, nullptr);
    ModelScope scope(DataMangerVelkor::kPerformanceModel);
    openFrame();
    ASSERT_NE(grid(), nullptr);
    ASSERT_EQ(grid()->tiles().size(), 6);
    for (ImageButtonVelkor *tile : grid()->tiles())
        EXPECT_NE(qobject_cast<QLabel *>(tile->child())->text(), SystemSet16Logic::titleOf(Kind::OutputConfig));
    // The tiles after the gap still open the pages of their titles.
    tap(grid()->tiles().at(1));
    ASSERT_NE(fake(), nullptr);
    EXPECT_EQ(fake()->kind, Kind::DcaGroup);
    // Tile 1 is now DcaGroup but opens index 3: frame indices keep the gap instead of closing up.
    EXPECT_EQ(frame->shownIndex(), 3);
    tap(fake()->titleBar()->closeButton());

    frame->logic()->clickPagePosition(2); // the missing page: the grid stays
    spinEventLoop();
    EXPECT_NE(grid(), nullptr);
    EXPECT_EQ(frame->shownIndex(), 0);
}

TEST_F(SystemSetFrame, AModelByteChangeRebuildsTheFrameForTheOtherVariantOnTheGrid)
{
    registerFakes();
    ModelScope scope(DataMangerVelkor::kPerformanceModel);
    struct Row
    {
        int from, to, page;
    };
    // Page 5 is bank 1 on the performance model but the automatic mixer on the conference
    // model; page 8 exists on the conference model only.
    const Row rows[] = {{DataMangerVelkor::kPerformanceModel, DataMangerVelkor::kConferenceModel, 5},
                        {DataMangerVelkor::kConferenceModel, DataMangerVelkor::kPerformanceModel, 8},
                        {DataMangerVelkor::kPerformanceModel, DataMangerVelkor::kConferenceModel, 0}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.page);
        velkorDataManger().mDeviceId = r.from;
        openFrame();
        // Each row opens a page that the other model lacks or places differently, or the grid
        // itself, before the model byte changes.
        frame->logic()->clickPagePosition(r.page);
        spinEventLoop();
        ASSERT_EQ(frame->shownIndex(), r.page);
        velkorDataManger().mDeviceId = r.to;
        eventBusVelkor().emitNew<SceneDataEvent>(); // what follows the system block's arrival
        spinEventLoop();
        ASSERT_NE(grid(), nullptr);
        // The rebuild drops the shown page and returns to the grid even when the same index exists
        // on the new model.
        EXPECT_EQ(frame->shownIndex(), 0);
        EXPECT_EQ(frame->logic()->pageIndex(), 0);
        EXPECT_EQ(grid()->tiles().size(), r.to == DataMangerVelkor::kConferenceModel ? 8 : 7);
        // Tile 4 is Layer1 on the performance model and AutoMixer on the conference model, so the
        // kind it opens shows which variant the grid was rebuilt for.
        tap(grid()->tiles().at(4));
        ASSERT_NE(fake(), nullptr);
        EXPECT_EQ(fake()->kind, SystemSet16Logic::pageKinds(r.to == DataMangerVelkor::kConferenceModel).at(4));
        frame.reset();
        spinEventLoop();
    }
}

TEST_F(SystemSetFrame, IsTheHomeFramesPageFour)
{
    SystemSetScreensVelkor::registerPages();
    QWidget parent;
    // After the real screens are registered, the home frame's factory at index 4 must build the
    // settings frame.
    std::unique_ptr<QWidget> page(HomePagesVelkor::createPage(4, &parent));
    EXPECT_NE(qobject_cast<SystemSet16Page *>(page.get()), nullptr);
}

// The automatic mixer and the two bank pages on the real frame, on both models and in both
// languages: title bar with the title (the bank's number in it), the chevrons in the title bar
// working through the window, close back to the grid.
TEST_F(SystemSetFrame, ChevronPagesWorkInTheirTitleBarThroughTheWindow)
{
    SystemSetScreensVelkor::registerPages();
    // The real pages replace the fakes here; the locale is saved so it can be restored after the
    // loop.
    const QString savedLocale = TextLookupVelkor::instance().currentLocale();
    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        TextLookupVelkor::instance().setCurrentLocale(locale);
        const QString lang = locale.left(2);
        for (int model : {DataMangerVelkor::kPerformanceModel, DataMangerVelkor::kConferenceModel}) {
            SCOPED_TRACE(QStringLiteral("%1 model %2").arg(locale).arg(model).toStdString());
            ModelScope scope(model);
            const bool isMeet = model == DataMangerVelkor::kConferenceModel;
            openFrame();
            const QList<Kind> kinds = SystemSet16Logic::pageKinds(isMeet);
            for (Kind kind : {Kind::AutoMixer, Kind::Layer1, Kind::Layer2}) {
                // indexOf gives -1 for a kind the model lacks, so index 0 means skipped; only the
                // performance model lacks the automatic mixer.
                const int index = int(kinds.indexOf(kind)) + 1;
                if (index == 0) {
                    EXPECT_FALSE(isMeet) << "the automatic mixer belongs to the conference model";
                    continue;
                }
                ASSERT_NE(grid(), nullptr);
                clickThroughWindow(grid()->tiles().at(index - 1));
                auto *page = dynamic_cast<SetPageBaseVelkor *>(frame->currentPage());
                ASSERT_NE(page, nullptr) << "page " << index;
                SetTitleBarVelkor *bar = page->titleBar();
                EXPECT_TRUE(bar->isVisible());
                const QString name = QStringLiteral("frame_%1_m%2_%3").arg(index).arg(model).arg(lang);
                if (auto *mixer = qobject_cast<AutoMixer16Page *>(page)) {
                    EXPECT_EQ(bar->title(), trVelkor(QStringLiteral("autoMixerStr")));
                    EXPECT_EQ(bar->markerColor(), QColor(Qt::white));
                    // The chevrons live in the title bar, left before right and both clear of the
                    // close button.
                    EXPECT_EQ(mixer->rightButton()->parentWidget(), bar);
                    EXPECT_LT(mixer->leftButton()->x(), mixer->rightButton()->x());
                    EXPECT_LT(mixer->rightButton()->geometry().right(), bar->closeButton()->x());
                    clickThroughWindow(mixer->rightButton());
                    // The right chevron moves the eight columns to inputs 9 to 16, and the left
                    // one brings back inputs from 1.
                    EXPECT_EQ(mixer->column(0).caption->text(), QStringLiteral("IN9"));
                    EXPECT_EQ(mixer->column(7).caption->text(), QStringLiteral("IN16"));
                    render(frame.get(), name + QStringLiteral("_in9_16"));
                    clickThroughWindow(mixer->leftButton());
                    EXPECT_EQ(mixer->column(0).caption->text(), QStringLiteral("IN1"));
                } else {
                    auto *bank = qobject_cast<Layer16Page *>(page);
                    ASSERT_NE(bank, nullptr);
                    // A bank's title is the translated stem followed by its number; the right
                    // chevron switches to the other bank's title and the left one back.
                    const QString stem = trVelkor(QStringLiteral("customLayoutAStr"));
                    const QString own = kind == Kind::Layer2 ? QStringLiteral("2") : QStringLiteral("1");
                    const QString other = kind == Kind::Layer2 ? QStringLiteral("1") : QStringLiteral("2");
                    EXPECT_EQ(bar->title(), stem + own);
                    EXPECT_EQ(bank->leftButton()->parentWidget(), bar);
                    EXPECT_LT(bank->rightButton()->geometry().right(), bar->closeButton()->x());
                    // The left chevron sits past the title's right edge.
                    EXPECT_GT(bank->leftButton()->x(), bar->titleLabel()->geometry().right());
                    render(frame.get(), name);
                    clickThroughWindow(bank->rightButton());
                    EXPECT_EQ(bar->title(), stem + other);
                    clickThroughWindow(bank->leftButton());
                    EXPECT_EQ(bar->title(), stem + own);
                }
                // Closing through the window must show the grid again before the next kind.
                clickThroughWindow(bar->closeButton());
                EXPECT_NE(grid(), nullptr) << "close on page " << index;
            }
            frame.reset();
            spinEventLoop();
        }
    }
    // Restores the locale saved before the loop.
    TextLookupVelkor::instance().setCurrentLocale(savedLocale);
}
