#pragma once

#include <QWidget>
#include <functional>

class EditOnOffRowVelkor;
class ExtendItemPage16;
class OnOffSwitchVelkor;
class QHBoxLayout;
class QLabel;

// The row of on/off and choices at the top of the dynamics and delay editors: the on/off row
// ("ON:" / "OFF:" and the switch), then captions and drop-down boxes in the order added.
class EditFunctionBarVelkor : public QWidget
{
    Q_OBJECT
public:
    explicit EditFunctionBarVelkor(QWidget *parent = nullptr);

    QLabel *stateLabel() const;
    // Sets the state caption and the switch for the stored on state.
    void setState(bool on);
    // The on/off row, first in the bar; the switch reports a tap, and the host toggles the stored
    // value and calls setState.
    OnOffSwitchVelkor *addSwitch(std::function<void()> onTap);
    // The key's text followed by the full-width colon.
    QLabel *addCaption(const QString &key);
    // A grey drop-down box holding one line of text; *text receives its label.
    ExtendItemPage16 *addDropDown(std::function<void()> onTap, QLabel **text);
    void addWidget(QWidget *w);

private:
    QHBoxLayout *mRow = nullptr;
    EditOnOffRowVelkor *mOnOff = nullptr;
};
