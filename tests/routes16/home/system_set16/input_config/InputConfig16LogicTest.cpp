/*
 * Drives the input patch controller with no page. The tests cover how a fresh controller reads
 * each stored entry, how a source tap rewrites one entry and sends a one-byte patch frame, that
 * out-of-range taps are ignored, that Default and Clear wait for OK, and how scene data redraws
 * both bars. The controller works on the shared patch list, so each row writes the list first and
 * then builds a new controller. takeFrames drains the frames sent so far, which lets each check
 * see only its own.
 */
#include "routes16/home/system_set16/input_config/InputConfig16Logic.h"

#include "routes16/home/system_set16/PatchTestSupport.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/even/SceneDataEvent.h"

#include <QLabel>
#include <QSignalSpy>
#include <QWidget>

using namespace patch_test;

namespace {

class InputConfigLogicTest : public PatchFixture
{
protected:
    // The patch array the controller reads and writes. Each entry holds a source index for one
    // input, and 255 means no source.
    std::array<int, DataMangerVelkor::INPUT_CH_COUNT> &list() { return velkorDataManger().mInputPatchList; }
};

TEST_F(InputConfigLogicTest, FreshControllerSelectsCh1AndReadsBadEntriesAsNoSource)
{
    struct Row
    {
        int entry;
        QString top;
        int lit; // the one lit source cell
    };
    // Only entries 0..27 name a source. The entries 255, 28, 200 and -3 all show an empty top text
    // and light cell 28, which is None.
    const Row rows[] = {
        {0, "IN1", 0},  {19, "USB 4", 19}, {24, "PB L", 24}, {27, "BT R", 27},
        {255, "", 28},  {28, "", 28},      {200, "", 28},    {-3, "", 28},
    };
    for (const Row &r : rows) {
        list()[0] = r.entry;
        InputConfig16Logic logic;
        // A fresh controller always selects the first input, whatever the list holds.
        EXPECT_EQ(logic.selectIndex(), 0);
        EXPECT_EQ(logic.getTopValue(0), r.top) << r.entry;
        for (int s = 0; s <= InputConfig16Logic::kNone; ++s)
            EXPECT_EQ(logic.getBottomState(s), s == r.lit) << "entry " << r.entry << " source " << s;
    }
    EXPECT_TRUE(takeFrames().isEmpty());
}

TEST_F(InputConfigLogicTest, SourceTapPatchesTheSelectedInputAndSendsOneEntry)
{
    struct Row
    {
        const char *what;
        int input, before, source, after;
    };
    // Tapping the source an input already has takes that source away (255). None sends 255 even
    // when the input was already unpatched. An out-of-range entry such as 99 is simply
    // overwritten.
    const Row rows[] = {
        {"patch USB 4 to STIN 2R", 19, 19 - 5, 19, 19},
        {"tap the lit source again", 19, 19, 19, 255},
        {"None takes the source away", 3, 7, 28, 255},
        {"None on an unpatched input still sends", 21, 255, 28, 255},
        {"BT L to CH16", 15, 15, 26, 26},
        {"a bad stored entry is replaced", 0, 99, 5, 5},
    };
    for (const Row &r : rows) {
        list()[size_t(r.input)] = r.before;
        InputConfig16Logic logic;
        logic.clickTopBt(r.input);
        EXPECT_TRUE(takeFrames().isEmpty()) << "selecting sends nothing";
        logic.clickBottom(r.source);
        EXPECT_EQ(list()[size_t(r.input)], r.after) << r.what;
        // A single-entry frame carries the input as both index arguments and the new entry as its
        // one byte.
        EXPECT_EQ(takeFrames(), QList<QByteArray>{patchFrame(8, r.input, r.input, QByteArray(1, char(r.after)))})
            << r.what;
    }
    // Input 19 was left at 255 by the second row, so this tap patches it again and its top text
    // names the source.
    InputConfig16Logic logic;
    logic.clickTopBt(19);
    logic.clickBottom(19);
    EXPECT_EQ(logic.getTopValue(19), "USB 4");
}

TEST_F(InputConfigLogicTest, OneSourceFeedsManyInputsAndBadIndexesAreIgnored)
{
    list()[0] = 0;
    list()[1] = 1;
    InputConfig16Logic logic;
    logic.clickTopBt(1);
    // Input 0 keeps source 0 while input 1 takes it too, because a source is not exclusive to one
    // input.
    logic.clickBottom(0);
    EXPECT_EQ(list()[0], 0);
    EXPECT_EQ(list()[1], 0);
    takeFrames();

    const auto before = list();
    // There are 22 inputs, so 22 is already out of range, as are -1 and 1000. The selection stays
    // on input 1.
    for (int bad : {-1, 22, 1000})
        logic.clickTopBt(bad);
    EXPECT_EQ(logic.selectIndex(), 1);
    // 255 is the stored "none" value but not a tap index: None is tapped as 28.
    for (int bad : {-1, 29, 255})
        logic.clickBottom(bad);
    EXPECT_EQ(list(), before);
    EXPECT_TRUE(takeFrames().isEmpty());

    // Grid positions: 26..28 are empty space, 29..31 hold BT L, BT R, None.
    const int expected[] = {24, 25, -1, -1, -1, 26, 27, 28};
    for (int p = 24; p < 32; ++p)
        EXPECT_EQ(InputConfig16Logic::sourceAtPosition(p), expected[p - 24]) << p;
    EXPECT_EQ(InputConfig16Logic::sourceAtPosition(32), -1);
    // Every source 0..28 maps to a grid position and back to itself.
    for (int s = 0; s <= 28; ++s)
        EXPECT_EQ(InputConfig16Logic::sourceAtPosition(InputConfig16Logic::positionOfSource(s)), s);
}

TEST_F(InputConfigLogicTest, DefaultAndClearActOnlyAfterOk)
{
    // Inputs 0..15 default to sources 0..15, and the last six inputs default to 0xFF, which gives
    // 22 bytes.
    QByteArray defaults;
    for (int i = 0; i < 16; ++i)
        defaults.append(char(i));
    defaults.append(QByteArray(6, char(0xFF)));
    struct Row
    {
        bool isDefault;
        QByteArray payload;
    };
    for (const Row &r : {Row{true, defaults}, Row{false, QByteArray(22, char(0xFF))}}) {
        QWidget context;
        // Filling the list with 5 makes both Default and Clear visibly change it.
        list().fill(5);
        const auto before = list();
        InputConfig16Logic logic;
        auto ask = [&] { return r.isDefault ? logic.clickDefaultConfig(&context) : logic.clickClearConfig(&context); };

        ask();
        CanCelOkVelkorDialogPage *dialog = openDialog(context);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->messageLabel()->text(),
                  trVelkor(QString::fromLatin1(r.isDefault ? "resetDefaultInfoStr" : "clearInfoStr")));
        // Cancelling leaves the list untouched and sends nothing.
        answer(context, false);
        EXPECT_EQ(list(), before);
        EXPECT_TRUE(takeFrames().isEmpty());

        ask();
        answer(context, true);
        EXPECT_EQ(bytes(list()), r.payload);
        // The whole list goes out in one frame.
        EXPECT_EQ(takeFrames(), QList<QByteArray>{patchFrame(8, 0, 255, r.payload)});
    }
}

TEST_F(InputConfigLogicTest, RedrawsTopAndBottomOnSceneDataWhileReadyOnly)
{
    // Registering the controller is what subscribes it to the event bus.
    auto *logic = LogicRegistryVelkor::instance().findOrPut<InputConfig16Logic>();
    QSignalSpy spy(logic, &BaseLogicVelkor::updated);
    // Lets any startup events pass before the two events below are counted.
    spinEventLoop();
    eventBusVelkor().emitNew<SceneDataEvent>();
    eventBusVelkor().emitNew<SystemModelVelkor>();
    spinEventLoop();
    // The two events together produce one update signal that names both bars.
    ASSERT_EQ(spy.count(), 1);
    QStringList ids = spy.at(0).at(0).toStringList();
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"updateBottomBar", "updateTopBar"}));

    const int listeners = eventBusVelkor().listenerCount();
    LogicRegistryVelkor::instance().remove<InputConfig16Logic>();
    spinEventLoop();
    // Its own subscription and the one every controller holds for mixer-state data.
    EXPECT_EQ(eventBusVelkor().listenerCount(), listeners - 2);
}

} // namespace
