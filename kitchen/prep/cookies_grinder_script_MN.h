#pragma once
// The cookies hand mixer: the child holds it over the bowl; it whirs at
// once and, a second later, the mixing animation runs until a second after
// it leaves the bowl. It keeps its drag script, so it can go back and forth.
//
// When the mix is done is ours to decide: once the mixing animation has run
// for kMixSeconds in all (the time adds up over every visit to the bowl, so
// short goes count too) the controller's Mixing_complete shows next.
#include <vector>

#include "kitchen/prep/cookies_prop.h"
#include "platform/engine/describe.h"
#include "platform/engine/visuals.h"

class cookies_grinder_script_MN : public kitchen::CookiesProp {
public:
    static constexpr double kMixSeconds = 3.0;
    static constexpr double kSpinUp = 1.0;

    gb::Ref<gb::GameObject> anim;               // the mixing animation picture
    std::vector<gb::AssetName> grinder_sprites;  // [0] idle, [1] running

    static void describe(gb::Describe<cookies_grinder_script_MN>& d) {
        using C = cookies_grinder_script_MN;
        d.field("thisGameObject", own_field<C>())
            .field("anim", &C::anim)
            .field("grinder_sprites", &C::grinder_sprites);
    }

    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;
    void on_overlap_end(gb::GameObject& other, gb::AreaKind) override;
    void on_frame() override;

    double mixed_seconds() const { return mixed_; }
    bool mixing() const { return mixing_; }

private:
    gb::Task start_mixing(unsigned visit);
    gb::Task stop_mixing(unsigned visit, bool left_bowl);
    void set_picture(size_t i);

    unsigned visit_ = 0;   // changes on every arrival and departure
    bool over_bowl_ = false;
    bool mixing_ = false;  // the mixing animation runs
    double mixed_ = 0;
};
