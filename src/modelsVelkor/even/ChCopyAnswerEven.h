#pragma once

#include "utilsVelkor/BusEvent.h"

// The mixer answered a channel copy request.
class ChCopyAnswerEven : public BusEvent
{
};
