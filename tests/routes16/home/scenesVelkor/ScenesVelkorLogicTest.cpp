/*
 * Tests for ScenesVelkorLogic that call its click handlers directly and check three things: which
 * frames reach the captured link, how the shared scene list in the data manager changes, and which
 * overlay message appears. FakePrompts answer every dialog at once, so each handler runs straight
 * through to its operation within the same call. Scene operations are told apart by the op
 * argument of writeFrame: save 0, load 1, delete 2, edit and lock 3, new 4, import 5, copy 6.
 * ScenesFiles adds a temporary folder and a manual clock for export and import, because the import
 * send waits on a 400 ms timer.
 */
#include "routes16/home/scenesVelkor/ScenesVelkorLogic.h"

#include "routes16/home/scenesVelkor/ScenesTestSupport.h"
#include "LinkCaptureVelkor.h"
#include "SpinEventLoop.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/even/SceneDataEvent.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "platformVelkor/ManualTimeSourceVelkor.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace scenes_test;

namespace {

// Every test starts with the same state: four scenes where position 2 is locked, battery module
// value 0, the en_US locale and no overlay showing.
class ScenesLogic : public LinkCaptureVelkor
{
protected:
    void SetUp() override
    {
        LinkCaptureVelkor::SetUp();
        // The locale is saved so TearDown can restore it. Setting en_US lets the tests compare
        // overlay texts with English strings.
        mSavedLocale = TextLookupVelkor::instance().currentLocale();
        TextLookupVelkor::instance().setCurrentLocale(QStringLiteral("en_US"));
        // The overlay is a singleton. Dismissing it here keeps a message left by an earlier test
        // from matching this one.
        OverlayLogicVelkor::instance().dismiss();
        setScenes(fourScenes());
        setBatteryModule(0);
        // The FakePrompts lambdas capture the prompts object and read its fields only when a
        // dialog is asked. Changing a field later in a test therefore changes the answers these
        // installed prompts give.
        logic.setPrompts(prompts.make());
    }
    void TearDown() override
    {
        // The scene list lives in the global data manager, so it is emptied here so the next test
        // does not start from this test's list.
        setScenes({});
        OverlayLogicVelkor::instance().dismiss();
        TextLookupVelkor::instance().setCurrentLocale(mSavedLocale);
        LinkCaptureVelkor::TearDown();
    }

    // The one frame queued since the last look, as a scene operation of this payload.
    void expectOneOperation(int op, const QByteArray &payload)
    {
        const QList<QByteArray> frames = newFrames();
        ASSERT_EQ(frames.size(), 1);
        // The whole frame is compared, not just the payload, so the header and trailing bytes must
        // match as well.
        EXPECT_EQ(frames.first(), writeFrame(22, 7, op, 0, 0, payload));
    }
    void expectNothingSent() { EXPECT_TRUE(newFrames().isEmpty()); }
    // This returns an empty string for Toast, Error, Busy or Success items. A refusal check then
    // matches only an Info message.
    static QString info() { return overlayItem().kind == OverlayLogicVelkor::Kind::Info ? overlayItem().text : QString(); }

    // Members are built in declaration order. The manual clock therefore exists before logic is
    // constructed and is destroyed after it.
    ScopedManualTimeVelkor time;
    FakePrompts prompts;
    ScenesVelkorLogic logic;
    QString mSavedLocale;
};

// The tick list stays sorted in descending order: ticking 1, 3 and 0 gives {3, 1, 0}, and ticking
// a row again removes it. The header box ticks every position, {3, 2, 1, 0}. Unticking a single
// row then clears only the header flag.
TEST_F(ScenesLogic, TicksStayDescendingAndTheHeaderBoxFollows)
{
    logic.clickExport(1);
    logic.clickExport(3);
    logic.clickExport(0);
    EXPECT_EQ(logic.exportList(), QList<int>({3, 1, 0}));
    logic.clickExport(1);
    EXPECT_EQ(logic.exportList(), QList<int>({3, 0}));

    logic.clickAllExport();
    EXPECT_TRUE(logic.isAllExport());
    EXPECT_EQ(logic.exportList(), QList<int>({3, 2, 1, 0}));
    logic.clickExport(2);  // unticking one row clears the header box only
    EXPECT_FALSE(logic.isAllExport());
    EXPECT_EQ(logic.exportList(), QList<int>({3, 1, 0}));

    logic.clickAllExport();
    logic.clickAllExport();
    EXPECT_FALSE(logic.isAllExport());
    EXPECT_TRUE(logic.exportList().isEmpty());
}

// Positions 1 and 3 are sent in descending order as bytes 03 01. They are removed from the local
// list at once, which leaves Soundcheck and Act Two, and the ticks are cleared.
TEST_F(ScenesLogic, DeleteRemovesTickedRowsLocallyAndSendsThemDescending)
{
    logic.clickExport(1);
    logic.clickExport(3);
    logic._clickDeleteBt(nullptr);
    expectOneOperation(2, QByteArray::fromHex("0301"));
    const auto &list = velkorDataManger().mSceneModel.mSceneList;
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).getNameStr(), "Soundcheck");
    EXPECT_EQ(list.at(1).getNameStr(), "Act Two");
    EXPECT_TRUE(logic.exportList().isEmpty());
    EXPECT_EQ(prompts.asked, QStringList{"Confirm to delete?"});
}

// With every row ticked, one frame carries all four positions, 03 02 01 00. The local list is
// emptied and the tick list cleared, but the header flag stays set.
TEST_F(ScenesLogic, HeaderBoxDeleteSendsAllAndKeepsTheHeaderState)
{
    logic.clickAllExport();
    logic.clickRightBt(nullptr, ScenesVelkorLogic::Delete);
    expectOneOperation(2, QByteArray::fromHex("03020100"));
    EXPECT_TRUE(velkorDataManger().mSceneModel.mSceneList.isEmpty());
    EXPECT_TRUE(logic.isAllExport()) << "the header box shows what it showed before";
    EXPECT_TRUE(logic.exportList().isEmpty());
}

// Position 7 is past the end of the four-row list. It still goes into the frame as 07, but locally
// only position 0 is removed, which leaves three scenes.
TEST_F(ScenesLogic, DeleteSkipsPositionsOutsideTheListButSendsThem)
{
    logic.clickExport(7);
    logic.clickExport(0);
    logic._clickDeleteBt(nullptr);
    expectOneOperation(2, QByteArray::fromHex("0700"));
    EXPECT_EQ(velkorDataManger().mSceneModel.mSceneList.size(), 3);
}

// The replacement list drops Soundcheck, so position 1 would now point at a different scene. The
// handler refuses to act: nothing is sent, the three-scene list is left as it is, and the ticks
// are cleared.
TEST_F(ScenesLogic, DeleteSendsNothingWhenTheListChangedWhileTheDialogWasOpen)
{
    // The mixer's new list arrives between the tap and OK: row 1 now holds another scene.
    ScenesPromptsVelkor p = prompts.make();
    p.confirm = [](QWidget *, const QString &, std::function<void()> onOk) {
        QList<InfoSceneModel> list = fourScenes();
        list.removeAt(0);
        setScenes(list);
        onOk();
    };
    logic.setPrompts(p);
    logic.clickExport(1);
    logic._clickDeleteBt(nullptr);
    expectNothingSent();
    EXPECT_EQ(velkorDataManger().mSceneModel.mSceneList.size(), 3);
    EXPECT_EQ(info(), "Please select scene");
    EXPECT_TRUE(logic.exportList().isEmpty());
}

TEST_F(ScenesLogic, CancelledConfirmationChangesAndSendsNothing)
{
    prompts.confirmAnswer = false;
    // Selecting row 1 and ticking row 1 lets save, load and delete each get as far as their
    // confirmation. So exactly three questions are asked, and each one is declined.
    logic.clickItem(1);
    logic.clickExport(1);
    logic.clickSaveBt(nullptr);
    logic.clickLoadBt(nullptr);
    logic._clickDeleteBt(nullptr);
    expectNothingSent();
    EXPECT_EQ(velkorDataManger().mSceneModel.mSceneList.size(), 4);
    EXPECT_EQ(prompts.asked.size(), 3);
}

TEST_F(ScenesLogic, NothingSelectedOrTickedIsRefusedWithAMessage)
{
    struct Case
    {
        const char *what;
        std::function<void()> press;
        QString message;
    };
    const QString select = "Please select scene", tick = "Please tick the scene to be removed";
    const std::vector<Case> cases = {
        {"save", [&] { logic.clickSaveBt(nullptr); }, select},
        {"load", [&] { logic.clickLoadBt(nullptr); }, select},
        {"copy", [&] { logic.clickRightBt(nullptr, ScenesVelkorLogic::Copy); }, select},
        {"edit", [&] { logic.clickRightBt(nullptr, ScenesVelkorLogic::Edit); }, select},
        {"delete", [&] { logic.clickRightBt(nullptr, ScenesVelkorLogic::Delete); }, tick},
    };
    // Row -1, 4 and 99 are all out of range for positions 0 to 3. Each of them must give the same
    // refusal as having no selection at all.
    for (const int selected : {-1, 4, 99}) {  // none, and positions past the end of the list
        logic.clickItem(selected);
        for (const Case &c : cases) {
            // The overlay is cleared before each button so that info() shows only that button's
            // message.
            OverlayLogicVelkor::instance().dismiss();
            c.press();
            EXPECT_EQ(info(), c.message) << c.what << " with row " << selected;
        }
    }
    expectNothingSent();
    EXPECT_TRUE(prompts.asked.isEmpty());
}

// On an empty list, position 0 is out of range. The header box still sets its flag, but there are
// no positions to tick, so delete reports that nothing is ticked.
TEST_F(ScenesLogic, EmptyListRefusesAndTheHeaderBoxTicksNothing)
{
    setScenes({});
    logic.clickItem(0);
    logic.clickLoadBt(nullptr);
    EXPECT_EQ(info(), "Please select scene");
    logic.clickAllExport();
    EXPECT_TRUE(logic.isAllExport());
    EXPECT_TRUE(logic.exportList().isEmpty());
    logic._clickDeleteBt(nullptr);
    EXPECT_EQ(info(), "Please tick the scene to be removed");
    expectNothingSent();
}

TEST_F(ScenesLogic, SaveAndLoadSendTheSelectedPosition)
{
    // Encore is at position 3 and has index byte 4. Both frames carry 03, which shows that save
    // and load send the list position, not the record's own index.
    logic.clickItem(3);
    logic.clickSaveBt(nullptr);
    expectOneOperation(0, QByteArray::fromHex("03"));
    EXPECT_FALSE(OverlayLogicVelkor::instance().isShowing()) << "save changes nothing locally";

    logic.clickLoadBt(nullptr);
    expectOneOperation(1, QByteArray::fromHex("03"));
    EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Busy);
    EXPECT_EQ(overlayItem().text, "Scene Loading...");
    EXPECT_EQ(prompts.asked, QStringList({"Confirm to save this scene？", "Are you sure to load this scene？"}));
}

// In the list set during the dialog, position 1 holds a record with index byte 9 named Other. The
// save is refused instead of being sent for that scene.
TEST_F(ScenesLogic, AListReplacedWhileTheDialogWasOpenIsNotActedOn)
{
    // The mixer's new list arrives between the tap and OK: the position now holds another scene.
    ScenesPromptsVelkor p = prompts.make();
    p.confirm = [](QWidget *, const QString &, std::function<void()> onOk) {
        setScenes({record(0, "Soundcheck"), record(9, "Other")});
        onOk();
    };
    logic.setPrompts(p);
    logic.clickItem(1);
    logic.clickSaveBt(nullptr);
    expectNothingSent();
    EXPECT_EQ(info(), "Please select scene");
}

TEST_F(ScenesLogic, LockedSceneDisablesSaveAndEditOnly)
{
    // The locked scene at position 2 is selected. Of the six right-hand buttons, only Edit reports
    // disabled, and Save is disabled as well.
    logic.clickItem(2);
    EXPECT_FALSE(logic.getSaveEnable());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(logic.getEnable(i), i != ScenesVelkorLogic::Edit) << i;
    logic.clickSaveBt(nullptr);
    logic.clickRightBt(nullptr, ScenesVelkorLogic::Edit);
    expectNothingSent();

    logic.clickLoadBt(nullptr);
    expectOneOperation(1, QByteArray::fromHex("02"));
    logic.clickRightBt(nullptr, ScenesVelkorLogic::Copy);
    // The copy is a new record with the selected scene's index byte 2, the prompted name, fade 0,
    // lock 0 and no date bytes.
    expectOneOperation(6, recordBytes(2, "Matinee", 0, 0));
    logic.clickExport(2);
    logic._clickDeleteBt(nullptr);
    expectOneOperation(2, QByteArray::fromHex("02"));

    logic.clickItem(1);
    EXPECT_TRUE(logic.getSaveEnable());
    EXPECT_TRUE(logic.getEnable(ScenesVelkorLogic::Edit));
}

// Each tap flips the lock byte at offset 38 of the tapped row and sends the full record with op 3.
// Row 1 goes from 0 to 1 and row 2 from 1 to 0. Positions 4 and -1 are out of range, so they send
// nothing and read as unlocked.
TEST_F(ScenesLogic, LockCellTogglesTheByteAndSendsTheRecord)
{
    logic.clickItem(0);
    logic.clickSceneLock(1);
    expectOneOperation(3, recordBytes(1, "Act One", 5, 1, "2026-12-01 20:15"));
    EXPECT_TRUE(logic.getSceneItemLockImage(1));
    logic.clickSceneLock(2);
    expectOneOperation(3, recordBytes(2, "Act Two", 3, 0, "2026-12-01 20:15"));
    EXPECT_FALSE(logic.getSceneItemLockImage(2));
    EXPECT_EQ(logic.selectIndex(), 0) << "the lock cell does not select";
    logic.clickSceneLock(4);
    logic.clickSceneLock(-1);
    expectNothingSent();
    EXPECT_FALSE(logic.getSceneItemLockImage(-1));
    EXPECT_FALSE(logic.getSceneItemLockImage(4));
}

// New always starts a record with index byte 0. Copy takes the selected row's index byte, which is
// 4 for position 3. Each of the 12 ideographs is 3 UTF-8 bytes, so the name fills the 36-byte
// field at offsets 1 to 36 exactly. The local list is not changed by either operation.
TEST_F(ScenesLogic, NewAndCopyBuildFreshRecords)
{
    logic.clickRightBt(nullptr, ScenesVelkorLogic::New);
    expectOneOperation(4, recordBytes(0, "Matinee", 0, 0));
    logic.clickItem(3);  // index byte 4
    prompts.nameAnswer = QString(12, QChar(0x4E2D));
    logic.clickRightBt(nullptr, ScenesVelkorLogic::Copy);
    QByteArray name;
    for (int i = 0; i < 12; ++i)
        name += "\xE4\xB8\xAD";
    expectOneOperation(6, recordBytes(4, name, 0, 0));
    EXPECT_EQ(prompts.asked, QStringList({"New name of the scene", "Copy name of the scene"}));
    EXPECT_EQ(velkorDataManger().mSceneModel.mSceneList.size(), 4) << "nothing changes locally";
}

// The dialog is given the current name and the fade as text ("5"). The answer ("Renamed", 7) is
// written into the local record and sent with op 3, with the index, lock and date bytes kept as
// they were.
TEST_F(ScenesLogic, EditWritesNameAndFadeIntoTheRecordBeforeTheMixerAnswers)
{
    logic.clickItem(1);
    logic.clickRightBt(nullptr, ScenesVelkorLogic::Edit);
    EXPECT_EQ(prompts.asked, QStringList{"Please edit the scene"});
    EXPECT_EQ(prompts.editedName, "Act One");
    EXPECT_EQ(prompts.editedFade, "5");
    expectOneOperation(3, recordBytes(1, "Renamed", 7, 0, "2026-12-01 20:15"));
    EXPECT_EQ(velkorDataManger().mSceneModel.mSceneList.at(1).getNameStr(), "Renamed");
    EXPECT_EQ(velkorDataManger().mSceneModel.mSceneList.at(1).mFadeTime, 7);
}

TEST_F(ScenesLogic, DatesHideWithTheBatteryModule)
{
    // Module 41 is at 0 from SetUp. Only the value 1 turns the flag on; the value 2 turns it off
    // again.
    EXPECT_FALSE(logic.getSysButtonBattery());
    setBatteryModule(1);
    EXPECT_TRUE(logic.getSysButtonBattery());
    setBatteryModule(2);
    EXPECT_FALSE(logic.getSysButtonBattery());
}

TEST_F(ScenesLogic, SubscribesOnceAndRedrawsOnSceneAndLinkEventsOnly)
{
    // onReady is called twice. Each later event still gives exactly one redraw, which shows the
    // handler was subscribed only once.
    logic.onReady();
    logic.onReady();
    ASSERT_TRUE(logic.isSubscribed());
    QSignalSpy redraws(&logic, &BaseLogicVelkor::updated);
    // Redraws already queued by onReady are delivered here and then cleared, so the counts below
    // start from zero.
    spinEventLoop();
    redraws.clear();
    // A SceneDataEvent causes no redraw. An InfoSceneModel event and a TcpStateEvent each cause
    // one.
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    EXPECT_EQ(redraws.size(), 0);
    eventBusVelkor().emitNew<InfoSceneModel>(-1);
    spinEventLoop();
    EXPECT_EQ(redraws.size(), 1);
    eventBusVelkor().emitNew<TcpStateEvent>(false, QString());
    spinEventLoop();
    EXPECT_EQ(redraws.size(), 2);
    logic.onClose();
    EXPECT_FALSE(logic.isSubscribed());
    // After onClose the subscription is removed, so a scene event no longer triggers a redraw.
    eventBusVelkor().emitNew<InfoSceneModel>(0);
    spinEventLoop();
    EXPECT_EQ(redraws.size(), 2);
}

// ---- scene files ----

class ScenesFiles : public ScenesLogic
{
protected:
    void SetUp() override
    {
        ScenesLogic::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        // A file that cannot be opened reads as empty, so the size assertions fail instead of
        // comparing stale data.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    // The save path is set first, then the prompts are installed again, then Export is clicked.
    void exportTo(const QString &name)
    {
        prompts.savePath = dir.filePath(name);
        logic.setPrompts(prompts.make());
        logic.clickRightBt(nullptr, ScenesVelkorLogic::Export);
    }
    void importFrom(const QString &path)
    {
        prompts.openPath = path;
        logic.setPrompts(prompts.make());
        logic.clickRightBt(nullptr, ScenesVelkorLogic::Import);
    }
    QTemporaryDir dir;
};

TEST_F(ScenesFiles, ExportWritesTheStateAndTheModelByte)
{
    // The export file is the current scene data followed by one byte holding the device id. For id
    // 22 that is 9118 + 1 = 9119 bytes; for id 23 it is 9225 + 1 = 9226 bytes.
    for (const int model : {22, 23}) {
        velkorDataManger().mDeviceId = model;
        const QString name = QStringLiteral("show%1.scnpack").arg(model);
        exportTo(name);
        const QByteArray bytes = readAll(dir.filePath(name));
        ASSERT_EQ(bytes.size(), model == 22 ? 9119 : 9226);
        EXPECT_EQ(quint8(bytes.back()), model);
        EXPECT_EQ(bytes.left(bytes.size() - 1), velkorDataManger().getCurrentSceneData());
        EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Toast);
        EXPECT_EQ(overlayItem().text, "Exported to " + QDir::toNativeSeparators(dir.filePath(name)));
        EXPECT_EQ(overlayItem().durationMs, 2000);
    }
    EXPECT_EQ(prompts.offeredName, "senec.scnpack");
    expectNothingSent();
}

TEST_F(ScenesFiles, ExportRefusesOtherExtensionsAndExistingFiles)
{
    // The extension check is case-sensitive: ".SCNPACK" is refused with an Info message and no
    // file is written.
    exportTo("senec.SCNPACK");
    EXPECT_EQ(info(), "Operation failed: the extension must be '.scnpack'");
    EXPECT_FALSE(QFile::exists(dir.filePath("senec.SCNPACK")));

    const QString existing = write("senec.scnpack", "keep me");
    exportTo("senec.scnpack");
    EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Error);
    EXPECT_EQ(overlayItem().text, "The file already exists");
    EXPECT_EQ(readAll(existing), QByteArray("keep me"));

    // A path inside a folder that does not exist gets the same Error text and creates no file.
    exportTo("missing/senec.scnpack");
    EXPECT_EQ(overlayItem().text, "The file already exists");
    EXPECT_FALSE(QFile::exists(dir.filePath("missing/senec.scnpack")));

    OverlayLogicVelkor::instance().dismiss();
    prompts.savePath.clear();  // cancelled
    logic.setPrompts(prompts.make());
    logic._clickExportBt(nullptr);
    EXPECT_FALSE(OverlayLogicVelkor::instance().isShowing());
}

TEST_F(ScenesFiles, ImportWaitsThenSendsTheRecordAndTheSceneData)
{
    velkorDataManger().mDeviceId = 22;
    // 9118 bytes is the scene data size for device 22. The trailing '\x16' is 22, so the model
    // byte matches.
    QByteArray data(9118, '\0');
    // Multiplying by 7 makes neighbouring bytes differ, so a payload shifted by even one byte
    // would fail the comparison.
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 7);
    importFrom(write("live.show.scnpack", data + '\x16'));
    expectNothingSent();
    EXPECT_FALSE(OverlayLogicVelkor::instance().isShowing());
    // Nothing is sent at 399 ms; the send fires at 400 ms. The payload is a 56-byte record named
    // after the file, cut at its first dot to "live", followed by the file's bytes without the
    // model byte.
    time.advance(399);
    expectNothingSent();
    time.advance(1);
    const QList<QByteArray> frames = newFrames();
    ASSERT_EQ(frames.size(), 1);
    const QByteArray payload = payloadOf(frames.first());
    ASSERT_EQ(payload.size(), 56 + 9118);
    EXPECT_EQ(payload.left(56), recordBytes(0, "live", 0, 0));
    EXPECT_EQ(payload.mid(56), data);
    EXPECT_EQ(frames.first(), writeFrame(22, 7, 5, 0, 0, payload));
    EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Success);
    EXPECT_EQ(overlayItem().text, "Success");
}

TEST_F(ScenesFiles, ImportNamesTheSceneAfterTheFile)
{
    velkorDataManger().mDeviceId = 23;
    const QByteArray file = QByteArray(9225, '\x05') + '\x17';
    const std::pair<QString, QByteArray> cases[] = {
        {"senec.scnpack", "senec"},
        {"a.b.scnpack", "a"},
        {".scnpack", ""},
        // 13 ideographs: cut at a character boundary to the 36-byte field.
        {QString(13, QChar(0x97F3)) + ".scnpack", QByteArray("\xE9\x9F\xB3").repeated(12)},
    };
    // The name is the part of the file name before its first dot, which may be empty. Thirteen
    // ideographs make 39 bytes, so the name is cut to twelve of them, 36 bytes, rather than
    // splitting a character.
    for (const auto &[name, expected] : cases) {
        importFrom(write(name, file));
        // Each import is run to its send and its frame is read before the next file is imported,
        // so frames cannot pile up across cases.
        time.advance(400);
        const QList<QByteArray> frames = newFrames();
        ASSERT_EQ(frames.size(), 1) << name.toStdString();
        EXPECT_EQ(payloadOf(frames.first()).left(56), recordBytes(0, expected, 0, 0)) << name.toStdString();
    }
}

TEST_F(ScenesFiles, ImportRefusalsSendNothing)
{
    velkorDataManger().mDeviceId = 23;
    struct Case
    {
        QString name;
        QByteArray bytes;
        QString message;
    };
    const QString wrongFile = "Please choose a correct file", mismatch = "The scene data does not match the device model";
    // For device 23, a model byte other than 0x17 gives the model mismatch, as with perf and odd.
    // A matching model byte with the wrong length, an empty file or a wrong extension gives the
    // wrong-file message.
    const Case cases[] = {
        {"senec.SCNPACK", QByteArray(9225, '\0') + '\x17', wrongFile},
        {"senec.txt", QByteArray(9225, '\0') + '\x17', wrongFile},
        {"perf.scnpack", QByteArray(9118, '\0') + '\x16', mismatch},
        {"odd.scnpack", QByteArray(99, '\0') + '\x01', mismatch},
        {"short.scnpack", QByteArray(100, '\0') + '\x17', wrongFile},
        {"empty.scnpack", QByteArray(), wrongFile},
        {"huge.scnpack", QByteArray(70000, '\0') + '\x17', wrongFile},
    };
    for (const Case &c : cases) {
        OverlayLogicVelkor::instance().dismiss();
        importFrom(write(c.name, c.bytes));
        time.advance(1000);
        EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Error) << c.name.toStdString();
        EXPECT_EQ(overlayItem().text, c.message) << c.name.toStdString();
    }
    // A path with no file behind it is refused with the wrong-file text straight away, without
    // waiting for the timer.
    importFrom(dir.filePath("gone.scnpack"));
    EXPECT_EQ(overlayItem().text, wrongFile);
    expectNothingSent();
}

TEST_F(ScenesFiles, ImportDropsTheFileWhenAnotherMixerConnectedDuringTheWait)
{
    velkorDataManger().mDeviceId = 22;
    importFrom(write("senec.scnpack", QByteArray(9118, '\0') + '\x16'));
    // Changing the device id during the 400 ms wait makes the file fail the model check when the
    // timer fires, so nothing is sent.
    velkorDataManger().mDeviceId = 23;
    time.advance(400);
    expectNothingSent();
    EXPECT_EQ(overlayItem().text, "The scene data does not match the device model");
}

TEST_F(ScenesFiles, ExportThenImportSendsBackWhatWasExported)
{
    velkorDataManger().mDeviceId = 22;
    velkorDataManger().mFaderList[3] = 77;
    exportTo("round.scnpack");
    const QByteArray exported = readAll(dir.filePath("round.scnpack"));
    velkorDataManger().mFaderList[3] = 0;
    importFrom(dir.filePath("round.scnpack"));
    time.advance(400);
    const QList<QByteArray> frames = newFrames();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(payloadOf(frames.first()).mid(56), exported.left(exported.size() - 1));
    // Fader 3 is found at offset 73 of the scene data, which is payload offset 56 + 70 + 3, so the
    // exported value 77 comes back unchanged.
    EXPECT_EQ(quint8(payloadOf(frames.first()).at(56 + 70 + 3)), 77);
}

} // namespace

TEST_F(ScenesFiles, ImportWithoutALinkIsRefusedNotReportedAsSuccess)
{
    velkorDataManger().mDeviceId = 22;
    const QString path = write("senec.scnpack", QByteArray(9118, '\0') + '\x16');
    link().closeVlkSocket(QString(), false);
    // Any frames left from closing the link are drained first, so expectNothingSent checks only
    // what the import does.
    newFrames();
    importFrom(path);
    time.advance(400);
    expectNothingSent();
    EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Error);
    EXPECT_EQ(overlayItem().text, "Not connected: connect to a mixer before importing a scene");
}

TEST_F(ScenesFiles, FileMessagesFollowTheLocale)
{
    // After switching to zh_CN, both the export extension refusal and the import wrong-file
    // refusal come from the lookup in that locale.
    TextLookupVelkor::instance().setCurrentLocale(QStringLiteral("zh_CN"));
    exportTo("senec.txt");
    EXPECT_EQ(info(), "操作失败，后缀固定为'.scnpack'");
    importFrom(write("senec.txt", "x"));
    EXPECT_EQ(overlayItem().text, "请选择正确文件");
}
