#pragma once
// The cake choice ("Cake_selection"): four cake buttons, each bound to
// Cake_Selection_Func with its own index, bounce in; the chosen index is kept
// class-wide for the rest of the recipe, and 1 s later the mixing starts.
//
// By mode: menu mode shows the score bar and the hint button, level mode
// hides them; order mode puts the cake backdrop "cakeBg" in its order-mode
// place and records the chosen cream (the pressed button's picture name) in
// the cake being made for the order. A level-mode choice is also written into
// the last entry of the main menu's cake table.
#include <string>
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class cake_selection_script : public gb::Script {
public:
    static constexpr double kEntranceSeconds = 2.5;
    static constexpr double kMixingDelay = 1.0;
    // The entry of cakeMainMenu's Cake_For_Level that a level-mode choice writes.
    static constexpr size_t kChoiceLevelEntry = 24;
    static constexpr const char* kChoiceMethod = "Cake_Selection_Func";
    static constexpr const char* kOrderBackdrop = "cakeBg";
    static constexpr gb::Vec3 kOrderBackdropPosition{-5.06f, -1.441f, 1.0f};
    static constexpr gb::Vec3 kOrderBackdropScale{0.0004f, 0.0004f, 0.0263f};
    // The baking step's door counters, reset here so each door acts once per cake.
    static constexpr const char* kDoorCounters[] = {"Fries_Making_Drag.door1_count",
                                                    "Fries_Making_Drag.door2_count"};

    // The flavour of the cake being made, in every mode and every step: an
    // index into the cake pictures of the recipe scenes. The cake choice
    // writes it; whatever starts a level sets it from the level table first
    // (cakeMainMenu::set_level_flavour). Later steps read this, never the table.
    static inline int cake_value = 0;

    gb::Ref<gb::GameObject> content;      // the animated group of choice buttons
    gb::Ref<gb::GameObject> LOADING_BAR;  // the menu-mode score bar
    gb::Ref<gb::UiImage> fillBar;         // its fill
    gb::Ref<gb::GameObject> hint_button;
    gb::Ref<gb::GameObject> loading;  // shown while the next scene loads
    gb::Ref<gb::GameObject> order;    // "cakeBg", found in order mode
    std::vector<gb::Ref<gb::GameObject>> furites;

    static void describe(gb::Describe<cake_selection_script>& d) {
        d.field("content", &cake_selection_script::content)
            .field("LOADING_BAR", &cake_selection_script::LOADING_BAR)
            .field("fillBar", &cake_selection_script::fillBar)
            .field("hint_button", &cake_selection_script::hint_button)
            .field("loading", &cake_selection_script::loading)
            .field("order", &cake_selection_script::order)
            .field("furites", &cake_selection_script::furites)
            .method("Cake_Selection_Func", &cake_selection_script::Cake_Selection_Func)
            .method("Mixing_Scene", &cake_selection_script::Mixing_Scene)
            .method("End_animation", &cake_selection_script::End_animation);
    }

    void on_start() override;

    // A cake button: i is its index.
    void Cake_Selection_Func(int i);
    // Shows the loading panel and opens the mixing.
    void Mixing_Scene();
    // Drops the buttons' entrance animation, so they stay where it left them.
    void End_animation();

private:
    // The picture of the button bound to this script's choice `i`; "" when there is none.
    std::string button_picture(int i) const;
};
