#pragma once

#include "widgets/PointerWidgetVelkor.h"

#include <functional>

// The on/off toggle of the automatic mixer: a rounded track with a round knob, blue and knob
// right while on. A tap reports the value the switch would move to; the host decides what the
// model becomes and sets the switch from it.
class AutoMixerSwitchVelkor : public PointerWidgetVelkor
{
    Q_OBJECT
public:
    explicit AutoMixerSwitchVelkor(std::function<void(bool)> onChanged, QWidget *parent = nullptr);

    void setValue(bool on);
    bool value() const { return mOn; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void pointerDown(const QPointF &) override {}
    void pointerUp(const QPointF &position, bool released) override;

private:
    std::function<void(bool)> mOnChanged;
    bool mOn = false;
};
