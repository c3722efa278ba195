// Numbers the mixer sends outside a field's range: every editor row reads them at the range's
// nearer end, on its text as on its thumb, and nothing is sent for them until the user moves
// the control. A module that does not apply to the bound channel sends nothing from a setter.
#include "routes16/home/ch_edit/edit_auto_gain/EditAutoGainLogic.h"
#include "routes16/home/ch_edit/edit_bus_send/EditBusSendLogic.h"
#include "routes16/home/ch_edit/edit_compressor/EditCompressorLogic.h"
#include "routes16/home/ch_edit/edit_delay/EditDelayLogic.h"
#include "routes16/home/ch_edit/edit_eq_oscilloscope/EditEqOscilloscopeLogic.h"
#include "routes16/home/ch_edit/edit_geq/EditGeqLogic.h"
#include "routes16/home/ch_edit/edit_in_patch/EditInPatchLogic.h"
#include "routes16/home/ch_edit/edit_label/EditLabelLogic.h"
#include "routes16/home/ch_edit/edit_noise_gate/EditNoiseGateLogic.h"

#include "routes16/home/ch_edit/edit_dyn_common/EditModuleTestSupport.h"

#include "utilsVelkor/HexUtils16.h"

#include <functional>

using namespace editmod_test;

namespace {

// Shorthand for the shared mixer state every row plants its value in.
DataMangerVelkor &d() { return velkorDataManger(); }

struct Row
{
    // Label passed to SCOPED_TRACE, so a failure names its row.
    const char *name;
    std::function<void()> mixerSays;      // the out-of-range value, as a whole state would leave it
    std::function<QString()> text;        // the row's value text
    std::function<double()> thumb;        // the row's slider position
    const char *expectedText;             // worked out from the field's range
    // The slider position expected: 0 at the range's lower end, 1 at its upper end.
    double expectedThumb;
};

class EditFieldRanges : public EditModuleFixture
{
protected:
    // Checks each row in turn against the same live controllers, so a row leaves its planted value
    // in place for the rows after it.
    void expectNearerEnds(const std::vector<Row> &rows)
    {
        for (const Row &r : rows) {
            SCOPED_TRACE(r.name);
            // The value goes straight into the data manager, bypassing every setter, as a
            // whole-state read from the mixer would.
            r.mixerSays();
            // The mark is set after the value is planted and before the getters run, so the
            // empty-writes check below covers only the reads.
            markQueue();
            EXPECT_EQ(r.text(), QString::fromUtf8(r.expectedText));
            EXPECT_DOUBLE_EQ(r.thumb(), r.expectedThumb);
            EXPECT_TRUE(changedWrites().isEmpty()) << "nothing is sent for a value only read";
        }
    }
};

} // namespace

TEST_F(EditFieldRanges, ANumberOutsideItsRangeReadsAtTheNearerEnd)
{
    // The performance model, where compressor, gate and delay apply to channel 0; the automatic
    // gain is tested on the conference model below.
    d().mDeviceId = DataMangerVelkor::kPerformanceModel;
    auto *comp = bind<EditCompressorLogic>(0);
    auto *gate = bind<EditNoiseGateLogic>(0);
    auto *delay = bind<EditDelayLogic>(0);
    auto *patch = bind<EditInPatchLogic>(0);
    auto *label = bind<EditLabelLogic>(0);
    auto *eq = bind<EditEqOscilloscopeLogic>(0);
    // The graphic EQ row is bound to channel 26, which the setter test below calls AUX1, and not
    // to channel 0.
    auto *geq = bind<EditGeqLogic>(26);
    auto *send = bind<EditBusSendLogic>(0);
    // Channel 0 patched to input 0, so the analogue gain row's value planted at mAnalogGainList[0]
    // is the one the patch controller reads.
    d().mInputPatchList[0] = 0; // CH1 on IN1
    auto &c = d().mCompressorList[0];
    auto &g = d().mNoiseGateList[0];
    auto &band = d().mEqList[0].mBandList[0];
    // Worked ends: compressor attack 0 reads "3ms" at thumb 0, the lower end, while threshold 255
    // reads "0dBu" at thumb 1. Both the compressor's release 9 and the gate's release 200 read
    // "32X". The two EQ rows with no slider return a fixed 1.0 thumb, so only their text is
    // checked.
    const std::vector<Row> rows = {
        {"compressor threshold 255", [&] { c.mThreshold = 255; }, [&] { return comp->getThresholdProStr(); },
         [&] { return comp->getCompressorThresholdPro(); }, "0dBu", 1},
        {"compressor ratio 255", [&] { c.mRatio = 255; }, [&] { return comp->getRatioProStr(); },
         [&] { return comp->getRatioPro(); }, "∞:1", 1},
        {"compressor gain 200", [&] { c.mMakeUp = 200; }, [&] { return comp->getGainProStr(); },
         [&] { return comp->getGainPro(); }, "18dB", 1},
        {"compressor knee 99", [&] { c.mKnee = 99; }, [&] { return comp->getSoftKneeProStr(); },
         [&] { return comp->getSoftKneePro(); }, "20dB", 1},
        {"compressor attack 0", [&] { c.mAttack = 0; }, [&] { return comp->getStartProStr(); },
         [&] { return comp->getStartPro(); }, "3ms", 0},
        {"compressor hold 65535", [&] { c.mHold = 65535; }, [&] { return comp->getKeepProStr(); },
         [&] { return comp->getKeepPro(); }, "2000ms", 1},
        {"compressor release 9", [&] { c.mRelease = 9; }, [&] { return comp->getReleaseProStr(); },
         [&] { return comp->getReleasePro(); }, "32X", 1},
        {"gate threshold 255", [&] { g.mThreshold = 255; }, [&] { return gate->getThresholdProStr(); },
         [&] { return gate->getThresholdPro(); }, "-20dBu", 1},
        {"gate attack 65535", [&] { g.mAttack = 65535; }, [&] { return gate->getStartProStr(); },
         [&] { return gate->getStartPro(); }, "100ms", 1},
        {"gate hold 65535", [&] { g.mHold = 65535; }, [&] { return gate->getKeepProStr(); },
         [&] { return gate->getKeepPro(); }, "2000ms", 1},
        {"gate release 200", [&] { g.mRelease = 200; }, [&] { return gate->getReleaseProStr(); },
         [&] { return gate->getReleasePro(); }, "32X", 1},
        {"gate range 255", [&] { g.mRange = 255; }, [&] { return gate->getRangeProStr(); },
         [&] { return gate->getRangePro(); }, "0dB", 1},
        {"delay 65535 samples", [&] { d().mDelayList[0].mLeft = 65535; }, [&] { return delay->getDelayValueStr(true); },
         [&] { return delay->getLeftPro(true); }, "1000.00", 1},
        {"analogue gain 255", [&] { d().mAnalogGainList[0] = 255; }, [&] { return patch->getAnalogGainStr(true); },
         [&] { return patch->getAnalogGainPro(true); }, "+64", 1},
        {"digital gain 255", [&] { d().mDigitalGainList[0] = 255; }, [&] { return patch->getDigitalGainStr(); },
         [&] { return patch->getDigitalGainePro(); }, "24", 1},
        {"fader 255", [&] { d().mFaderList[0] = 255; }, [&] { return label->getGainStr(); },
         [&] { return label->getGainValue(); }, "10 dB", 1},
        {"balance 255", [&] { d().mBalanceModel.setValueByChId(0, 255); }, [&] { return label->getSoundStr(false); },
         [&] { return label->getSoundPro(); }, "100", 1},
        {"EQ Q 255", [&] { band.mQ = 255; }, [&] { return eq->getEqQStr(); }, [&] { return eq->getEqQPro(); }, "0.404", 1},
        {"EQ frequency 255", [&] { band.mFre = 255; }, [&] { return eq->getEqFreStr(); }, [] { return 1.0; }, "20.0K", 1},
        {"EQ gain bytes 65535", [&] { band.mGainBytes = HexUtils16::numTo2ListInt(qint64(65535)); },
         [&] { return eq->getParameGainStr(); }, [] { return 1.0; }, "18.0", 1},
        {"graphic EQ gain 400", [&] { d().mGeqModel.mGeqList[0].mGainList[0] = 400; },
         [&] { return geq->getGeqGainStr(0); }, [&] { return geq->getGeqGain(0); }, "15.0", 1},
        {"send level 255", [&] { d().mMixerList[0][22].mLevel = 255; }, [&] { return send->getBusGainStr(0); },
         [&] { return send->getBusGain(0); }, "10dB", 1},
    };
    // All twenty-two rows share one bound set of controllers.
    expectNearerEnds(rows);
}

// Conference model: the automatic gain's rows, the ratio of 0 among them.
TEST_F(EditFieldRanges, AutomaticGainRowsReadAtTheNearerEnd)
{
    // The automatic gain applies only on the conference model.
    d().mDeviceId = DataMangerVelkor::kConferenceModel;
    auto *agc = bind<EditAutoGainLogic>(0);
    auto &a = d().mAutoGainList[0];
    // Two rows hit the lower end: ratio 0 reads "1.0" and attack 0 reads "5ms", both at thumb 0.
    // The other three read at thumb 1.
    const std::vector<Row> rows = {
        {"ratio 0", [&] { a.mRatio = 0; }, [&] { return agc->getRatioProStr(); }, [&] { return agc->getRatioPro(); }, "1.0", 0},
        {"threshold 255", [&] { a.mThreshold = 255; }, [&] { return agc->getThresholdProStr(); },
         [&] { return agc->getThresholdPro(); }, "-26dBu", 1},
        {"attack 0", [&] { a.mStart = 0; }, [&] { return agc->getStartProStr(); }, [&] { return agc->getStartPro(); }, "5ms", 0},
        {"release 65535", [&] { a.mRelease = 65535; }, [&] { return agc->getKeepProStr(); },
         [&] { return agc->getKeepPro(); }, "500ms", 1},
        {"target 255", [&] { a.mTarget = 255; }, [&] { return agc->getReleaseProStr(); },
         [&] { return agc->getReleasePro(); }, "0dBu", 1},
    };
    expectNearerEnds(rows);
    // The graph reads the rows' values: a ratio of 0 draws as 1.0:1, never a division by zero.
    EXPECT_DOUBLE_EQ(agc->getRatioValue(), 10);
    // The graph's values match the row text: threshold -26 for "-26dBu", target 0 for "0dBu".
    EXPECT_DOUBLE_EQ(agc->getThresholdValue(), -26);
    EXPECT_DOUBLE_EQ(agc->getTargetThresholdValue(), 0);
}

// Setters reached on a channel the module does not apply to (only through code: the page shows
// the not-supported panel) change nothing in the mixer state and send nothing.
TEST_F(EditFieldRanges, SettersOfAModuleThatDoesNotApplySendNothing)
{
    d().mDeviceId = DataMangerVelkor::kPerformanceModel;
    // Snapshot taken before any binding, so the final comparison covers every setter below.
    const auto before = d().getCurrentSceneData();
    // Binding computes mFunctionEnable, and the assert makes sure each setter really runs on a
    // disabled module.
    auto *comp = bind<EditCompressorLogic>(22); // FX1: no compressor page
    ASSERT_FALSE(comp->mFunctionEnable);
    comp->setThresholdPro(0.5);
    comp->clickCompressorSwitch();
    auto *gate = bind<EditNoiseGateLogic>(26); // AUX1: no gate
    ASSERT_FALSE(gate->mFunctionEnable);
    gate->setThresholdPro(0.5);
    auto *delay = bind<EditDelayLogic>(22); // FX1: no delay
    ASSERT_FALSE(delay->mFunctionEnable);
    delay->setLeftPro(0.5, true);
    delay->clickDelaySwitch();
    // Channel 3 on the performance model, where the automatic gain module is disabled.
    auto *agc = bind<EditAutoGainLogic>(3); // the performance model has none
    ASSERT_FALSE(agc->mFunctionEnable);
    agc->setThresholdPro(0.5);
    agc->clickCompressorSwitch();
    // Both checks are needed: nothing was queued for the mixer, and the local scene data was not
    // changed either.
    EXPECT_TRUE(changedWrites().isEmpty());
    EXPECT_EQ(d().getCurrentSceneData(), before);
}
