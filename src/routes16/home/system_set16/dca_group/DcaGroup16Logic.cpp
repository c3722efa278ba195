/*
 * Keeps the selected DCA group and turns cell taps into edits of that group's block in the shared
 * data manager. Cell indexes map to channel ids through mTitlesChId, which follows the same order
 * as mTitles, so the two must change together. Each edit runs the data manager's link check, sends
 * the group's whole block, and then redraws the cells by region name.
 */
#include "routes16/home/system_set16/dca_group/DcaGroup16Logic.h"

#include "utilsVelkor/LogUtils16.h"
#include "velkorManger/DataMangerVelkor.h"

// Each stereo input appears only by its left id, so 17, 19 and 21 have no cell; ids 24 and 25 are
// skipped as well.
const std::array<int, DcaGroup16Logic::kCellCount> DcaGroup16Logic::mTitlesChId{
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, // CH 1..16
    16, 18, 20,                                           // STIN 1..3
    22, 23,                                               // FX 1, 2
    26, 27, 28, 29, 30, 31,                               // AUX 1..6
};

QStringList DcaGroup16Logic::mTitles()
{
    QStringList titles;
    for (int i = 1; i <= 16; ++i)
        titles.append(QStringLiteral("CH %1").arg(i));
    for (int i = 1; i <= 3; ++i)
        titles.append(QStringLiteral("STIN %1").arg(i));
    for (int i = 1; i <= 2; ++i)
        titles.append(QStringLiteral("FX %1").arg(i));
    for (int i = 1; i <= 6; ++i)
        titles.append(QStringLiteral("AUX %1").arg(i));
    return titles;
}

void DcaGroup16Logic::clickTopBt(int group)
{
    if (group < 0 || group >= kGroupCount)
        return;
    mSelectIndex = group;
    update({updateTopBar, updateBottomBar});
}

bool DcaGroup16Logic::getBottomBtState(int cell) const
{
    if (cell < 0 || cell >= kCellCount)
        return false;
    // The state is read from the data manager on every call, and a channel counts as a member only
    // when its value is exactly 1.
    return velkorDataManger().mDcaGroupList.at(size_t(mSelectIndex)).getDcaGroupState(mTitlesChId[size_t(cell)]) == 1;
}

void DcaGroup16Logic::clickBottomBt(int cell)
{
    if (cell < 0 || cell >= kCellCount) {
        LogUtils16::w(QStringLiteral("DCA group page: no cell %1").arg(cell));
        return;
    }
    auto &data = velkorDataManger();
    const int id = mTitlesChId[size_t(cell)];
    auto &group = data.mDcaGroupList.at(size_t(mSelectIndex));
    // The toggle reads the current state first: a member (1) becomes 0, and any other value
    // becomes 1.
    group.setValueByChId(id, getBottomBtState(cell) ? 0 : 1);
    // The link check runs on the channel id after the write and before the block is sent.
    data.checkChLink(id);
    data.mMessagePack.sendSceneData(id, DcaGroupVelkor::MODULE, mSelectIndex, group.getAllData());
    update({updateBottomBar});
}

void DcaGroup16Logic::clickClear(QWidget *context)
{
    confirm(context, QStringLiteral("clearInfoStr"), [this] {
        // The clear happens only inside the OK callback, on whichever group is selected when OK is
        // pressed.
        velkorDataManger().mDcaGroupList.at(size_t(mSelectIndex)).clearData(mSelectIndex);
        update({updateBottomBar});
    });
}

