#pragma once

#include "platformVelkor/BaseLogicVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

#include <QString>
#include <optional>

// Controller of the Bluetooth tab: reads the Bluetooth player block, the input patch and the
// meters, and writes single modules of the block. Everything it shows comes from the mixer
// state; it keeps nothing of its own but its two subscriptions.
class BleMultimedia16Logic : public BaseLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kSourceLeft = 26;  // "BT L" in the input patch, also its meter slot
    static constexpr int kSourceRight = 27; // "BT R"

    void onReady() override;
    void onClose() override;

    // A conference-model mixer with its Bluetooth input in sound-card mode: the page is
    // blocked and its buttons do nothing.
    bool getEnableSoundCard() const;
    QString getBleName() const;
    bool getBleState() const;
    QString getPlayAnPauseImage() const;
    double getBleLevelPro(bool left) const;
    // The input channels fed by one side of the receiver: the first, with "+" when more follow.
    QString getBleLRStr(bool right) const;

    void clickPlayAndPause();
    void clickUpper();
    void clickNext();
    void clickBleState();

    bool isSubscribed() const { return mAllSub.has_value(); }

private:
    void _send(int module, int value);

    std::optional<EventBusUtilsVelkor::Subscription> mAllSub;
    std::optional<EventBusUtilsVelkor::Subscription> mLevelSub;
};
