// The parametric equaliser editor's rules without pixels: band lists by kind, texts, the action
// table with its frames, and the drag protocol of the curve.
#include "routes16/home/ch_edit/edit_eq_oscilloscope/EditEqOscilloscopeLogic.h"

#include "routes16/home/ch_edit/edit_eq_oscilloscope/EqEditorTestSupport.h"

#include "modelsVelkor/even/LeftBarChangeEven.h"
#include "modelsVelkor/even/SceneDataEvent.h"

#include <QSignalSpy>

using namespace eq_test;

namespace {

using Logic = EditEqOscilloscopeLogic;

class EqLogicTest : public EditorCaptureTest
{
protected:
    Logic *logic = nullptr;
    int leftBarEvents = 0;
    QObject context;

    void SetUp() override
    {
        EditorCaptureTest::SetUp();
        eventBusVelkor().onEventBus<LeftBarChangeEven>(&context, [this](const LeftBarChangeEven &) { ++leftBarEvents; });
    }
    Logic *open(int ch)
    {
        logic = bind<Logic>(ch);
        leftBarEvents = 0;
        return logic;
    }
    EqModelVelkor &eq(int ch) { return velkorDataManger().mEqList[std::size_t(ch)]; }
    // A payload byte of a frame, by its place in the block layout (the frame's header is 14
    // bytes): compared with hand-worked values, not with the serialiser's own output.
    static int payloadByte(const QByteArray &frame, int at)
    {
        return 14 + at < frame.size() - 2 ? quint8(frame.at(14 + at)) : -1;
    }
    EqModelSingle &band(int ch, int i) { return eq(ch).mBandList[std::size_t(i)]; }
    // Whole redraws the controller ran since the spy started.
    static int wholeRedraws(const QSignalSpy &spy)
    {
        int n = 0;
        for (const auto &args : spy)
            n += args.at(0).toStringList().isEmpty() ? 1 : 0;
        return n;
    }
};

TEST_F(EqLogicTest, BandListFollowsTheChannelKind)
{
    struct Row
    {
        int ch;
        int count;
    };
    // CH: bands and high-pass; STIN: bands only; AUX, MTRX, MAIN: both filters; FX, MONI: none.
    const Row rows[] = {{0, 5}, {15, 5}, {17, 4}, {26, 6}, {32, 6}, {24, 6}, {25, 6}, {22, 0}, {34, 0}, {38, 0}};
    for (const Row &r : rows) {
        open(r.ch);
        const auto list = logic->getAllEqBaseList();
        ASSERT_EQ(int(list.size()), r.count) << r.ch;
        if (r.count == 0)
            continue;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(list[std::size_t(i)], &band(r.ch, i)) << r.ch;
        if (r.count > 4) {
            EXPECT_EQ(list[4], &velkorDataManger().mXoverList[std::size_t(r.ch)][0]) << r.ch;
        }
        if (r.count > 5) {
            EXPECT_EQ(list[5], &velkorDataManger().mXoverList[std::size_t(r.ch)][1]) << r.ch;
        }
    }
}

TEST_F(EqLogicTest, TextTables)
{
    const std::pair<double, const char *> fre[] = {{60, "60.0"},    {200, "200.0"}, {1000, "1.0K"}, {1250, "1.3K"},
                                                   {3150, "3.1K"},  {4000, "4.0K"}, {4250, "4.3K"}, {20000, "20.0K"},
                                                   {21.2, "21.2"},  {-1, "---"}};
    for (const auto &[hz, text] : fre)
        EXPECT_EQ(Logic::freText(hz), QString::fromLatin1(text)) << hz;
    const std::pair<int, const char *> q[] = {{0, "18.031"}, {6, "8.01"}, {21, "1.4"}, {31, "0.404"},
                                              {32, "---"},   {-1, "---"}};
    for (const auto &[index, text] : q)
        EXPECT_EQ(Logic::qText(index), QString::fromLatin1(text)) << index;

    // mGainData 0, 180, 360 and a tenth below 0 dB, read back through the band's gain.
    open(0);
    const std::pair<int, const char *> gain[] = {{0, "-18.0"}, {180, "0.0"}, {360, "18.0"}, {179, "-0.1"}};
    for (const auto &[stored, text] : gain) {
        band(0, 0).setGain(stored + 20);
        EXPECT_EQ(logic->getParameGainStr(), QString::fromLatin1(text)) << stored;
    }
    // The F field reads the selected band's grid index, or the selected filter's.
    EXPECT_EQ(logic->getEqFreStr(), QStringLiteral("60.0"));
    logic->changeEqChange(4, true, true);
    EXPECT_EQ(logic->getEqFreStr(), QStringLiteral("20.0"));
    velkorDataManger().mXoverList[0][0].mFre = 121; // outside the grid: its nearer end
    EXPECT_EQ(logic->getEqFreStr(), QStringLiteral("20.0K"));
}

TEST_F(EqLogicTest, SwitchingTheEqSetsEveryOffStateAndSendsOneBlock)
{
    open(3);
    eq(3).mOn = 1;
    for (int expectOn : {0, 1}) {
        logic->clickTotalSwitch();
        EXPECT_EQ(eq(3).mOn, expectOn);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(band(3, i).mBypass, expectOn ? 0 : 1) << i;
        const auto frames = sent();
        ASSERT_EQ(frames.size(), 1);
        EXPECT_EQ(frames[0], eqFrame(3));
        EXPECT_EQ(frames[0].size(), 16 + 41);
        // Each band's off state at byte 2 of its 10, the switch at byte 40.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(payloadByte(frames[0], 10 * i + 2), expectOn ? 0 : 1) << i;
        EXPECT_EQ(payloadByte(frames[0], 40), expectOn);
        EXPECT_EQ(logic->getEqSwitchState(), expectOn == 1);
    }
    spinEventLoop();
    EXPECT_EQ(leftBarEvents, 2);
}

TEST_F(EqLogicTest, FieldsAndTypeOffersByBandTypeAndKind)
{
    struct Row
    {
        int ch;
        int select;
        int type;
        bool q, g, type3, typeShown, typeActive;
        QList<int> offers;
    };
    const Row rows[] = {
        {0, 0, 0, true, true, false, true, true, {0, 1, 2}},
        {0, 0, 1, false, true, false, true, true, {0, 1, 2}},
        {0, 1, 2, false, true, false, true, false, {}},
        {0, 2, 0, true, true, false, true, false, {}},
        {0, 3, 3, false, false, true, true, true, {0, 1, 2, 3}},
        {0, 3, 0, true, true, false, true, true, {0, 1, 2, 3}},
        {26, 3, 0, true, true, false, true, true, {0, 1, 2}},
        {17, 3, 0, true, true, false, true, true, {0, 1, 2}},
        {24, 0, 2, false, true, false, true, true, {0, 1, 2}},
        {0, 4, 0, false, false, false, false, false, {}},
        {26, 5, 0, false, false, false, false, false, {}},
        // A type the mixer may carry but no picture stands for: neutral, no offers for LM.
        {0, 1, 7, false, false, false, true, false, {}},
    };
    for (const Row &r : rows) {
        open(r.ch);
        if (r.select < 4)
            band(r.ch, r.select).mType = r.type;
        logic->mSelectIndex = r.select;
        const QString where = QStringLiteral("ch %1 band %2 type %3").arg(r.ch).arg(r.select).arg(r.type);
        EXPECT_EQ(logic->getQVisibility(), r.q) << where.toStdString();
        EXPECT_EQ(logic->getGainVisibility(), r.g) << where.toStdString();
        EXPECT_EQ(logic->getEqType3Visibility(), r.type3) << where.toStdString();
        EXPECT_EQ(logic->getEqTypeVisibility(), r.typeShown) << where.toStdString();
        EXPECT_EQ(logic->getEqTypeEnable(), r.typeActive) << where.toStdString();
        EXPECT_EQ(logic->getEqTypeOffers(), r.offers) << where.toStdString();
        band(r.ch, std::min(r.select, 3)).mType = 0;
    }
    // The pictures follow the engine's shapes: type 1 low shelf, type 2 high shelf.
    EXPECT_EQ(Logic::typeIcon(1), QStringLiteral("imagesVelkor/eq_type_low_seq.png"));
    EXPECT_EQ(Logic::typeIcon(2), QStringLiteral("imagesVelkor/eq_type_high_seq.png"));
    EXPECT_EQ(Logic::typeIcon(4), QString());
}

TEST_F(EqLogicTest, PickingATypeWritesItAndSendsTheBlock)
{
    open(0);
    logic->mSelectIndex = 3;
    logic->pickEqType(3);
    EXPECT_EQ(band(0, 3).mType, 3);
    QList<QByteArray> frames = sent();
    EXPECT_EQ(frames, QList<QByteArray>{eqFrame(0)});
    EXPECT_EQ(payloadByte(frames.value(0), 37), 3) << "band H's type at byte 30 + 7";
    // The type-3 switch of that band, then a type the band does not offer.
    logic->clickEqType3();
    EXPECT_EQ(band(0, 3).mType3On, 1);
    frames = sent();
    EXPECT_EQ(frames, QList<QByteArray>{eqFrame(0)});
    EXPECT_EQ(payloadByte(frames.value(0), 38), 1) << "band H's type-3 switch at byte 30 + 8";
    open(26);
    logic->mSelectIndex = 3;
    logic->pickEqType(3);
    EXPECT_EQ(band(26, 3).mType, 0);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(EqLogicTest, QSliderEndsAndInPlace)
{
    open(0);
    const std::tuple<double, int, const char *> rows[] = {
        {1.0, 31, "0.404"}, {1.0 / 31 - 1e-6, 0, "18.031"}, {12.0 / 31, 12, "3.889"}, {0.5, 15, "2.759"}};
    for (const auto &[p, index, text] : rows) {
        logic->seekBarEqQ(p);
        EXPECT_EQ(band(0, 0).mQ, index) << p;
        EXPECT_EQ(logic->getEqQStr(), QString::fromLatin1(text)) << p;
        const QList<QByteArray> frames = sent();
        EXPECT_EQ(frames, QList<QByteArray>{eqFrame(0)}) << p;
        EXPECT_EQ(payloadByte(frames.value(0), 3), index) << "band L's Q at byte 3";
    }
    // Pressed and released where it stands: the stored index stays.
    for (int q = 0; q <= 31; ++q) {
        band(0, 0).mQ = q;
        logic->seekBarEqQ(logic->getEqQPro());
        EXPECT_EQ(band(0, 0).mQ, q);
    }
}

TEST_F(EqLogicTest, FilterButtonsPerKind)
{
    struct Row
    {
        int ch;
        bool hpf, lpf;
    };
    const Row rows[] = {{0, true, false}, {16, false, false}, {26, true, true}, {32, false, true}, {24, true, true}};
    for (const Row &r : rows) {
        open(r.ch);
        EXPECT_EQ(logic->getHighPassEnable(), r.hpf) << r.ch;
        EXPECT_EQ(logic->getLowPassEnable(), r.lpf) << r.ch;
        EXPECT_EQ(logic->getLowPassState(), r.lpf) << r.ch; // both filters start on
        logic->clickHighPass();
        QList<QByteArray> frames = sent();
        EXPECT_EQ(frames, r.hpf ? QList<QByteArray>{xoverFrame(r.ch)} : QList<QByteArray>{}) << r.ch;
        if (r.hpf) { // the high-pass state at byte 7, the low-pass one (still on) at 8 + 7
            EXPECT_EQ(std::pair(payloadByte(frames[0], 7), payloadByte(frames[0], 15)), std::pair(0, 1)) << r.ch;
        }
        logic->clickLowPass();
        frames = sent();
        EXPECT_EQ(frames, r.lpf ? QList<QByteArray>{xoverFrame(r.ch)} : QList<QByteArray>{}) << r.ch;
        if (r.lpf) {
            EXPECT_EQ(payloadByte(frames[0], 15), 0) << r.ch;
        }
        EXPECT_EQ(velkorDataManger().mXoverList[std::size_t(r.ch)][0].mState, r.hpf ? 0 : 1) << r.ch;
    }
}

TEST_F(EqLogicTest, ResetOnAnEqThatIsOffKeepsItOffAndTheNotches)
{
    open(5);
    eq(5).mOn = 0;
    for (int i = 0; i < 4; ++i) {
        auto &b = band(5, i);
        b.mBypass = 1;
        b.mQ = 3;
        b.mType = i == 3 ? 3 : 1;
        b.mType3On = 1;
        b.mType3Fre = 70;
        b.mFre = 50;
        b.setGain(250);
    }
    velkorDataManger().mXoverList[5][0].mState = 0;
    velkorDataManger().mFbaNotchList[0][2].mFre = 2500;
    velkorDataManger().mFbaNotchList[1][0].mFbaSpeed = 2;

    logic->resetEq();

    const int fre[] = {19, 40, 92, 108};
    for (int i = 0; i < 4; ++i) {
        const auto &b = band(5, i);
        EXPECT_EQ(b.mBypass, 1);
        EXPECT_EQ(b.gain(), 200.0);
        EXPECT_EQ(b.mQ, 12);
        EXPECT_EQ(b.mType, 0);
        EXPECT_EQ(b.mFre, fre[i]);
        EXPECT_EQ(b.mType3On, 1);
        EXPECT_EQ(b.mType3Fre, 70);
    }
    EXPECT_EQ(eq(5).mOn, 0);
    EXPECT_EQ(velkorDataManger().mXoverList[5][0].mState, 0);
    EXPECT_EQ(velkorDataManger().mFbaNotchList[0][2].mFre, 2500);
    EXPECT_EQ(velkorDataManger().mFbaNotchList[1][0].mFbaSpeed, 2);
    EXPECT_EQ(sent(), QList<QByteArray>{eqFrame(5)});
    spinEventLoop();
    EXPECT_EQ(leftBarEvents, 0);
}

TEST_F(EqLogicTest, DragOnTheHighPassHandleThenABand)
{
    open(0);
    QSignalSpy redraws(logic, &BaseLogicVelkor::updated);

    // Touch on the high-pass handle: the filter pair goes at once.
    logic->changeEqChange(4, false, true);
    EXPECT_TRUE(logic->mIsDrag);
    EXPECT_EQ(logic->mSelectIndex, 4);
    EXPECT_EQ(sent(), QList<QByteArray>{xoverFrame(0)});
    // Moves: each sends the pair as it is now.
    velkorDataManger().mXoverList[0][0].mFre = 30;
    logic->changeEqChange(4, false, true);
    const QList<QByteArray> pair = sent();
    EXPECT_EQ(pair, QList<QByteArray>{xoverFrame(0)});
    EXPECT_EQ(std::pair(payloadByte(pair.value(0), 2), payloadByte(pair.value(0), 3)), std::pair(30, 0))
        << "the high-pass frequency index at bytes 2..3";
    // A push during the drag redraws nothing.
    spinEventLoop();
    redraws.clear();
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    EXPECT_EQ(wholeRedraws(redraws), 0);
    // The end: the filter's finish, then the band report with the selected index.
    logic->changeEqChange(4, true, true);
    logic->changeEqChange(4, true);
    EXPECT_FALSE(logic->mIsDrag);
    EXPECT_EQ(sent(), (QList<QByteArray>{xoverFrame(0), eqFrame(0)}));
    EXPECT_EQ(logic->mSelectIndex, 4);
    spinEventLoop();
    redraws.clear();
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    EXPECT_EQ(wholeRedraws(redraws), 1);

    // A band handle: touch, move, finish, and the late finish 110 ms after.
    logic->changeEqChange(2, false);
    EXPECT_EQ(sent(), QList<QByteArray>{eqFrame(0)});
    band(0, 2).setGain(230);
    logic->changeEqChange(2, false);
    const QList<QByteArray> moved = sent();
    EXPECT_EQ(moved, QList<QByteArray>{eqFrame(0)});
    // Band HM's stored gain at bytes 20 + 4..5: 3.0 dB is 30 + 180 = 210.
    EXPECT_EQ(std::pair(payloadByte(moved.value(0), 24), payloadByte(moved.value(0), 25)), std::pair(210, 0));
    EXPECT_TRUE(logic->mIsDrag);
    logic->changeEqChange(2, true);
    EXPECT_EQ(sent(), QList<QByteArray>{eqFrame(0)});
    logic->changeEqChange(2, true);
    EXPECT_EQ(sent(), QList<QByteArray>{eqFrame(0)});
    EXPECT_FALSE(logic->mIsDrag);
    EXPECT_EQ(logic->mSelectIndex, 2);
    EXPECT_EQ(logic->getParameGainStr(), QStringLiteral("3.0"));
    spinEventLoop();
    EXPECT_EQ(leftBarEvents, 8);
}

TEST_F(EqLogicTest, AHundredStepDragLeavesOneWaitingBlockWithTheLastValues)
{
    open(7);
    const qsizetype before = link().sendQueue().size();
    logic->changeEqChange(0, false);
    for (int step = 0; step < 100; ++step) {
        band(7, 0).setFre(step % 121);
        band(7, 0).setGain(20 + step * 3);
        logic->changeEqChange(0, false);
    }
    logic->changeEqChange(0, true);
    // Behind the frame in flight the queue holds one write of the block, the newest.
    EXPECT_LE(link().sendQueue().size(), before + 1);
    EXPECT_EQ(queuedWrite(4, 20, 0, 7), eqFrame(7));
}

TEST_F(EqLogicTest, ChannelSwitchSelectsBandL)
{
    open(26);
    logic->changeEqChange(5, true, true);
    EXPECT_EQ(logic->mSelectIndex, 5);
    logic->initCh(27);
    logic->onChChange();
    EXPECT_EQ(logic->mSelectIndex, 0);
}

TEST_F(EqLogicTest, ALinkedPartnerFollowsWhileOnlyTheEditedBlockIsSent)
{
    velkorDataManger().mLinkList[0] = 1;
    open(0);
    logic->mSelectIndex = 0;
    logic->seekBarEqQ(1.0);
    EXPECT_EQ(sent(), QList<QByteArray>{eqFrame(0)});
    band(0, 1).setGain(300);
    logic->changeEqChange(1, true);
    EXPECT_EQ(eq(1).getAllData(), eq(0).getAllData());
    EXPECT_EQ(sent(), QList<QByteArray>{eqFrame(0)});
    // The two halves of MAIN are always in step.
    open(25);
    logic->clickHighPass();
    EXPECT_EQ(velkorDataManger().mXoverList[24][0].mState, 0);
    EXPECT_EQ(sent(), QList<QByteArray>{xoverFrame(25)});
}

TEST_F(EqLogicTest, PresetNameByPosition)
{
    open(4);
    auto &row = velkorDataManger().mLibIndexList[0];
    const int size = int(velkorDataManger().mEqLibList.size());
    ASSERT_GE(size, 1);
    row[4] = 255;
    EXPECT_EQ(logic->getCurrentLibName(), QString());
    row[4] = size;
    EXPECT_EQ(logic->getCurrentLibName(), QString());
    row[4] = size - 1;
    EXPECT_EQ(logic->getCurrentLibName(), velkorDataManger().mEqLibList.at(size - 1).getNameStr());
}

// A band or filter type the mixer reported outside the block's tables (a band of 8, 9 or 11
// would otherwise read as a filter or a notch) is no type the curve knows: nothing is sent for it.
TEST_F(EqLogicTest, ABandTypeOutsideTheTablesIsNeitherEditedNorSent)
{
    open(26);
    for (int type : {4, 8, 9, 11, 255}) {
        band(26, 0).mType = type;
        EXPECT_EQ(band(26, 0).type(), EqBaseModel::TypeNone) << type;
        logic->changeEqChange(0, false);
        logic->changeEqChange(0, true);
        EXPECT_TRUE(sent().isEmpty()) << type;
        EXPECT_FALSE(logic->mIsDrag);
    }
    velkorDataManger().mXoverList[26][1].mType = 2;
    EXPECT_EQ(velkorDataManger().mXoverList[26][1].type(), EqBaseModel::TypeNone);
    logic->changeEqChange(5, true, true);
    EXPECT_TRUE(sent().isEmpty());
    // The types of the tables still read as the engine's.
    band(26, 0).mType = 3;
    EXPECT_EQ(band(26, 0).type(), EqBaseModel::TypeChannelLowPass);
    EXPECT_EQ(velkorDataManger().mXoverList[26][0].type(), EqBaseModel::TypeHighPass);
}

TEST_F(EqLogicTest, NotApplicableChannelsSendNothing)
{
    for (int ch : {22, 34, 36}) {
        open(ch);
        EXPECT_FALSE(logic->mFunctionEnable);
        logic->clickTotalSwitch();
        logic->clickHighPass();
        logic->seekBarEqQ(0.5);
        logic->resetEq();
        logic->changeEqChange(0, true);
        EXPECT_TRUE(sent().isEmpty()) << ch;
        EXPECT_EQ(logic->getEqFreStr(), QStringLiteral("---"));
    }
}

} // namespace
