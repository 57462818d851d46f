#pragma once
// Home buttons. Going home ends the play-through: the kept objects of the
// current mode are destroyed, so the next play-through starts afresh.
#include "platform/engine/script.h"

class home_Script : public gb::Script {
public:
    static constexpr double kHomeDelay = 0.1;

    static void describe(gb::Describe<home_Script>& d) {
        d.method("Home_button", &home_Script::Home_button)
            .method("Home_button_for_mode_selection", &home_Script::Home_button_for_mode_selection)
            .method("winsh_game", &home_Script::winsh_game);
    }

    // Drops the mode's kept objects; 0.1 s later an interstitial (not from the
    // level list) and the main menu.
    void Home_button();
    // Straight back to the main menu.
    void Home_button_for_mode_selection();
    // The finished game's home: drops the kept objects, asks the decoration
    // scene's ad caller for an ad, and opens the main menu.
    void winsh_game();

private:
    // The kept order or menu orders of the current mode.
    void drop_mode_objects();
    gb::Task go_home();
    // Shows and hides the decoration scene's ad caller when it is hidden.
    void pulse_ad_caller();
};
