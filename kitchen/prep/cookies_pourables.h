#pragma once
// The three pourables of the cookies mixing screen. The flour bag's tilt
// controller is switched on by the scene; the milk's and the water's by
// their drop.
#include <vector>

#include "kitchen/prep/cookies_prop.h"
#include "platform/engine/describe.h"
#include "platform/engine/visuals.h"

class cookies_flour_working : public kitchen::CookiesPourable {
public:
    cookies_flour_working() : CookiesPourable("Adding_flour", false) {}
    static void describe(gb::Describe<cookies_flour_working>& d) {
        d.field("thisGameObject", own_field<cookies_flour_working>());
    }
};

class cookies_milk_working : public kitchen::CookiesPourable {
public:
    cookies_milk_working() : CookiesPourable("Adding_milk", true) {}
    static void describe(gb::Describe<cookies_milk_working>& d) {
        d.field("thisGameObject", own_field<cookies_milk_working>());
    }
};

class cookies_water_working : public kitchen::CookiesPourable {
public:
    std::vector<gb::AssetName> jug_sprite;  // kept for the scene data; the pour uses the controller's layer

    cookies_water_working() : CookiesPourable("Adding_water", true) {}
    static void describe(gb::Describe<cookies_water_working>& d) {
        d.field("thisGameObject", own_field<cookies_water_working>())
            .field("jug_sprite", &cookies_water_working::jug_sprite);
    }
};
