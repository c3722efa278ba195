#include "routes16/splashVelkor/Splash16Logic.h"
