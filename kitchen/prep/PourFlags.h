#pragma once
// The two flags of a pour phase that a mixing controller shares with the tilt
// controllers and the pourable props of its screen. A mixing controller
// script derives from this next to gb::Script, so the flags are its own
// members (`Instance->cheak`) and the tilt controllers, which find the
// controller by class name, reach them without knowing its class.
struct PourFlags {
    // A pourable prop is parked beside the bowl; every enabled tilt
    // controller of the screen turns its prop while this is set.
    bool cheak = false;
    // Set by the tilt controllers on every frame of a pour phase; while set,
    // a tap on the parked prop starts its pour.
    bool touch_cheak = false;

    virtual ~PourFlags() = default;
};
