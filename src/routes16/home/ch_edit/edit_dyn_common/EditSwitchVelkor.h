#pragma once

#include "widgets/PointerWidgetVelkor.h"

#include <functional>

// The editors' on/off switch: a rounded track, blue (0xFF187EF2) with the knob at the right
// while on, grey (0xFF838998) with the knob at the left while off. A tap reports; the host
// toggles the stored value and sets the switch from it.
class EditSwitchVelkor : public PointerWidgetVelkor
{
    Q_OBJECT
public:
    explicit EditSwitchVelkor(std::function<void()> onTap, QWidget *parent = nullptr);

    void setOn(bool on);
    bool isOn() const { return mOn; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void pointerDown(const QPointF &) override {}
    void pointerUp(const QPointF &position, bool released) override;

private:
    std::function<void()> mOnTap;
    bool mOn = false;
};
