#pragma once

#include "platformVelkor/BaseLogicVelkor.h"

// The privacy page's controller: nothing to hold, nothing to do.
class PrivacyLogic : public BaseLogicVelkor
{
    Q_OBJECT
public:
    using BaseLogicVelkor::BaseLogicVelkor;
};
