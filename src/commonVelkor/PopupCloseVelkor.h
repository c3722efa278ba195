#pragma once

// The one close operation of the home frame's pop-up screens: asks the home frame to return to
// the main page (it answers a BackMainEven by showing page 6).
class PopupCloseVelkor
{
public:
    static void clickCloseBt();
};
