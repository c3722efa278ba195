// The scene list against the mixer emulator on loopback: the list read at connect, a save
// confirmed in the real dialog, a list pushed by the mixer, and a scene file exported from the
// state the mixer sent and imported back to it.
#include "routes16/home/scenesVelkor/ScenesVelkorPage.h"

#include "routes16/home/scenesVelkor/ScenesTestSupport.h"
#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "SpinEventLoop.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "dialogsVelkor/CanCelOkVelkorDialogPage.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "routes16/home/scenesVelkor/ScenesVelkorLogic.h"
#include "widgets/ImageButtonVelkor.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace scenes_test;

namespace {

class ScenesEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LogicRegistryVelkor::instance().clear();
        DesignSizeVelkor::setWindowSize(QSizeF(1280, 720));
        mSavedLocale = TextLookupVelkor::instance().currentLocale();
        TextLookupVelkor::instance().setCurrentLocale(QStringLiteral("en_US"));
        OverlayLogicVelkor::instance().dismiss();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(mixer.listen());
        harness = std::make_unique<LinkHarness>();
        ASSERT_TRUE(harness->connectAndWait(mixer));
        page = std::make_unique<ScenesVelkorPage>();
        page->resize(1280, 640);
        page->show();
        spinEventLoop();
    }
    void TearDown() override
    {
        page.reset();
        LogicRegistryVelkor::instance().clear();
        harness.reset();
        spinEventLoop();
        setScenes({});
        OverlayLogicVelkor::instance().dismiss();
        TextLookupVelkor::instance().setCurrentLocale(mSavedLocale);
    }

    // Scene operation requests the mixer received.
    QList<MixerEmulator::Frame> sceneOperations() const
    {
        QList<MixerEmulator::Frame> out;
        for (const auto &f : mixer.requests())
            if (f.dataType == 7)
                out.append(f);
        return out;
    }
    bool waitForOperations(int n)
    {
        return LinkHarness::waitFor([&] { return sceneOperations().size() >= n; });
    }
    void tap(QWidget *w, QPoint at = {})
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
        spinEventLoop();
    }

    QTemporaryDir dir;
    MixerEmulator mixer{MixerEmulator::kPerformance};
    std::unique_ptr<LinkHarness> harness;
    std::unique_ptr<ScenesVelkorPage> page;
    QString mSavedLocale;
};

TEST_F(ScenesEndToEnd, SaveConfirmedInTheDialogReachesTheMixer)
{
    ASSERT_EQ(page->rows().size(), 2);
    EXPECT_EQ(page->rows()[1]->view().name, "Scene 2");
    SceneItemRowVelkor *row = page->rows()[1];
    tap(row, SceneItemRowVelkor::columnRect(SceneItemRowVelkor::Name, row->size()).center().toPoint());
    tap(page->saveButton());
    auto *confirm = page->findChild<CanCelOkVelkorDialogPage *>();
    ASSERT_NE(confirm, nullptr);
    tap(confirm->okButton());
    ASSERT_TRUE(waitForOperations(1));
    const auto op = sceneOperations().first();
    EXPECT_TRUE(op.checkOk);
    EXPECT_EQ(op.type, 0xA1);
    EXPECT_EQ(op.module, 0);
    EXPECT_EQ(op.payload, QByteArray::fromHex("01"));
}

TEST_F(ScenesEndToEnd, AListPushedByTheMixerIsShown)
{
    QByteArray list(37, '\0');
    for (int i = 0; i < 3; ++i)
        list += recordBytes(i + 10, "Pushed " + QByteArray::number(i), 1, 0);
    mixer.push(6, 255, 0, 255, list);
    ASSERT_TRUE(LinkHarness::waitFor([&] { return page->rows().size() == 3; }));
    EXPECT_EQ(page->rows()[2]->view().number, "13");
    EXPECT_EQ(page->rows()[2]->view().name, "Pushed 2");
}

TEST_F(ScenesEndToEnd, ExportedFileImportsBackUnchanged)
{
    FakePrompts prompts;
    prompts.savePath = dir.filePath("round.trip.scnpack");
    prompts.openPath = prompts.savePath;
    page->logic()->setPrompts(prompts.make());

    tap(page->rightButton(ScenesVelkorLogic::Export));
    QFile file(prompts.savePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray exported = file.readAll();
    EXPECT_EQ(exported, mixer.wholeState.left(9118) + '\x16') << "the file holds the state the mixer sent";

    tap(page->rightButton(ScenesVelkorLogic::Import));
    ASSERT_TRUE(waitForOperations(1));
    const auto op = sceneOperations().first();
    EXPECT_TRUE(op.checkOk);
    EXPECT_EQ(op.module, 5);
    ASSERT_EQ(op.payload.size(), 56 + 9118);
    EXPECT_EQ(op.payload.left(56), recordBytes(0, "round", 0, 0));
    EXPECT_EQ(op.payload.mid(56), mixer.wholeState.left(9118));
    EXPECT_EQ(overlayItem().text, "Success");
}

} // namespace
