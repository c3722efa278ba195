/*
 * Registers the settings frame as home page 4 and one factory per settings page kind. Most kinds
 * use registerPageOf, which builds Page(onPageSwitchCall, parent); the automatic mixer and the two
 * layer banks are written out as lambdas, the banks sharing one class that takes a flag for the
 * second bank. Calling this again replaces each factory with an equal one.
 */
#include "routes16/home/system_set16/SystemSetScreensVelkor.h"

#include "routes16/home/system_set16/auto_mixer/AutoMixer16Page.h"
#include "routes16/home/system_set16/layer/Layer16Page.h"
#include "routes16/home/HomePagesVelkor.h"
#include "routes16/home/system_set16/SystemSetPagesVelkor.h"
#include "routes16/home/system_set16/SystemSet16Page.h"
#include "routes16/home/system_set16/dca_group/DcaGroup16Page.h"
#include "routes16/home/system_set16/input_config/InputConfig16Page.h"
#include "routes16/home/system_set16/output_config/OutputConfigPage.h"
#include "routes16/home/system_set16/mute_group_config/MuteGroupConfigPage.h"
#include "routes16/home/system_set16/preference/PreferencePage.h"

// One block per page, each page's lines kept apart from the others'.
void SystemSetScreensVelkor::registerPages()
{
    // Home page 4: the settings frame.
    HomePagesVelkor::registerPage(4, [](QWidget *parent) { return new SystemSet16Page(parent); });

    // Input patch (both variants).
    SystemSetPagesVelkor::registerPageOf<InputConfig16Page>(SystemSetPagesVelkor::Kind::InputConfig);

    // Output patch (both variants).
    SystemSetPagesVelkor::registerPageOf<OutputConfigPage>(SystemSetPagesVelkor::Kind::OutputConfig);

    // DCA groups.
    SystemSetPagesVelkor::registerPageOf<DcaGroup16Page>(SystemSetPagesVelkor::Kind::DcaGroup);

    // Mute group assignment.
    SystemSetPagesVelkor::registerPageOf<MuteGroupConfigPage>(SystemSetPagesVelkor::Kind::MuteGroupConfig);

    // Automatic mixer (conference model).
    SystemSetPagesVelkor::registerPage(SystemSetPagesVelkor::Kind::AutoMixer,
                                       [](QWidget *parent, SystemSetPagesVelkor::PageSwitch onPageSwitchCall) {
                                           // Registered for both variants, but only the conference
                                           // page list contains this kind, so kindAt never yields
                                           // it for the other model and its page is not built
                                           // there.
                                           return new AutoMixer16Page(std::move(onPageSwitchCall), parent);
                                       });

    // Custom fader banks 1 and 2.
    for (const bool second : {false, true})
        SystemSetPagesVelkor::registerPage(
            second ? SystemSetPagesVelkor::Kind::Layer2 : SystemSetPagesVelkor::Kind::Layer1,
            [second](QWidget *parent, SystemSetPagesVelkor::PageSwitch onPageSwitchCall) {
                // The loop variable is captured by value, so Layer1 builds its page with false and
                // Layer2 with true.
                return new Layer16Page(second, std::move(onPageSwitchCall), parent);
            });

    // Preferences.
    SystemSetPagesVelkor::registerPageOf<PreferencePage>(SystemSetPagesVelkor::Kind::Preference);
}
