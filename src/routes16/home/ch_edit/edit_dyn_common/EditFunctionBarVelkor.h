#pragma once

#include <QWidget>
#include <functional>

class EditSwitchVelkor;
class ExtendItemPage16;
class QHBoxLayout;
class QLabel;

// The row of on/off and choices at the top of the dynamics and delay editors: the state
// caption ("ON:" / "OFF:"), the switch, then captions and drop-down boxes in the order added.
class EditFunctionBarVelkor : public QWidget
{
    Q_OBJECT
public:
    explicit EditFunctionBarVelkor(QWidget *parent = nullptr);

    QLabel *stateLabel() const { return mState; }
    // Sets the state caption for the stored on state.
    void setState(bool on);
    EditSwitchVelkor *addSwitch(std::function<void()> onTap);
    // The key's text followed by the full-width colon.
    QLabel *addCaption(const QString &key);
    // A grey drop-down box holding one line of text; *text receives its label.
    ExtendItemPage16 *addDropDown(std::function<void()> onTap, QLabel **text);
    void addWidget(QWidget *w);

private:
    QHBoxLayout *mRow = nullptr;
    QLabel *mState = nullptr;
};
