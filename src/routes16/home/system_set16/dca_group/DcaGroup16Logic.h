#pragma once

#include "routes16/home/system_set16/SetPageLogicVelkor.h"

#include <QStringList>
#include <array>

// Controller of the DCA group page: which group is selected and the members of each. A member
// tap writes the group's whole block and sends it with the channel as source index, so quick taps
// on different channels each reach the mixer.
class DcaGroup16Logic : public SetPageLogicVelkor
{
    Q_OBJECT
public:
    // Mixer-state data redraws the tabs and the cells.
    void onSceneData() override { update({updateTopBar, updateBottomBar}); }
    static constexpr int kGroupCount = 4;
    static constexpr int kCellCount = 27;
    static inline const QString updateTopBar = QStringLiteral("updateTopBar");
    static inline const QString updateBottomBar = QStringLiteral("updateBottomBar");

    // Cells in order: CH 1..16, STIN 1..3 (by their left side), FX 1 2, AUX 1..6.
    static const std::array<int, kCellCount> mTitlesChId;
    static QStringList mTitles();

    // The selected group; only clickTopBt changes it, and only to a group that exists.
    int selectIndex() const { return mSelectIndex; }

    void clickTopBt(int group);
    bool getBottomBtState(int cell) const;
    void clickBottomBt(int cell);
    // Asks first; clears the selected group after OK.
    void clickClear(QWidget *context);

protected:

private:
    int mSelectIndex = 0;
};
