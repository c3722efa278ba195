#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/manych/base_ch_list16/BaseChList16Page.h"
#include "routes16/home/manych/in_one/InOne16Logic.h"

// The INPUT1-8 layer page; its controller is taken (create-or-fetch) when the page is created and
// removed when the page goes.
class InOne16Page : public BaseChList16Page
{
    Q_OBJECT
public:
    explicit InOne16Page(QWidget *parent = nullptr) : BaseChList16Page(parent) { _build(mLogic.get()); }

    InOne16Logic *logic() const override { return mLogic.get(); }

private:
    LogicBindingVelkor<InOne16Logic> mLogic;
};
