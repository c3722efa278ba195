#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/system_set16/SetPageBaseVelkor.h"
#include "routes16/home/system_set16/dca_group/DcaGroup16Logic.h"

class ImageButtonVelkor;
class SetGroupGridVelkor;

// Settings page: which channels each of the four DCA groups holds.
class DcaGroup16Page : public SetPageBaseVelkor
{
    Q_OBJECT
public:
    // The Clear button stands in the grid's last place.
    static constexpr int kClearPosition = 31;

    explicit DcaGroup16Page(PageSwitch onPageSwitchCall, QWidget *parent = nullptr);

    DcaGroup16Logic *logic() const { return mLogic.get(); }
    SetGroupGridVelkor *grid() const { return mGrid; }
    ImageButtonVelkor *clearButton() const { return mClear; }

protected:
    void layoutBody(const QRectF &body) override;

private:
    LogicBindingVelkor<DcaGroup16Logic> mLogic;
    SetGroupGridVelkor *mGrid = nullptr;
    ImageButtonVelkor *mClear = nullptr;
};
