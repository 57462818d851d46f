#pragma once
// Gives every button of every scene a click: after each scene load it puts a
// TapSound on each button that has no tap sound and no sound source of its
// own: the sound object `sound`. Scenes with the menu click "Sndclick" are
// left alone: the menus' handlers play that click themselves. It sits on the kept music object, so
// scenes need nothing to have their buttons answer a tap; a button with its
// own TapSound or sound keeps that instead.
#include <cstdint>
#include <string>

#include "platform/engine/script.h"

class ButtonClickSounds : public gb::Script {
public:
    static constexpr const char* kMenuClick = "Sndclick";

    std::string sound = "ButtonClick";

    static void describe(gb::Describe<ButtonClickSounds>& d) { d.field("sound", &ButtonClickSounds::sound); }

    void on_start() override;
    void on_frame() override;

private:
    void give_buttons_a_click();
    uint64_t seen_switches_ = UINT64_MAX;
};
