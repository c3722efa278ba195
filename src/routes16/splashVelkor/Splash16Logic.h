#pragma once

#include "platformVelkor/BaseLogicVelkor.h"

// The splash page's controller: nothing to hold, nothing to do.
class Splash16Logic : public BaseLogicVelkor
{
    Q_OBJECT
public:
    using BaseLogicVelkor::BaseLogicVelkor;
};
