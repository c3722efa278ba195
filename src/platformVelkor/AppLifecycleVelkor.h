#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

// Application lifecycle notifications for the screens:
// - paused when the main window is minimised or hidden, resumed when it is shown again (losing
//   the focus alone is neither);
// - window metrics changed (size or display of the main window);
// - locale changed: the system locale differs from the one last seen.
class AppLifecycleVelkor : public QObject
{
    Q_OBJECT
public:
    enum class State { Resumed, Paused };
    Q_ENUM(State)

    explicit AppLifecycleVelkor(QObject *parent = nullptr);
    static AppLifecycleVelkor &instance();

    // Follows this window (one at a time) and the application's locale events.
    void watch(QWidget *mainWindow);
    State state() const { return mState; }

    // Where the system locale name ("en_US") is read; the default asks QLocale::system().
    void setLocaleSource(std::function<QString()> source);
    QString localeName() const { return mLocale; }
    // Reads the locale again and reports it when it changed.
    void checkLocale();

signals:
    void stateChanged(AppLifecycleVelkor::State state);
    void metricsChanged();
    void localeChanged(const QString &locale);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _evaluate();

    QPointer<QWidget> mWindow;
    State mState = State::Resumed;
    bool mShownOnce = false;
    bool mFollowsApp = false;
    std::function<QString()> mLocaleSource;
    QString mLocale;
};
