#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/system_set16/SystemSetPagesVelkor.h"
#include "routes16/home/system_set16/layer/Layer16Logic.h"

#include <QList>
#include <QWidget>

class ImageButtonVelkor;

// A custom fader bank page of the settings frame: the nine strip slots of the shown bank, the
// grid of 35 channel choices, the bank switch (two chevrons) and Clear. The page is redrawn as a
// whole after every change.
class Layer16Page : public QWidget
{
    Q_OBJECT
public:
    Layer16Page(bool mIsSecondBank, SystemSetPagesVelkor::PageSwitch onPageSwitchCall, QWidget *parent = nullptr);
    ~Layer16Page() override;

    Layer16Logic *logic() const { return mLogic.get(); }
    ImageButtonVelkor *slotButton(int n) const { return mSlots.value(n); }
    ImageButtonVelkor *choiceButton(int a) const { return mChoices.value(a); }
    ImageButtonVelkor *clearButton() const { return mClear; }
    ImageButtonVelkor *leftButton() const { return mLeft; }
    ImageButtonVelkor *rightButton() const { return mRight; }

    // The background of slot n / choice a as drawn now ("imagesVelkor/input_first.png" ...).
    static QString slotImage(int n, bool selected);
    static QString choiceImage(int a, bool lit);

private:
    QWidget *_getChBar();
    QWidget *_getItemBar();
    void _rebuild();

    SystemSetPagesVelkor::PageSwitch mOnPageSwitchCall;
    LogicBindingVelkor<Layer16Logic> mLogic;
    ImageButtonVelkor *mLeft = nullptr;
    ImageButtonVelkor *mRight = nullptr;
    QList<ImageButtonVelkor *> mSlots;
    QList<ImageButtonVelkor *> mChoices;
    ImageButtonVelkor *mClear = nullptr;
};
