#pragma once

// The conference model's sound card / Bluetooth mode (system module 44), which decides the USB
// and Bluetooth places the patch pages offer. Any value other than 0 locks as Bluetooth does.
class SoundCardModeVelkor
{
public:
    static constexpr int kSoundCard = 0;
    static constexpr int kBluetooth = 1;

    static int mode();
    static bool isSoundCard() { return mode() == kSoundCard; }
    // Stores the mode and writes it to the mixer, also when it is set already.
    static void setMode(int mode);
};
