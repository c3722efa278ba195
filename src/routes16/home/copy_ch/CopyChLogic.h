#pragma once

#include "platformVelkor/BaseLogicVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

// Controller of the channel copy screen. The source is the channel selected when the screen
// opened (a stereo pair named by its left side); the user ticks targets of the same kind and
// confirms, and the mixer does the copying. The extra parameters are system-block switches that
// are written as soon as they change.
class CopyChLogic : public BaseLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kCopyListLength = 17;

    void onInit() override;
    void onReady() override;
    void onClose() override;
    // Channel names and the system block's copy options: nothing of the channels' state shows here.
    void onSceneData() override {}

    // The selected channel with a stereo pair folded onto its left side.
    int checkChLR() const;
    // Target names and channel ids for the selected channel, in screen order; empty when the
    // selection has none. Rebuilt at every call.
    const QList<QPair<QString, int>> &dItemData();
    void clickItem(int position);

    // Captions of the extra parameters of the option set, translated, in screen order.
    QStringList getFunName() const;
    bool getFunState(int position) const;
    void clickFun(int position);

    // The source's fixed name; three blanks while there is no source.
    QString getCopySourceTitle() const;
    void clickConfirm();
    void clickCloseBt();

    int sourceCh() const { return mSourceCh; }
    const QList<int> &selectList() const { return mSelectList; }
    bool isCopy() const { return mIsCopy; }
    int funType() const { return mFunType; }
    // The system module of an option, -1 for a position outside the option set.
    int funModule(int position) const;

private:
    int mSourceCh = -1;
    QList<int> mSelectList;
    QList<QPair<QString, int>> mItemData;
    bool mIsCopy = true;
    std::optional<EventBusUtilsVelkor::Subscription> mAllSub;
    std::optional<EventBusUtilsVelkor::Subscription> mTcpSub;
    int mFunType = 0;
};
