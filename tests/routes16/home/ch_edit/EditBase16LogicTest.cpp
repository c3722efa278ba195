/*
 * Unit tests of EditBase16Logic, the base of every module editor's controller, and of the
 * EditPagesVelkor table of module pages, run without the home frame. Two minimal subclasses give a
 * module number and a channel-switch hook, which is all the base needs. Each test checks one
 * thing: what initCh leaves in the binding fields, that ChChangeEven reaches onChChange only while
 * the controller is registered, how a module number resolves to a page and a controller per model,
 * and that the not-supported bar lets taps through.
 */
#include "routes16/home/ch_edit/EditBase16Logic.h"

#include "SpinEventLoop.h"

#include "modelsVelkor/even/ChChangeEven.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "routes16/home/ch_edit/EditPagesVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "widgets/NotSupportedBarVelkor.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Module 11 under test; counting onChChange calls shows whether a channel switch was delivered.
class ProbeAgcLogic : public EditBase16Logic
{
public:
    int funModel() const override { return 11; }
    void onChChange() override { ++changes; }
    int changes = 0;
};

// Module 8 with an mIsChangeMode field, which EditPagesVelkor::setChangeMode is expected to set
// (checked at the end of the page test).
class ProbeRackLogic : public EditBase16Logic
{
public:
    int funModel() const override { return 8; }
    void onChChange() override {}
    bool mIsChangeMode = false;
};

class EditBaseTest : public ::testing::Test
{
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    // Runs in both SetUp and TearDown, so no test inherits or leaves behind registered
    // controllers, module entries or a performance device id.
    static void reset()
    {
        LogicRegistryVelkor::instance().clear();
        EditPagesVelkor::unregisterAll();
        spinEventLoop();
        velkorDataManger().mDeviceId = DataMangerVelkor::kConferenceModel;
    }
};

// Traced: a fresh controller has channel 0, type 0 and the function enabled; initCh(5) gives type
// 1 and index 5.
TEST_F(EditBaseTest, BindingKeepsItsResultUntilTheNextBinding)
{
    auto *logic = LogicRegistryVelkor::instance().findOrPut<ProbeAgcLogic>();
    EXPECT_EQ(logic->mChId, 0);
    EXPECT_EQ(logic->mChType, 0);
    EXPECT_TRUE(logic->mFunctionEnable);

    logic->initCh(5);
    EXPECT_EQ(logic->mChType, 1);
    EXPECT_EQ(logic->mChIndex, 5);
    EXPECT_TRUE(logic->mFunctionEnable);

    // mFunctionEnable is worked out only when a channel is bound. Changing the model alone leaves
    // it true, and the next initCh clears it for module 11 on the performance model.
    velkorDataManger().mDeviceId = DataMangerVelkor::kPerformanceModel;
    EXPECT_TRUE(logic->mFunctionEnable);
    logic->initCh(5);
    EXPECT_FALSE(logic->mFunctionEnable);

    // 255 binds no channel: mChId keeps 255 while type and index fall back to 0.
    logic->initCh(255);
    EXPECT_EQ(logic->mChId, 255);
    EXPECT_EQ(logic->mChType, 0);
    EXPECT_EQ(logic->mChIndex, 0);
}

TEST_F(EditBaseTest, ChannelSwitchReachesTheSubclassUntilClosed)
{
    auto &registry = LogicRegistryVelkor::instance();
    // Counted before the controller exists, so an equal count after removal shows that every
    // subscription it took was released.
    const int listeners = eventBusVelkor().listenerCount();
    auto *logic = registry.findOrPut<ProbeAgcLogic>();
    // A switch emitted with false is still delivered, so changes becomes 1.
    eventBusVelkor().emitNew<ChChangeEven>(false);
    spinEventLoop();
    EXPECT_EQ(logic->changes, 1);

    // Every subscription it took ends with it.
    registry.remove<ProbeAgcLogic>();
    EXPECT_EQ(eventBusVelkor().listenerCount(), listeners);
    // An event after removal must not bring the controller back into the registry.
    eventBusVelkor().emitNew<ChChangeEven>(true);
    spinEventLoop();
    EXPECT_FALSE(registry.isRegistered<ProbeAgcLogic>());
}

TEST_F(EditBaseTest, ModulePagesPerModelAndTheirControllers)
{
    // Module 8 gets a generic entry, whose controller factory yields ProbeAgcLogic, and a
    // conference-only rack entry. The model in force picks between them.
    EditPagesVelkor::registerModule(
        8, [](QWidget *parent) -> QWidget * { return new QLabel(QStringLiteral("both"), parent); },
        [] { return LogicRegistryVelkor::instance().findOrPut<ProbeAgcLogic>(); });
    EditPagesVelkor::registerRackOf<QLabel, ProbeRackLogic>(8, EditPagesVelkor::Model::Conference);
    EditPagesVelkor::registerModuleOf<QLabel, ProbeAgcLogic>(13);

    QWidget parent;
    velkorDataManger().mDeviceId = DataMangerVelkor::kConferenceModel;
    // On the conference model the rack's entry wins: its page is a bare QLabel with empty text.
    std::unique_ptr<QWidget> page(EditPagesVelkor::createPage(8, &parent));
    ASSERT_TRUE(page);
    EXPECT_TRUE(static_cast<QLabel *>(page.get())->text().isEmpty());
    EditBase16Logic *rack = EditPagesVelkor::ensureLogic(8);
    ASSERT_TRUE(rack);
    EXPECT_EQ(rack->funModel(), 8);
    EXPECT_EQ(EditPagesVelkor::ensureLogic(8), rack) << "create-or-fetch";
    EXPECT_TRUE(EditPagesVelkor::setChangeMode(8, true));
    EXPECT_TRUE(static_cast<ProbeRackLogic *>(rack)->mIsChangeMode);

    // On the performance model the generic entry applies: the page reads "both", the controller
    // reports 11, and setChangeMode returns false for it.
    velkorDataManger().mDeviceId = DataMangerVelkor::kPerformanceModel;
    page.reset(EditPagesVelkor::createPage(8, &parent));
    EXPECT_EQ(static_cast<QLabel *>(page.get())->text(), QStringLiteral("both"));
    EXPECT_EQ(EditPagesVelkor::ensureLogic(8)->funModel(), 11);
    EXPECT_FALSE(EditPagesVelkor::setChangeMode(8, true));

    // -1 and 1 were never registered, and 13, registered with no model argument, has no page on
    // the performance model either.
    for (const int module : {-1, 1, 13}) {
        EXPECT_FALSE(EditPagesVelkor::hasPage(module));
        EXPECT_EQ(EditPagesVelkor::createPage(module, &parent), nullptr);
        EXPECT_EQ(EditPagesVelkor::ensureLogic(module), nullptr);
    }
}

TEST_F(EditBaseTest, NotSupportedPanelTakesNoTaps)
{
    // The attribute makes mouse events pass through the bar to the widgets beneath it.
    NotSupportedBarVelkor bar;
    EXPECT_TRUE(bar.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(NotSupportedBarVelkor::text().isEmpty());
}

} // namespace
