#pragma once

// Plugs the settings frame into the home frame at start-up.
class SystemSetScreensVelkor
{
public:
    static void registerPages();
};
