// The five preset library controllers against the mixer emulator on loopback, on both models:
// each operation reaches the mixer, its answer shows the toast, and the list the mixer pushes
// afterwards replaces the dialog's list.
#include "dialogsVelkor/BaseLibLogicVelkor.h"

#include "LibTestSupport.h"
#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "SpinEventLoop.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/BaseLibModel.h"
#include "platformVelkor/OverlayLogicVelkor.h"

#include <gtest/gtest.h>
#include <memory>

using namespace lib_test;

namespace {

class LibAgainstMixer : public ::testing::TestWithParam<std::tuple<LibCase, int>>
{
protected:
    void SetUp() override
    {
        mixer = std::make_unique<MixerEmulator>(std::get<1>(GetParam()));
        ASSERT_TRUE(mixer->listen());
        harness = std::make_unique<LinkHarness>();
        ASSERT_TRUE(harness->connectAndWait(*mixer));
        ASSERT_TRUE(LinkHarness::waitFor([&] { return lib().size() == 2; }));  // the list read at connect
        logic = lib().take();
        logic->setPrompts(prompts.make());
        spinEventLoop();
    }
    void TearDown() override
    {
        LogicRegistryVelkor::instance().clear();
        harness.reset();
    }
    const LibCase &lib() const { return std::get<0>(GetParam()); }
    int mixerListSize() const
    {
        return int(mixer->libraryLists[size_t(lib().dataType - 16)].size() / 56);
    }
    bool waitForToast(const QString &text)
    {
        return LinkHarness::waitFor([&] { return OverlayLogicVelkor::instance().current().text == text; });
    }

    std::unique_ptr<MixerEmulator> mixer;
    std::unique_ptr<LinkHarness> harness;
    BaseLibLogicVelkor *logic = nullptr;
    FakePrompts prompts;
    CleanEnglishState clean;
};

} // namespace

TEST_P(LibAgainstMixer, NewSaveRenameDeleteAndReset)
{
    // New: the mixer adds the entry and pushes its list.
    prompts.nameAnswer = QStringLiteral("十二个汉字的预设名称很长");
    logic->clickRightButton(nullptr, BaseLibLogicVelkor::New);
    ASSERT_TRUE(waitForToast(QStringLiteral("New complete")));
    ASSERT_TRUE(LinkHarness::waitFor([&] { return lib().size() == 3; }));
    EXPECT_EQ(logic->entryAt(2).getNameStr(), prompts.nameAnswer);

    // Save the channel's block into it: the mixer keeps the block under the entry's id.
    logic->clickLibItemSelect(2);
    OverlayLogicVelkor::instance().dismiss();
    logic->clickSaveBt();
    ASSERT_TRUE(waitForToast(QStringLiteral("Operation complete")));
    const auto block = mixer->libraries().blockOf(lib().dataType, lib().offset);
    ASSERT_TRUE(block);
    EXPECT_EQ(mixer->libraries().presetOf(lib().dataType, logic->entryAt(2).mId),
              mixer->wholeState.mid(block->at, block->size));
    // The pushed list has the same presets: the selection stays.
    LinkHarness::drain();
    EXPECT_EQ(logic->mSelectIndex, 2);

    // Rename, then delete the first two.
    prompts.nameAnswer = QStringLiteral("Matinee");
    OverlayLogicVelkor::instance().dismiss();
    logic->clickRightButton(nullptr, BaseLibLogicVelkor::Rename);
    ASSERT_TRUE(waitForToast(QStringLiteral("Rename successful")));
    ASSERT_TRUE(LinkHarness::waitFor([&] { return logic->entryAt(2).getNameStr() == QStringLiteral("Matinee"); }));
    logic->clickExportButton(0);
    logic->clickExportButton(1);
    OverlayLogicVelkor::instance().dismiss();
    logic->clickRightButton(nullptr, BaseLibLogicVelkor::Delete);
    EXPECT_EQ(lib().size(), 1);  // at once, before the mixer answers
    ASSERT_TRUE(waitForToast(QStringLiteral("Delete complete")));
    ASSERT_TRUE(LinkHarness::waitFor([&] { return mixerListSize() == 1; }));
    EXPECT_EQ(logic->entryAt(0).getNameStr(), QStringLiteral("Matinee"));

    // Reset Preset brings the mixer's factory list back.
    logic->clickResetPresetBt(nullptr);
    ASSERT_TRUE(LinkHarness::waitFor([&] { return lib().size() == 2; }));
    EXPECT_EQ(mixerListSize(), 2);
}

INSTANTIATE_TEST_SUITE_P(Libraries, LibAgainstMixer,
                         ::testing::Combine(::testing::ValuesIn(allLibraries()),
                                            ::testing::Values(MixerEmulator::kPerformance,
                                                              MixerEmulator::kConference)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) == MixerEmulator::kConference ? "Conference"
                                                                                             : "Performance");
                         });
