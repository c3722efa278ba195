#pragma once

#include "LinkHarness.h"
#include "MixerEmulator.h"

#include "platformVelkor/ManualTimeSourceVelkor.h"
#include "routes16/AppStartVelkor.h"
#include "routes16/home/wifi_connect/WifiConnect16Logic.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class FxRackViewVelkor;
class HomeVlkPage;
class Main16Page;
class NavigatorVelkor;
class QWidget;
class SystemSet16Page;

// Walks through every screen the application can show, in its real window against the mixer
// emulator, and checks each one with ScreenCheckerVelkor. The screens come from the tables the
// screens register themselves in: the routes, the home frame's pages, the main page's inner
// pages, the settings frame's page kinds for the connected model, the channel editor's module
// pages (every effect of each rack, the rack's change mode, the editor on every channel kind),
// the other states of a screen (its tabs) and the dialogs the screens and their dialogs open.
// Every screen visit goes through inspect(). Every fault is reported as a test failure naming
// the screen; each screen is rendered once to <folder>/<screen>_<variant>.png.
class ScreenTourVelkor
{
public:
    struct Visit
    {
        QString name;
        QString picture;    // file name in the render folder
        QStringList faults; // empty: the screen passed
    };

    // Called for every screen the tour shows (its dialogs left out), with the visit's name.
    using ScreenVisitor = std::function<void(const QString &name, QWidget *screen)>;

    // What one tour shows: the model connected, the language and the window size.
    struct Variant
    {
        int model = 22;
        QString locale = QStringLiteral("en_US");
        QSize windowSize{1280, 720};
        // "m22_en_1280x720": the end of every picture name of the tour.
        QString key() const;
    };

    ScreenTourVelkor(Variant variant, QString renderFolder);
    ~ScreenTourVelkor();

    // Walks the same screens, but hands each to the visitor instead of checking, rendering it
    // and opening its dialogs. Set before start().
    void setVisitor(ScreenVisitor visitor) { mVisitor = std::move(visitor); }
    MixerEmulator &mixer() { return mMixer; }
    LinkHarness &harness() { return *mHarness; }
    // The application's clock, which moves only when told.
    void advanceTime(qint64 ms) { mTime.advance(ms); }
    QWidget *window() const;

    // Registers the screens as the application's main() does.
    static void registerScreens();

    // Starts the application in the variant's language, checks the splash page, lets it hand over
    // to the home frame, connects to the emulator and gives the window the variant's size. False
    // (with the failure recorded) when that did not work.
    bool start();
    void visitRoutes();
    void visitHomePages();

    const QList<Visit> &visits() const { return mVisits; }
    // "name (n faults)" for each screen that failed.
    QStringList failedScreens() const;

private:
    NavigatorVelkor *navigator() const;
    HomeVlkPage *home() const;
    bool openHomePage(int index);

    void visitSettings(const QString &prefix);
    void visitMainPage(const QString &prefix);
    void visitEditor(const QString &prefix, Main16Page *main);
    // Every effect page of the rack shown, then the first again.
    void visitEffectPages(const QString &prefix, QWidget *editor, FxRackViewVelkor *rack);
    // The rack in change mode, opened by the editor's effect button, on both buses.
    void visitEffectsChangeMode(const QString &prefix, QWidget *editor);
    // The screen's other states (its tabs), each pressed through the window and pressed back.
    void visitStates(const QString &screenName, QWidget *screen);
    // Takes the name by value: the visits it appends may move the one it came from.
    void visitDialogs(QString screenName, QWidget *screen);

    // Reachable, unclipped, captions whole, lists in reach, and rendered; returns the visit's
    // index. A dialog is checked on its own and must lie within the window; any other screen is
    // checked with the whole window around it.
    int inspect(const QString &name, QWidget *screen);
    // Presses the control through the window and spins; false when it is not there to press.
    bool press(QWidget *control);
    // Presses the screen's leave control through the window and checks where that led.
    // Leaves by the screen's own close or back control, or by the one given (the channel editor
    // closes from the home frame's top bar).
    void leave(int visit, const QPointer<QWidget> &screen, const std::function<bool()> &returned, const QString &where,
               QWidget *control = nullptr);
    void fault(int visit, const QString &text);
    void render(Visit &visit, QWidget *dialog = nullptr);

    Variant mVariant;
    QString mFolder;
    ScopedManualTimeVelkor mTime;
    MixerEmulator mMixer;
    std::unique_ptr<LinkHarness> mHarness;
    std::unique_ptr<AppStartVelkor> mStart;
    QList<Visit> mVisits;
    ScreenVisitor mVisitor;
    WifiConnect16Logic::DiscoveryTarget mSavedTarget = WifiConnect16Logic::discoveryTarget();
};
