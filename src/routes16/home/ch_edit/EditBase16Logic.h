#pragma once

#include "platformVelkor/BaseLogicVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

#include <optional>

// Base of every module controller of the channel editor (and of the effects racks). The frame
// registers or fetches the controller by type, then binds it with initCh before the module's
// page exists; the page fetches the same instance and removes it when it is disposed.
//
// Subclasses:
// - answer funModel with their module number (EditFunModel);
// - implement onChChange: request redraws only (it may run before or after the frame has
//   re-bound the controller, so it must not rely on mChId holding the new channel yet);
// - extend onInit / onClose / initCh by calling the base first.
// While mFunctionEnable is false the page shows NotSupportedBarVelkor instead of its controls.
class EditBase16Logic : public BaseLogicVelkor
{
    Q_OBJECT
public:
    EditBase16Logic() = default;

    int mChId = 0;
    int mChType = 0;
    int mChIndex = 0;
    std::optional<EventBusUtilsVelkor::Subscription> mChChangeSubscription;
    bool mFunctionEnable = true;

    virtual int funModel() const = 0;
    virtual void onChChange() = 0;

    // Binds the controller to a channel: id, kind, index within the kind and whether the module
    // applies. Redraws nothing; the frame redraws afterwards.
    virtual void initCh(int chId);

    void onInit() override;
    void onClose() override;
};
