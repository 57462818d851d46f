#pragma once
// The main menu's play button, its order-mode shortcut, its outside links,
// and the owner of the level tables of free mode.
//
// The tables (one entry per level, 25 levels) are scene data of the main
// menu and are read by later scenes as cakeMainMenu::ins->Levels_to_load[levelNo]
// and so on. `ins` is a shared pointer on purpose: it keeps the script, and
// with it the tables, alive for the rest of the run after the menu scene is
// gone. Only the tables may be read through it then; the script's object and
// its scene references are gone.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

namespace gb {
class World;
}

class cakeMainMenu : public gb::Script {
public:
    static constexpr int kLevelCount = 25;
    // The banner object of the recipe scenes.
    static constexpr const char* kLevelBanner = "levelNoText";

    // The main menu's script, set when the menu starts; never cleared.
    static inline std::shared_ptr<cakeMainMenu> ins;
    // True blocks the order-hint button of the recipe scenes.
    static inline bool hint_active = false;

    gb::Ref<gb::GameObject> loading;
    gb::Ref<gb::GameObject> coinbar;
    gb::Ref<gb::GameObject> gate;  // the parental gate template, in front of every link out
    std::vector<std::string> Levels_to_load;  // first scene of each level
    std::vector<int> Cake_For_Level;          // cake index of each level
    std::vector<int> cake_for_face_level;     // cream picture of each level's face step

    static void describe(gb::Describe<cakeMainMenu>& d) {
        d.field("loading", &cakeMainMenu::loading)
            .field("coinbar", &cakeMainMenu::coinbar)
            .field("gate", &cakeMainMenu::gate)
            .field("Levels_to_load", &cakeMainMenu::Levels_to_load)
            .field("Cake_For_Level", &cakeMainMenu::Cake_For_Level)
            .field("cake_for_face_level", &cakeMainMenu::cake_for_face_level)
            .method("Play", &cakeMainMenu::Play)
            .method("GoToOrderMode", &cakeMainMenu::GoToOrderMode)
            .method("Rate_us", &cakeMainMenu::Rate_us)
            .method("Rate_us_panle", &cakeMainMenu::Rate_us_panle)
            .method("More_games", &cakeMainMenu::More_games)
            .method("pricacy_panale", &cakeMainMenu::pricacy_panale);
    }

    void on_start() override;

    // The level list, or on the very first play level 0 straight away.
    void Play();
    // The same choice from any scene: it needs only the tables, which outlive
    // the menu's own object (the order scene's level button uses it).
    void start_levels(gb::World& world);
    // Starts free-mode level `level` (0-based) from the level tables: the
    // level number, the flavour of its cake and its first scene. A level
    // outside the tables starts nothing.
    void start_level(gb::World& world, int level);
    // What starting a level sets, without loading its scene (for a caller that
    // goes through the loader): the level number, the mode and the flavour.
    // The first scene to load, or "" for a level outside the tables.
    std::string prepare_level(int level);
    // The flavour of level `level`'s cake into cake_selection_script::cake_value,
    // where every later step reads it.
    void set_level_flavour(int level);
    void GoToOrderMode();

    // The "Level No N" banner of a started free-mode level, shown once per
    // level by the first recipe scene that calls this (on its scene start).
    // It reads only the world it is given, so it works after the menu is gone.
    static void ShowLevelFunc(gb::World& world);

    // The links open behind the parental gate.
    void Rate_us();
    void Rate_us_panle();
    void More_games();
    void pricacy_panale();
};
