#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/manych/base_ch_list16/BaseChList16Page.h"
#include "routes16/home/manych/out_one/OutOne16Logic.h"

// The OUTPUT layer page; its controller is taken (create-or-fetch) when the page is created and
// removed when the page goes.
class OutOne16Page : public BaseChList16Page
{
    Q_OBJECT
public:
    explicit OutOne16Page(QWidget *parent = nullptr) : BaseChList16Page(parent) { _build(mLogic.get()); }

    OutOne16Logic *logic() const override { return mLogic.get(); }

private:
    LogicBindingVelkor<OutOne16Logic> mLogic;
};
