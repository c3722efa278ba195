#include "routes16/home/system_set16/SystemSetScreensVelkor.h"

#include "routes16/home/HomePagesVelkor.h"

void SystemSetScreensVelkor::registerPages()
{
    // Home page 4: the settings frame.
}
