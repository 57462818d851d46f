#pragma once
// The title screen's script: an intro that brings in the light, the title
// (then bobbing, with steam) and a hand that sweeps over two filling bars,
// and a row of four buttons that bounce in and then swing. It also carries
// the sound switch, which silences every scene and is remembered under
// "sound", and the helpers that play a random clip of a sound family.
//
// All objects are found by name and moved to world positions. An intro
// object the scene does not have is skipped; the sound switch and the sound
// helpers expect theirs. The stored sound choice is applied again when the
// screen starts.
//
// The game has no title screen of its own: the main menu carries this script,
// so its bottom row (play, sound, rate, privacy), the bouncing title and the
// sound switch are the main menu's. Its Play (to "MomSelection") is not wired
// there; the menu's play button goes to cakeMainMenu.Play.
#include <string>

#include "platform/engine/script.h"

namespace gb {
class GameObject;
}

class MainMenu : public gb::Script {
public:
    // The clips (resource paths) the random helpers loaded last.
    static inline std::string audio;   // appreciation
    static inline std::string audio1;  // click
    static inline std::string audio2;  // effect
    static inline std::string audio3;  // move

    static constexpr float kButtonRowY = -3.65f;
    static constexpr double kButtonStagger = 0.25;

    static void describe(gb::Describe<MainMenu>& d) {
        d.method("SoundOff", &MainMenu::SoundOff)
            .method("SoundOn", &MainMenu::SoundOn)
            .method("Play", &MainMenu::Play)
            .method("apriciationSounds", &MainMenu::apriciationSounds)
            .method("ClickSounds", &MainMenu::ClickSounds)
            .method("effectSounds", &MainMenu::effectSounds)
            .method("moveSounds", &MainMenu::moveSounds)
            .method("endscene", &MainMenu::endscene)
            // steps of the intro, each called when the tween before it lands
            .method("LightArrived", &MainMenu::LightArrived)
            .method("TitleDrop", &MainMenu::TitleDrop)
            .method("TitleArrived", &MainMenu::TitleArrived)
            .method("HandLoop", &MainMenu::HandLoop)
            .method("HandStitch", &MainMenu::HandStitch)
            .method("HandAway", &MainMenu::HandAway)
            .method("HandReset", &MainMenu::HandReset)
            .method("ButtonsArrived", &MainMenu::ButtonsArrived)
            .method("NextArrived", &MainMenu::NextArrived);
    }

    void on_start() override;

    void SoundOff();
    void SoundOn();
    void Play();

    void apriciationSounds();
    void ClickSounds();
    void effectSounds();
    void moveSounds();

    // The scene's end: "next" bounces in and then bobs; particles and the task sounds.
    void endscene();

    void LightArrived();
    void TitleDrop();
    void TitleArrived();
    void HandLoop();
    void HandStitch();
    void HandAway();
    void HandReset();
    void ButtonsArrived();
    void NextArrived();

private:
    gb::Task button_sequence();
    void show_sound_switch(bool on);
    void set_sound(bool on);
    void play_variant(const char* object, const char* prefix, int variants, std::string& remember);
};
