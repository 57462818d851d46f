#pragma once
// The controller of "cake_mixing", the cake's first kitchen step: it sets the
// counter up for the game mode, runs the pours of the milk, the sugar and
// the flour, brings the mixer in once the fruit is in the bowl, and opens
// the oven step from the next button. The props' own scripts do the rest;
// the fruit panel of menu mode is driven from here too.
//
// The intro `Making_scene` (the props slide onto the counter) is started by
// the scene: an animation event of the controller's own object calls it, so
// a scene without that event simply starts with the props in place.
#include <string>
#include <vector>

#include "kitchen/prep/mixing_counter.h"
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class cake_Controler_MN : public gb::Script, public kitchen::MixingCounter {
public:
    static constexpr float kStarStart = 180;
    static constexpr gb::Vec3 kStarPlace{kStarStart, -60, 0};
    static constexpr gb::Vec3 kPanelOpen{0, 0, 0};
    static constexpr double kPanelSlide = 1.0;
    static constexpr double kPanelArm = 1.5;
    // Levels 18 to 23 bring their own fruit: picture index per level.
    static constexpr int kFirstFruitLevel = 18;
    static constexpr int kLevelFruit[] = {0, 1, 2, 1, 0, 2};
    // The fruit panel's own table covers levels 18 to 20 only.
    static constexpr int kPanelFruitLevels = 3;
    static constexpr const char* kFruitSound = "add_fruit";

    // The scene's live controller; empty once its object is gone.
    static inline gb::Ref<cake_Controler_MN> Instance;
    // The x of the menu-mode score star; 180 when the screen starts, lowered by faults.
    static inline float star_pos = kStarStart;

    // Besides the shared counter: the fruit panel of menu mode and the menu score.
    gb::Ref<gb::GameObject> FuritePanle, panle_furit, fruit_hand, hand_palte;
    gb::Ref<gb::GameObject> Loading_bar, star, hint_button;
    gb::Ref<gb::UiImage> FillBar;
    gb::Ref<gb::GameObject> retray, next_fruite, loading, coin_panle, add_fruite_sound;

    static void describe(gb::Describe<cake_Controler_MN>& d);

    void on_created() override;
    void on_start() override;
    void on_destroyed() override;

    gb::Task Adding_item();
    gb::Task Adding_suger();
    gb::Task Adding_flour();
    gb::Task After_Fruite();
    gb::Task Making_scene();
    void Next();

    // The fruit panel (menu mode).
    void Furite_Plate_button();
    void ISOk_func();
    void Next_furite_plate();
    void Rest_fruite();

private:
    void set_up_for_mode();
    // Fruit picture i on the fruit to drop and on the fruit in the bowl.
    void show_fruit_picture(int i);
};
