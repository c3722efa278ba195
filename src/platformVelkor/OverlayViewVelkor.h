#pragma once

#include "platformVelkor/OverlayLogicVelkor.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

// Shows the overlay's current item over the host window: a small frameless window of its own,
// so that it also shows above the application's dialogs. It never takes the focus and lets every
// mouse event through to what lies beneath. It follows the host: hidden while the host is hidden
// or minimised, moved with it. Texts are drawn as plain text.
class OverlayViewVelkor : public QWidget
{
    Q_OBJECT
public:
    OverlayViewVelkor(QWidget *host, OverlayLogicVelkor *logic = &OverlayLogicVelkor::instance());

    struct Layout
    {
        QSize box;       // the whole window
        QRect icon;      // empty for plain toasts
        QRect text;      // relative to the box
    };
    // The box for an item, given the host's drawing area and the text font. Pure geometry.
    static Layout layoutFor(const OverlayLogicVelkor::Item &item, const QSize &hostSize, const QFont &font);
    // Top-left corner of the box in host coordinates.
    static QPoint positionFor(const OverlayLogicVelkor::Item &item, const QSize &hostSize, const QSize &box);

    QFont textFont() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void _sync();
    void _paintIcon(QPainter &p, const QRect &r) const;

    QPointer<QWidget> mHost;
    QPointer<OverlayLogicVelkor> mLogic;
    Layout mLayout;
    QTimer mSpin;
    int mSpinStep = 0;
};
