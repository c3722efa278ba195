#pragma once

#include "routes16/home/manych/base_ch_list16/BaseChList16Logic.h"

// Controller of the INPUT9-16 layer page; once ready it also redraws the page as a whole.
class InTwoLogic : public BaseChList16Logic
{
    Q_OBJECT
public:
    static constexpr int kPageIndex = 1;
    InTwoLogic() : BaseChList16Logic(kPageIndex) {}

    void onReady() override
    {
        BaseChList16Logic::onReady();
        update();
    }
};
