#pragma once

#include "routes16/home/system_set16/SetPageLogicVelkor.h"

#include <QStringList>

// Controller of the mute group assignment page: which group is selected and which channels
// belong to it. Every change sends the selected group's whole block (module 10, offset = group).
// Switching a group on or off belongs to the console, not here.
class MuteGroupConfigLogic : public SetPageLogicVelkor
{
    Q_OBJECT
public:
    // Mixer-state data redraws the tabs and the cells.
    void onSceneData() override { update({updateTopBar, updateBottomBar}); }
    static constexpr int kGroupCount = 6;
    static constexpr int kCellCount = 30;
    static constexpr int kModule = 10;
    static inline const QString updateTopBar = QStringLiteral("updateTopBar");
    static inline const QString updateBottomBar = QStringLiteral("updateBottomBar");

    // Cell titles in the order of DataConstantVelkor::MUTE_GROUP_CONFIG_CHID.
    static QStringList mTitles();

    // The selected group; only clickTopBt changes it, and only to a group that exists.
    int selectIndex() const { return mSelectIndex; }

    void clickTopBt(int group);
    bool getBottomBtState(int cell) const;
    void clickBottomBt(int cell);
    // All 30 channels of the selected group in (true) or out (false), then the block is sent.
    // No link rule and no redraw: the callers redraw.
    void initMuteGroupState(bool member);
    void clickAllMute();
    // Asks first; takes every channel out of the selected group after OK.
    void clickClear(QWidget *context);

protected:

private:
    int mSelectIndex = 0;
    void _sendGroup();
};
