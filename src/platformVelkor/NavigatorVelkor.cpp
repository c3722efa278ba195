/*
 * Stacks full-size pages built by named factories and moves between them with an opacity fade.
 * pushNamed puts the new page on top at once and hides the page below when the fade-in ends.
 * maybePop consults the top page's BackGuardVelkor, shows the page below, and deletes the old top
 * after its fade-out. Only one fade is tracked, in mAnimation and mAnimationDone, and
 * _finishTransition completes it before any new navigation. Back-button presses anywhere inside
 * the navigator are caught by an application-wide filter and reach maybePop through event().
 */
#include "platformVelkor/NavigatorVelkor.h"

#include "platformVelkor/BackGuardVelkor.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QVariantAnimation>
#include <utility>

NavigatorVelkor::NavigatorVelkor(QWidget *parent) : QWidget(parent)
{
    // The mouse's back button is the back request wherever the pointer is in the pages, so its
    // press is taken before the control under the pointer sees it: scroll bars, text fields and
    // many controls keep every press they get.
    qApp->installEventFilter(this);
}

NavigatorVelkor::~NavigatorVelkor()
{
    // Pages go top first, as they would be popped.
    if (mAnimation)
        mAnimation->stop();
    for (auto it = mStack.rbegin(); it != mStack.rend(); ++it)
        delete it->page;
    mStack.clear();
}

// Adding an existing name replaces its factory.
void NavigatorVelkor::addRoute(const QString &name, PageFactory factory) { mFactories.insert(name, std::move(factory)); }

QStringList NavigatorVelkor::routeNames() const
{
    QStringList names = mFactories.keys();
    names.sort();
    return names;
}

QWidget *NavigatorVelkor::pushNamed(const QString &name, const QVariant &argument)
{
    const auto it = mFactories.constFind(name);
    if (it == mFactories.constEnd())
        return nullptr;
    // Finishing first lets a pending hide or delete from the last navigation run before the page
    // below is read.
    _finishTransition();
    QWidget *below = currentPage();
    QWidget *page = (*it)(argument);
    // A null page leaves the stack unchanged, but any running fade has already been completed.
    if (!page)
        return nullptr;
    page->setParent(this);
    page->setGeometry(rect());
    mStack.push_back({name, argument, page});
    page->show();
    page->raise();
    emit routeChanged(name);

    // The guarded pointer is used because the page below may be destroyed before the fade ends.
    QPointer<QWidget> hideAfter(below);
    _fade(page, true, [hideAfter] {
        // Every route is opaque: the page below is not drawn while covered.
        if (hideAfter)
            hideAfter->hide();
    });
    return page;
}

bool NavigatorVelkor::maybePop()
{
    // With one page or none, the call returns false without asking any guard.
    if (mStack.size() < 2)
        return false;
    _finishTransition();
    QWidget *top = currentPage();
    // dynamic_cast is used because BackGuardVelkor is a plain interface, not a QObject.
    if (auto *guard = dynamic_cast<BackGuardVelkor *>(top); guard && !guard->onBackRequest())
        return false;
    // The guard may have changed the stack meanwhile.
    if (mStack.size() < 2 || currentPage() != top)
        return false;
    mStack.pop_back();
    if (QWidget *below = currentPage()) {
        below->setGeometry(rect());
        below->show();
        // The leaving page is raised over the one just shown so that its fade-out stays visible.
        if (top)
            top->raise();
    }
    // The new route is reported at once, before the fade finishes.
    emit routeChanged(currentRoute());
    QPointer<QWidget> leaving(top);
    // After pop_back, `leaving` is the only handle on the old page, and it is deleted once faded.
    _fade(top, false, [leaving] {
        if (leaving)
            leaving->deleteLater();
    });
    return true;
}

QString NavigatorVelkor::currentRoute() const { return mStack.empty() ? QString() : mStack.back().name; }

QWidget *NavigatorVelkor::currentPage() const { return mStack.empty() ? nullptr : mStack.back().page.data(); }

QStringList NavigatorVelkor::routeStack() const
{
    QStringList names;
    for (const Route &r : mStack)
        names << r.name;
    return names;
}

QVariant NavigatorVelkor::argumentOf(const QWidget *page) const
{
    for (const Route &r : mStack) {
        if (r.page == page)
            return r.argument;
    }
    return {};
}

bool NavigatorVelkor::isTransitionRunning() const { return mAnimation && mAnimation->state() == QAbstractAnimation::Running; }

NavigatorVelkor *NavigatorVelkor::of(const QWidget *widget)
{
    // The search starts at the parent, so a navigator asked about itself finds an enclosing one.
    for (QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto *nav = qobject_cast<NavigatorVelkor *>(w))
            return nav;
    }
    return nullptr;
}

void NavigatorVelkor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (const Route &r : mStack) {
        if (r.page)
            r.page->setGeometry(rect());
    }
}

bool NavigatorVelkor::event(QEvent *event)
{
    // The mouse's back button is the desktop's back request.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::BackButton) {
        // The press is accepted even when nothing was popped.
        maybePop();
        return true;
    }
    return QWidget::event(event);
}

bool NavigatorVelkor::eventFilter(QObject *watched, QEvent *event)
{
    // The navigator's own events are skipped, including the one sent below, which would otherwise
    // be filtered again.
    if (event->type() != QEvent::MouseButtonPress || watched == this ||
        static_cast<QMouseEvent *>(event)->button() != Qt::BackButton)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    // Presses outside the navigator, such as in other windows, pass through untouched.
    if (!widget || !isAncestorOf(widget))
        return false;
    // Handed to the navigator in its own coordinates; the page under the pointer never sees it.
    const auto *press = static_cast<QMouseEvent *>(event);
    QMouseEvent back(QEvent::MouseButtonPress, mapFromGlobal(press->globalPosition()), press->globalPosition(),
                     press->button(), press->buttons(), press->modifiers());
    QCoreApplication::sendEvent(this, &back);
    return true;
}

void NavigatorVelkor::_finishTransition()
{
    if (!mAnimation)
        return;
    // Jump to the end state, so that a quick second navigation never leaves a page half faded.
    QPointer<QVariantAnimation> animation = mAnimation;
    // Clearing mAnimation first makes the finished handler ignore this animation if it still
    // fires.
    mAnimation = nullptr;
    animation->stop();
    // Jumping to the full duration makes valueChanged set the final opacity.
    animation->setCurrentTime(animation->duration());
    auto done = std::exchange(mAnimationDone, nullptr);
    if (done)
        done();
    // An immediate delete is needed because the finished handler, which would call deleteLater,
    // now returns early.
    delete animation;
}

void NavigatorVelkor::_fade(QWidget *page, bool in, std::function<void()> done)
{
    // With no page, a fade time of 0 or a hidden navigator, done runs synchronously. A push then
    // hides the page below at once.
    if (!page || mFadeMs == 0 || !isVisible()) {
        if (page)
            page->setGraphicsEffect(nullptr);
        done();
        return;
    }
    auto *effect = new QGraphicsOpacityEffect(page);
    effect->setOpacity(in ? 0.0 : 1.0);
    // setGraphicsEffect replaces any earlier effect on the page.
    page->setGraphicsEffect(effect);

    auto *animation = new QVariantAnimation(this);
    animation->setDuration(mFadeMs);
    animation->setStartValue(in ? 0.0 : 1.0);
    animation->setEndValue(in ? 1.0 : 0.0);
    QPointer<QWidget> target(page);
    connect(animation, &QVariantAnimation::valueChanged, this, [target](const QVariant &v) {
        // The cast assumes the effect is still the opacity effect installed above.
        if (target && target->graphicsEffect())
            static_cast<QGraphicsOpacityEffect *>(target->graphicsEffect())->setOpacity(v.toDouble());
    });
    // The completion is stored so that _finishTransition can run it without the finished signal.
    mAnimationDone = [target, done = std::move(done)] {
        if (target)
            target->setGraphicsEffect(nullptr);
        done();
    };
    connect(animation, &QVariantAnimation::finished, this, [this, animation] {
        if (mAnimation != animation)
            return;
        mAnimation = nullptr;
        auto finish = std::exchange(mAnimationDone, nullptr);
        if (finish)
            finish();
        // deleteLater is used because this runs inside the animation's own signal.
        animation->deleteLater();
    });
    mAnimation = animation;
    animation->start();
}
