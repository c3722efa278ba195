#include "routes16/console/ConsoleScreensVelkor.h"

#include "routes16/home/HomePagesVelkor.h"
#include "routes16/home/copy_ch/CopyChPage.h"
#include "routes16/home/level/Level16Page.h"
#include "routes16/home/main/MainPagesVelkor.h"
#include "routes16/home/manych/ChListScreensVelkor.h"
#include "routes16/home/multimedia/Multimedia16Page.h"
#include "routes16/home/mute_group/MuteGroup16Page.h"
#include "routes16/home/scenesVelkor/ScenesVelkorPage.h"
#include "routes16/home/signal_headset/SignalHeadset16Page.h"

// One block per screen, each screen's lines kept apart from the others'.
void ConsoleScreensVelkor::registerPages()
{
    // Home page 0: multimedia.
    HomePagesVelkor::registerPage(0, [](QWidget *parent) { return new Multimedia16Page(parent); });

    // Home page 1: oscillator and headphones.
    HomePagesVelkor::registerPage(1, [](QWidget *parent) { return new SignalHeadset16Page(parent); });

    // Home page 2: mute groups.
    HomePagesVelkor::registerPage(2, [](QWidget *parent) { return new MuteGroup16Page(parent); });

    // Home page 3: channel copy.
    HomePagesVelkor::registerPage(3, [](QWidget *parent) { return new CopyChPage(parent); });

    // Home page 7: level meters.
    HomePagesVelkor::registerPage(7, [](QWidget *parent) { return new Level16Page(parent); });

    // Home page 8: scene list.
    HomePagesVelkor::registerPage(8, [](QWidget *parent) { return new ScenesVelkorPage(parent); });

    // Main page positions 0..5: the channel-strip layer pages.
    ChListScreensVelkor::registerLayerPages();
}
