#pragma once

#include "widgets/PointerWidgetVelkor.h"

#include <QColor>

#include <functional>

// A two-state switch: a rounded track, blue with the knob at the right while on, grey with the
// knob at the left while off. A tap reports the value the switch would take; the host decides
// what to store and sets the state back. The editors give their own blue.
class OnOffSwitchVelkor : public PointerWidgetVelkor
{
    Q_OBJECT
public:
    using ChangeCall = std::function<void(bool)>;

    static constexpr QRgb kDefaultOnColor = 0xFF407FFF;

    explicit OnOffSwitchVelkor(ChangeCall onChanged, QWidget *parent = nullptr, QRgb onColor = kDefaultOnColor);

    void setOn(bool on);
    bool isOn() const { return mOn; }

    // The knob's box for a switch of this size and state.
    static QRectF knobRect(const QSizeF &size, bool on);

protected:
    void paintEvent(QPaintEvent *event) override;
    void pointerDown(const QPointF &) override {}
    void pointerUp(const QPointF &position, bool released) override;

private:
    ChangeCall mOnChanged;
    QColor mOnColor;
    bool mOn = false;
};
