/*
 * Declares the mute group page: it owns its MuteGroupConfigLogic through a binding and exposes the
 * grid and its two buttons through accessors.
 */
#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/system_set16/SetPageBaseVelkor.h"
#include "routes16/home/system_set16/mute_group_config/MuteGroupConfigLogic.h"

class ImageButtonVelkor;
class SetGroupGridVelkor;

// Settings page: which channels belong to each of the six mute groups (members drawn red).
class MuteGroupConfigPage : public SetPageBaseVelkor
{
    Q_OBJECT
public:
    // Design sizes of the Mute All and Clear buttons; layoutBody scales them with
    // DesignSizeVelkor.
    static constexpr double kButtonWidth = 180;
    static constexpr double kButtonHeight = 64;

    explicit MuteGroupConfigPage(PageSwitch onPageSwitchCall, QWidget *parent = nullptr);

    MuteGroupConfigLogic *logic() const { return mLogic.get(); }
    SetGroupGridVelkor *grid() const { return mGrid; }
    ImageButtonVelkor *muteAllButton() const { return mMuteAll; }
    ImageButtonVelkor *clearButton() const { return mClear; }

protected:
    void layoutBody(const QRectF &body) override;

private:
    // The page owns the logic; logic() hands out a raw pointer that is valid only while the page
    // lives.
    LogicBindingVelkor<MuteGroupConfigLogic> mLogic;
    // These stay null until the constructor creates them; layoutBody tests mClear.
    SetGroupGridVelkor *mGrid = nullptr;
    ImageButtonVelkor *mMuteAll = nullptr;
    ImageButtonVelkor *mClear = nullptr;
};
