/*
 * Keeps which mute group is selected and edits that group's channel membership in the data
 * manager's mute group list. Grid cells are turned into channel ids through
 * MUTE_GROUP_CONFIG_CHID. Each membership change sends the selected group's whole block through
 * _sendGroup, and then calls update with the region ids that bound page regions redraw on.
 */
#include "routes16/home/system_set16/mute_group_config/MuteGroupConfigLogic.h"

#include "constansVelkore/DataConstantVelkor.h"
#include "routes16/home/system_set16/dca_group/DcaGroup16Logic.h"
#include "utilsVelkor/LogUtils16.h"
#include "velkorManger/DataMangerVelkor.h"

QStringList MuteGroupConfigLogic::mTitles()
{
    // The DCA page's cells, then the buses only mute groups take.
    QStringList titles = DcaGroup16Logic::mTitles();
    // These three go after the DCA titles, so they fill the last cells; the total has to match
    // kCellCount and the order of the channel id table.
    titles.append({QStringLiteral("MAIN"), QStringLiteral("MATRIX 1"), QStringLiteral("MATRIX 2")});
    return titles;
}

void MuteGroupConfigLogic::clickTopBt(int group)
{
    if (group < 0 || group >= kGroupCount)
        return;
    mSelectIndex = group;
    // Both regions redraw, because the cells now show the newly selected group.
    update({updateTopBar, updateBottomBar});
}

bool MuteGroupConfigLogic::getBottomBtState(int cell) const
{
    if (cell < 0 || cell >= kCellCount)
        return false;
    const int ch = DataConstantVelkor::MUTE_GROUP_CONFIG_CHID[size_t(cell)];
    // A channel counts as a member only when its state is exactly 1.
    return velkorDataManger().mMuteGroupList.at(size_t(mSelectIndex)).getMuteGroupState(ch) == 1;
}

void MuteGroupConfigLogic::clickBottomBt(int cell)
{
    if (cell < 0 || cell >= kCellCount) {
        LogUtils16::w(QStringLiteral("mute group page: no cell %1").arg(cell));
        return;
    }
    auto &data = velkorDataManger();
    const int ch = DataConstantVelkor::MUTE_GROUP_CONFIG_CHID[size_t(cell)];
    // Toggles the cell: the current state comes from getBottomBtState, and the opposite value is
    // written.
    data.mMuteGroupList.at(size_t(mSelectIndex)).setValueByChId(ch, getBottomBtState(cell) ? 0 : 1);
    // checkChLink runs on the channel after the write and before the send.
    data.checkChLink(ch);
    _sendGroup();
    update({updateBottomBar});
}

void MuteGroupConfigLogic::initMuteGroupState(bool member)
{
    auto &group = velkorDataManger().mMuteGroupList.at(size_t(mSelectIndex));
    // Covers every channel in the table, so the group is filled or emptied and sent with one
    // message.
    for (int ch : DataConstantVelkor::MUTE_GROUP_CONFIG_CHID)
        group.setValueByChId(ch, member ? 1 : 0);
    _sendGroup();
}

void MuteGroupConfigLogic::clickAllMute()
{
    initMuteGroupState(true);
    update({updateBottomBar, updateTopBar});
}

void MuteGroupConfigLogic::clickClear(QWidget *context)
{
    // The change happens only inside this callback, which confirm is given; the group is left
    // alone until it runs.
    confirm(context, QStringLiteral("clearInfoStr"), [this] {
        initMuteGroupState(false);
        update({updateBottomBar, updateTopBar});
    });
}

void MuteGroupConfigLogic::_sendGroup()
{
    auto &data = velkorDataManger();
    // The block goes to module kModule at an offset equal to the selected group index.
    data.mMessagePack.sendSceneData(0, kModule, mSelectIndex, data.mMuteGroupList.at(size_t(mSelectIndex)).getAllData());
}

