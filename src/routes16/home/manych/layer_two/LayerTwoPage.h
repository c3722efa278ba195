#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/manych/base_ch_list16/BaseChList16Page.h"
#include "routes16/home/manych/layer_two/LayerTwo16Logic.h"

// The CUSTOM2 layer page; its controller is taken (create-or-fetch) when the page is created and
// removed when the page goes.
class LayerTwoPage : public BaseChList16Page
{
    Q_OBJECT
public:
    explicit LayerTwoPage(QWidget *parent = nullptr) : BaseChList16Page(parent) { _build(mLogic.get()); }

    LayerTwo16Logic *logic() const override { return mLogic.get(); }

private:
    LogicBindingVelkor<LayerTwo16Logic> mLogic;
};
