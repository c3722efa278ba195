// The preset library controllers, all five through one table: the frame of every operation,
// the toasts on the mixer's answers, and the rules that keep a row position honest (one byte on
// the wire, checked again when it is sent, dropped when the mixer sends a different list).
#include "dialogsVelkor/BaseLibLogicVelkor.h"

#include "LibTestSupport.h"
#include "LinkCaptureVelkor.h"
#include "SpinEventLoop.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/BaseLibModel.h"
#include "platformVelkor/OverlayLogicVelkor.h"

#include <gtest/gtest.h>

using namespace lib_test;

namespace {

class LibLogic : public LinkCaptureVelkor, public ::testing::WithParamInterface<LibCase>
{
protected:
    void SetUp() override
    {
        LinkCaptureVelkor::SetUp();
        lib().setList(records(8));
        logic = lib().take();
        logic->setPrompts(prompts.make());
        spinEventLoop();  // ready: subscribed
        newFrames();
    }
    void TearDown() override
    {
        LogicRegistryVelkor::instance().clear();
        LinkCaptureVelkor::TearDown();
    }
    const LibCase &lib() const { return GetParam(); }
    QByteArray frame(int module, int offset, const QByteArray &payload) const
    {
        return writeFrame(22, lib().dataType, module, 0, offset, payload);
    }
    static QString toast() { return OverlayLogicVelkor::instance().current().text; }

    BaseLibLogicVelkor *logic = nullptr;
    FakePrompts prompts;
    CleanEnglishState clean;
};

} // namespace

TEST_P(LibLogic, EachOperationSendsItsFrame)
{
    // Save and Load address the channel (or FX bus) the dialog was opened for.
    logic->clickLibItemSelect(2);
    logic->clickSaveBt();
    logic->clickLoadBt();
    EXPECT_EQ(newFrames(), (QList<QByteArray>{frame(0, lib().offset, QByteArray(1, 2)),
                                              frame(1, lib().offset, QByteArray(1, 2))}));

    // New: id 0, the name zero padded to 36 bytes, no date; the list waits for the mixer.
    logic->clickRightButton(nullptr, BaseLibLogicVelkor::New);
    EXPECT_EQ(prompts.asked.takeLast(), QStringLiteral("New lib name"));
    EXPECT_EQ(newFrames(), QList<QByteArray>{frame(4, 0, record(0, "Vocal", {}))});
    EXPECT_EQ(lib().size(), 8);

    // Rename: the selected entry's id and name.
    prompts.nameAnswer = QStringLiteral("人声");
    logic->clickRightButton(nullptr, BaseLibLogicVelkor::Rename);
    EXPECT_EQ(prompts.offeredName, QStringLiteral("Preset 3"));
    EXPECT_EQ(newFrames(), QList<QByteArray>{frame(3, 0, record(3, QStringLiteral("人声").toUtf8(), {}))});

    // Delete: ticks 4, 1, 7 in any order go out highest first, after the rows left the list.
    for (int p : {4, 1, 7})
        logic->clickExportButton(p);
    logic->clickRightButton(nullptr, BaseLibLogicVelkor::Delete);
    EXPECT_EQ(prompts.asked.takeLast(), QStringLiteral("Confirm to delete?"));
    EXPECT_EQ(newFrames(), QList<QByteArray>{frame(2, 0, QByteArray::fromHex("070401"))});
    EXPECT_EQ(lib().size(), 5);
    EXPECT_TRUE(logic->mExportIdList.isEmpty());
    EXPECT_EQ(logic->mSelectIndex, -1);

    // Reset Preset asks first; Cancel sends nothing.
    prompts.confirmAnswer = false;
    logic->clickResetPresetBt(nullptr);
    EXPECT_TRUE(newFrames().isEmpty());
    prompts.confirmAnswer = true;
    logic->clickResetPresetBt(nullptr);
    EXPECT_EQ(prompts.asked.takeLast(), QStringLiteral("Confirm to reset?"));
    EXPECT_EQ(newFrames(), QList<QByteArray>{frame(6, 0, {})});
}

TEST_P(LibLogic, NothingToActOnSendsNothing)
{
    // No selection: Save, Load and Rename do nothing; no tick: Delete says why.
    logic->clickSaveBt();
    logic->clickLoadBt();
    logic->clickRightButton(nullptr, BaseLibLogicVelkor::Rename);
    logic->clickRightButton(nullptr, BaseLibLogicVelkor::Delete);
    logic->clickRightButton(nullptr, 7);
    EXPECT_TRUE(newFrames().isEmpty());
    EXPECT_TRUE(prompts.asked.isEmpty());
    EXPECT_EQ(toast(), QStringLiteral("Please tick the library to be removed"));

    // An empty library: the header tick turns on with no row to tick.
    lib().setList({});
    logic->clickAllExportButton();
    EXPECT_TRUE(logic->mIsAllExport);
    EXPECT_TRUE(logic->mExportIdList.isEmpty());
}

TEST_P(LibLogic, TicksAndSelection)
{
    // All ticked by the header, then one row untapped: the header goes off, the rest stay.
    logic->clickAllExportButton();
    EXPECT_EQ(logic->mExportIdList, (QList<int>{7, 6, 5, 4, 3, 2, 1, 0}));
    logic->clickExportButton(3);
    EXPECT_FALSE(logic->mIsAllExport);
    EXPECT_EQ(logic->mExportIdList, (QList<int>{7, 6, 5, 4, 2, 1, 0}));
    // A second tap on the selected row keeps it selected.
    logic->clickLibItemSelect(5);
    logic->clickLibItemSelect(5);
    EXPECT_EQ(logic->mSelectIndex, 5);
}

TEST_P(LibLogic, AnswersShowTheirToastAndOthersAreIgnored)
{
    struct Row
    {
        int kind;
        QString text;
    };
    const QList<Row> rows = {{0, "Operation complete"}, {1, "Operation complete"}, {2, "Delete complete"},
                             {3, "Rename successful"},  {4, "New complete"},       {5, ""},
                             {6, ""}};
    for (const Row &row : rows) {
        OverlayLogicVelkor::instance().dismiss();
        lib().fireAnswer(row.kind);
        spinEventLoop();
        EXPECT_EQ(toast(), row.text) << "reply kind " << row.kind;
    }
    // Another library's answer is not this dialog's.
    OverlayLogicVelkor::instance().dismiss();
    for (const LibCase &other : allLibraries())
        if (other.dataType != lib().dataType)
            other.fireAnswer(0);
    spinEventLoop();
    EXPECT_EQ(toast(), QString());
}

TEST_P(LibLogic, TwoQuickDeletesBothReachTheQueue)
{
    logic->clickExportButton(0);
    logic->clickRightButton(nullptr, BaseLibLogicVelkor::Delete);
    logic->clickExportButton(0);
    logic->clickRightButton(nullptr, BaseLibLogicVelkor::Delete);
    EXPECT_EQ(newFrames(), (QList<QByteArray>{frame(2, 0, QByteArray(1, 0)), frame(2, 0, QByteArray(1, 0))}));
    EXPECT_EQ(lib().size(), 6);
}

TEST_P(LibLogic, OperationsRecheckTheRowWhenConfirmed)
{
    // The mixer sends a shorter list while the rename prompt is open: nothing is renamed.
    logic->clickLibItemSelect(7);
    prompts.meanwhile = [&] {
        lib().setList(records(3));
        lib().fireAnswer(BaseLibModel::List);
        spinEventLoop();
    };
    logic->clickRightButton(nullptr, BaseLibLogicVelkor::Rename);
    EXPECT_TRUE(newFrames().isEmpty());
    EXPECT_EQ(logic->mSelectIndex, -1);

    // A different list while the delete confirmation is open drops the ticks: nothing is sent.
    logic->clickExportButton(1);
    prompts.meanwhile = [&] {
        lib().setList({record(9, "Other"), record(8, "Lists")});
        lib().fireAnswer(BaseLibModel::List);
        spinEventLoop();
    };
    logic->clickRightButton(nullptr, BaseLibLogicVelkor::Delete);
    EXPECT_TRUE(newFrames().isEmpty());
    EXPECT_EQ(lib().size(), 2);

    // The same list again (a save's new date) keeps the selection and the ticks.
    prompts.meanwhile = {};
    logic->clickLibItemSelect(1);
    logic->clickExportButton(0);
    lib().setList({record(9, "Other", "2027/01/01 00:00:00"), record(8, "Lists")});
    lib().fireAnswer(BaseLibModel::List);
    spinEventLoop();
    EXPECT_EQ(logic->mSelectIndex, 1);
    EXPECT_EQ(logic->mExportIdList, QList<int>{0});
}

TEST_P(LibLogic, PositionsBeyondOneByteCannotBeChosen)
{
    lib().setList(records(300));
    logic->clickLibItemSelect(299);
    EXPECT_EQ(logic->mSelectIndex, -1);
    logic->clickExportButton(300);
    EXPECT_TRUE(logic->mExportIdList.isEmpty());
    logic->clickSaveBt();
    EXPECT_TRUE(newFrames().isEmpty());
    // The header tick takes what can be addressed: 255 down to 0.
    logic->clickAllExportButton();
    ASSERT_EQ(logic->mExportIdList.size(), 256);
    EXPECT_EQ(logic->mExportIdList.first(), 255);
    logic->clickRightButton(nullptr, BaseLibLogicVelkor::Delete);
    const QList<QByteArray> sent = newFrames();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(payloadOf(sent.first()).size(), 256);
    EXPECT_EQ(lib().size(), 44);
}

INSTANTIATE_TEST_SUITE_P(Libraries, LibLogic, ::testing::ValuesIn(allLibraries()),
                         [](const auto &info) { return std::string(info.param.name); });
