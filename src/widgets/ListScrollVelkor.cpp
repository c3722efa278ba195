/*
 * Gives the application's list scroll bars a shared style sheet, redirects an up-and-down wheel
 * turn over a list that scrolls only sideways, and builds a vertical column of rows in a scroll
 * area. The wheel filter is parented to the area, so it lives exactly as long as that area. Its
 * notch counter is per area and carries partial turns from one event to the next.
 */
#include "widgets/ListScrollVelkor.h"

#include "constansVelkore/VelkorKColor.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {
// Watches the list's viewport: a turn the items under the pointer did not take reaches it.
class SidewaysWheelFilter : public QObject
{
public:
    SidewaysWheelFilter(QAbstractScrollArea *area, std::function<void(int)> onNotches)
        : QObject(area), mArea(area), mOnNotches(std::move(onNotches))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel)
            return QObject::eventFilter(watched, event);
        QScrollBar *across = mArea->horizontalScrollBar();
        QScrollBar *down = mArea->verticalScrollBar();
        auto *wheel = static_cast<QWheelEvent *>(event);
        const bool turnedUpDown = qAbs(wheel->angleDelta().y()) > qAbs(wheel->angleDelta().x());
        // The filter steps aside for a mostly sideways turn, for a list that can scroll
        // vertically, and for one with no horizontal range.
        if (!turnedUpDown || down->maximum() > down->minimum() || across->maximum() == across->minimum())
            return QObject::eventFilter(watched, event);
        if (mOnNotches) {
            // A fine wheel sends parts of a notch: they add up to whole ones.
            mEighths -= wheel->angleDelta().y();
            const int notches = mEighths / QWheelEvent::DefaultDeltasPerStep;
            mEighths -= notches * QWheelEvent::DefaultDeltasPerStep;
            if (notches != 0)
                mOnNotches(notches);
            // The event is consumed even when no whole notch is reached, so the vertical bar never
            // gets it.
            return true;
        }
        // A horizontal bar takes an up-and-down turn as a turn along itself.
        QCoreApplication::sendEvent(across, wheel);
        // The horizontal bar's acceptance decides whether the viewport still handles the turn.
        return wheel->isAccepted();
    }

private:
    QAbstractScrollArea *mArea;
    std::function<void(int)> mOnNotches;
    int mEighths = 0; // eighths of a degree turned and not yet a whole notch
};
} // namespace

QString ListScrollVelkor::barStyle()
{
    // The two names fill %1 and %2, then the numbers fill %3, %4 and %5 in order: with a width of
    // 14, the radius is 7 and the minimum handle length is 42.
    return QStringLiteral(
               "QScrollBar { background: %1; border: none; margin: 0; }"
               "QScrollBar:vertical { width: %3px; }"
               "QScrollBar:horizontal { height: %3px; }"
               "QScrollBar::handle { background: %2; border: none; border-radius: %4px; }"
               "QScrollBar::handle:vertical { min-height: %5px; }"
               "QScrollBar::handle:horizontal { min-width: %5px; }"
               "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }"
               "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
        .arg(VelkorKColor::itemTwoColors().name(), VelkorKColor::scrollHandleColor().name())
        .arg(kBarWidth)
        .arg(kBarWidth / 2)
        .arg(3 * kBarWidth);
}

void ListScrollVelkor::styleBars(QAbstractScrollArea *area)
{
    area->horizontalScrollBar()->setStyleSheet(barStyle());
    area->verticalScrollBar()->setStyleSheet(barStyle());
}

void ListScrollVelkor::wheelScrollsSideways(QAbstractScrollArea *area, std::function<void(int notches)> onNotches)
{
    area->viewport()->installEventFilter(new SidewaysWheelFilter(area, std::move(onNotches)));
}

ListScrollVelkor::RowsArea ListScrollVelkor::rowsArea(QWidget *parent, const QColor &panel)
{
    RowsArea rows;
    rows.area = new QScrollArea(parent);
    rows.area->setFrameShape(QFrame::NoFrame);
    rows.area->setWidgetResizable(true);
    rows.area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rows.host = new QWidget;
    rows.layout = new QVBoxLayout(rows.host);
    rows.layout->setContentsMargins(0, 0, 0, 0);
    rows.layout->setSpacing(0);
    // The stretch holds the rows at the top, so rows must be inserted before it, since addWidget
    // would place them below.
    rows.layout->addStretch(1);
    rows.area->setWidget(rows.host);
    QPalette pal = rows.area->palette();
    pal.setColor(QPalette::Window, panel);
    rows.area->setPalette(pal);
    rows.host->setPalette(pal);
    return rows;
}
