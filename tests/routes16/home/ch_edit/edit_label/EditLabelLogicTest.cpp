/*
 * Tests the channel label edit logic by command: colour, icon, fader, mute, mute group, DCA, link,
 * balance and name must each store their value in the data manager and queue exactly one changed
 * write with the expected module, source index, offset and payload. Whether the partner channel
 * receives the same value depends on the CH pair link and on stereo pairing, and this is checked
 * per command. changedWrites() returns the writes since resetQueue() or markQueue(), and
 * leftBarEvents counts left-bar notifications. Further tests cover which controls each channel
 * kind shows, the fader and balance conversions, and naming through the text dialog, including the
 * cut to the 36-byte label field.
 */
#include "routes16/home/ch_edit/edit_label/EditLabelLogic.h"

#include "routes16/home/ch_edit/edit_dyn_common/EditModuleTestSupport.h"

#include "dialogsVelkor/FormattedLineEditVelkor.h"
#include "dialogsVelkor/InputTextVelkorDialogPage.h"
#include "utilsVelkor/HexUtils16.h"

#include <QPointer>
#include <functional>

using namespace editmod_test;

namespace {

class LabelLogic : public EditModuleFixture
{
protected:
    // Known starting values for every list the commands touch, so colour 4 and icon 54 differ from
    // what is stored and each command makes a real change.
    void SetUp() override
    {
        EditModuleFixture::SetUp();
        DataMangerVelkor &d = velkorDataManger();
        d.mColorList.fill(9);
        d.mIconList.fill(0);
        d.mFaderList.fill(0);
        d.mMuteModel = MuteVelkor();
        d.mBalanceModel = BalanceModelVelkor();
        d.mMuteGroupList.fill(MuteGroupVelkor());
        d.mDcaGroupList.fill(DcaGroupVelkor());
    }
};

} // namespace

TEST_F(LabelLogic, EveryCommandWritesSendsItsBlockAndCopiesAsTheLinkSays)
{
    DataMangerVelkor &d = velkorDataManger();
    // One command under test: the action, the frame it must produce, and accessors for the value
    // it changes on any channel.
    struct Command
    {
        const char *name;
        std::function<void(EditLabelLogic *)> act;
        int module;
        bool srcIsCh;              // else source index 0
        std::function<int(int)> offset; // from ch
        std::function<QByteArray(int)> payload;
        std::function<int(int)> value; // the changed value of a channel
        bool copiedOnLinkedPair;  // a linked CH pair follows (name, colour, icon, balance stay apart)
        bool leftBar;
    };
    // The mute group and DCA commands send a whole group block at the group's index as offset; the
    // mute group block goes with source index 0, the DCA block with the channel as source index.
    const Command commands[] = {
        {"colour", [](EditLabelLogic *l) { l->clickColorSelect(4); }, 5, true, [](int) { return 0; },
         [&](int ch) { return QByteArray(1, char(d.mColorList[ch])); }, [&](int ch) { return d.mColorList[ch]; }, false, true},
        {"icon", [](EditLabelLogic *l) { l->clickIcon(54); }, 6, true, [](int) { return 0; },
         [&](int ch) { return QByteArray(1, char(d.mIconList[ch])); }, [&](int ch) { return d.mIconList[ch]; }, false, true},
        {"fader", [](EditLabelLogic *l) { l->setGainValue(0.999); }, 2, true, [](int) { return 0; },
         [&](int ch) { return QByteArray(1, char(d.mFaderList[ch])); }, [&](int ch) { return d.mFaderList[ch]; }, true, false},
        {"mute", [](EditLabelLogic *l) { l->clickMute(); }, 0, true, [](int) { return 0; },
         [&](int ch) { return QByteArray(1, char(d.mMuteModel.getMuteState(ch))); },
         [&](int ch) { return d.mMuteModel.getMuteState(ch); }, true, false},
        {"mute group 3", [](EditLabelLogic *l) { l->clickMuteGroup(2); }, 10, false, [](int) { return 2; },
         [&](int) { return d.mMuteGroupList[2].getAllData(); }, [&](int ch) { return d.mMuteGroupList[2].getMuteGroupState(ch); },
         true, true},
        {"DCA 2", [](EditLabelLogic *l) { l->clickDcaGroup(1); }, 12, true, [](int) { return 1; },
         [&](int) { return d.mDcaGroupList[1].getAllData(); }, [&](int ch) { return d.mDcaGroupList[1].getDcaGroupState(ch); },
         true, true},
    };
    struct Channel
    {
        int ch, partner;
        bool linked;
        bool stereo; // a stereo half or MAIN: everything on this page follows
    };
    // CH1 unlinked and linked with CH2, STIN1 L with its R half, and MAIN (25) with its other half
    // (24).
    const Channel channels[] = {{0, 1, false, false}, {0, 1, true, false}, {16, 17, false, true}, {25, 24, false, true}};
    for (const Channel &c : channels) {
        d.mLinkList.fill(0);
        d.mLinkList[0] = c.linked ? 1 : 0;
        EditLabelLogic *logic = bind<EditLabelLogic>(c.ch);
        for (const Command &cmd : commands) {
            if (c.ch == 25 && cmd.module == 12)
                continue; // MAIN has no DCA membership
            SCOPED_TRACE(testing::Message() << cmd.name << " on " << c.ch << (c.linked ? " linked" : ""));
            // Clears the queue so the single write checked below is this command's own.
            resetQueue();
            // Taken before the command so an unlinked partner can be shown to be untouched.
            const int partnerBefore = cmd.value(c.partner);
            cmd.act(logic);
            const QList<Write> writes = changedWrites();
            ASSERT_EQ(writes.size(), 1);
            EXPECT_EQ(writes[0].module, cmd.module);
            EXPECT_EQ(writes[0].srcIndex, cmd.srcIsCh ? c.ch : 0);
            EXPECT_EQ(writes[0].offset, cmd.offset(c.ch));
            EXPECT_EQ(writes[0].payload, cmd.payload(c.ch));
            if (cmd.module == 10 || cmd.module == 12) {
                // The channel's byte in the group block: CH1 at 1, STIN1 at 17, MAIN at 28.
                const int at = c.ch == 0 ? 1 : c.ch == 16 ? 17 : 28;
                EXPECT_EQ(wireValue(writes[0].payload, at), cmd.value(c.ch));
                // The two group blocks differ in size: 31 bytes for a mute group, 32 for a DCA.
                EXPECT_EQ(writes[0].payload.size(), cmd.module == 10 ? 31 : 32);
            }
            // The partner follows on any stereo channel, but on a CH pair only when linked and
            // only for fader, mute and group membership.
            const bool follows = c.stereo || (c.linked && cmd.copiedOnLinkedPair);
            if (follows)
                EXPECT_EQ(cmd.value(c.partner), cmd.value(c.ch));
            else
                EXPECT_EQ(cmd.value(c.partner), partnerBefore);
            // Colour, icon and group membership notify the left bar once; fader and mute do not.
            EXPECT_EQ(leftBarEvents, cmd.leftBar ? 1 : 0);
        }
    }
    // A position just below the top stores 89.
    EXPECT_EQ(d.mFaderList[0], 89);
}

TEST_F(LabelLogic, LinkBalanceAndFaderConversions)
{
    DataMangerVelkor &d = velkorDataManger();
    // CH15 and CH16 share link slot 7 (channel index 14 or 15 divided by 2), so binding either
    // member writes module 11 at offset 7.
    for (int ch : {14, 15}) {
        d.mLinkList.fill(0);
        EditLabelLogic *logic = bind<EditLabelLogic>(ch);
        EXPECT_EQ(logic->getLinkStr(), QStringLiteral("CH15&16"));
        resetQueue();
        logic->clickLink();
        const QList<Write> writes = changedWrites();
        ASSERT_EQ(writes.size(), 1);
        EXPECT_EQ(writes[0].module, 11);
        EXPECT_EQ(writes[0].srcIndex, 0);
        EXPECT_EQ(writes[0].offset, 7);
        EXPECT_EQ(writes[0].payload, QByteArray(1, '\1'));
        EXPECT_TRUE(logic->getLinkState());
        EXPECT_EQ(leftBarEvents, 0);
    }
    // A mixer that reports 2 counts as linked; unlinking stores 0.
    d.mLinkList[7] = 2;
    EditLabelLogic *logic = bind<EditLabelLogic>(15);
    EXPECT_TRUE(logic->getLinkState());
    logic->clickLink();
    EXPECT_EQ(d.mLinkList[7], 0);
    // Only CH1..CH16 have a link.
    logic = bind<EditLabelLogic>(16);
    EXPECT_FALSE(logic->getLinkVisible());
    markQueue();
    logic->clickLink();
    EXPECT_TRUE(changedWrites().isEmpty());

    logic = bind<EditLabelLogic>(2);
    // The fader maps 0..1 onto steps 0..90 by truncation and shows the step minus 80 in dB: 0.999
    // gives 89.91, stored as 89 and shown as "9 dB"; 80/90 gives step 80, "0 dB".
    struct Fader { double p; int step; const char *text; };
    for (const Fader &f : {Fader{1, 90, "10 dB"}, {0, 0, "-80 dB"}, {0.999, 89, "9 dB"}, {80 / 90.0, 80, "0 dB"}}) {
        logic->setGainValue(f.p);
        EXPECT_EQ(d.mFaderList[2], f.step);
        EXPECT_EQ(logic->getGainStr(), QString::fromLatin1(f.text));
        EXPECT_DOUBLE_EQ(logic->getGainValue(), f.step / 90.0);
    }
    // Balance runs 0..100; the left readout is 100 minus the value and the right readout the value
    // itself.
    struct Pan { double p; int b; const char *left, *right; };
    for (const Pan &pn : {Pan{0, 0, "100", "0"}, {0.5, 50, "50", "50"}, {1, 100, "0", "100"}}) {
        markQueue();
        logic->setSoundValue(pn.p);
        EXPECT_EQ(d.mBalanceModel.getBalanceState(2), pn.b);
        // The balance byte of CH3 goes as module 3 with the channel as source index.
        const QList<Write> writes = changedWrites();
        ASSERT_EQ(writes.size(), 1) << pn.p;
        EXPECT_EQ(writes[0].module, 3);
        EXPECT_EQ(writes[0].srcIndex, 2);
        EXPECT_EQ(writes[0].offset, 0);
        EXPECT_EQ(writes[0].payload, QByteArray(1, char(pn.b))) << pn.p;
        EXPECT_EQ(logic->getSoundStr(true), QString::fromLatin1(pn.left));
        EXPECT_EQ(logic->getSoundStr(false), QString::fromLatin1(pn.right));
    }
}

TEST_F(LabelLogic, WhichControlsEachKindShows)
{
    struct Row
    {
        int ch;
        bool balance, link, muteGroups, dca;
    };
    // The link exists only on CH1..CH16; channels 24, 32, 34 and 38 have no DCA row, and 34 and 38
    // also have no mute groups.
    const Row rows[] = {{0, true, true, true, true},     {17, true, false, true, true},  {22, false, false, true, true},
                        {24, true, false, true, false},  {26, true, false, true, true},  {32, false, false, true, false},
                        {34, false, false, false, false}, {38, false, false, false, false}};
    for (const Row &r : rows) {
        EditLabelLogic *logic = bind<EditLabelLogic>(r.ch);
        EXPECT_EQ(logic->getSoundVisible(), r.balance) << r.ch;
        EXPECT_EQ(logic->getLinkVisible(), r.link) << r.ch;
        EXPECT_EQ(logic->getMuteGroupVisibility(), r.muteGroups) << r.ch;
        EXPECT_EQ(logic->getDcaGroupVisibility(), r.dca) << r.ch;
    }
    // Switching grids changes nothing in the mixer and fires nothing.
    EditLabelLogic *logic = bind<EditLabelLogic>(3);
    markQueue();
    logic->clickFirstIconColor(false);
    EXPECT_FALSE(logic->mIsIconEdit);
    EXPECT_TRUE(changedWrites().isEmpty());
    EXPECT_EQ(leftBarEvents, 0);

    // Indexes beyond the tables, as only the mixer can send them, draw neutrally.
    velkorDataManger().mColorList[3] = 12;
    velkorDataManger().mIconList[3] = 55;
    EXPECT_EQ(logic->getLabelColor(), QColor::fromRgba(0xFF838998));
    EXPECT_EQ(logic->getLabelIconPath(), QString());
}

TEST_F(LabelLogic, NameThroughTheDialog)
{
    DataMangerVelkor &d = velkorDataManger();
    EditLabelLogic *logic = bind<EditLabelLogic>(0);
    // The label is a 36-byte field; one of spaces only, or bytes that are not valid UTF-8, falls
    // back to the default name "CH1".
    d.mLabelList[0] = QByteArray(36, ' ');
    EXPECT_EQ(logic->getCustomizeChName(), QStringLiteral("CH1"));
    d.mLabelList[0] = QByteArray("\xC3\x28", 2) + QByteArray(34, '\0'); // not UTF-8
    EXPECT_EQ(logic->getCustomizeChName(), QStringLiteral("CH1"));

    // OK without an edit stores the pre-filled title; the whole 36-byte field is sent.
    QPointer<InputTextVelkorDialogPage> dialog = logic->clickCustomizeChName(&host);
    spinEventLoop();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->field()->text(), QStringLiteral("CH1"));
    markQueue();
    // The pre-filled "CH1" is replaced with "Kick"; the sent field is the name padded with 32 zero
    // bytes to 36, and the dialog closes so the QPointer becomes null.
    dialog->field()->setText(QStringLiteral("Kick"));
    tap(dialog->okButton());
    spinEventLoop();
    QList<Write> writes = changedWrites();
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes[0].module, 4);
    EXPECT_EQ(writes[0].srcIndex, 0);
    EXPECT_EQ(writes[0].payload, QByteArray("Kick") + QByteArray(32, '\0'));
    EXPECT_EQ(leftBarEvents, 1);
    EXPECT_FALSE(dialog);

    // An empty OK keeps the dialog open and sends nothing.
    dialog = logic->clickCustomizeChName(&host);
    spinEventLoop();
    dialog->field()->setText(QString());
    markQueue();
    tap(dialog->okButton());
    EXPECT_TRUE(dialog);
    EXPECT_TRUE(changedWrites().isEmpty());
    // Closes the dialog left open by the refused empty name before the next steps.
    dialog->onCancel();
    spinEventLoop();

    // Forty CJK characters (as an input method may leave them) are cut at a character boundary.
    const QString cjk = QString(40, QChar(0x9F13));
    markQueue();
    logic->setCustomizeChName(cjk);
    writes = changedWrites();
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes[0].payload.size(), 36);
    EXPECT_EQ(HexUtils16::utf82String(d.mLabelList[0]).value_or(QString()), QString(12, QChar(0x9F13)));

    // Another channel's name: its id is the frame's source index, which names the label.
    logic = bind<EditLabelLogic>(5);
    markQueue();
    logic->setCustomizeChName(QStringLiteral("Snare"));
    writes = changedWrites();
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes[0].module, 4);
    EXPECT_EQ(writes[0].srcIndex, 5);
    EXPECT_EQ(writes[0].offset, 0);
    EXPECT_EQ(writes[0].payload, QByteArray("Snare") + QByteArray(31, '\0'));
    // CH1's label still starts with the three UTF-8 bytes of the CJK character stored above.
    EXPECT_EQ(d.mLabelList[0].left(3), QByteArray("\xE9\xBC\x93")) << "CH1's name stays";

    // The name button may be cut after any character.
    EXPECT_EQ(EditLabelLogic::breakableText(QStringLiteral("ab")), QStringLiteral("a\u200Bb"));
    EXPECT_EQ(EditLabelLogic::breakableText(QStringLiteral("e\u0301x")), QStringLiteral("e\u0301\u200Bx"));
}
