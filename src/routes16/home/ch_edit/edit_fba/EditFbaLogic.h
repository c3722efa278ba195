#pragma once

#include "routes16/home/ch_edit/EditBase16Logic.h"

#include <vector>

class EqBaseModel;
class FbaModelVelkor;

// Controller of the feedback suppressor editor (module 12, conference model, AUX1 and AUX2):
// the switch, the reaction speed and the clear request of suppressor mChIndex (0 AUX1, 1 AUX2),
// each sent as the suppressor's 3-byte block (module 33, offset = suppressor). The notch curve
// follows the mixer's meter frames. Aux buses form no linked pairs, so nothing is copied.
class EditFbaLogic : public EditBase16Logic
{
    Q_OBJECT
public:
    static constexpr int kModule = 12;
    static constexpr int kFbaBlock = 33;
    static constexpr int kSpeedCount = 3; // 0 slow, 1 middle, 2 fast

    EditFbaLogic();
    ~EditFbaLogic() override;

    std::optional<EventBusUtilsVelkor::Subscription> mEventSubscription;

    int funModel() const override { return kModule; }
    void onChChange() override;
    void onReady() override;
    void onClose() override;

    // The suppressor's 24 notches, pointing into the mixer state; empty when the module does
    // not apply.
    std::vector<EqBaseModel *> getAllEqBaseList() const;
    bool getFbaState() const;
    void clickFbaSwitch();
    bool getFbaSpeedState(int v) const;
    void clickFbaSpeed(int v);
    void clickClearBt();

private:
    FbaModelVelkor *_fba() const;
    void _send();
};
