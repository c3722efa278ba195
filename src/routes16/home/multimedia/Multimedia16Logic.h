#pragma once

#include "platformVelkor/BaseLogicVelkor.h"

// Controller of the multimedia frame (home page 0): which of its two tabs is shown. The frame
// itself talks to nobody; its tab pages have their own controllers.
class Multimedia16Logic : public BaseLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kUsbTab = 0;
    static constexpr int kBleTab = 1;

    int selectIndex() const { return mSelectIndex; }
    // Selects a tab and redraws the tab bar and the tab page ("updateTopBar").
    void clickTopBar(int index);
    // Leaves the frame: the home frame goes back to the main page.
    void clickCloseBt();

private:
    int mSelectIndex = kUsbTab;
};
