#pragma once
// The cookies decoration: a hint pop-up first; then three grids (a topping
// layer, sprinkle bursts tapped onto the cookie, plates), a delete button
// for the newest burst, and a done button that serves the finished plate:
// a celebration, coins and achievement progress like a finished free level,
// and the way home.
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class cookies_decoration_controler_MN : public gb::Script {
public:
    static constexpr size_t kMaxBursts = 100;
    static constexpr int kPlateCoins = 10;
    static constexpr float kPlateProgress = 10.0f;
    static constexpr const char* kFreeKeys[] = {"BronzeFree", "SilverFree", "GoldFree"};

    static inline gb::Ref<cookies_decoration_controler_MN> _ins;

    gb::Ref<gb::GameObject> deco, creem, hand, plate, first_plate, hint, canvas;
    std::vector<gb::AssetName> deco_sprites, creem_sprites, plate_sprits;
    std::vector<gb::Ref<gb::GameObject>> _grids, Particles;
    bool sprinkle_cheak = false;
    int sprinkle_val = 0, count = 2, plate_val = 0;
    std::vector<gb::Ref<gb::GameObject>> sprinkles_list;
    gb::Ref<gb::GameObject> first_sprinkle_voiceover, first_plate_voiceOver, first_candy_voiceOver;
    bool spinkle_voiceCheak = false, plate_voiceCheak = false, Candy_voiceCheak = false;
    gb::Ref<gb::GameObject> paritcle;
    // The end of the chain: the done button, what hides when the plate is
    // served, what shows then, and its cheer.
    gb::Ref<gb::GameObject> done_button, served, served_sound;
    std::vector<gb::Ref<gb::GameObject>> tools;

    static void describe(gb::Describe<cookies_decoration_controler_MN>& d);

    void on_created() override;
    void on_start() override;
    void on_destroyed() override;
    void on_pointer_pressed(const gb::PointerEvent&) override;

    void Grid_selection(int i);
    void Sprinkles_func(int i);
    void Deco(int i);
    void Plates(int i);
    void Crose();
    void destbine();
    void First_plate_change();
    void Finish_plate();

    bool plate_served() const { return served_; }

private:
    void set_own_area(bool on);
    void offer_done();
    bool served_ = false;
};
