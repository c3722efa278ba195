#pragma once

#include "routes16/home/manych/base_ch_list16/BaseChList16Logic.h"

// Controller of the OUTPUT layer page.
class OutOne16Logic : public BaseChList16Logic
{
    Q_OBJECT
public:
    static constexpr int kPageIndex = 3;
    OutOne16Logic() : BaseChList16Logic(kPageIndex) {}
};
