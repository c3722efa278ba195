/*
 * Tests the custom fader bank controller without widgets. SetUp resets both layer banks from the
 * initial layer table and takes a ready controller, and the helpers read a bank as the nine-byte
 * payload the controller writes for it. Banks are pages 4 and 5, which clickTab switches between;
 * choices are captions mapped to channel ids, with 255 meaning an empty slot. The tests cover
 * choice lookup, slot selection and toggling, stereo pairs stored by their left id, out-of-range
 * input, clearing only after confirmation, and redraws on scene data until the controller leaves
 * the registry.
 */
#include "routes16/home/system_set16/layer/Layer16Logic.h"

#include "routes16/home/system_set16/SettingsPageTestSupport.h"

#include "dialogsVelkor/CanCelOkVelkorDialogPage.h"
#include "constansVelkore/DataConstantVelkor.h"
#include "modelsVelkor/even/SceneDataEvent.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QSignalSpy>

using namespace settings_test;

namespace {

class LayerLogic : public SettingsPageFixture
{
protected:
    void SetUp() override
    {
        SettingsPageFixture::SetUp();
        // Resets both banks, so writes made by an earlier test cannot leak into this one.
        for (int p = 0; p < DataMangerVelkor::LAYER_PAGES; ++p)
            for (int s = 0; s < DataMangerVelkor::LAYER_SLOTS; ++s)
                velkorDataManger().mLayerList[p][s] = DataConstantVelkor::INIT_CH_LAYER[p][s];
        logic = readyLogic<Layer16Logic>();
    }
    static std::array<int, 9> &bank(int page) { return velkorDataManger().mLayerList[std::size_t(page)]; }
    // Each slot becomes one byte, so an empty slot (255) shows up as 0xFF in the payload.
    static QByteArray slotsOf(int page)
    {
        QByteArray out;
        for (int v : bank(page))
            out.append(char(v));
        return out;
    }
    // The frame the controller sends for a whole bank; the bank number is one of its fields and
    // all nine slots travel together.
    static QByteArray pageFrame(int page) { return writeFrame(22, 4, 7, 0, page, slotsOf(page)); }
    // Gives -1 for an unknown caption, which the controller treats as outside the grid.
    static int choice(const char *caption) { return int(Layer16Logic::mTitles().indexOf(QString::fromLatin1(caption))); }

    Layer16Logic *logic = nullptr;
};

} // namespace

TEST(LayerChoices, CaptionsAndChannelIds)
{
    const QStringList titles = Layer16Logic::mTitles();
    ASSERT_EQ(titles.size(), Layer16Logic::kChoiceCount);
    struct Row { int index; const char *caption; int chId; };
    // Stereo inputs take their left id: STIN 1 is 16 and STIN 3 is 20. MONITOR sits at index 16
    // but maps to 34.
    for (const Row &r : {Row{0, "CH 1", 0}, {15, "CH 16", 15}, {16, "MONITOR", 34}, {17, "STIN 1", 16},
                         {19, "STIN 3", 20}, {20, "FX 1", 22}, {21, "FX 2", 23}, {22, "AUX 1", 26},
                         {27, "AUX 6", 31}, {28, "MATRIX 1", 32}, {29, "MATRIX 2", 33}, {30, "MAIN", 24},
                         {31, "DCA 1", 35}, {34, "DCA 4", 38}}) {
        EXPECT_EQ(titles.at(r.index), QString::fromLatin1(r.caption));
        EXPECT_EQ(Layer16Logic::getChIdByIndex(r.index), r.chId) << r.caption;
    }
    // Both ends just outside the table name no channel.
    EXPECT_EQ(Layer16Logic::getChIdByIndex(-1), 255);
    EXPECT_EQ(Layer16Logic::getChIdByIndex(35), 255);
}

TEST_F(LayerLogic, FirstBankBeforeAnyReadHoldsTheDcas)
{
    EXPECT_EQ(logic->getFunTitleStr(), QStringLiteral("Defined Bank1"));
    const QStringList names = {"DCA1", "DCA2", "DCA3", "DCA4", "", "", "", "", ""};
    for (int n = 0; n < 9; ++n) {
        EXPECT_EQ(logic->getChValue(n), names.at(n)) << n;
        logic->clickSlot(n);
        for (int a = 0; a < Layer16Logic::kChoiceCount; ++a)
            EXPECT_EQ(logic->getBottomBtState(a), n < 4 && a == 31 + n) << n << " " << a;
    }
    EXPECT_TRUE(nothingSent());
}

TEST_F(LayerLogic, TappingAChoiceSetsOrEmptiesTheSelectedSlot)
{
    // Moves to the second bank (page 5); the selection then goes to slot 3.
    logic->clickTab();
    logic->clickSlot(3);
    EXPECT_TRUE(nothingSent()) << "selecting and switching send nothing";
    const QByteArray before = slotsOf(5);

    // Storing AUX 2 puts 27 into slot 3 and sends all nine bytes of bank 5.
    logic->clickBottomBt(choice("AUX 2"));
    QByteArray expected = before;
    expected[3] = char(27);
    EXPECT_EQ(slotsOf(5), expected);
    EXPECT_EQ(lastFrame(), writeFrame(22, 4, 7, 0, 5, expected));
    EXPECT_TRUE(logic->getBottomBtState(choice("AUX 2")));

    // A second tap on the lit choice empties the slot again, restoring the bank's earlier bytes.
    logic->clickBottomBt(choice("AUX 2"));
    EXPECT_EQ(slotsOf(5), before);
    EXPECT_EQ(lastFrame(), writeFrame(22, 4, 7, 0, 5, before));
    EXPECT_EQ(logic->mSelectIndex, 3) << "the selection does not advance";

    // Each tap overwrites the same slot, and each change sends the whole bank again.
    for (const auto &[caption, id] : {std::pair{"MONITOR", 34}, {"MATRIX 2", 33}, {"STIN 3", 20}, {"FX 2", 23}}) {
        logic->clickBottomBt(choice(caption));
        EXPECT_EQ(bank(5)[3], id) << caption;
        EXPECT_EQ(lastFrame(), pageFrame(5)) << caption;
    }
    EXPECT_EQ(bank(4), (DataConstantVelkor::INIT_CH_LAYER[4])) << "the other bank is untouched";
}

TEST_F(LayerLogic, PairsLightByTheirRightIdAndAreWrittenByTheirLeft)
{
    // MAIN R set on the mixer in slot 0; MAIN chosen for empty slot 5 moves slot 0 to MAIN L too.
    bank(4) = {25, 1, 2, 3, 4, 255, 6, 7, 8};
    logic->clickSlot(5);
    logic->clickBottomBt(choice("MAIN"));
    EXPECT_EQ(bank(4), (std::array<int, 9>{24, 1, 2, 3, 4, 24, 6, 7, 8}));
    EXPECT_EQ(lastFrame(), pageFrame(4));

    // A selected slot holding 25 lights MAIN; tapping stores 24 rather than emptying it.
    bank(4) = {25, 1, 2, 3, 4, 24, 6, 7, 8};
    logic->clickSlot(0);
    EXPECT_TRUE(logic->getBottomBtState(choice("MAIN")));
    logic->clickBottomBt(choice("MAIN"));
    EXPECT_EQ(bank(4)[0], 24);
    // Now it holds 24: tapping empties only this slot.
    logic->clickBottomBt(choice("MAIN"));
    EXPECT_EQ(bank(4), (std::array<int, 9>{255, 1, 2, 3, 4, 24, 6, 7, 8}));

    // 17 is STIN 1's right-side id: it still names STIN1, and a tap rewrites it as the left id 16
    // instead of emptying the slot.
    bank(4)[2] = 17;
    logic->clickSlot(2);
    EXPECT_EQ(logic->getChValue(2), QStringLiteral("STIN1"));
    EXPECT_TRUE(logic->getBottomBtState(choice("STIN 1")));
    EXPECT_FALSE(logic->getBottomBtState(choice("STIN 2")));
    logic->clickBottomBt(choice("STIN 1"));
    EXPECT_EQ(bank(4)[2], 16);
    EXPECT_EQ(lastFrame(), pageFrame(4));
}

TEST_F(LayerLogic, SlotValuesThatNameNoChannelShowEmpty)
{
    // 200 names no channel, so the slot reads blank, no choice lights, and a tap fills it as it
    // would an empty slot.
    bank(4)[0] = 200;
    EXPECT_EQ(logic->getChValue(0), QString());
    for (int a = 0; a < Layer16Logic::kChoiceCount; ++a)
        EXPECT_FALSE(logic->getBottomBtState(a)) << a;
    logic->clickBottomBt(choice("CH 3"));
    EXPECT_EQ(bank(4)[0], 2);
    // Indexes from outside the grid change and send nothing.
    nothingSent();
    logic->clickBottomBt(35);
    logic->clickBottomBt(-1);
    logic->clickSlot(9);
    // Slot 9 lies past the last slot (8), so the selection stays at 0.
    EXPECT_EQ(logic->mSelectIndex, 0);
    EXPECT_FALSE(logic->getBottomBtState(99));
    EXPECT_TRUE(nothingSent());
}

TEST_F(LayerLogic, BankSwitchKeepsTheSlotAndSendsNothing)
{
    logic->clickSlot(6);
    logic->clickTab();
    // From page 4, one tab goes to 5 and the next goes back to 4; the selected slot carries
    // across.
    EXPECT_EQ(logic->page(), 5);
    EXPECT_EQ(logic->mSelectIndex, 6);
    EXPECT_EQ(logic->getFunTitleStr(), QStringLiteral("Defined Bank2"));
    EXPECT_EQ(logic->getChValue(0), QString());
    logic->clickTab();
    EXPECT_EQ(logic->page(), 4);
    EXPECT_EQ(logic->getChValue(0), QStringLiteral("DCA1"));
    EXPECT_TRUE(nothingSent());
}

TEST_F(LayerLogic, ClearOnlyAfterOk)
{
    // A QPointer becomes null if the dialog is destroyed, so the assert catches a dialog that was
    // never shown.
    QPointer<CanCelOkVelkorDialogPage> dialog = logic->clickClear(&host);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->messageLabel()->text(), QStringLiteral("Confirm to clear the settings?"));
    click(dialog->cancelButton());
    spinEventLoop();
    EXPECT_EQ(logic->getChValue(0), QStringLiteral("DCA1"));
    EXPECT_TRUE(nothingSent());

    dialog = logic->clickClear(&host);
    click(dialog->okButton());
    spinEventLoop();
    for (int n = 0; n < 9; ++n)
        EXPECT_EQ(logic->getChValue(n), QString()) << n;
    // OK empties every slot of the current bank (page 4) and sends nine 0xFF bytes.
    EXPECT_EQ(lastFrame(), writeFrame(22, 4, 7, 0, 4, QByteArray(9, char(0xFF))));
}

TEST_F(LayerLogic, RedrawsWholeOnSceneData)
{
    QSignalSpy spy(logic, &BaseLogicVelkor::updated);
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    ASSERT_EQ(spy.size(), 1);
    // Scene data carries an empty string list as the signal's first argument.
    EXPECT_TRUE(spy.at(0).at(0).toStringList().isEmpty());
    // Once the controller is taken out of the registry, later scene data no longer reaches it, so
    // the count stays at 1.
    LogicRegistryVelkor::instance().remove<Layer16Logic>();
    spinEventLoop();
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    EXPECT_EQ(spy.size(), 1);
}
