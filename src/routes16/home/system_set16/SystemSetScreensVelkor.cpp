#include "routes16/home/system_set16/SystemSetScreensVelkor.h"

#include "routes16/home/HomePagesVelkor.h"
#include "routes16/home/system_set16/SystemSetPagesVelkor.h"
#include "routes16/home/system_set16/SystemSet16Page.h"
#include "routes16/home/system_set16/dca_group/DcaGroup16Page.h"
#include "routes16/home/system_set16/mute_group_config/MuteGroupConfigPage.h"
#include "routes16/home/system_set16/preference/PreferencePage.h"

// One block per page, each page's lines kept apart from the others'.
void SystemSetScreensVelkor::registerPages()
{
    // Home page 4: the settings frame.
    HomePagesVelkor::registerPage(4, [](QWidget *parent) { return new SystemSet16Page(parent); });

    // Input patch (both variants).

    // Output patch (both variants).

    // DCA groups.
    SystemSetPagesVelkor::registerPageOf<DcaGroup16Page>(SystemSetPagesVelkor::Kind::DcaGroup);

    // Mute group assignment.
    SystemSetPagesVelkor::registerPageOf<MuteGroupConfigPage>(SystemSetPagesVelkor::Kind::MuteGroupConfig);

    // Automatic mixer (conference model).

    // Custom fader banks 1 and 2.

    // Preferences.
    SystemSetPagesVelkor::registerPageOf<PreferencePage>(SystemSetPagesVelkor::Kind::Preference);
}
