/*
 * Declares the delay page with accessors to its widgets, and Column, the widgets of one side.
 */
#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/ch_edit/edit_delay/EditDelayLogic.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditModulePageVelkor.h"

class BordWhitBoxBarVelkor;
class EditFunctionBarVelkor;
class OnOffSwitchVelkor;
class ImageButtonVelkor;
class QLabel;
class SeekBarVlk;

// Page 6 of the channel editor: the delay of the edited channel, one column per side.
class EditDelayPage : public EditModulePageVelkor
{
    Q_OBJECT
public:
    explicit EditDelayPage(QWidget *parent = nullptr);
    ~EditDelayPage() override;

    EditDelayLogic *logic() const { return mLogic.get(); }

    // The widgets of one column, all children of host; every pointer stays null until _buildColumn
    // fills it.
    struct Column
    {
        QWidget *host = nullptr;
        BordWhitBoxBarVelkor *metres = nullptr;
        BordWhitBoxBarVelkor *feet = nullptr;
        BordWhitBoxBarVelkor *ms = nullptr;
        SeekBarVlk *slider = nullptr;
    };
    // true: the L column.
    const Column &column(bool left) const { return left ? mLeft : mRight; }
    QLabel *stateLabel() const;
    OnOffSwitchVelkor *delaySwitch() const { return mSwitch; }
    QLabel *linkCaption() const { return mLinkCaption; }
    ImageButtonVelkor *linkButton() const { return mLinkButton; }
    QWidget *splitter() const { return mSplit; }

private:
    Column _buildColumn(bool left, QWidget *parent);
    void _rebuild();

    // The EditDelayLogic that _rebuild reads from and the controls' callbacks call.
    LogicBindingVelkor<EditDelayLogic> mLogic;
    EditFunctionBarVelkor *mBar = nullptr;
    OnOffSwitchVelkor *mSwitch = nullptr;
    QLabel *mLinkCaption = nullptr;
    ImageButtonVelkor *mLinkButton = nullptr;
    // A DelaySplitVelkor, which _rebuild casts back to set its linked flag.
    QWidget *mSplit = nullptr;
    Column mLeft;
    Column mRight;
};
