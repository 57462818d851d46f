#pragma once
// The controller of the cake's cream step ("creaming_cake"): the pictures of
// the bare cake, the creamed cake, the knife and the cream in the bowl, by
// the cake's flavour. In menu mode the child first picks a cream colour from
// a grid; a colour that is not the dish's shows a retry button.
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"

class creaming_cake_MN : public gb::Script {
public:
    static constexpr gb::Vec3 kBowlIn{600, 0, 0};  // order and level mode
    static constexpr gb::Vec3 kBowlInAfterChoice{650, 0, 0};
    static constexpr gb::Vec3 kBowlAway{2700, 0, 0};
    static constexpr gb::Vec3 kGridAway{-1700, 0, 0};
    static constexpr gb::Vec3 kGridHome{-668, 0, 0};
    static constexpr double kChoiceDelay = 1.0;

    // The controller of the running cream scene; empty once it is gone.
    static inline gb::Ref<creaming_cake_MN> Inst;
    // The chosen cream colour, read by the face and decoration steps.
    static inline int cream_selection_value = 0;

    std::vector<gb::AssetName> baked_cake_sprites, creemed_cake_sprits, knif_sprites, careem_sprits;
    gb::Ref<gb::GameObject> baked_cake, creemed_cake;  // the bare and the creamed cake
    gb::Ref<gb::GameObject> knif, creem;               // the knife and the cream in the bowl
    gb::Ref<gb::GameObject> MainGrid;                  // the cream-colour grid
    gb::Ref<gb::GameObject> bowl;
    gb::Ref<gb::GameObject> retray;
    gb::Ref<gb::GameObject> Loading_bar;
    gb::Ref<gb::UiImage> FillBar;
    gb::Ref<gb::GameObject> star;
    gb::Ref<gb::GameObject> hint_button;
    gb::Ref<gb::GameObject> hand, tool, hint_hand;  // wired, not driven here
    bool IsIdle = false;
    gb::Ref<gb::SoundSource> click_sound;  // answers the colour and retry buttons

    static void describe(gb::Describe<creaming_cake_MN>& d) {
        d.field("baked_cake_sprites", &creaming_cake_MN::baked_cake_sprites)
            .field("creemed_cake_sprits", &creaming_cake_MN::creemed_cake_sprits)
            .field("knif_sprites", &creaming_cake_MN::knif_sprites)
            .field("careem_sprits", &creaming_cake_MN::careem_sprits)
            .field("baked_cake", &creaming_cake_MN::baked_cake)
            .field("creemed_cake", &creaming_cake_MN::creemed_cake)
            .field("knif", &creaming_cake_MN::knif)
            .field("creem", &creaming_cake_MN::creem)
            .field("MainGrid", &creaming_cake_MN::MainGrid)
            .field("bowl", &creaming_cake_MN::bowl)
            .field("retray", &creaming_cake_MN::retray)
            .field("Loading_bar", &creaming_cake_MN::Loading_bar)
            .field("FillBar", &creaming_cake_MN::FillBar)
            .field("star", &creaming_cake_MN::star)
            .field("hint_button", &creaming_cake_MN::hint_button)
            .field("hand", &creaming_cake_MN::hand)
            .field("tool", &creaming_cake_MN::tool)
            .field("hint_hand", &creaming_cake_MN::hint_hand)
            .field("IsIdle", &creaming_cake_MN::IsIdle)
            .field("click_sound", &creaming_cake_MN::click_sound)
            .method("CreamSelection", &creaming_cake_MN::CreamSelection)
            .method("Retray", &creaming_cake_MN::Retray);
    }

    void on_start() override;
    // A cream-colour button (menu mode): i is its colour.
    void CreamSelection(int i);
    // The retry button: the grid comes back for another choice.
    void Retray();

    // Menu mode: the chosen cream differs from the dish's (false outside menu
    // mode, and while there are no menu orders to compare with).
    static bool wrong_cream();

private:
    gb::Task put_grid_away();
    void show_flavour(int f);
    void show_cream(int i);
};
