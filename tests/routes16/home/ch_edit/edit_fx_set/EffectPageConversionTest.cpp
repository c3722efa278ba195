// Every column of every effect parameter page, through its controller: the stored value, the
// slider position and the value text at four slider positions, the bytes the block sends, and
// a press without movement keeping the stored value.
#include "routes16/home/ch_edit/edit_fx_set/chorus/ChorusLogic.h"
#include "routes16/home/ch_edit/edit_fx_set/distortion/DistortionLogic.h"
#include "routes16/home/ch_edit/edit_fx_set/echoes/EchoesLogic.h"
#include "routes16/home/ch_edit/edit_fx_set/edge/EdgeLogic.h"
#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingEchoesLogic.h"
#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingReverberationLogic.h"
#include "routes16/home/ch_edit/edit_fx_set/reverberation/ReverberationLogic.h"
#include "routes16/home/ch_edit/edit_fx_set/tone/ToneLogic.h"
#include "routes16/home/ch_edit/edit_fx_set/trill/TrillLogic.h"
#include "routes16/home/ch_edit/edit_fx_set/wah/WahLogic.h"

#include "EffectTestSupport.h"

#include <array>
#include <functional>
#include <memory>

using namespace effects_test;

namespace {

// Slider positions from bottom to top: 0.99 checks that a point just short of the top truncates
// one step below the top, not up to it.
constexpr std::array<double, 4> kPositions = {0.0, 0.5, 0.99, 1.0};

// What a column of one kind does at the four positions, and a value that a truncating round
// trip would lower by one (or that lies off the column's grid).
struct Scale
{
    // Steps across the column's full travel, so a position p stores offset + step * trunc(p * k).
    int k;
    // Stored value at the slider's bottom.
    int offset;
    // Stored units per slider step; only highRatio uses more than 1.
    int step;
    // Expected stored values at the four positions. For k99 at 0.5: trunc(49.5) = 49, and at 0.99:
    // trunc(98.01) = 98.
    std::array<int, 4> stored;
    // Expected value text at the four positions, in the en_US form the pages show.
    std::array<const char *, 4> text;
    // Stored value used by the press-without-movement test. For highRatio, (1234 - 1000) % 150 =
    // 84, which is off the grid, so that test checks only the release for it.
    int unmoved;
};

const Scale k99{99, 0, 1, {0, 49, 98, 99}, {"0", "49", "98", "99"}, 27};
const Scale k99dB{99, 0, 1, {0, 49, 98, 99}, {"0dB", "49dB", "98dB", "99dB"}, 54};
const Scale k99Hz{99, 0, 1, {0, 49, 98, 99}, {"0Hz", "49Hz", "98Hz", "99Hz"}, 59};
const Scale k21ms{21, 0, 1, {0, 10, 20, 21}, {"0ms", "10ms", "20ms", "21ms"}, 13};
const Scale k21Hz{21, 0, 1, {0, 10, 20, 21}, {"0Hz", "10Hz", "20Hz", "21Hz"}, 13};
const Scale k10Hz{10, 0, 1, {0, 5, 9, 10}, {"0Hz", "5Hz", "9Hz", "10Hz"}, 7};
// Bias text runs in 0.1 dB per step around stored 10, which reads 0.0dB; 19 reads 0.9dB.
const Scale bias{20, 0, 1, {0, 10, 19, 20}, {"-1.0dB", "0.0dB", "0.9dB", "1.0dB"}, 3};
// Two-byte column whose text is stored / 100 Hz: at 0.99 the value is trunc(1984.95) = 1984, which
// reads 19.84Hz.
const Scale wahRate{2005, 0, 1, {0, 1002, 1984, 2005}, {"0.00Hz", "10.02Hz", "19.84Hz", "20.05Hz"}, 128};
const Scale k500ms{500, 0, 1, {0, 250, 495, 500}, {"0ms", "250ms", "495ms", "500ms"}, 301};
const Scale k1000ms{1000, 0, 1, {0, 500, 990, 1000}, {"0ms", "500ms", "990ms", "1000ms"}, 777};
const Scale shelfGain{390, 0, 1, {0, 195, 386, 390}, {"-24.0dB", "-4.5dB", "14.6dB", "15.0dB"}, 7};
const Scale shelfLow{180, 20, 1, {20, 110, 198, 200}, {"20Hz", "110Hz", "198Hz", "200Hz"}, 33};
// Offset 15 with text in tenths of a kilohertz: at 0.5 the value is 15 + trunc(67.5) = 82, which
// reads 8.2KHz.
const Scale shelfHigh{135, 15, 1, {15, 82, 148, 150}, {"1.5KHz", "8.2KHz", "14.8KHz", "15.0KHz"}, 54};
// The bottom value 0 reads OFF instead of a frequency.
const Scale preHp{1200, 0, 1, {0, 600, 1188, 1200}, {"OFF", "600Hz", "1188Hz", "1200Hz"}, 55};
const Scale time60{60, 0, 1, {0, 30, 59, 60}, {"0.0", "3.0", "5.9", "6.0"}, 41};
const Scale k250{250, 0, 1, {0, 125, 247, 250}, {"0", "125", "247", "250"}, 199};
const Scale k250ms{250, 0, 1, {0, 125, 247, 250}, {"0ms", "125ms", "247ms", "250ms"}, 199};
const Scale k100dB{100, 0, 1, {0, 50, 99, 100}, {"0dB", "50dB", "99dB", "100dB"}, 29};
const Scale k100{100, 0, 1, {0, 50, 99, 100}, {"0", "50", "99", "100"}, 57};
const Scale k100ms{100, 0, 1, {0, 50, 99, 100}, {"0ms", "50ms", "99ms", "100ms"}, 58};
const Scale amount{48, 0, 1, {0, 24, 47, 48}, {"-24", "0", "23", "24"}, 30};
const Scale ratio{4, 0, 1, {0, 2, 3, 4}, {"0", "2", "3", "4"}, 1};
// Offset 1: at 0.99 the value is 1 + trunc(19.8) = 20, and the top is 21.
const Scale trillRate{20, 1, 1, {1, 11, 20, 21}, {"1Hz", "11Hz", "20Hz", "21Hz"}, 7};
// At 0.5 the value is 1000 + 50 * 150 = 8500, and at 0.99 it is 1000 + 99 * 150 = 15850.
const Scale highRatio{100, 1000, 150, {1000, 8500, 15850, 16000}, {"1000", "8500", "15850", "16000"}, 1234};
const Scale cutGain{360, 0, 1, {0, 180, 356, 360}, {"-18.0dB", "0.0dB", "17.6dB", "18.0dB"}, 13};

using Make = std::function<std::unique_ptr<EffectPageLogicVelkor>()>;
// Each Row gets a factory so every test builds a fresh controller for its column.
template <class T>
Make make()
{
    // Captures nothing, so the same factory can be called once per test.
    return [] { return std::make_unique<T>(); };
}

// One slider column of one effect page, with where its value sits in the bus's effect block.
struct Row
{
    const char *name;
    Make logic;
    // Index of the column on its page's controller, not its byte position.
    int column;
    int blockByte; // first byte in the bus's block
    int width;     // 1 or 2 (little endian)
    // Points at one of the shared Scale constants above, so several columns share the same
    // expectations.
    const Scale *scale;
    // Selects the conference model's effect list instead of the other model's list, through
    // setModel.
    bool conference = false;
};

// Each row becomes one test instance, named by its name field; the blockByte values of one page
// follow one another in the block, stepping by 2 after a two-byte column.
const Row kRows[] = {
    {"ChorusVolume", make<ChorusLogic>(), 0, 46, 1, &k99dB},
    {"ChorusDelay", make<ChorusLogic>(), 1, 47, 1, &k21ms},
    {"ChorusFeedback", make<ChorusLogic>(), 2, 48, 1, &k99},
    {"ChorusRate", make<ChorusLogic>(), 3, 49, 1, &k10Hz},
    {"ChorusDepth", make<ChorusLogic>(), 4, 50, 1, &k99},
    {"FlangerVolume", make<EdgeLogic>(), 0, 57, 1, &k99dB},
    {"FlangerDelay", make<EdgeLogic>(), 1, 58, 1, &k21Hz},
    {"FlangerFeedback", make<EdgeLogic>(), 2, 59, 1, &k99},
    {"FlangerRate", make<EdgeLogic>(), 3, 60, 1, &k10Hz},
    {"FlangerDepth", make<EdgeLogic>(), 4, 61, 1, &k99},
    {"DistortionBias", make<DistortionLogic>(), 0, 14, 1, &bias},
    {"DistortionOutBright", make<DistortionLogic>(), 1, 15, 1, &k99},
    {"DistortionVolume", make<DistortionLogic>(), 2, 16, 1, &k99},
    {"DistortionInBright", make<DistortionLogic>(), 3, 17, 1, &k99Hz},
    {"DistortionDrive", make<DistortionLogic>(), 4, 18, 1, &k99},
    {"WahLfoAmount", make<WahLogic>(), 0, 21, 1, &k99},
    {"WahRate", make<WahLogic>(), 1, 22, 2, &wahRate},
    {"WahFiltReso", make<WahLogic>(), 2, 24, 1, &k99},
    {"EchoVolume", make<EchoesLogic>(), 0, 0, 1, &k99},
    {"EchoDelay", make<EchoesLogic>(), 1, 1, 2, &k500ms},
    {"EchoFeedback", make<EchoesLogic>(), 2, 3, 1, &k99},
    {"EchoPreDelay", make<EchoesLogic>(), 3, 4, 2, &k1000ms},
    {"EchoDirect", make<EchoesLogic>(), 4, 6, 1, &k99},
    {"EchoHiShfGain", make<EchoesLogic>(), 5, 7, 2, &shelfGain},
    {"EchoHiShfFreq", make<EchoesLogic>(), 6, 9, 1, &shelfLow},
    {"EchoLoShfGain", make<EchoesLogic>(), 7, 10, 2, &shelfGain},
    {"EchoLoShfFreq", make<EchoesLogic>(), 8, 12, 1, &shelfHigh},
    {"ReverbVolume", make<ReverberationLogic>(), 0, 32, 1, &k99},
    {"ReverbPreHp", make<ReverberationLogic>(), 1, 33, 2, &preHp},
    {"ReverbHdamp", make<ReverberationLogic>(), 2, 35, 1, &k99},
    {"ReverbTime", make<ReverberationLogic>(), 3, 36, 1, &time60},
    {"ReverbPreDelay", make<ReverberationLogic>(), 4, 37, 1, &k250},
    {"ReverbDirect", make<ReverberationLogic>(), 5, 38, 1, &k99},
    {"ReverbHiShfGain", make<ReverberationLogic>(), 6, 39, 2, &shelfGain},
    {"ReverbHiShfFreq", make<ReverberationLogic>(), 7, 41, 1, &shelfLow},
    {"ReverbLoShfGain", make<ReverberationLogic>(), 8, 42, 2, &shelfGain},
    {"ReverbLoShfFreq", make<ReverberationLogic>(), 9, 44, 1, &shelfHigh},
    {"PitchVolume", make<ToneLogic>(), 0, 28, 1, &k100dB},
    {"PitchAmount", make<ToneLogic>(), 1, 29, 1, &amount},
    {"PitchRatio", make<ToneLogic>(), 2, 30, 1, &ratio},
    {"TremoloRate", make<TrillLogic>(), 0, 53, 1, &trillRate},
    {"TremoloDepth", make<TrillLogic>(), 1, 54, 1, &k99},
    {"TremoloShape", make<TrillLogic>(), 2, 55, 1, &k99},
    {"ConfEchoVolume", make<MeetingEchoesLogic>(), 0, 0, 1, &k99, true},
    {"ConfEchoFeedback", make<MeetingEchoesLogic>(), 1, 1, 1, &k99, true},
    {"ConfEchoDelay", make<MeetingEchoesLogic>(), 2, 2, 1, &k250ms, true},
    {"ConfEchoPreDelay", make<MeetingEchoesLogic>(), 3, 3, 1, &k250ms, true},
    {"ConfEchoHighRatio", make<MeetingEchoesLogic>(), 4, 4, 2, &highRatio, true},
    {"ConfEchoLowCutFreq", make<MeetingEchoesLogic>(), 5, 6, 1, &shelfLow, true},
    {"ConfEchoLowCutGain", make<MeetingEchoesLogic>(), 6, 7, 2, &cutGain, true},
    {"ConfEchoHighCutFreq", make<MeetingEchoesLogic>(), 7, 9, 1, &shelfHigh, true},
    {"ConfEchoHighCutGain", make<MeetingEchoesLogic>(), 8, 10, 2, &cutGain, true},
    {"ConfReverbVolume", make<MeetingReverberationLogic>(), 0, 13, 1, &k99, true},
    {"ConfReverbTime", make<MeetingReverberationLogic>(), 1, 14, 1, &time60, true},
    {"ConfReverbPreDelay", make<MeetingReverberationLogic>(), 2, 15, 1, &k100ms, true},
    {"ConfReverbHdamp", make<MeetingReverberationLogic>(), 3, 16, 1, &k100, true},
    {"ConfReverbLowCutFreq", make<MeetingReverberationLogic>(), 4, 17, 1, &shelfLow, true},
    {"ConfReverbLowCutGain", make<MeetingReverberationLogic>(), 5, 18, 2, &cutGain, true},
    {"ConfReverbHighCutFreq", make<MeetingReverberationLogic>(), 6, 20, 1, &shelfHigh, true},
    {"ConfReverbHighCutGain", make<MeetingReverberationLogic>(), 7, 21, 2, &cutGain, true},
};

class EffectColumn : public EffectFixture, public ::testing::WithParamInterface<Row>
{
protected:
    // Reads the column's stored value back out of the bus's block bytes, not from the controller,
    // so the tests check what would actually be sent.
    int storedInBlock(const Row &r, int bus) const
    {
        const QByteArray block = blockBytes(r.conference, bus);
        int v = quint8(block.at(r.blockByte));
        if (r.width == 2)
            v |= quint8(block.at(r.blockByte + 1)) << 8;
        return v;
    }
};

} // namespace

TEST_P(EffectColumn, StoresShowsAndSendsAtEachPosition)
{
    const Row &r = GetParam();
    setModel(r.conference);
    auto logic = r.logic();
    // Channel 23 edits the second bus, which is why the block is read with bus 1 and FX1's bytes
    // are captured to prove they stay untouched.
    logic->initDataCh(23);
    const Scale &s = *r.scale;
    const QByteArray fx1Before = blockBytes(r.conference, 0);
    for (std::size_t i = 0; i < kPositions.size(); ++i) {
        SCOPED_TRACE(kPositions[i]);
        logic->setSeekBarPro(r.column, kPositions[i]);
        EXPECT_EQ(storedInBlock(r, 1), s.stored[i]);
        EXPECT_EQ(logic->getSeekBarStr(r.column), QString::fromUtf8(s.text[i]));
        // The thumb position is derived back from the stored value: for highRatio at 0.5, (8500 -
        // 1000) / 150 / 100 = 0.5; for k99 at 0.5, 49 / 99.
        EXPECT_DOUBLE_EQ(logic->getSeekBarPro(r.column), double(s.stored[i] - s.offset) / s.step / s.k);
        // FX2's whole block goes out with offset 1, source index 0.
        EXPECT_EQ(payloadOf(queuedWrite(4, 24, 0, 1)), blockBytes(r.conference, 1));
    }
    // After the loop the last position set was 1.0, so the top stored value must map back to
    // exactly 1.0.
    EXPECT_DOUBLE_EQ(logic->getSeekBarPro(r.column), 1.0);
    EXPECT_EQ(blockBytes(r.conference, 0), fx1Before) << "FX1's block is untouched";
}

TEST_P(EffectColumn, PressWithoutMovementKeepsTheStoredValue)
{
    const Row &r = GetParam();
    const Scale &s = *r.scale;
    setModel(r.conference);
    auto logic = r.logic();
    // Channel 22 edits the first bus, so the block is read with bus 0 here.
    logic->initDataCh(22);
    logic->column(r.column).field(0) = s.unmoved;
    // Drains frames queued so far, so the count checked below covers only the release.
    newFrames();
    // The position the slider is built at for the stored value, worked out here. Reported back
    // as the release: pages that send on release re-send the unchanged block; chorus and
    // flanger send nothing.
    const double shown = double(s.unmoved - s.offset) / s.step / s.k;
    logic->finishSeekBarPro(r.column, shown);
    EXPECT_EQ(storedInBlock(r, 0), s.unmoved);
    // Pages whose form sets sendOnFinish queue exactly one frame for the release; the others queue
    // none.
    EXPECT_EQ(newFrames().size(), logic->form().sendOnFinish ? 1 : 0);
    // Reported as a progress report, which converts it: a value on the column's grid stays, where
    // a truncating conversion without the margin would lower it by one step.
    if ((s.unmoved - s.offset) % s.step == 0) {
        logic->setSeekBarPro(r.column, shown);
        EXPECT_EQ(storedInBlock(r, 0), s.unmoved);
    }
}

// A value the mixer sent outside the column's range reads at the range's nearer end, on the
// text and the thumb, and nothing is sent for it.
TEST_P(EffectColumn, AValueOutsideTheRangeReadsAtItsNearerEnd)
{
    const Row &r = GetParam();
    const Scale &s = *r.scale;
    setModel(r.conference);
    auto logic = r.logic();
    logic->initDataCh(22);
    newFrames();
    // The largest value the column's width can carry, 255 or 65535, lies above every scale's top,
    // including wahRate's 2005.
    logic->column(r.column).field(0) = r.width == 2 ? 65535 : 255;
    EXPECT_EQ(logic->getSeekBarStr(r.column), QString::fromUtf8(s.text[3]));
    EXPECT_DOUBLE_EQ(logic->getSeekBarPro(r.column), 1.0);
    // A value below the range fits only where the offset is above 0: shelfLow gets 19, trillRate 0
    // and highRatio 999.
    if (s.offset > 0) {
        logic->column(r.column).field(0) = s.offset - 1;
        EXPECT_EQ(logic->getSeekBarStr(r.column), QString::fromUtf8(s.text[0]));
        EXPECT_DOUBLE_EQ(logic->getSeekBarPro(r.column), 0.0);
    }
    // Both reads and the writes to the field happen without any frame being queued.
    EXPECT_TRUE(newFrames().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(AllPages, EffectColumn, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row> &info) { return std::string(info.param.name); });
