// The feedback suppressor editor's rules: which channels it edits, and the block each action
// sends.
#include "routes16/home/ch_edit/edit_fba/EditFbaLogic.h"

#include "routes16/home/ch_edit/edit_eq_oscilloscope/EqEditorTestSupport.h"

#include "modelsVelkor/even/LeftBarChangeEven.h"
#include "modelsVelkor/even/SceneDataEvent.h"

#include <QSignalSpy>

using namespace eq_test;

namespace {

class FbaLogicTest : public EditorCaptureTest
{
protected:
    EditFbaLogic *logic = nullptr;
    int leftBarEvents = 0;
    QObject context;

    void SetUp() override
    {
        EditorCaptureTest::SetUp();
        eventBusVelkor().onEventBus<LeftBarChangeEven>(&context, [this](const LeftBarChangeEven &) { ++leftBarEvents; });
    }
    void open(int ch, int model = DataMangerVelkor::kConferenceModel)
    {
        logic = bind<EditFbaLogic>(ch, model);
        sent();
        leftBarEvents = 0;
    }
    static FbaModelVelkor &fba(int i) { return velkorDataManger().mFbaList[std::size_t(i)]; }
    // Frames of the conference model.
    static QByteArray fbaFrame(int index, const QByteArray &payload)
    {
        return writeFrame(DataMangerVelkor::kConferenceModel, 4, 33, 0, index, payload);
    }
};

TEST_F(FbaLogicTest, AppliesToAux1AndAux2OfTheConferenceModelOnly)
{
    struct Row
    {
        int ch;
        int model;
        bool applies;
    };
    const Row rows[] = {{26, 23, true}, {27, 23, true}, {28, 23, false}, {31, 23, false}, {26, 22, false},
                        {0, 23, false}, {24, 23, false}};
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.ch << " " << r.model);
        velkorDataManger().mFbaList = {};
        open(r.ch, r.model);
        EXPECT_EQ(logic->mFunctionEnable, r.applies);
        EXPECT_EQ(logic->getAllEqBaseList().size(), r.applies ? 24u : 0u);
        // The suppressor of the bus: 0 for AUX1, 1 for AUX2, as the offset; on, speed, clear.
        const int index = r.ch - 26;
        const auto expect = [&](std::initializer_list<int> block) {
            return r.applies ? QList<QByteArray>{fbaFrame(index, bytes(block))} : QList<QByteArray>{};
        };
        logic->clickFbaSwitch();
        EXPECT_EQ(sent(), expect({1, 0, 0}));
        logic->clickFbaSpeed(1);
        EXPECT_EQ(sent(), expect({1, 1, 0}));
        logic->clickClearBt();
        EXPECT_EQ(sent(), expect({1, 1, 1}));
    }
}

TEST_F(FbaLogicTest, ClearSendsOneAndKeepsZero)
{
    open(27);
    fba(1).mOn = 1;
    fba(1).mSpeed = 2;
    logic->clickClearBt();
    EXPECT_EQ(sent(), QList<QByteArray>{fbaFrame(1, bytes({1, 2, 1}))});
    EXPECT_EQ(fba(1).getAllData(), bytes({1, 2, 0}));
    // The next change carries clear 0.
    logic->clickFbaSwitch();
    EXPECT_EQ(sent(), QList<QByteArray>{fbaFrame(1, bytes({0, 2, 0}))});
    spinEventLoop();
    EXPECT_EQ(leftBarEvents, 1);
}

TEST_F(FbaLogicTest, ASpeedIsSentAgainAndReshapesTheNotchesAtOnce)
{
    open(26);
    for (int repeat = 0; repeat < 2; ++repeat) {
        logic->clickFbaSpeed(2);
        EXPECT_EQ(sent(), QList<QByteArray>{fbaFrame(0, bytes({0, 2, 0}))}) << repeat;
    }
    EXPECT_TRUE(logic->getFbaSpeedState(2));
    for (const EqBaseModel *notch : logic->getAllEqBaseList())
        EXPECT_EQ(notch->fbaSpeed(), 2);
    // The other suppressor's notches keep their speed.
    EXPECT_EQ(velkorDataManger().mFbaNotchList[1][0].mFbaSpeed, 0);
    spinEventLoop();
    EXPECT_EQ(leftBarEvents, 2);

    // Out of range: nothing; a speed the mixer reported outside 0..2 selects no button.
    logic->clickFbaSpeed(3);
    EXPECT_TRUE(sent().isEmpty());
    fba(0).mSpeed = 5;
    for (int v = 0; v < 3; ++v)
        EXPECT_FALSE(logic->getFbaSpeedState(v));
}

// The clear byte is a request, never state: a suppressor as the start leaves it, as a whole state
// or a push from the mixer carrying clear 1 leaves it, sends clear 0 with the next switch or
// speed change. Only the Clear button sends 1.
TEST_F(FbaLogicTest, NoStartOrMixerStateMakesASwitchOrSpeedClear)
{
    auto &d = velkorDataManger();
    d.mFbaList = {};
    open(26);
    logic->clickFbaSwitch();
    EXPECT_EQ(sent(), QList<QByteArray>{fbaFrame(0, bytes({1, 0, 0}))}) << "as the start leaves it";

    QByteArray state = d.getCurrentSceneData(); // the conference model's 9225 bytes
    ASSERT_EQ(state.size(), 9225);
    state.replace(9219, 6, bytes({1, 2, 1, 0, 1, 1})); // suppressors of AUX1 and AUX2, clear 1
    d.refreshSceneEachData(state);
    logic->clickFbaSpeed(0);
    EXPECT_EQ(sent(), QList<QByteArray>{fbaFrame(0, bytes({1, 0, 0}))}) << "after a whole state";

    d.updateSceneDataByModule(33, 0, 0, bytes({0, 1, 1})); // a push of AUX1's block
    logic->clickFbaSwitch();
    EXPECT_EQ(sent(), QList<QByteArray>{fbaFrame(0, bytes({1, 1, 0}))}) << "after a push";
    EXPECT_EQ(fba(1).mClear, 0);
}

TEST_F(FbaLogicTest, MeterFramesAndPushesRedrawTheCurve)
{
    open(26);
    QSignalSpy redraws(logic, &BaseLogicVelkor::updated);
    eventBusVelkor().sendEmit(std::make_shared<const LevelModelVelkor>());
    spinEventLoop();
    EXPECT_EQ(redraws.size(), 1);
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    EXPECT_EQ(redraws.size(), 2);
    eventBusVelkor().emitNew<LeftBarChangeEven>();
    spinEventLoop();
    EXPECT_EQ(redraws.size(), 2);
}

} // namespace
