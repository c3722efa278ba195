#pragma once

#include "routes16/home/manych/base_ch_list16/BaseChList16Logic.h"

// Controller of the ST/FX/MON layer page.
class OtherOne16Logic : public BaseChList16Logic
{
    Q_OBJECT
public:
    static constexpr int kPageIndex = 2;
    OtherOne16Logic() : BaseChList16Logic(kPageIndex) {}
};
