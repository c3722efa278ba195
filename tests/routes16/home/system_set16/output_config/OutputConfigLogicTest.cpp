/*
 * Tests the output patch controller on the 18-entry output patch list, read and written through
 * list(). A fresh controller selects output 0. Source taps rewrite one entry and send a
 * single-entry frame, while Default and Clear replace the whole list only after OK in their
 * dialog. Source 38 is None, and any entry that names no source reads as None. The controller
 * redraws on scene data but ignores system pushes.
 */
#include "routes16/home/system_set16/output_config/OutputConfigLogic.h"

#include "routes16/home/system_set16/PatchTestSupport.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/even/SceneDataEvent.h"

#include <QLabel>
#include <QSignalSpy>
#include <QWidget>

using namespace patch_test;

namespace {

class OutputConfigLogicTest : public PatchFixture
{
protected:
    std::array<int, 18> &list() { return velkorDataManger().mOutputPatchList; }
};

TEST_F(OutputConfigLogicTest, FreshControllerSelectsOut1AndReadsBadEntriesAsNoSource)
{
    struct Row
    {
        int entry;
        QString top;
        int lit;
    };
    // Entries 255, 38 and 90 all read as no source: the tile shows blank and only None (38)
    // lights.
    const Row rows[] = {{8, "MAIN L", 8}, {12, "IN3", 12}, {37, "BT R", 37}, {255, "", 38}, {38, "", 38}, {90, "", 38}};
    for (const Row &r : rows) {
        list()[0] = r.entry;
        OutputConfigLogic logic;
        EXPECT_EQ(logic.selectIndex(), 0);
        EXPECT_EQ(logic.getTopValue(0), r.top);
        // Runs through every source including None, so exactly one must be lit.
        for (int s = 0; s <= OutputConfigLogic::kNone; ++s)
            EXPECT_EQ(logic.getBottomState(s), s == r.lit) << "entry " << r.entry << " source " << s;
    }
    EXPECT_EQ(OutputConfigLogic::outputTitles().size(), 18);
    EXPECT_EQ(OutputConfigLogic::outputTitles().at(17), "REC R");
}

TEST_F(OutputConfigLogicTest, SourceTapSendsOneEntryWithSrcIndexZero)
{
    struct Row
    {
        const char *what;
        int output, before, source, after;
    };
    const Row rows[] = {
        {"PB L to REC R", 17, 255, 34, 34},
        {"PB L again takes it away", 17, 34, 34, 255},
        {"None on an unpatched output still sends", 5, 255, 38, 255},
        {"MAIN L to OUT2", 1, 1, 8, 8},
    };
    for (const Row &r : rows) {
        list()[size_t(r.output)] = r.before;
        // OUT1 is seeded with 8 so the test can show that a tap on another output leaves it alone.
        list()[0] = 8;
        OutputConfigLogic logic;
        logic.clickTopBt(r.output);
        logic.clickBottom(r.source);
        EXPECT_EQ(list()[size_t(r.output)], r.after) << r.what;
        EXPECT_EQ(list()[0], r.output == 0 ? r.after : 8) << "other outputs keep their source: " << r.what;
        // The frame names the tapped output and carries its one new byte; a second tap on the same
        // source sends 255.
        EXPECT_EQ(takeFrames(), QList<QByteArray>{patchFrame(9, 0, r.output, QByteArray(1, char(r.after)))}) << r.what;
    }
    // Position 38 is empty space; 39 is None.
    EXPECT_EQ(OutputConfigLogic::sourceAtPosition(37), 37);
    // Positions 0 to 37 equal their sources, 38 is a gap and 39 is None; anything past that is -1.
    EXPECT_EQ(OutputConfigLogic::sourceAtPosition(38), -1);
    EXPECT_EQ(OutputConfigLogic::sourceAtPosition(39), 38);
    EXPECT_EQ(OutputConfigLogic::sourceAtPosition(40), -1);
}

TEST_F(OutputConfigLogicTest, DefaultAndClearActOnlyAfterOk)
{
    // Default patches output i to source i, so its payload is the bytes 0 to 17.
    QByteArray identity;
    for (int i = 0; i < 18; ++i)
        identity.append(char(i));
    for (bool isDefault : {true, false}) {
        const QByteArray payload = isDefault ? identity : QByteArray(18, char(0xFF));
        QWidget context;
        // Every entry starts at 30, so both Default and Clear make a visible change.
        list().fill(30);
        const auto before = list();
        OutputConfigLogic logic;
        auto ask = [&] { return isDefault ? logic.clickDefaultConfig(&context) : logic.clickClearConfig(&context); };
        ask();
        CanCelOkVelkorDialogPage *dialog = openDialog(context);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->messageLabel()->text(),
                  trVelkor(QString::fromLatin1(isDefault ? "resetDefaultInfoStr" : "clearInfoStr")));
        // Cancel leaves the list as it was and sends nothing.
        answer(context, false);
        EXPECT_EQ(list(), before);
        EXPECT_TRUE(takeFrames().isEmpty());
        ask();
        answer(context, true);
        EXPECT_EQ(bytes(list()), payload);
        // A whole-list write puts 255 where a single-entry frame puts the output, and carries all
        // 18 bytes.
        EXPECT_EQ(takeFrames(), QList<QByteArray>{patchFrame(9, 0, 255, payload)});
    }
}

TEST_F(OutputConfigLogicTest, RedrawsWholePageOnSceneDataOnly)
{
    auto *logic = LogicRegistryVelkor::instance().findOrPut<OutputConfigLogic>();
    spinEventLoop();
    QSignalSpy spy(logic, &BaseLogicVelkor::updated);
    // Unlike the conference input controller, a system push does not redraw this page.
    eventBusVelkor().emitNew<SystemModelVelkor>();
    spinEventLoop();
    EXPECT_EQ(spy.count(), 0);
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.at(0).at(0).toStringList().isEmpty());
}

} // namespace
