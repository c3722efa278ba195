#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/manych/base_ch_list16/BaseChList16Page.h"
#include "routes16/home/manych/in_two/InTwoLogic.h"

// The INPUT9-16 layer page; its controller is taken (create-or-fetch) when the page is created and
// removed when the page goes.
class InTwoPage : public BaseChList16Page
{
    Q_OBJECT
public:
    explicit InTwoPage(QWidget *parent = nullptr) : BaseChList16Page(parent) { _build(mLogic.get()); }

    InTwoLogic *logic() const override { return mLogic.get(); }

private:
    LogicBindingVelkor<InTwoLogic> mLogic;
};
