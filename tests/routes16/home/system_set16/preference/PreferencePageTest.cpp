// The preference page: each choice written into the system block and sent as its one module,
// brightness conversion, switches, the panel-lock code check and redraws on system events.
#include "routes16/home/system_set16/preference/PreferencePage.h"

#include "LinkCaptureVelkor.h"
#include "NearerEndRowsVelkor.h"
#include "SpinEventLoop.h"
#include "routes16/home/system_set16/SetTestSupport.h"

#include "dialogsVelkor/FormattedLineEditVelkor.h"
#include "dialogsVelkor/InputTextVelkorDialogPage.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "routes16/home/PanelMasterCodeVelkor.h"
#include "routes16/home/system_set16/SetTitleBarVelkor.h"
#include "widgets/ChooseTextButtonPage.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/SeekBarVlk.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>

using namespace set_test;

namespace {

// Fixture: every test starts with the panel unlocked and a zeroed lock code, and the system block
// saved in SetUp is put back in TearDown so writes made here reach no other test.
class PreferencePageTest : public LinkCaptureVelkor
{
protected:
    void SetUp() override
    {
        LinkCaptureVelkor::SetUp();
        resetRegistry();
        ASSERT_TRUE(dir.isValid());
        // The master code set by a test goes to a settings file in the temporary directory;
        // TearDown points back to the default file.
        PanelMasterCodeVelkor::setSettingsFile(dir.filePath(QStringLiteral("settings.ini")));
        saved = system().getAllData(false);
        setByte(PreferenceLogic::kPanelLockModule, 0);
        system().setSystemDataByModule(PreferenceLogic::kLockCodeModule, QByteArray(4, '\0'));
        // Records each index the page asks to switch to; onBackRequest is checked against it.
        page = std::make_unique<PreferencePage>([this](int i) { switched.append(i); });
        page->resize(1280, 720);
        page->show();
        spinEventLoop();
        // Created after the page is shown and pending events are run; tests call changed() both to
        // check the queued frames and to empty the queue.
        watch = std::make_unique<QueueWatch>();
    }
    void TearDown() override
    {
        // The page goes first, so its logic is gone before the registry is reset and the saved
        // system block is restored.
        page.reset();
        resetRegistry();
        system().refreshAllData(saved, false);
        PanelMasterCodeVelkor::useDefaultSettingsFile();
        LinkCaptureVelkor::TearDown();
    }
    static SystemModelVelkor &system() { return velkorDataManger().mSystemModel; }
    static void setByte(int module, int value) { system().setSystemDataByModule(module, QByteArray(1, char(value))); }
    // Tests pass the module number exactly as it appears in the frame.
    static QByteArray systemFrame(int module, const QByteArray &payload)
    {
        return writeFrame(22, 5, module, 0, 0, payload);
    }
    PreferenceLogic *logic() const { return page->logic(); }

    QTemporaryDir dir;
    QByteArray saved;
    std::unique_ptr<QueueWatch> watch;
    std::unique_ptr<PreferencePage> page;
    QList<int> switched;
};

} // namespace

TEST_F(PreferencePageTest, BaudRateIsAnIndexSentAsTwoBytes)
{
    // The baud choice is stored as two bytes with the index in the first byte: bytes 02 00 select
    // button 2, and tapping button 4 stores 04 00.
    system().setSystemDataByModule(PreferenceLogic::kBaudModule, QByteArray::fromHex("0200"));
    logic()->update();
    spinEventLoop();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(page->baudButtons().at(i)->params().isSelect, i == 2) << i;
    EXPECT_EQ(page->baudButtons().at(4)->params().text, QStringLiteral("115200"));
    tap(page->baudButtons().at(4));
    EXPECT_EQ(system().getSystemDataByModule(PreferenceLogic::kBaudModule), QByteArray::fromHex("0400"));
    EXPECT_EQ(watch->changed(), QList<QByteArray>{systemFrame(42, QByteArray::fromHex("0400"))});
    EXPECT_TRUE(page->baudButtons().at(4)->params().isSelect);
    EXPECT_FALSE(page->baudButtons().at(2)->params().isSelect);

    // An index the list does not have lights nothing and nothing out of range is sent.
    system().setSystemDataByModule(PreferenceLogic::kBaudModule, QByteArray::fromHex("0900"));
    logic()->clickBaudType(5);
    logic()->update();
    spinEventLoop();
    for (auto *b : page->baudButtons())
        EXPECT_FALSE(b->params().isSelect);
    EXPECT_TRUE(watch->changed().isEmpty());
}

TEST_F(PreferencePageTest, BrightnessFromTheSlider)
{
    struct Case
    {
        double value;
        int stored;
    };
    // The pairs rule out both plain truncation of value*100 (0.29*100 is just under 29 as a
    // double, which would truncate to 28) and rounding (0.999 would give 100); values outside 0–1
    // are clamped to 0 and 100.
    const QList<Case> cases{
        {0.5, 50}, {1.0, 100}, {0.0, 0}, {0.999, 99}, {0.29, 29}, {0.57, 57}, {1.7, 100}, {-0.3, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        logic()->setLampProgress(c.value);
        EXPECT_EQ(system().getValue(PreferenceLogic::kBrightnessModule), c.stored);
        EXPECT_EQ(watch->changed(), QList<QByteArray>{systemFrame(27, QByteArray(1, char(c.stored)))});
        // The text label is redrawn only once the event loop runs.
        spinEventLoop();
        EXPECT_EQ(page->brightnessText()->text(), QString::number(c.stored));
    }
    // A NaN slider value is dropped: nothing is stored or sent.
    logic()->setLampProgress(std::nan(""));
    EXPECT_TRUE(watch->changed().isEmpty());

    // Pressed and released without moving: the stored number stays.
    for (int stored = 0; stored <= 100; ++stored) {
        setByte(PreferenceLogic::kBrightnessModule, stored);
        logic()->setLampProgress(logic()->getLampPro());
        ASSERT_EQ(system().getValue(PreferenceLogic::kBrightnessModule), stored);
    }
    // Empties the frames queued by the round-trip loop, which this test does not check.
    watch->changed();

}

// A brightness the mixer sent above 100 reads 100, on the text as on the slider; nothing is sent
// for it, and a touch on the slider without movement keeps it.
TEST_F(PreferencePageTest, ABrightnessAbove100ReadsAtTheTop)
{
    // brightness(v) returns a setter, so each row stores its own value when the helper runs it.
    const auto brightness = [](int v) { return [v] { setByte(PreferenceLogic::kBrightnessModule, v); }; };
    const auto text = [this] { return page->brightnessText()->text(); };
    const auto thumb = [this] { return page->brightnessSlider()->value(); };
    const auto press = [this] { clickThroughWindow(page->brightnessSlider()); };
    const auto stored = [] { return system().getValue(PreferenceLogic::kBrightnessModule); };
    const std::vector<nearer_end::Row> rows = {
        {"brightness 101", brightness(101), text, thumb, "100", 1, press, stored, 101},
        {"brightness 150", brightness(150), text, thumb, "100", 1, press, stored, 150},
        {"brightness 255", brightness(255), text, thumb, "100", 1, press, stored, 255},
    };
    // The three hooks empty the queue before a row, redraw the page, and then require that nothing
    // was queued.
    nearer_end::expectNearerEnds(rows, {[this] { watch->changed(); },
                                        [this] {
                                            logic()->update();
                                            spinEventLoop();
                                        },
                                        [this] { return watch->changed().isEmpty(); }});
    // The locale is saved and restored, so later tests see the one they started with.
    const QString savedLocale = TextLookupVelkor::instance().currentLocale();
    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        TextLookupVelkor::instance().setCurrentLocale(locale);
        logic()->update();
        spinEventLoop();
        render(page.get(), QStringLiteral("preference_brightness_outside_%1").arg(locale.left(2)));
    }
    TextLookupVelkor::instance().setCurrentLocale(savedLocale);
}

TEST_F(PreferencePageTest, PowerSaveAndSceneSwitches)
{
    // Power save takes the tapped button's index as its stored value: button 3 stores 3 and sends
    // it in a frame for module 28.
    tap(page->energyButtons().at(3));
    EXPECT_EQ(system().getValue(PreferenceLogic::kPowerSaveModule), 3);
    EXPECT_EQ(watch->changed(), QList<QByteArray>{systemFrame(28, QByteArray(1, '\x03'))});
    EXPECT_TRUE(page->energyButtons().at(3)->params().isSelect);
    EXPECT_EQ(page->energyButtons().at(1)->params().text, QStringLiteral("30sec"));

    struct Case
    {
        int before, after;
    };
    for (int i = 0; i < PreferenceLogic::kSceneSetCount; ++i) {
        // Each pair is stored value before the tap and value after: a stored 1 becomes 0, any
        // other value becomes 1, and the frame for scene switch i is module 23+i.
        for (const Case &c : QList<Case>{{1, 0}, {2, 1}, {1, 0}, {0, 1}}) {
            setByte(PreferenceLogic::kSceneSetModule + i, c.before);
            tap(page->sceneSetButtons().at(i));
            EXPECT_EQ(system().getValue(PreferenceLogic::kSceneSetModule + i), c.after);
            EXPECT_EQ(page->sceneSetButtons().at(i)->params().isSelect, c.after == 1);
            EXPECT_EQ(watch->changed(), QList<QByteArray>{systemFrame(23 + i, QByteArray(1, char(c.after)))});
        }
    }
    EXPECT_EQ(page->sceneSetButtons().at(0)->params().text, QStringLiteral("48V"));

    // One of a row chosen: round markers; switches on and off each: tick boxes.
    for (const auto *row : {&page->baudButtons(), &page->energyButtons()})
        for (const ChooseTextButtonPage *b : *row)
            EXPECT_TRUE(b->imagePath().contains(QStringLiteral("radio_select"))) << b->params().text.toStdString();
    for (const ChooseTextButtonPage *b : page->sceneSetButtons())
        EXPECT_TRUE(b->imagePath().contains(QStringLiteral("scene_select"))) << b->params().text.toStdString();
}

TEST_F(PreferencePageTest, PanelLockNeedsTheMixersCodeOrTheMasterCode)
{
    // The master code set here is the one accepted in the master-code cases below.
    ASSERT_TRUE(PanelMasterCodeVelkor::setCode(QStringLiteral("9Zq1"), 1000));
    struct Case
    {
        const char *what;
        QByteArray mixerCode;
        QString entered;
        int type;
        bool accepted;
    };
    // The mixer code is compared case by case with the entry, and a zero first byte means the
    // mixer has no code, so the bytes after it never match; the master code is accepted in that
    // state too.
    const QList<Case> cases{
        {"mixer code", "AbC1", "AbC1", 2, true},
        {"other letter case", "AbC1", "abc1", 1, false},
        {"master code", "AbC1", "9Zq1", 1, true},
        {"mixer without a code", QByteArray("\0AB1", 4), "AB1", 2, false},
        {"mixer without a code, master code", QByteArray("\0AB1", 4), "9Zq1", 2, true},
        {"empty entry", QByteArray("\0\0\0\0", 4), "", 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The previous refusal is dismissed and the lock put back to 0, so the wait below reacts
        // only to this case's outcome.
        OverlayLogicVelkor::instance().dismiss();
        setByte(PreferenceLogic::kPanelLockModule, 0);
        system().setSystemDataByModule(PreferenceLogic::kLockCodeModule, c.mixerCode);
        // The type is the lock level written when the code is accepted.
        logic()->acceptPanelCode(c.entered, c.type);
        // The master code is checked off the UI thread: wait for either answer.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return system().getValue(PreferenceLogic::kPanelLockModule) != 0 || OverlayLogicVelkor::instance().isShowing();
        }, kWaitMs)) << "neither accepted nor refused";
        if (c.accepted) {
            EXPECT_EQ(system().getValue(PreferenceLogic::kPanelLockModule), c.type);
            EXPECT_EQ(watch->changed(), QList<QByteArray>{systemFrame(30, QByteArray(1, char(c.type)))});
            EXPECT_FALSE(OverlayLogicVelkor::instance().isShowing());
        } else {
            EXPECT_EQ(system().getValue(PreferenceLogic::kPanelLockModule), 0);
            EXPECT_TRUE(watch->changed().isEmpty());
            EXPECT_EQ(OverlayLogicVelkor::instance().current().text, QStringLiteral("Password error"));
            EXPECT_EQ(OverlayLogicVelkor::instance().current().position, OverlayLogicVelkor::Position::Top);
        }
    }
}

TEST_F(PreferencePageTest, LockButtonAsksForTheCodeMasked)
{
    system().setSystemDataByModule(PreferenceLogic::kLockCodeModule, QByteArray("1234"));
    for (bool ok : {false, true}) {
        tap(page->lockButtons().at(0));
        InputTextVelkorDialogPage *prompt = nullptr;
        // The visible prompt is taken, since the one opened in an earlier round may still exist
        // hidden.
        for (auto *d : page->window()->findChildren<InputTextVelkorDialogPage *>())
            if (d->isVisible())
                prompt = d;
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->titleLabel()->text(), QStringLiteral("Please enter password"));
        EXPECT_EQ(prompt->field()->echoMode(), QLineEdit::Password);
        prompt->field()->setText(QStringLiteral("1234"));
        if (ok)
            prompt->onOk();
        else
            prompt->onCancel();
        spinEventLoop();
        EXPECT_EQ(system().getValue(PreferenceLogic::kPanelLockModule), ok ? 1 : 0);
    }
    // Only one frame across both rounds: the cancelled prompt sends nothing.
    EXPECT_EQ(watch->changed(), QList<QByteArray>{systemFrame(30, QByteArray(1, '\x01'))});
}

TEST_F(PreferencePageTest, SystemEventsRedrawEveryRowAndTheFooterShowsTheVersion)
{
    QSignalSpy spy(logic(), &BaseLogicVelkor::updated);
    setByte(PreferenceLogic::kBrightnessModule, 30);
    setByte(PreferenceLogic::kPowerSaveModule, 5);
    setByte(PreferenceLogic::kSceneSetModule + 2, 1);
    // One system event must redraw every row through a single updated signal; its first argument
    // lists the part ids.
    eventBusVelkor().emitNew<SystemModelVelkor>();
    spinEventLoop();
    ASSERT_FALSE(spy.isEmpty());
    const QStringList ids = spy.last().at(0).toStringList();
    for (const QString &id : {PreferenceLogic::updateLanguage, PreferenceLogic::updateBrightness,
                              PreferenceLogic::updateBrightnessText, PreferenceLogic::updateEnergy,
                              PreferenceLogic::updatePanelLock, PreferenceLogic::updateSceneSet})
        EXPECT_TRUE(ids.contains(id)) << id.toStdString();
    // A stored brightness of 30 puts the slider at 0.3.
    EXPECT_DOUBLE_EQ(page->brightnessSlider()->value(), 0.3);
    EXPECT_EQ(page->brightnessText()->text(), QStringLiteral("30"));
    EXPECT_TRUE(page->energyButtons().at(5)->params().isSelect);
    EXPECT_TRUE(page->sceneSetButtons().at(2)->params().isSelect);
    EXPECT_EQ(page->footer()->text(), QStringLiteral("Version:1.0.13"));
    render(page.get(), QStringLiteral("preference"));

    // Back is handled by switching to index 0 through the callback, so the request itself returns
    // false.
    EXPECT_FALSE(page->onBackRequest());
    EXPECT_EQ(switched, QList<int>{0});
    page.reset();
    // The logic leaves the registry only after events run once the page is destroyed.
    spinEventLoop();
    EXPECT_FALSE(LogicRegistryVelkor::instance().isRegistered<PreferenceLogic>());
}

// The panel-lock level buttons show their caption on one line beside the lock, in both
// languages (a Chinese caption once broke after every character).
TEST_F(PreferencePageTest, LockLevelCaptionsStayOnOneLineInBothLanguages)
{
    const QString savedLocale = TextLookupVelkor::instance().currentLocale();
    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        SCOPED_TRACE(locale.toStdString());
        TextLookupVelkor::instance().setCurrentLocale(locale);
        // A new page is built after each locale change, so its captions are laid out in that
        // language.
        page = std::make_unique<PreferencePage>([](int) {});
        page->resize(1280, 720);
        page->show();
        spinEventLoop();
        const QStringList keys{QStringLiteral("firstLockStr"), QStringLiteral("secondLockStr")};
        for (int i = 0; i < keys.size(); ++i) {
            ImageButtonVelkor *button = page->lockButtons().at(i);
            QLabel *caption = nullptr;
            for (QLabel *l : button->findChildren<QLabel *>())
                if (l->text() == trVelkor(keys.at(i)))
                    caption = l;
            ASSERT_NE(caption, nullptr) << i;
            const QFontMetricsF metrics(caption->font());
            // The caption must be at least as wide as its text and less than two lines high, so
            // the text sits on one line uncut.
            EXPECT_GE(caption->width(), metrics.horizontalAdvance(caption->text())) << i;
            EXPECT_LT(caption->height(), 2 * metrics.height()) << i;
            // The caption's rectangle, mapped into button coordinates, must lie wholly inside the
            // button.
            const QRect inButton(caption->mapTo(button, QPoint(0, 0)), caption->size());
            EXPECT_TRUE(button->rect().contains(inButton)) << i;
        }
        render(page.get(), QStringLiteral("preference_%1").arg(locale.left(2)));
    }
    TextLookupVelkor::instance().setCurrentLocale(savedLocale);
}
