#pragma once

// Plugs the channel editor into the main page at start-up.
class ChEditScreensVelkor
{
public:
    static void registerPages();
};
