#pragma once

#include "platformVelkor/BaseLogicVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

#include <optional>

// Controller of the level meter screen. It keeps no data: every value comes from the meter and
// system models of the mixer state at the moment it is asked. A meter event (a meter frame, or
// the reset when the link closes) refreshes the bars and switches in place (levelId); a link
// event redraws the screen as a whole.
class Level16Logic : public BaseLogicVelkor
{
    Q_OBJECT
public:
    static inline const QString levelId = QStringLiteral("level");

    void onReady() override;
    void onClose() override;
    // Meters and the system block's monitor choice: nothing of the channels' state shows here.
    void onSceneData() override {}

    // Meter value 0..1 of a channel's slot (inputs, AUX, MAIN, matrix).
    double getInputLevel(int ch) const;
    // FX bus 0 or 1.
    double getFxLevelPro(int index) const;
    // Stereo input pair 0..2, left or right side.
    double getStinLevel(int index, bool isLeft) const;

    // PFL/AFL switches of the input and output meters: true for AFL.
    bool getInputState() const;
    bool getOutputState() const;
    void clickInputState();
    void clickOutputState();

    void clickCloseBt();

private:
    void _toggleMonitor(int module);

    std::optional<EventBusUtilsVelkor::Subscription> mSubscription;
};
