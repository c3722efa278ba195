#pragma once

// Plugs the console screens into the home frame and the main page at start-up, so the shell
// can show them without depending on them.
class ConsoleScreensVelkor
{
public:
    static void registerPages();
};
