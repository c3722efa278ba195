#include "ScreenTourVelkor.h"

#include "ScreenCheckerVelkor.h"
#include "SpinEventLoop.h"

#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "platformVelkor/NavigatorVelkor.h"
#include "platformVelkor/OverlayLogicVelkor.h"
#include "routes16/AppRoutesVelkor.h"
#include "routes16/AppWindowVelkor.h"
#include "routes16/console/ConsoleScreensVelkor.h"
#include "routes16/home/HomePagesVelkor.h"
#include "routes16/home/ch_edit/ChEdit16Logic.h"
#include "routes16/home/ch_edit/ChEdit16Page.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditModulePageVelkor.h"
#include "routes16/home/ch_edit/edit_eq_oscilloscope/EditEqOscilloscopePage.h"
#include "routes16/home/ch_edit/edit_fx_set/FxRackViewVelkor.h"
#include "routes16/home/ch_edit/edit_geq/EditGeqPage.h"
#include "widgets/EditLibAreaVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/EffectsScreensVelkor.h"
#include "routes16/home/ch_edit/EditFunModel.h"
#include "routes16/home/ch_edit/EditPagesVelkor.h"
#include "routes16/home/HomeTopBarVelkor.h"
#include "routes16/home/HomeVlkPage.h"
#include "routes16/home/ch_edit/ChEditRightBarVelkor.h"
#include "routes16/home/ch_edit/ChEditScreensVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditDynamicsPageVelkor.h"
#include "routes16/home/ch_edit/edit_label/EditLabelPage.h"
#include "routes16/home/ch_edit/edit_noise_gate/EditNoiseGatePage.h"
#include "widgets/ExtendItemPage16.h"
#include "routes16/home/main/Main16Page.h"
#include "routes16/home/main/MainPagesVelkor.h"
#include "routes16/home/multimedia/Multimedia16Page.h"
#include "routes16/home/multimedia/usb_multimedia/UsbMultimediaPage.h"
#include "routes16/home/scenesVelkor/ScenesVelkorPage.h"
#include "routes16/home/system_set16/SystemSet16Page.h"
#include "routes16/home/system_set16/SystemSetScreensVelkor.h"
#include "routes16/home/system_set16/auto_mixer/AutoMixer16Page.h"
#include "routes16/home/system_set16/dca_group/DcaGroup16Page.h"
#include "routes16/home/system_set16/layer/Layer16Page.h"
#include "routes16/home/system_set16/mute_group_config/MuteGroupConfigPage.h"
#include "routes16/home/system_set16/preference/PreferencePage.h"
#include "routes16/home/wifi_connect/WifiConnect16Logic.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "dialogsVelkor/BaseLibLogicVelkor.h"
#include "dialogsVelkor/BaseLibPageVelkor.h"
#include "modelsVelkor/even/ChChangeEven.h"
#include "platformVelkor/AppLifecycleVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <optional>

namespace {

QString className(const QObject *object) { return QString::fromLatin1(object->metaObject()->className()); }

// The dialogs shown now.
QList<QWidget *> shownDialogs()
{
    QList<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog *>(w) && w->isVisible())
            out << w;
    return out;
}

// A dialog shown now that was not among those shown before, if any.
QWidget *newDialog(const QList<QWidget *> &before)
{
    for (QWidget *w : shownDialogs())
        if (!before.contains(w))
            return w;
    return nullptr;
}

// A dialog a screen opens from one of its controls. control() may prepare the screen first (a
// row selected) and returns the control to press, or nullptr when the screen cannot offer it now.
struct DialogOpener
{
    const char *screenClass;
    std::function<QWidget *(QWidget *screen)> control;
};

template <class Page>
Page *as(QWidget *screen)
{
    return qobject_cast<Page *>(screen);
}

// The preset library button of the module page the channel editor shows, if it has one.
QWidget *libraryButton(QWidget *screen)
{
    QWidget *page = as<ChEdit16Page>(screen)->modulePage();
    if (auto *module = qobject_cast<EditModulePageVelkor *>(page))
        return module->libraryButton();
    if (auto *eq = qobject_cast<EditEqOscilloscopePage *>(page))
        return eq->libArea()->button();
    if (auto *geq = qobject_cast<EditGeqPage *>(page))
        return geq->libArea()->button();
    if (auto *rack = qobject_cast<FxRackViewVelkor *>(page))
        return rack->presetButton();
    return nullptr;
}

// The key-in source control of the dynamics page the channel editor shows, if it shows one.
QWidget *keyInControl(QWidget *screen)
{
    auto *page = qobject_cast<EditDynamicsPageVelkor *>(as<ChEdit16Page>(screen)->modulePage());
    return page ? page->keyInBox() : nullptr;
}

// The noise gate editor's mode box, which opens the mode menu.
QWidget *gateModeBox(QWidget *screen)
{
    auto *page = qobject_cast<EditNoiseGatePage *>(as<ChEdit16Page>(screen)->modulePage());
    return page ? page->modeBox() : nullptr;
}

// The label editor's name button, which opens the label dialog.
QWidget *labelNameButton(QWidget *screen)
{
    auto *page = qobject_cast<EditLabelPage *>(as<ChEdit16Page>(screen)->modulePage());
    return page ? page->nameButton() : nullptr;
}

// The control of the screen showing the translated text of key, if any.
QWidget *withText(QWidget *screen, const char *key)
{
    return ScreenCheckerVelkor::controlWithText(screen, trVelkor(QString::fromLatin1(key)));
}

// Selects the first preset of a library dialog (pressed through the window) and returns the
// button given. The emulator's libraries always hold presets: when none is listed, the step that
// needs one is not reached, and that is a failure, not a step to leave out.
QWidget *selectFirstPreset(QWidget *dialog, QWidget *button)
{
    auto *lib = as<BaseLibPageVelkor>(dialog);
    if (!LinkHarness::waitFor([&] { return !lib->rows().isEmpty(); })) {
        ADD_FAILURE() << "the preset library listed no preset within " << kWaitMs << " ms, so the step "
                      << ScreenCheckerVelkor::describe(button).toStdString() << " on a selected preset was not reached";
        return nullptr;
    }
    ScreenCheckerVelkor::clickThroughWindow(lib->rows().first());
    spinEventLoop();
    return button;
}

// The same for the scene list, which the emulator always fills.
QWidget *selectFirstScene(QWidget *screen, QWidget *button)
{
    auto *page = as<ScenesVelkorPage>(screen);
    if (!LinkHarness::waitFor([&] { return !page->rows().isEmpty(); })) {
        ADD_FAILURE() << "the scenes page listed no scene within " << kWaitMs << " ms, so the step "
                      << ScreenCheckerVelkor::describe(button).toStdString() << " on a selected scene was not reached";
        return nullptr;
    }
    ListRowVelkor *row = page->rows().first();
    const QPoint at = row->columnRect(ScenesVelkorPage::Name).center().toPoint();
    QTest::mouseClick(row->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, row->mapTo(row->window(), at));
    spinEventLoop();
    return button;
}

const QList<DialogOpener> &dialogOpeners()
{
    static const QList<DialogOpener> table{
        {"PreferencePage", [](QWidget *s) { return as<PreferencePage>(s)->lockButtons().value(0); }},
        {"AutoMixer16Page", [](QWidget *s) { return as<AutoMixer16Page>(s)->resetButton(); }},
        {"AutoMixer16Page", [](QWidget *s) { return as<AutoMixer16Page>(s)->helpButton(); }},
        {"Layer16Page", [](QWidget *s) { return as<Layer16Page>(s)->clearButton(); }},
        {"ScenesVelkorPage", [](QWidget *s) { return as<ScenesVelkorPage>(s)->rightButton(ScenesVelkorLogic::New); }},
        {"ScenesVelkorPage", [](QWidget *s) { return selectFirstScene(s, as<ScenesVelkorPage>(s)->saveButton()); }},
        {"ScenesVelkorPage",
         [](QWidget *s) { return selectFirstScene(s, as<ScenesVelkorPage>(s)->rightButton(ScenesVelkorLogic::Edit)); }},
        {"ChEdit16Page", libraryButton},
        {"ChEdit16Page", keyInControl},
        {"ChEdit16Page", gateModeBox},
        {"ChEdit16Page", labelNameButton},
        {"BaseLibPageVelkor", [](QWidget *s) { return as<BaseLibPageVelkor>(s)->rightButton(BaseLibLogicVelkor::New); }},
        {"BaseLibPageVelkor",
         [](QWidget *s) { return selectFirstPreset(s, as<BaseLibPageVelkor>(s)->rightButton(BaseLibLogicVelkor::Rename)); }},
        {"DcaGroup16Page", [](QWidget *s) { return as<DcaGroup16Page>(s)->clearButton(); }},
        {"MuteGroupConfigPage", [](QWidget *s) { return as<MuteGroupConfigPage>(s)->clearButton(); }},
        {"PatchPageVelkor", [](QWidget *s) { return withText(s, "defaultPatchStr"); }},
        {"PatchPageVelkor", [](QWidget *s) { return withText(s, "clearStr"); }},
        {"Multimedia16Page",
         [](QWidget *s) -> QWidget * {
             auto *usb = s->findChild<UsbMultimediaPage *>();
             return usb ? usb->menuButton() : nullptr;
         }},
    };
    return table;
}

// Another state of a screen, reached by pressing a control on it (a tab) and left by pressing
// another (the first tab).
struct ScreenState
{
    const char *screenClass;
    const char *name;
    std::function<QWidget *(QWidget *screen)> control;
    std::function<QWidget *(QWidget *screen)> back;
};

const QList<ScreenState> &screenStates()
{
    static const QList<ScreenState> table{
        {"Multimedia16Page", "ble", [](QWidget *s) { return as<Multimedia16Page>(s)->bleTab(); },
         [](QWidget *s) { return as<Multimedia16Page>(s)->usbTab(); }},
    };
    return table;
}

// One channel of each kind: CH1, STIN1 L, FX1, MAIN L, AUX1, MTRX1, MONI, DCA1.
constexpr int kChannelOfEachKind[] = {0, 16, 22, 24, 26, 32, 34, 35};
constexpr int kFx1 = 22;
constexpr int kFx2 = 23;
constexpr int kEffectsModule = 8;

// A point of the window where a press meets no control: where a tap "outside" a pop-up goes.
std::optional<QPoint> bareSpot(QWidget *window, const QRect &avoid)
{
    for (int y = window->height() - 10; y > 0; y -= 37)
        for (int x = 10; x < window->width(); x += 53) {
            const QPoint p(x, y);
            if (avoid.contains(p))
                continue;
            bool onControl = false;
            for (QWidget *w = window->childAt(p); w && w != window; w = w->parentWidget())
                onControl = onControl || ScreenCheckerVelkor::isControl(w);
            if (!onControl)
                return p;
        }
    return std::nullopt;
}

} // namespace

QString ScreenTourVelkor::Variant::key() const
{
    return QStringLiteral("m%1_%2_%3x%4").arg(model).arg(locale.left(2)).arg(windowSize.width()).arg(windowSize.height());
}

ScreenTourVelkor::ScreenTourVelkor(Variant variant, QString renderFolder)
    : mVariant(std::move(variant)), mFolder(std::move(renderFolder)), mMixer(mVariant.model)
{
}

ScreenTourVelkor::~ScreenTourVelkor()
{
    // The screens and their controllers first, then the link, then the mixer.
    mStart.reset();
    LogicRegistryVelkor::instance().clear();
    OverlayLogicVelkor::instance().dismiss();
    spinEventLoop();
    mHarness.reset();
    spinEventLoop();
    WifiConnect16Logic::setDiscoveryTarget(mSavedTarget);
    AppLifecycleVelkor::instance().setLocaleSource([] { return QLocale::system().name(); });
    TextLookupVelkor::instance().setCurrentLocale(AppLifecycleVelkor::instance().localeName());
}

void ScreenTourVelkor::registerScreens()
{
    ConsoleScreensVelkor::registerPages();
    ChEditScreensVelkor::registerPages();
    EffectsScreensVelkor::registerPages();
    SystemSetScreensVelkor::registerPages();
}

QWidget *ScreenTourVelkor::window() const { return mStart ? mStart->window() : nullptr; }
NavigatorVelkor *ScreenTourVelkor::navigator() const { return mStart ? mStart->window()->navigator() : nullptr; }
HomeVlkPage *ScreenTourVelkor::home() const { return qobject_cast<HomeVlkPage *>(navigator()->currentPage()); }

bool ScreenTourVelkor::start()
{
    LogicRegistryVelkor::instance().clear();
    OverlayLogicVelkor::instance().dismiss();
    if (!mMixer.listen() || !mMixer.startDiscovery()) {
        ADD_FAILURE() << "the mixer emulator does not listen";
        return false;
    }
    mSavedTarget = WifiConnect16Logic::discoveryTarget();
    // The connection page searches at once: its probe goes to the emulator on loopback only.
    WifiConnect16Logic::setDiscoveryTarget(
        {QHostAddress(QHostAddress::LocalHost), mMixer.discoveryPort(), QHostAddress(QHostAddress::LocalHost)});
    // The application takes its language from the system's at start.
    const QString locale = mVariant.locale;
    AppLifecycleVelkor::instance().setLocaleSource([locale] { return locale; });
    mHarness = std::make_unique<LinkHarness>();
    mStart = std::make_unique<AppStartVelkor>();
    mStart->run();
    if (!QTest::qWaitFor([&] { return mStart->window()->setupDone(); }, kWaitMs)) {
        ADD_FAILURE() << "the window set-up did not finish";
        return false;
    }
    navigator()->setTransitionDuration(0);
    spinEventLoop();
    if (window()->size() != AppWindowVelkor::kSize)
        ADD_FAILURE() << "the window is " << window()->width() << "x" << window()->height();
    if (TextLookupVelkor::instance().currentLocale() != locale)
        ADD_FAILURE() << "the application speaks " << TextLookupVelkor::instance().currentLocale().toStdString();

    // The first route: the splash page, which hands over to the home frame by itself.
    const QString first = navigator()->currentRoute();
    const int splash = inspect(QStringLiteral("route-%1-%2").arg(first.mid(1), className(navigator()->currentPage())),
                               navigator()->currentPage());
    mTime.advance(500);
    spinEventLoop();
    if (navigator()->currentRoute() != AppRoutesVelkor::kHome)
        fault(splash, QStringLiteral("leavable: after 500 ms the route is %1, not the home frame").arg(navigator()->currentRoute()));
    if (!home()) {
        ADD_FAILURE() << "the home frame is not shown";
        return false;
    }

    if (!mHarness->connectAndWait(mMixer)) {
        ADD_FAILURE() << "no connection to the mixer emulator (model " << mVariant.model << ")";
        return false;
    }
    spinEventLoop();
    OverlayLogicVelkor::instance().dismiss();
    if (velkorDataManger().mDeviceId != mVariant.model) {
        ADD_FAILURE() << "connected, but the model byte is " << velkorDataManger().mDeviceId;
        return false;
    }
    // As a person would drag the window's corner: the screens built so far lay themselves out anew.
    window()->resize(mVariant.windowSize);
    spinEventLoop();
    if (window()->size() != mVariant.windowSize) {
        ADD_FAILURE() << "the window stays " << window()->width() << "x" << window()->height();
        return false;
    }
    return true;
}

void ScreenTourVelkor::visitRoutes()
{
    // The splash page was seen at start; the home frame's screens are its pages.
    for (const QString &route : navigator()->routeNames()) {
        if (route == AppRoutesVelkor::kSplash || route == AppRoutesVelkor::kHome)
            continue;
        QPointer<QWidget> page = navigator()->pushNamed(route);
        spinEventLoop();
        if (!page) {
            ADD_FAILURE() << "route " << route.toStdString() << " builds no page";
            continue;
        }
        const int visit = inspect(QStringLiteral("route-%1-%2").arg(route.mid(1), className(page)), page);
        visitDialogs(mVisits[visit].name, page);
        leave(visit, page, [&] { return navigator()->currentRoute() == AppRoutesVelkor::kHome; },
              QStringLiteral("the home frame"));
        // Whatever happened, the tour goes on from the home frame.
        while (navigator()->currentRoute() != AppRoutesVelkor::kHome && navigator()->maybePop())
            spinEventLoop();
    }
}

bool ScreenTourVelkor::openHomePage(int index)
{
    if (home()->logic()->pageIndex() != index)
        home()->logic()->clickPageIndexBt(index);
    spinEventLoop();
    return home()->logic()->pageIndex() == index && home()->currentPage();
}

void ScreenTourVelkor::visitHomePages()
{
    for (int index = 0; index < HomePagesVelkor::kPageCount; ++index) {
        // The pages registered by the screens, and the two the frame builds itself.
        if (!HomePagesVelkor::hasPage(index) && index != Home16Logic::kConnectPage && index != Home16Logic::kMainPage)
            continue;
        const QString prefix = QStringLiteral("home%1").arg(index);
        if (!openHomePage(index)) {
            ADD_FAILURE() << prefix.toStdString() << ": the home frame does not show page " << index;
            continue;
        }
        if (index == Home16Logic::kMainPage) {
            visitMainPage(prefix);
            continue;
        }
        if (qobject_cast<SystemSet16Page *>(home()->currentPage())) {
            visitSettings(prefix);
            continue;
        }
        QPointer<QWidget> page = home()->currentPage();
        const int visit = inspect(QStringLiteral("%1-%2").arg(prefix, className(page)), page);
        visitDialogs(mVisits[visit].name, page);
        visitStates(mVisits[visit].name, page);
        leave(visit, page, [&] { return home()->logic()->pageIndex() == Home16Logic::kMainPage; },
              QStringLiteral("the main page"));
        openHomePage(Home16Logic::kMainPage);
    }
}

void ScreenTourVelkor::visitSettings(const QString &prefix)
{
    auto frame = [&] { return qobject_cast<SystemSet16Page *>(home()->currentPage()); };
    const bool isMeet = velkorDataManger().getDeviceIsMeet();
    // The pages of this model's settings frame, then its grid page, which leaves the frame.
    const int count = SystemSet16Logic::pageCount(isMeet);
    for (int i = 1; i <= count; ++i) {
        const int index = i % count;
        if (!frame() && !openHomePage(Home16Logic::kSettingsPage)) {
            ADD_FAILURE() << prefix.toStdString() << ": the settings frame does not open again, so its page " << index
                          << " and those after it were not visited";
            return;
        }
        frame()->logic()->clickPagePosition(index);
        spinEventLoop();
        QPointer<QWidget> page = frame()->currentPage();
        if (frame()->shownIndex() != index || !page) {
            ADD_FAILURE() << prefix.toStdString() << ": the settings frame does not show its page " << index;
            continue;
        }
        const int visit = inspect(QStringLiteral("%1-settings%2-%3").arg(prefix).arg(index).arg(className(page)), page);
        visitDialogs(mVisits[visit].name, page);
        if (index == SystemSet16Logic::kGridPage)
            leave(visit, page, [&] { return home()->logic()->pageIndex() == Home16Logic::kMainPage; },
                  QStringLiteral("the main page"));
        else
            leave(visit, page, [&] { return frame() && frame()->shownIndex() == SystemSet16Logic::kGridPage; },
                  QStringLiteral("the settings grid"));
    }
    openHomePage(Home16Logic::kMainPage);
}

void ScreenTourVelkor::visitMainPage(const QString &prefix)
{
    auto *main = qobject_cast<Main16Page *>(home()->currentPage());
    if (!main) {
        ADD_FAILURE() << prefix.toStdString() << ": the main page is " << className(home()->currentPage()).toStdString();
        return;
    }
    // The layer pages are the frame's base: there is nothing to leave them for.
    for (int position = 0; position < MainPagesVelkor::kLayerCount; ++position) {
        if (!MainPagesVelkor::hasPage(position))
            continue;
        main->logic()->clickPagePosition(position);
        spinEventLoop();
        QWidget *page = main->innerPage();
        if (main->logic()->innerPosition() != position || !page) {
            ADD_FAILURE() << prefix.toStdString() << ": the main page does not show layer " << position;
            continue;
        }
        const int visit = inspect(QStringLiteral("%1-main%2-%3").arg(prefix).arg(position).arg(className(page)), page);
        visitDialogs(mVisits[visit].name, page);
    }
    if (MainPagesVelkor::hasPage(MainPagesVelkor::kEditorPosition))
        visitEditor(prefix, main);
    main->logic()->clickPagePosition(0);
    spinEventLoop();
}

void ScreenTourVelkor::visitEditor(const QString &prefix, Main16Page *main)
{
    // As a double tap on the first strip of the layer page shown opens it.
    const int from = main->logic()->innerPosition();
    auto &data = velkorDataManger();
    data.mEditChId = 0;
    data.mEditPageIndex = from;
    data.mEditPosition = 0;
    eventBusVelkor().emitNew<ChChangeEven>(true);
    spinEventLoop();
    QPointer<QWidget> editor = main->innerPage();
    if (main->logic()->innerPosition() != MainPagesVelkor::kEditorPosition || !editor) {
        ADD_FAILURE() << prefix.toStdString() << ": the channel editor does not open on CH1";
        return;
    }
    const int visit = inspect(QStringLiteral("%1-editor-%2").arg(prefix, className(editor)), editor);
    visitDialogs(mVisits[visit].name, editor);
    auto showChannel = [&](int channel) {
        data.mEditChId = channel;
        eventBusVelkor().emitNew<ChChangeEven>(true);
        spinEventLoop();
    };
    // Every registered module page, opened as its summary tile would: on CH1, then on the channels
    // that have the modules CH1 lacks (FX1: the effects rack; AUX1: graphic equaliser, feedback
    // suppressor). The rack shows each of its effect pages, on both buses.
    if (auto *logic = LogicRegistryVelkor::instance().find<ChEdit16Logic>()) {
        QSet<int> seen;
        for (const int channel : {0, kFx1, 26}) {
            if (channel != 0)
                showChannel(channel);
            for (int module = 0; module <= 12; ++module) {
                if (!editor) {
                    // A visitor's taps may close it; the tour's own presses must not.
                    if (!mVisitor)
                        ADD_FAILURE() << prefix.toStdString() << ": the channel editor closed before module " << module
                                      << " of channel " << channel << " was visited";
                    return;
                }
                if (seen.contains(module) || !EditPagesVelkor::hasPage(module)
                    || !EditFunModel::checkFunctionModelEnable(channel, module))
                    continue;
                seen.insert(module);
                logic->clickLeftTabBar(module);
                spinEventLoop();
                const QString name = QStringLiteral("%1-editor-ch%2-module%3").arg(prefix).arg(channel).arg(module);
                const int page = inspect(name, editor);
                visitDialogs(mVisits[page].name, editor);
                if (auto *rack = qobject_cast<FxRackViewVelkor *>(as<ChEdit16Page>(editor)->modulePage())) {
                    visitEffectPages(name, editor, rack);
                    showChannel(kFx2);
                    inspect(QStringLiteral("%1-editor-ch%2-module%3").arg(prefix).arg(kFx2).arg(module), editor);
                    showChannel(channel);
                }
            }
        }
        // The summary column and the label editor on a channel of every kind.
        logic->clickLeftTabBar(0);
        spinEventLoop();
        for (const int channel : kChannelOfEachKind) {
            showChannel(channel);
            inspect(QStringLiteral("%1-editor-ch%2").arg(prefix).arg(channel), editor);
        }
        showChannel(0);
        visitEffectsChangeMode(prefix, editor);
        logic->clickLeftTabBar(0);
        spinEventLoop();
    } else {
        ADD_FAILURE() << prefix.toStdString() << ": the channel editor shows without its controller, so its module pages "
                      << "were not visited";
    }
    // The editor closes with the top bar's main-page icon.
    leave(visit, editor, [&] { return main->logic()->innerPosition() == from && !velkorDataManger().mIsChEditShow; },
          QStringLiteral("the layer page it was opened from"), home()->topBar()->iconButton(Home16Logic::kMainPage));
}

void ScreenTourVelkor::visitEffectPages(const QString &prefix, QWidget *editor, FxRackViewVelkor *rack)
{
    const int count = rack->rackLogic() ? rack->rackLogic()->effectCount() : 0;
    for (int i = 1; i < count; ++i) {
        if (press(rack->tile(i).name))
            inspect(QStringLiteral("%1-effect%2").arg(prefix).arg(i), editor);
        else if (!mVisitor)
            ADD_FAILURE() << prefix.toStdString() << ": the rack shows no tile for its effect " << i << " to open";
    }
    if (count > 1)
        press(rack->tile(0).name);
}

void ScreenTourVelkor::visitEffectsChangeMode(const QString &prefix, QWidget *editor)
{
    auto *frame = as<ChEdit16Page>(editor);
    if (!press(frame->rightBar()->effectButton())) {
        if (!mVisitor)
            ADD_FAILURE() << prefix.toStdString() << ": the editor shows no effect button, so the rack in change mode "
                          << "was not visited";
        return;
    }
    auto *rack = qobject_cast<FxRackViewVelkor *>(frame->modulePage());
    if (!rack) {
        ADD_FAILURE() << prefix.toStdString() << ": the effect button shows no effects rack";
    } else {
        // The bus switch goes to the other bus and back. The library it opens was seen with the
        // rack in normal mode.
        for (const int bus : {kFx1, kFx2}) {
            inspect(QStringLiteral("%1-editor-effects-ch%2").arg(prefix).arg(bus), editor);
            press(rack->busSwitch());
        }
    }
    press(frame->rightBar()->effectButton());
}

void ScreenTourVelkor::visitStates(const QString &screenName, QWidget *screen)
{
    for (const ScreenState &state : screenStates()) {
        if (!screen->inherits(state.screenClass) || !press(state.control(screen)))
            continue;
        const int visit = inspect(QStringLiteral("%1-%2").arg(screenName, QString::fromLatin1(state.name)), screen);
        visitDialogs(mVisits[visit].name, screen);
        press(state.back(screen));
    }
}

bool ScreenTourVelkor::press(QWidget *control)
{
    if (!control || !control->isVisible())
        return false;
    ScreenCheckerVelkor::clickThroughWindow(control);
    spinEventLoop();
    return true;
}

void ScreenTourVelkor::visitDialogs(QString screenName, QWidget *screen)
{
    if (mVisitor)
        return;
    for (const DialogOpener &opener : dialogOpeners()) {
        if (!screen->inherits(opener.screenClass))
            continue;
        const QList<QWidget *> before = shownDialogs();
        QPointer<QWidget> control = opener.control(screen);
        if (!control || !control->isVisible())
            continue;
        const QString what = ScreenCheckerVelkor::describe(control);
        press(control);
        QWidget *dialog = newDialog(before);
        if (!dialog) {
            ADD_FAILURE() << screenName.toStdString() << ": pressing " << what.toStdString() << " opened no dialog";
            continue;
        }
        const int visit = inspect(QStringLiteral("%1+%2").arg(screenName, className(dialog)), dialog);
        // The dialogs this one opens in turn (a library's New and Rename).
        visitDialogs(mVisits[visit].name, dialog);

        // Leaving: its cancel (or only) button; a pop-up menu closes on a press outside it.
        QPointer<QWidget> guard(dialog);
        if (QWidget *close = ScreenCheckerVelkor::leaveControl(dialog)) {
            ScreenCheckerVelkor::clickThroughWindow(close);
        } else if (dialog->windowType() == Qt::Popup) {
            const QRect inWindow(window()->mapFromGlobal(dialog->geometry().topLeft()), dialog->size());
            if (const auto spot = bareSpot(window(), inWindow))
                QTest::mouseClick(window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, *spot);
        } else {
            fault(visit, QStringLiteral("leavable: the dialog has no cancel or close button"));
        }
        spinEventLoop();
        if (guard && guard->isVisible()) {
            fault(visit, QStringLiteral("leavable: the dialog is still open after its close control"));
            static_cast<QDialog *>(guard.data())->reject();
            spinEventLoop();
        } else if (!screen->isVisible()) {
            fault(visit, QStringLiteral("leavable: closing the dialog left its screen"));
        }
    }
}

int ScreenTourVelkor::inspect(const QString &name, QWidget *screen)
{
    // Two dialogs of one class opened from one screen (New and Rename) get names of their own.
    QString unique = name;
    for (int n = 2; std::any_of(mVisits.cbegin(), mVisits.cend(), [&](const Visit &v) { return v.name == unique; }); ++n)
        unique = QStringLiteral("%1-%2").arg(name).arg(n);
    mVisits.append({unique, {}, {}});
    const int visit = int(mVisits.size()) - 1;
    if (mVisitor) {
        mVisitor(unique, screen);
        return visit;
    }
    QWidget *dialog = screen->isWindow() && screen != window() ? screen : nullptr;
    // The whole window is checked, so the frame around the screen (top bar, left bar) must
    // hold up beside each screen as well.
    for (const QString &f : ScreenCheckerVelkor::faults(dialog ? dialog : screen->window()))
        fault(visit, f);
    if (dialog) {
        const QRect inWindow(window()->mapFromGlobal(dialog->geometry().topLeft()), dialog->size());
        if (!window()->rect().contains(inWindow))
            fault(visit, QStringLiteral("clipped: the dialog (%1,%2 %3x%4) lies partly outside the window")
                             .arg(inWindow.x())
                             .arg(inWindow.y())
                             .arg(inWindow.width())
                             .arg(inWindow.height()));
    }
    render(mVisits[visit], dialog);
    return visit;
}

void ScreenTourVelkor::leave(int visit, const QPointer<QWidget> &screen, const std::function<bool()> &returned,
                             const QString &where, QWidget *control)
{
    // A visitor's taps may have left the screen already.
    if (!screen) {
        if (!mVisitor)
            fault(visit, QStringLiteral("leavable: the screen was gone before it was left"));
        return;
    }
    if (!control)
        control = ScreenCheckerVelkor::leaveControl(screen);
    if (!control) {
        fault(visit, QStringLiteral("leavable: no close or back control on the screen"));
        return;
    }
    const QString what = ScreenCheckerVelkor::describe(control);
    ScreenCheckerVelkor::clickThroughWindow(control);
    spinEventLoop();
    if (!returned())
        fault(visit, QStringLiteral("leavable: pressing %1 did not return to %2").arg(what, where));
    // A dialog left open would cover every screen after this one.
    if (auto *dialog = qobject_cast<QDialog *>(shownDialogs().value(0))) {
        fault(visit, QStringLiteral("leavable: pressing %1 left %2 open").arg(what, className(dialog)));
        dialog->reject();
        spinEventLoop();
    }
}

void ScreenTourVelkor::fault(int visit, const QString &text)
{
    Visit &v = mVisits[visit];
    v.faults.append(text);
    ADD_FAILURE() << "[" << v.name.toStdString() << " on " << mVariant.key().toStdString() << "] " << text.toStdString();
}

void ScreenTourVelkor::render(Visit &visit, QWidget *dialog)
{
    QImage image(window()->size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    window()->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The dialog over any it was opened from.
    QList<QWidget *> boxes = shownDialogs();
    if (dialog) {
        boxes.removeAll(dialog);
        boxes.append(dialog);
    }
    QPainter p(&image);
    for (QWidget *shown : boxes) {
        QImage box(shown->size(), QImage::Format_ARGB32);
        box.fill(Qt::transparent);
        shown->render(&box, QPoint(), QRegion(), QWidget::DrawChildren);
        p.drawImage(window()->mapFromGlobal(shown->geometry().topLeft()), box);
    }
    p.end();
    QString file = visit.name;
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9+_-]")), QStringLiteral("_"));
    visit.picture = QStringLiteral("%1_%2.png").arg(file, mVariant.key());
    if (!image.save(mFolder + QLatin1Char('/') + visit.picture))
        ADD_FAILURE() << "could not write " << visit.picture.toStdString();
}

QStringList ScreenTourVelkor::failedScreens() const
{
    QStringList out;
    for (const Visit &v : mVisits)
        if (!v.faults.isEmpty())
            out << QStringLiteral("%1 (%2 faults)").arg(v.name).arg(v.faults.size());
    return out;
}
