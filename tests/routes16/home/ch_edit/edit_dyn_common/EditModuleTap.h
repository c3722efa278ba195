#pragma once

// Taps and drags through the window: the event goes to whatever widget lies under the point in
// the window, so a covered or misplaced control fails the test.
#include "SpinEventLoop.h"

#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace EditModuleTap {

inline QWidget *hitAt(QWidget *w, QPoint local, QPoint *inHit)
{
    QWidget *window = w->window();
    const QPoint inWindow = w->mapTo(window, local);
    QWidget *hit = window->childAt(inWindow);
    if (!hit)
        hit = window;
    *inHit = hit->mapFrom(window, inWindow);
    return hit;
}

// A tap at the centre of w.
inline void tap(QWidget *w)
{
    QPoint at;
    QWidget *hit = hitAt(w, w->rect().center(), &at);
    EXPECT_TRUE(hit == w || w->isAncestorOf(hit)) << "covered: " << hit->metaObject()->className();
    QTest::mouseClick(hit, Qt::LeftButton, {}, at);
    spinEventLoop();
}

// A press at x fraction `from` of w's width and a release at `to`, moving in between.
inline void dragAcross(QWidget *w, double from, double to)
{
    const int y = w->height() / 2;
    QPoint at;
    QWidget *hit = hitAt(w, QPoint(int(from * (w->width() - 1)), y), &at);
    EXPECT_TRUE(hit == w || w->isAncestorOf(hit)) << "covered: " << hit->metaObject()->className();
    const QPoint end = hit->mapFrom(w, QPoint(int(to * (w->width() - 1)), y));
    QTest::mousePress(hit, Qt::LeftButton, {}, at);
    QMouseEvent move(QEvent::MouseMove, QPointF(end), hit->mapToGlobal(QPointF(end)), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(hit, &move);
    QTest::mouseRelease(hit, Qt::LeftButton, {}, end);
    spinEventLoop();
}

} // namespace EditModuleTap
