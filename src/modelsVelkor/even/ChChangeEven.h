#pragma once

#include "utilsVelkor/BusEvent.h"

// The edited channel changed; isOpenEdit asks the main page to open the channel editor.
class ChChangeEven : public BusEvent
{
public:
    explicit ChChangeEven(bool isOpenEdit) : isOpenEdit(isOpenEdit) {}
    bool isOpenEdit = false;
};
