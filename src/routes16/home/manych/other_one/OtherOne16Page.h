#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/manych/base_ch_list16/BaseChList16Page.h"
#include "routes16/home/manych/other_one/OtherOne16Logic.h"

// The ST/FX/MON layer page; its controller is taken (create-or-fetch) when the page is created and
// removed when the page goes.
class OtherOne16Page : public BaseChList16Page
{
    Q_OBJECT
public:
    explicit OtherOne16Page(QWidget *parent = nullptr) : BaseChList16Page(parent) { _build(mLogic.get()); }

    OtherOne16Logic *logic() const override { return mLogic.get(); }

private:
    LogicBindingVelkor<OtherOne16Logic> mLogic;
};
