#pragma once

#include <QHash>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <vector>

class QVariantAnimation;

// The stack of named routes. A route's page is built by its factory with the route's argument
// and fills the navigator; a new page fades in over the one below (300 ms), which stays on the
// stack, hidden, until the new page is popped. Going back fades the top page out and destroys it.
// A press of the mouse's back button anywhere over the pages is a back request.
class NavigatorVelkor : public QWidget
{
    Q_OBJECT
public:
    using PageFactory = std::function<QWidget *(const QVariant &argument)>;
    static constexpr int kFadeMs = 300;

    explicit NavigatorVelkor(QWidget *parent = nullptr);
    ~NavigatorVelkor() override;

    void addRoute(const QString &name, PageFactory factory);
    bool hasRoute(const QString &name) const { return mFactories.contains(name); }
    // Every route added, by name.
    QStringList routeNames() const;

    // Builds the route's page and shows it on top. nullptr for an unknown route.
    QWidget *pushNamed(const QString &name, const QVariant &argument = {});
    // A back request: refused at the bottom of the stack or when the top page's guard says no.
    bool maybePop();

    QString currentRoute() const;
    QWidget *currentPage() const;
    QStringList routeStack() const;
    QVariant argumentOf(const QWidget *page) const;
    bool isTransitionRunning() const;

    int transitionDuration() const { return mFadeMs; }
    void setTransitionDuration(int ms) { mFadeMs = ms < 0 ? 0 : ms; }

    // The navigator that holds this widget, or nullptr.
    static NavigatorVelkor *of(const QWidget *widget);

signals:
    void routeChanged(const QString &route);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Route
    {
        QString name;
        QVariant argument;
        QPointer<QWidget> page;
    };
    void _finishTransition();
    void _fade(QWidget *page, bool in, std::function<void()> done);

    QHash<QString, PageFactory> mFactories;
    std::vector<Route> mStack;
    QPointer<QVariantAnimation> mAnimation;
    std::function<void()> mAnimationDone;
    int mFadeMs = kFadeMs;
};
