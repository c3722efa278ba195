#pragma once

#include "platformVelkor/BaseLogicVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

#include <optional>

// Controller of the main page: which of the six layer pages shows in the inner stack, the
// selected channel that follows it, and the channel editor that a strip opens in its place.
class Main16Logic : public BaseLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kLayerCount = 6;
    static constexpr int kEditorPosition = 6;
    static inline const QString updateLeftBt = QStringLiteral("updateLeftBt");

    // The inner stack starts at the current layer page of the mixer state.
    Main16Logic();

    void onReady() override;
    void onClose() override;

    int innerPosition() const { return mInnerPosition; }
    void clickPagePosition(int position);
    void refreshCopyCh();
    // A back request while the main page shows: true lets it through.
    bool onBackRequest();
    // The texts of the six left-bar buttons, in order.
    static QString leftButtonText(int position);

signals:
    // The inner stack is to show this position now.
    void innerPositionChanged(int position);

private:
    void _onChChange(bool isOpenEdit);
    void _jump(int position);

    int mInnerPosition = 0;
    std::optional<EventBusUtilsVelkor::Subscription> mChChangeSub;
};
