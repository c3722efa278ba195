#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/manych/base_ch_list16/BaseChList16Page.h"
#include "routes16/home/manych/layer_one/LayerOne16Logic.h"

// The CUSTOM1 layer page; its controller is taken (create-or-fetch) when the page is created and
// removed when the page goes.
class LayerOne16Page : public BaseChList16Page
{
    Q_OBJECT
public:
    explicit LayerOne16Page(QWidget *parent = nullptr) : BaseChList16Page(parent) { _build(mLogic.get()); }

    LayerOne16Logic *logic() const override { return mLogic.get(); }

private:
    LogicBindingVelkor<LayerOne16Logic> mLogic;
};
