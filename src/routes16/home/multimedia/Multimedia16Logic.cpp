/*
 * Stores the tapped tab and requests an "updateTopBar" redraw; closing goes through the shared
 * popup-close helper.
 */
#include "routes16/home/multimedia/Multimedia16Logic.h"

#include "commonVelkor/PopupCloseVelkor.h"

void Multimedia16Logic::clickTopBar(int index)
{
    mSelectIndex = index;
    update({QStringLiteral("updateTopBar")});
}

void Multimedia16Logic::clickCloseBt()
{
    PopupCloseVelkor::clickCloseBt();
}
