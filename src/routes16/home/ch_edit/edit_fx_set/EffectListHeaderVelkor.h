#pragma once

#include "constansVelkore/VelkorKTextStyle.h"
#include "widgets/PointerWidgetVelkor.h"

#include <QPolygonF>

#include <functional>

// The header of a list column: a rounded grey box with the current choice centred and an arrow
// at its right, pointing down while the list is closed and up while it is open. A tap on it
// opens or closes the list.
class EffectListHeaderVelkor : public PointerWidgetVelkor
{
    Q_OBJECT
public:
    EffectListHeaderVelkor(VelkorKTextStyle style, std::function<void()> onTap, QWidget *parent = nullptr);

    void setState(const QString &text, bool open);
    QString text() const { return mText; }
    bool isOpen() const { return mOpen; }

    // The arrow's triangle in a box of this size.
    static QPolygonF arrowPolygon(const QSizeF &size, bool open);

protected:
    void paintEvent(QPaintEvent *event) override;
    void pointerDown(const QPointF &) override {}
    void pointerUp(const QPointF &position, bool released) override;

private:
    VelkorKTextStyle mStyle;
    std::function<void()> mOnTap;
    QString mText;
    bool mOpen = false;
};
