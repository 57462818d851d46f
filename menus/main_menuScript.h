/*
 * Declares the button handlers of the recipe menu and exposes them by name; each loads its chain's
 * scene, and CakeMaker first sets free mode.
 */
#pragma once
// A recipe menu: one button per recipe chain.
#include "platform/engine/script.h"

class main_menuScript : public gb::Script {
public:
    static void describe(gb::Describe<main_menuScript>& d) {
        d.method("CakeMaker", &main_menuScript::CakeMaker)
            .method("CupCake", &main_menuScript::CupCake)
            .method("Cookies", &main_menuScript::Cookies);
    }

    void CakeMaker();
    void CupCake();
    void Cookies();
};
