#include "widgets/ListScrollVelkor.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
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
        if (!turnedUpDown || down->maximum() > down->minimum() || across->maximum() == across->minimum())
            return QObject::eventFilter(watched, event);
        if (mOnNotches) {
            // A fine wheel sends parts of a notch: they add up to whole ones.
            mEighths -= wheel->angleDelta().y();
            const int notches = mEighths / QWheelEvent::DefaultDeltasPerStep;
            mEighths -= notches * QWheelEvent::DefaultDeltasPerStep;
            if (notches != 0)
                mOnNotches(notches);
            return true;
        }
        // A horizontal bar takes an up-and-down turn as a turn along itself.
        QCoreApplication::sendEvent(across, wheel);
        return wheel->isAccepted();
    }

private:
    QAbstractScrollArea *mArea;
    std::function<void(int)> mOnNotches;
    int mEighths = 0; // eighths of a degree turned and not yet a whole notch
};
} // namespace

QString ListScrollVelkor::thinBarStyle()
{
    return QStringLiteral(
               "QScrollBar:vertical { width: %1px; background: transparent; margin: 0; }"
               "QScrollBar::handle:vertical { background: #9BB2C2; border-radius: %2px; min-height: 20px; }"
               "QScrollBar::add-line, QScrollBar::sub-line, QScrollBar::add-page, QScrollBar::sub-page"
               " { height: 0; background: transparent; }")
        .arg(kThinBarWidth)
        .arg(kThinBarWidth / 2);
}

void ListScrollVelkor::wheelScrollsSideways(QAbstractScrollArea *area, std::function<void(int notches)> onNotches)
{
    area->viewport()->installEventFilter(new SidewaysWheelFilter(area, std::move(onNotches)));
}
