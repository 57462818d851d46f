#pragma once
// The controller of "decoration_cake": the cake from the face step on its
// tray, item grids opened from a main grid, toppings and second decorations
// placed by the topping scripts, sprinkle bursts dropped here by tapping the
// cake, and a tray, a glass and a toy picked for the table. The done button
// hands over by mode: order mode carries the tray ("tray_with_order") into
// "FinalScene", level mode lets the child eat the cake and then completes the
// level, menu mode rates the cake at once.
//
// The home buttons read `Ads_caller` through `inst` (also named `_inst`).
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/particles.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"


class decoration_controler_script : public gb::Script {
public:
    static constexpr int kMaxSprinkles = 100;
    static constexpr int kFaceThenDecorateLevel = 24;
    static constexpr int kLevelListFrom = 20;
    static constexpr double kMenuStarSeconds = 0.5;
    static constexpr double kHintCloseSeconds = 0.5;
    static constexpr gb::Vec3 kTrayFlyStart{270, 282, 0};
    static constexpr gb::Vec3 kGlassFlyStart{270, 280, 0};
    static constexpr const char* kToyState = "toyAnimation";

    // The controller of the running decoration scene; empty once it is gone.
    static inline gb::Ref<decoration_controler_script> inst;
    static inline gb::Ref<decoration_controler_script>& _inst = inst;
    // Menu-mode score on a 0 to 10 scale, set when a menu-mode cake is done.
    static inline float menu_points = 0;
    static inline int particle_no = 0;
    static inline int topping_count = 0;

    // --- grids
    std::vector<gb::Ref<gb::GameObject>> _item_grids;
    gb::Ref<gb::GameObject> mainGrid, mainGrid_order, mainGrid_freeMode, mainGrid_MenuMode;
    gb::Ref<gb::GameObject> Left_indicater, Right_indicater, panle;
    // --- item pictures
    std::vector<gb::AssetName> candy_sprites, deco2_sprites, tray_sprites, glass_sprites, toy_sprites, cakeSprites;
    std::vector<gb::Ref<gb::GameObject>> Particles;  // sprinkle templates, sprinkle_0..
    // --- ticks
    std::vector<gb::Ref<gb::GameObject>> candy_ticks, deco1_ticks, glass_ticks, tray_ticks, toy_ticks,
        sprinkles_ticks;
    // --- placement
    gb::Ref<gb::GameObject> Item_to_genrate_object, cake, cake_collider_sprite, cake_collider_sprite_withOrder;
    gb::Ref<gb::GameObject> trya_free, free_mode_tray, cake_free_mode, deco2, candles, tray;
    // --- cake and face
    gb::Ref<gb::GameObject> cake_image;
    gb::Ref<gb::GameObject> cream, ear, eye, horns, mouth, pattren, pow;
    std::vector<gb::AssetName> cream_sprite, ear_sprites, eye_sprites, horns_sprites, mouth_sprites,
        Pattren_sprites, pow_sprites;
    // --- table items
    gb::Ref<gb::GameObject> tray_object, glass_obect, glass, toy_image;
    // --- hints and buttons
    gb::Ref<gb::GameObject> hand, hand1, hint, canvas, hint_hand, next, DellBatton, dellButton2, shear_btn,
        tap_to_eat, eat_agin;
    gb::Ref<gb::SoundSource> next_sound;  // the done button's own sound
    // --- menu mode
    gb::Ref<gb::GameObject> Loading_bar, star, star_bar, hint_button, levelComplete, Exelent, good, fair,
        level_failed_panel;
    gb::Ref<gb::UiImage> fillBar;
    gb::Ref<gb::SoundSource> you_have_done_sound, hummm_sound, thant_was_ok_sound;
    // --- level end
    gb::Ref<gb::GameObject> levelCOmpleteparticle, levelCompletePanle_levelBased, StarToShow, ShinyParticle,
        coin_panle, loadingCanvace, loadingHandeler_Vorn, Loading;
    // --- voices and sounds
    gb::Ref<gb::SoundSource> candies_vo, sprinkle_vo, glass_vo, tray_vo, particleSound;
    std::vector<gb::Ref<gb::SoundSource>> cliks;
    gb::Ref<gb::SoundSource> choice_sound;  // a grid or an item tapped
    gb::Ref<gb::ParticleEmitter> win;
    // --- not driven here
    gb::Ref<gb::GameObject> achivemnt_btn;
    // Showing this object asks for an interstitial ad.
    gb::Ref<gb::GameObject> Ads_caller;

    // --- state
    int tray_val = 0, glass_val = 0, cheak_val = 0, sprincal_val = 0, deco2_cheak = 0;
    bool sprinkle_cheak = false, cv = false, sv = false, gv = false, tv = false, toy_sound_cheak = false;
    bool sprinkle_value = false, sprinkle_value_wrong = false, isItemFound = false, isItemFound1 = false;
    gb::Ref<gb::GameObject> genrated_particle, activesprinkle;
    std::vector<gb::Ref<gb::GameObject>> sprinkles_list;

    static void describe(gb::Describe<decoration_controler_script>& d);

    void on_start() override;
    void on_frame() override;
    void on_pointer_pressed(const gb::PointerEvent& event) override;

    // --- buttons
    void Selecting_grid(int i);
    void item_selection(int i);
    void Deco2_func(int i);
    void Sprinkles_func(int i);
    void tray_selection(int i);
    void Glass_Selectin(int i);
    void Toy_function(int i);
    void CROSE();
    void judgeIng_scene();
    void After_eat_next();
    void GoBackToSelection();
    void GoToNextLevel();
    void Chaking_cake_1() {}
    void Chaking_cake_2() {}
    void This_function_is_real() {}

    // --- for the topping scripts
    void Cheak_pass();
    void LevelFaildPanel();
    // A burst taken back by the delete button leaves the burst list too.
    void forget_sprinkle(const gb::GameObject& piece);

    // --- end of the fly-in animations
    void tray_landed();
    void glass_landed();

private:
    void redraw_face();
    void use_main_grid(const gb::Ref<gb::GameObject>& shown);
    void drop_sprinkle(const gb::PointerEvent& event);
    void rate_menu_cake();
    gb::Task level_complete();
    void show_hands(bool on);
    gb::Ref<gb::GameObject> own_area_owner();

    bool done_ = false;  // the done button was used
};
