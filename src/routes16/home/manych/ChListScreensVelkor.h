#pragma once

// Plugs the six channel-strip layer pages into the main page's positions 0..5, each with the
// create-or-fetch of its controller that the main page runs before it builds the page.
class ChListScreensVelkor
{
public:
    static void registerLayerPages();
};
