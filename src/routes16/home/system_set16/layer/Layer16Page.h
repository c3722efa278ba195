#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/system_set16/SetPageBaseVelkor.h"
#include "routes16/home/system_set16/layer/Layer16Logic.h"

#include <QList>

class ImageButtonVelkor;

// A custom fader bank page of the settings frame: the nine strip slots of the shown bank, the
// grid of 35 channel choices, the bank switch (two chevrons in the title bar, whose title names the
// bank) and Clear. The page is redrawn as a whole after every change.
class Layer16Page : public SetPageBaseVelkor
{
    Q_OBJECT
public:
    Layer16Page(bool mIsSecondBank, PageSwitch onPageSwitchCall, QWidget *parent = nullptr);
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

protected:
    void layoutBody(const QRectF &body) override;

private:
    QWidget *_getChBar();
    QWidget *_getItemBar();
    void _rebuild();

    LogicBindingVelkor<Layer16Logic> mLogic;
    QWidget *mBody = nullptr;
    ImageButtonVelkor *mLeft = nullptr;
    ImageButtonVelkor *mRight = nullptr;
    QList<ImageButtonVelkor *> mSlots;
    QList<ImageButtonVelkor *> mChoices;
    ImageButtonVelkor *mClear = nullptr;
};
