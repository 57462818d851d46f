#pragma once
// Home buttons. Going home ends the play-through: the kept objects of the
// current mode are destroyed, so the next play-through starts afresh.
//
// The back key (Escape, the device's back button) does what the scene's home
// button does, unless a shown script of the scene answers the key itself
// (`handles_back_key`: the main menu's panels, an exit prompt). With several
// home buttons shown, the first in the scene answers, once per key.
#include "platform/engine/script.h"

class home_Script : public gb::Script {
public:
    static constexpr double kHomeDelay = 0.1;

    static void describe(gb::Describe<home_Script>& d) {
        d.method("Home_button", &home_Script::Home_button)
            .method("Home_button_for_mode_selection", &home_Script::Home_button_for_mode_selection)
            .method("winsh_game", &home_Script::winsh_game);
    }

    void on_frame() override;

    // Drops the mode's kept objects; 0.1 s later an interstitial (not from the
    // level list) and the main menu.
    void Home_button();
    // Straight back to the main menu.
    void Home_button_for_mode_selection();
    // The finished game's home: drops the kept objects, asks the decoration
    // scene's ad caller for an ad, and opens the main menu.
    void winsh_game();

    // This button answers the back key now: it is the first shown, usable home
    // button of the scene and no shown script handles the key itself.
    bool answers_back_key() const;

private:
    // What a tap on this button would do: its button's click, else Home_button.
    void press_as_home_button();
    // The kept order or menu orders of the current mode.
    void drop_mode_objects();
    gb::Task go_home();
    // Shows and hides the decoration scene's ad caller when it is hidden.
    void pulse_ad_caller();
};
