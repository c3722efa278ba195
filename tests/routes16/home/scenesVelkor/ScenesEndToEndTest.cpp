// The scene list against the mixer emulator on loopback: the list read at connect, a save
// confirmed in the real dialog, a list pushed by the mixer, a scene file exported from the
// state the mixer sent and imported back to it, and every operation applied by the mixer and
// coming back in the list (and, for a load, the whole state) it pushes.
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
#include <QStringList>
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

    // A press at the control's centre (or at `at`, in its coordinates) through the window.
    void press(QWidget *w, QPoint at = {})
    {
        const QPoint local = at.isNull() ? w->rect().center() : at;
        QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, w->mapTo(page.get(), local));
        spinEventLoop();
    }
    void pressColumn(int row, ScenesVelkorPage::Column column)
    {
        ListRowVelkor *r = page->rows().at(row);
        press(r, r->columnRect(column).center().toPoint());
    }
    // Waits until what the mixer pushed after an operation shows.
    static bool waitForList(const std::function<bool()> &shown) { return LinkHarness::waitFor(shown); }
    // A record of the list the mixer serves now.
    QByteArray mixerRecord(int row) const { return mixer.sceneList.mid(37 + 56 * row, 56); }
    QStringList names() const
    {
        QStringList out;
        for (ListRowVelkor *r : page->rows())
            out << r->view().text(ScenesVelkorPage::Name);
        return out;
    }

    // Exports through the screen into a file of this name, which the next import opens; the
    // file's bytes, empty when none was written.
    QByteArray exportTo(FakePrompts &prompts, const QString &name)
    {
        prompts.savePath = dir.filePath(name);
        prompts.openPath = prompts.savePath;
        page->logic()->setPrompts(prompts.make());
        press(page->rightButton(ScenesVelkorLogic::Export));
        QFile file(prompts.savePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    EXPECT_EQ(page->rows()[1]->view().text(ScenesVelkorPage::Name), "Scene 2");
    ListRowVelkor *row = page->rows()[1];
    tap(row, row->columnRect(ScenesVelkorPage::Name).center().toPoint());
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
    EXPECT_EQ(page->rows()[2]->view().text(ScenesVelkorPage::Number), "13");
    EXPECT_EQ(page->rows()[2]->view().text(ScenesVelkorPage::Name), "Pushed 2");
}

TEST_F(ScenesEndToEnd, ExportedFileImportsBackUnchanged)
{
    FakePrompts prompts;
    const QByteArray exported = exportTo(prompts, QStringLiteral("round.trip.scnpack"));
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

// Every scene operation is applied by the mixer, which then pushes the list (and after a load
// the whole state): the screen shows the mixer's list, not a local guess.
TEST_F(ScenesEndToEnd, EveryOperationComesBackFromTheMixer)
{
    auto &d = velkorDataManger();
    FakePrompts prompts;
    page->logic()->setPrompts(prompts.make());

    // New: a third scene holding the state of the moment.
    d.setChGainValue(0, 33, true);
    press(page->rightButton(ScenesVelkorLogic::New));
    ASSERT_TRUE(waitForList([&] { return page->rows().size() == 3; }));
    EXPECT_EQ(names(), (QStringList{"Scene 1", "Scene 2", "Matinee"}));
    EXPECT_EQ(page->rows()[2]->view().text(ScenesVelkorPage::Number), "3");
    EXPECT_FALSE(page->rows()[2]->view().text(ScenesVelkorPage::Date).isEmpty()); // dated by the mixer

    // Save the present state into Scene 2, change it, load Scene 2: the mixer recalls it.
    d.setChGainValue(0, 70, true);
    pressColumn(1, ScenesVelkorPage::Name);
    press(page->saveButton());
    ASSERT_TRUE(waitForList([&] { return d.mSceneModel.getCurrentNameStr() == "Scene 2"; }));
    d.setChGainValue(0, 10, true);
    ASSERT_TRUE(LinkHarness::waitFor([&] { return quint8(mixer.wholeState[70]) == 10; }));
    press(page->loadButton());
    ASSERT_TRUE(waitForList([&] { return d.mFaderList[0] == 70; }));
    EXPECT_EQ(d.mSceneModel.getCurrentNameStr(), "Scene 2");
    EXPECT_EQ(quint8(mixer.wholeState[70]), 70);

    // Copy Scene 2 under a new name: its stored state goes with it.
    prompts.nameAnswer = QStringLiteral("Evening");
    press(page->rightButton(ScenesVelkorLogic::Copy));
    ASSERT_TRUE(waitForList([&] { return page->rows().size() == 4; }));
    EXPECT_EQ(names().last(), "Evening");
    pressColumn(2, ScenesVelkorPage::Name); // Matinee: fader 33
    press(page->loadButton());
    ASSERT_TRUE(waitForList([&] { return d.mFaderList[0] == 33; }));
    pressColumn(3, ScenesVelkorPage::Name); // Evening: Scene 2's fader 70
    press(page->loadButton());
    ASSERT_TRUE(waitForList([&] { return d.mFaderList[0] == 70; }));

    // Rename and re-time Scene 1; lock Matinee.
    pressColumn(0, ScenesVelkorPage::Name);
    press(page->rightButton(ScenesVelkorLogic::Edit));
    pressColumn(2, ScenesVelkorPage::Lock);
    ASSERT_TRUE(LinkHarness::waitFor([&] {
        return mixerRecord(0).mid(1, 7) == "Renamed" && mixerRecord(2).size() == 56 && mixerRecord(2)[38] == 1;
    }));
    EXPECT_EQ(int(mixerRecord(0)[37]), 7);
    ASSERT_TRUE(waitForList([&] { return names().first() == "Renamed" && page->rows()[2]->view().buttonImage == ScenesVelkorPage::lockImage(true); }));
    EXPECT_EQ(page->rows()[0]->view().text(ScenesVelkorPage::Fade), "7" + trVelkor("secondStr"));

    // Delete Scene 1 and Evening: the mixer's list has the two others.
    pressColumn(3, ScenesVelkorPage::Tick);
    pressColumn(0, ScenesVelkorPage::Tick);
    press(page->rightButton(ScenesVelkorLogic::Delete));
    ASSERT_TRUE(waitForList([&] { return (mixer.sceneList.size() - 37) / 56 == 2 && page->rows().size() == 2; }));
    EXPECT_EQ(names(), (QStringList{"Scene 2", "Matinee"}));

    // Import a scene file: a new scene holding the file's state.
    const QByteArray file = exportTo(prompts, QStringLiteral("Late.scnpack"));
    ASSERT_GT(file.size(), 70);
    const int inFile = quint8(file.at(70)); // the file's fader of CH1
    press(page->rightButton(ScenesVelkorLogic::Import));
    ASSERT_TRUE(waitForList([&] { return page->rows().size() == 3; }));
    EXPECT_EQ(names().last(), "Late");
    d.setChGainValue(0, inFile == 1 ? 2 : 1, true);
    pressColumn(2, ScenesVelkorPage::Name);
    press(page->loadButton());
    ASSERT_TRUE(waitForList([&] { return d.mFaderList[0] == inFile; }));
    EXPECT_EQ(mixer.protocolErrors(), 0);
}

} // namespace
