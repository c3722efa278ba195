#pragma once

#include "routes16/home/manych/base_ch_list16/BaseChList16Logic.h"

// Controller of the INPUT1-8 layer page.
class InOne16Logic : public BaseChList16Logic
{
    Q_OBJECT
public:
    static constexpr int kPageIndex = 0;
    InOne16Logic() : BaseChList16Logic(kPageIndex) {}
};
