#pragma once

// Plugs the effects racks into the channel editor as module 8 at start-up: the performance rack
// on model 22, the conference rack on model 23.
class EffectsScreensVelkor
{
public:
    static void registerPages();
};
