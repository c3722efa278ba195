#pragma once

// The home frame against the mixer emulator on loopback, on the model of the test's parameter,
// for tests that open the channel editor from the console the way an engineer does.
#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "routes16/home/ch_edit/ChEditTestSupport.h"
#include "SpinEventLoop.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/even/ChChangeEven.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "platformVelkor/ManualTimeSourceVelkor.h"
#include "routes16/home/ch_edit/ChEdit16Page.h"
#include "routes16/home/ch_edit/ChEditScreensVelkor.h"
#include "routes16/home/HomeVlkPage.h"
#include "routes16/home/main/Main16Page.h"
#include "routes16/home/main/MainPagesVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace chedit_test {

class ChEditConsoleFixture : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        resetEditor(GetParam());
        ChEditScreensVelkor::registerPages();
        beforeConnect();
        mixer = std::make_unique<MixerEmulator>(GetParam());
        ASSERT_TRUE(mixer->listen());
        ASSERT_TRUE(harness.connectAndWait(*mixer));
        afterConnect();
        home = std::make_unique<HomeVlkPage>();
        home->resize(1280, 720);
        home->show();
        spinEventLoop();
    }
    void TearDown() override
    {
        TextLookupVelkor::instance().setCurrentLocale(QStringLiteral("en_US"));
        home.reset();
        LogicRegistryVelkor::instance().clear();
        LinkHarness::link().closeVlkSocket(QString(), false);
        LinkHarness::drain();
        MainPagesVelkor::unregisterAll();
        resetEditor(DataMangerVelkor::kConferenceModel);
        afterClose();
    }
    // Hooks of a test suite: state and pages before the link, state the whole-state read would
    // overwrite, and clean-up after the frame has gone.
    virtual void beforeConnect() {}
    virtual void afterConnect() {}
    virtual void afterClose() {}

    // What a double tap on a strip of a layer page does: remember the slot and ask the main page
    // to open the editor on it.
    void openFromConsole(int page, int slot)
    {
        auto &d = velkorDataManger();
        d.mEditPageIndex = page;
        d.mEditPosition = slot;
        d.mEditChId = d.getBaseChIdByPageIndex(page, slot);
        eventBusVelkor().emitNew<ChChangeEven>(true);
        spinEventLoop();
    }
    Main16Page *mainPage() const { return home ? qobject_cast<Main16Page *>(home->currentPage()) : nullptr; }
    ChEdit16Page *editor() const { return mainPage() ? qobject_cast<ChEdit16Page *>(mainPage()->innerPage()) : nullptr; }
    bool waitFor(const std::function<bool()> &pred) { return LinkHarness::waitFor(pred); }
    bool conference() const { return GetParam() == DataMangerVelkor::kConferenceModel; }

    ScopedManualTimeVelkor time;
    LinkHarness harness;
    std::unique_ptr<MixerEmulator> mixer;
    std::unique_ptr<HomeVlkPage> home;
};

} // namespace chedit_test
