// The effects racks' controllers: on/off frames with the chorus and flanger exclusion, volume and
// mute in change mode, the bus switch, the preset name, and the conference rack's 60-byte block.
#include "routes16/home/ch_edit/edit_fx_set/EditFxSetLogic.h"
#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingEditFxSetLogic.h"

#include "EffectTestSupport.h"

#include "modelsVelkor/even/LeftBarChangeEven.h"

using namespace effects_test;

namespace {

// Each test starts on the performance model with both blocks at their defaults, in English, with
// no frames waiting.
class FxRack : public EffectFixture
{
protected:
    // Reuses the registered controller or registers one, binds it to the channel, lets queued
    // events settle, then drains the frames that binding produced, so a test's later checks see
    // only the frames of its own clicks.
    template <class T>
    T *rack(int ch)
    {
        T *logic = LogicRegistryVelkor::instance().findOrPut<T>();
        logic->initCh(ch);
        spinEventLoop();
        newFrames();
        return logic;
    }
    // LeftBarChangeEven events fired so far, once they have been delivered.
    int leftBarEvents()
    {
        spinEventLoop();
        return mLeftBar;
    }
    // Counts every LeftBarChangeEven on the bus; mContext ties the subscription to the fixture's
    // lifetime.
    void SetUp() override
    {
        EffectFixture::SetUp();
        mLeftBar = 0;
        eventBusVelkor().onEventBus<LeftBarChangeEven>(&mContext, [this](const LeftBarChangeEven &) { ++mLeftBar; });
    }

private:
    QObject mContext;
    int mLeftBar = 0;
};

struct FlipRow
{
    const char *what;
    int chorusOn; // block byte 52 before
    int flangerOn; // block byte 63 before
    int flip;
    int chorusAfter;
    int flangerAfter;
};

} // namespace

TEST_F(FxRack, FlipsSendTheWholeBlockAndKeepChorusAndFlangerApart)
{
    const FlipRow rows[] = {
        {"chorus on while flanger on", 0, 1, EffectModelVelkor::Chorus, 1, 0},
        {"flanger on while chorus on", 1, 0, EffectModelVelkor::Flanger, 0, 1},
        {"chorus off while flanger off", 1, 0, EffectModelVelkor::Chorus, 0, 0},
        {"an on byte of 2 reads off and becomes 1", 2, 0, EffectModelVelkor::Chorus, 1, 0},
        {"echo on touches neither", 1, 0, EffectModelVelkor::Echo, 1, 0},
    };
    // Both buses: channel 22 is block 0 and channel 23 is block 1, through bus = ch - 22.
    for (int ch : {22, 23}) {
        for (const FlipRow &r : rows) {
            SCOPED_TRACE(r.what);
            // Resets both blocks and drops the previous row's controller so each row starts from
            // defaults.
            setModel(false);
            EditFxSetLogic *logic = rack<EditFxSetLogic>(ch);
            const int bus = ch - 22;
            EffectModelVelkor &b = velkorDataManger().mEffectList[std::size_t(bus)];
            b.mChorus.mSwitch = r.chorusOn;
            b.mEdge.mSwitch = r.flangerOn;
            // The switch reads as on only for a byte of exactly 1, so the row with 2 expects off
            // before the flip.
            EXPECT_EQ(logic->getModeTypeSwitch(EffectModelVelkor::Chorus), r.chorusOn == 1);
            const int before = leftBarEvents();
            logic->clickModeTypeSwitch(r.flip);
            EXPECT_EQ(b.mChorus.mSwitch, r.chorusAfter);
            EXPECT_EQ(b.mEdge.mSwitch, r.flangerAfter);
            // One frame carries both changes (an earlier one of the same block, still waiting, is
            // replaced by it).
            const QByteArray frame = queuedWrite(4, 24, 0, bus);
            // The waiting write for this block equals a freshly built write of the whole block
            // after the flip, not just the changed bytes.
            EXPECT_EQ(frame, writeFrame(22, 4, 24, 0, bus, b.getAllData()));
            EXPECT_EQ(payloadOf(frame).size(), 100);
            // The on switches where the block layout puts them: chorus at 52, flanger at 63.
            EXPECT_EQ(quint8(payloadOf(frame).at(52)), r.chorusAfter);
            EXPECT_EQ(quint8(payloadOf(frame).at(63)), r.flangerAfter);
            // Each flip fires exactly one left-bar event.
            EXPECT_EQ(leftBarEvents(), before + 1);
            EXPECT_EQ(logic->mSelectIndex, r.flip) << "the flipped effect becomes the selected one";
            // The other bus's block stays at its defaults.
            EXPECT_EQ(velkorDataManger().mEffectList[std::size_t(1 - bus)].getAllData(), EffectModelVelkor().getAllData());
            LogicRegistryVelkor::instance().clear();
        }
    }
}

TEST_F(FxRack, VolumeAndMuteOfTheBus)
{
    EditFxSetLogic *logic = rack<EditFxSetLogic>(23);
    // Starts FX2 unmuted so the first mute click gives 1.
    velkorDataManger().mMuteModel.setValueByChId(23, 0);
    struct
    {
        double x;
        int step;
        const char *text;
    } const rows[] = {{0.0, 0, "-80"}, {0.5, 45, "-35"}, {1.0, 90, "10"}};
    // The slider fraction maps to a fader step of x × 90, shown as step − 80: 0.5 gives 45 and
    // "-35", 1.0 gives 90 and "10". Each value also queues a one-byte write.
    for (const auto &r : rows) {
        logic->setFxGain(r.x);
        EXPECT_EQ(velkorDataManger().mFaderList[23], r.step);
        EXPECT_EQ(logic->getFxGainStr(), QString::fromUtf8(r.text));
        EXPECT_EQ(queuedWrite(4, 2, 23, 0), writeFrame(22, 4, 2, 23, 0, QByteArray(1, char(r.step))));
    }
    // The slider released where it was built keeps the step (13 / 90 × 90 is just below 13).
    velkorDataManger().mFaderList[23] = 13;
    logic->setFxGain(logic->getFxGainPro());
    EXPECT_EQ(velkorDataManger().mFaderList[23], 13);

    // Mute twice: 1, then 0, each sent with the bus as source index.
    logic->clickFxMute();
    EXPECT_TRUE(logic->getFxMute());
    EXPECT_EQ(queuedWrite(4, 0, 23, 0), writeFrame(22, 4, 0, 23, 0, QByteArray(1, '\1')));
    logic->clickFxMute();
    EXPECT_FALSE(logic->getFxMute());
    EXPECT_EQ(queuedWrite(4, 0, 23, 0), writeFrame(22, 4, 0, 23, 0, QByteArray(1, '\0')));
}

TEST_F(FxRack, ChangeModeRecordsTheBusAndTheSwitchKeepsTheEffect)
{
    velkorDataManger().mFxEditCh = 22;
    EditFxSetLogic *logic = rack<EditFxSetLogic>(23);
    // Outside change mode, initCh leaves mFxEditCh alone.
    EXPECT_EQ(velkorDataManger().mFxEditCh, 22) << "normal mode records nothing";
    logic->clickFxItem(5);
    logic->mIsChangeMode = true;
    // In change mode each click toggles between 22 and 23 and records the new bus in mFxEditCh;
    // the selected effect index 5 survives both switches.
    logic->clickChChange();
    EXPECT_EQ(logic->mChId, 22);
    EXPECT_EQ(velkorDataManger().mFxEditCh, 22);
    logic->clickChChange();
    EXPECT_EQ(logic->mChId, 23);
    EXPECT_EQ(velkorDataManger().mFxEditCh, 23);
    EXPECT_EQ(logic->mSelectIndex, 5);
    EXPECT_TRUE(newFrames().isEmpty()) << "switching the bus sends nothing";
}

TEST_F(FxRack, PresetNameFromTheBlock)
{
    EditFxSetLogic *logic = rack<EditFxSetLogic>(22);
    QByteArray &name = velkorDataManger().mEffectList[0].mLibName;
    EXPECT_EQ(logic->getCurrentEffName(), QString());
    name = QByteArray(36, 'a');
    EXPECT_EQ(logic->getCurrentEffName(), QString(36, QLatin1Char('a')));
    // For this byte pattern the test expects an empty preset name rather than garbled text.
    name = QByteArray("\xff\xfe", 2) + QByteArray(34, '\0');
    EXPECT_EQ(logic->getCurrentEffName(), QString());
    MeetingEditFxSetLogic *meeting = rack<MeetingEditFxSetLogic>(23);
    velkorDataManger().mEffectMeetingList[1].setLibName(QStringLiteral("Hall"));
    EXPECT_EQ(meeting->getCurrentEffName(), QStringLiteral("Hall"));
}

TEST_F(FxRack, ConferenceRackFlipsEchoAndReverbIndependently)
{
    setModel(true);
    MeetingEditFxSetLogic *logic = rack<MeetingEditFxSetLogic>(23);
    // The conference rack has two effects, echo (0) and reverb (1), in a 60-byte block per bus.
    EXPECT_EQ(logic->effectCount(), 2);
    logic->clickModeTypeSwitch(EffectMeetingModel::Echo);
    logic->clickModeTypeSwitch(EffectMeetingModel::Reverb);
    // After echo and then reverb are flipped on bus 1, bytes 12 and 23 of the block are 1, and the
    // waiting frame carries the whole block.
    const QByteArray block = blockBytes(true, 1);
    EXPECT_EQ(block.at(12), 1);
    EXPECT_EQ(block.at(23), 1);
    EXPECT_EQ(payloadOf(queuedWrite(4, 24, 0, 1)), block);
    EXPECT_EQ(payloadOf(queuedWrite(4, 24, 0, 1)).size(), 60);
    EXPECT_EQ(logic->mSelectIndex, EffectMeetingModel::Reverb);
    EXPECT_EQ(leftBarEvents(), 2);
    // Outside the two effects nothing happens.
    newFrames();
    // Index 2 and index 3 are past the two effects, so neither the flip nor the selection has any
    // effect.
    logic->clickModeTypeSwitch(2);
    logic->clickFxItem(3);
    EXPECT_TRUE(newFrames().isEmpty());
    EXPECT_EQ(logic->mSelectIndex, EffectMeetingModel::Reverb);
}

TEST_F(FxRack, OnAChannelWithoutEffectsNothingChanges)
{
    // Channel 3 is not an effects bus: the controller disables itself, sends nothing and reports
    // no name.
    EditFxSetLogic *logic = rack<EditFxSetLogic>(3);
    EXPECT_FALSE(logic->mFunctionEnable);
    logic->clickModeTypeSwitch(0);
    EXPECT_TRUE(newFrames().isEmpty());
    EXPECT_EQ(logic->getCurrentEffName(), QString());
}
