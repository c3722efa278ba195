#pragma once

#include "routes16/home/manych/base_ch_list16/BaseChList16Logic.h"

// Controller of the CUSTOM2 layer page.
class LayerTwo16Logic : public BaseChList16Logic
{
    Q_OBJECT
public:
    static constexpr int kPageIndex = 5;
    LayerTwo16Logic() : BaseChList16Logic(kPageIndex) {}
};
