#pragma once
// The spoon of "4-cupcake_Filling" (the object named "spoon"): loaded on the
// bowl's arrows, it fills a cup a third per spoonful when carried over the
// cup's drop area ("m1" ... "m4"). Three spoonfuls fill a cup; once all four
// are full the next button leads to the oven.
#include <array>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class spoon_trigger_MN : public gb::Script {
public:
    static constexpr int kSpoonfulsPerCup = 3;
    static constexpr float kPerSpoonful = 0.33f;

    gb::Ref<gb::GameObject> thisGameObject;
    float cake1_val = 0, cake2_val = 0, cake3_val = 0, cake4_val = 0;
    int cup1_triggr_cheak = 0, cup2_triggr_cheak = 0, cup3_triggr_cheak = 0, cup4_triggr_cheak = 0;
    gb::Ref<gb::GameObject> mixture, next, hit_particle, level_complete_particle, vo;

    static void describe(gb::Describe<spoon_trigger_MN>& d);

    void on_start() override;
    void on_frame() override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;
    void on_overlap_end(gb::GameObject& other, gb::AreaKind) override;

    void Next();
    bool all_full() const;

private:
    void jelly(bool on);
    void deliver(int cup, gb::GameObject& area);
    bool next_shown_ = false;
};
