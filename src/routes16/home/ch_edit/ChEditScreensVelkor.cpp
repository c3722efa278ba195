#include "routes16/home/ch_edit/ChEditScreensVelkor.h"

#include "routes16/home/main/MainPagesVelkor.h"

void ChEditScreensVelkor::registerPages()
{
    // Main page position 6: the channel editor.
}
