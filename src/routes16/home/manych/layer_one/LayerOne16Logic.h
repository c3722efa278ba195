#pragma once

#include "routes16/home/manych/base_ch_list16/BaseChList16Logic.h"

// Controller of the CUSTOM1 layer page.
class LayerOne16Logic : public BaseChList16Logic
{
    Q_OBJECT
public:
    static constexpr int kPageIndex = 4;
    LayerOne16Logic() : BaseChList16Logic(kPageIndex) {}
};
