#pragma once

#include "platformVelkor/BaseLogicVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

#include <optional>

// Controller of the mute group screen: six switches, system modules 12..17. Flipping one
// writes the switch, applies the group to the channel mutes in the model (the mixer mutes its
// channels itself, so the mutes are not sent) and sends the switch.
class MuteGroup16Logic : public BaseLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kGroupCount = 6;
    static inline const QString updateMuteGroup = QStringLiteral("updateMuteGroup");

    void onReady() override;
    void onClose() override;
    // The switches are the system block's: nothing of the channels' state shows here.
    void onSceneData() override {}

    // True when switch k (0..5) holds 1; false for any other value and any other k.
    bool getSwitchState(int k) const;
    void clickSwitch(int k);
    void clickCloseBt();

private:
    std::optional<EventBusUtilsVelkor::Subscription> mSubscription;
};
