#pragma once

#include <QWidget>

// Base of the controls that follow one press of the left button: it reports the press, each
// move while pressed and the end of the press. A lost mouse grab (a window taking the pointer,
// the page hiding) ends the press like a release, so a drag always finishes. Presses of other
// buttons go on to the parents.
class PointerWidgetVelkor : public QWidget
{
    Q_OBJECT
public:
    explicit PointerWidgetVelkor(QWidget *parent = nullptr) : QWidget(parent) {}
    bool isPointerDown() const { return mDown; }

protected:
    virtual void pointerDown(const QPointF &position) = 0;
    virtual void pointerMove(const QPointF &, const QPointF &) {}
    // released is false when the grab was lost; position is then the last known one.
    virtual void pointerUp(const QPointF &position, bool released) = 0;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void _end(const QPointF &position, bool released);

    bool mDown = false;
    QPointF mLast;
};
