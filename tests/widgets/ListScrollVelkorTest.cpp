// The application's lists and the mouse wheel: a list that scrolls only sideways takes an
// up-and-down turn sideways; a list that scrolls up and down keeps the toolkit's way.
#include "widgets/ListScrollVelkor.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// A turn of one notch towards the person, as the wheel sends it, to the list's viewport.
void turnWheel(QScrollArea &list)
{
    QWidget *viewport = list.viewport();
    const QPointF at = QRectF(viewport->rect()).center();
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

TEST(ListScroll, AnUpAndDownTurnScrollsASidewaysListSideways)
{
    struct Case
    {
        QSize content;
        bool sideways; // the list's scrolling, wheel installed
        int across;    // scroll values after one turn
        int down;
    };
    // 300 x 100 view; a notch moves the toolkit's three lines of 20 px.
    const Case cases[] = {
        {{900, 100}, true, 60, 0},  // only sideways: the turn goes sideways
        {{300, 500}, true, 0, 60},  // only up and down: as before
        {{900, 500}, true, 0, 60},  // both ways: the turn stays up and down
        {{900, 100}, false, 0, 0},  // without the wheel installed, nothing moves
    };
    for (const Case &c : cases) {
        QScrollArea list;
        list.setFrameShape(QFrame::NoFrame);
        list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list.resize(300, 100);
        auto *content = new QWidget;
        content->resize(c.content);
        list.setWidget(content);
        list.horizontalScrollBar()->setSingleStep(20);
        list.verticalScrollBar()->setSingleStep(20);
        if (c.sideways)
            ListScrollVelkor::wheelScrollsSideways(&list);
        list.show();
        turnWheel(list);
        EXPECT_EQ(list.horizontalScrollBar()->value(), c.across) << c.content.width() << "x" << c.content.height();
        EXPECT_EQ(list.verticalScrollBar()->value(), c.down) << c.content.width() << "x" << c.content.height();
    }
}

TEST(ListScroll, AListThatMovesByItselfIsHandedWholeNotches)
{
    QScrollArea list;
    list.resize(300, 100);
    auto *content = new QWidget;
    content->resize(900, 80);
    list.setWidget(content);
    QList<int> notches;
    ListScrollVelkor::wheelScrollsSideways(&list, [&](int n) { notches << n; });
    list.show();
    auto turn = [&](int eighths) {
        QWidget *viewport = list.viewport();
        const QPointF at = QRectF(viewport->rect()).center();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    };
    turn(-240); // two notches towards the person: on along the list
    turn(-60);  // half a notch: nothing yet
    turn(-60);
    turn(120);
    EXPECT_EQ(notches, (QList<int>{2, 1, -1}));
    EXPECT_EQ(list.horizontalScrollBar()->value(), 0) << "the list moves itself";
}

} // namespace
