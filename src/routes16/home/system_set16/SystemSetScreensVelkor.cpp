#include "routes16/home/system_set16/SystemSetScreensVelkor.h"

#include "routes16/home/HomePagesVelkor.h"
#include "routes16/home/system_set16/SystemSetPagesVelkor.h"

// One block per page, each page's lines kept apart from the others'.
void SystemSetScreensVelkor::registerPages()
{
    // Home page 4: the settings frame.

    // Input patch (both variants).

    // Output patch (both variants).

    // DCA groups.

    // Mute group assignment.

    // Automatic mixer (conference model).

    // Custom fader banks 1 and 2.

    // Preferences.
}
