#pragma once
// The cookies oven, driven by buttons: the closed door opens and the tray
// slides forward; the tray is dragged in (cookies_tray_script_MN); the open
// door closes; the switch bakes for a fixed 3 s with the fan turning; the
// switch again turns it off; the closed door, tapped again, takes the baked
// cookies out and shows next.
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class cookies_oven_controler_MN : public gb::Script {
public:
    static constexpr gb::Vec3 kTrayForward{24, -108, 0};
    static constexpr gb::Vec3 kTrayOut{24, -228, 0};
    static constexpr double kBakeSeconds = 3.0;

    static inline gb::Ref<cookies_oven_controler_MN> _inst;

    gb::Ref<gb::GameObject> red, hand1, hand2, hand3;
    gb::Ref<gb::GameObject> open_door, close_door, btn;  // buttons
    gb::Ref<gb::GameObject> next, tray, hand, parent, kit;
    gb::Ref<gb::GameObject> loading_outer, FAN, cooke1, cooke2;
    std::vector<gb::AssetName> btn_sprite;  // [0] off, [1] on
    gb::AssetName baked_cooke;
    gb::Ref<gb::GameObject> level_compelte_particle;
    gb::Ref<gb::GameObject> Put_tray_sound, close_the_door_sound, OnTheOven_sound, oven_sound;
    gb::Ref<gb::GameObject> offTheOven_sound, OpenTheDoor_sound, final_1_sound, final_2_sound;
    int door_count = 0;
    int count_btn = 0;

    static void describe(gb::Describe<cookies_oven_controler_MN>& d);

    void on_created() override;
    void on_start() override;
    void on_destroyed() override;

    void Close_door();
    void close_door_func();
    void Start_oven();
    void Next_function();

    bool baking() const { return baking_; }

private:
    gb::Task bake();
    bool baking_ = false;
    bool taken_out_ = false;
};
