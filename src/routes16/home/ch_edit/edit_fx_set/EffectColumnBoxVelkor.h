#pragma once

#include "widgets/PointerWidgetVelkor.h"

#include <functional>

// The box of one column of an effect page: drawn on the selected-column picture while selected,
// and a tap on it (outside the controls it holds) selects the column.
class EffectColumnBoxVelkor : public PointerWidgetVelkor
{
    Q_OBJECT
public:
    explicit EffectColumnBoxVelkor(std::function<void()> onTap, QWidget *parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return mSelected; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void pointerDown(const QPointF &) override {}
    void pointerUp(const QPointF &position, bool released) override;

private:
    std::function<void()> mOnTap;
    bool mSelected = false;
};
