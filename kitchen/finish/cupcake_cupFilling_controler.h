#pragma once
// The filling of "4-cupcake_Filling": the spoon is drawn along the row of
// arrows in the batter bowl, one after another, loading it a seventh at a
// time; a full spoon opens the four cups' drop areas. Letting go of the
// spoon, or a spoonful delivered, empties it and starts the row again.
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class cupcake_cupFilling_controler : public gb::Script {
public:
    static constexpr float kLoadPerArrow = 0.14f;
    static constexpr const char* kArrowTag = "arrow";

    static inline gb::Ref<cupcake_cupFilling_controler> instance;

    std::vector<gb::Ref<gb::GameObject>> arrow_array;
    gb::Ref<gb::GameObject> fillimage;
    int count = 0;
    float fillval = 0;
    gb::Ref<gb::GameObject> c1, c2, c3, c4;
    gb::Ref<gb::GameObject> m1, m2, m3, m4;
    gb::Ref<gb::GameObject> hand;
    std::vector<gb::Ref<gb::GameObject>> cups;
    std::vector<gb::AssetName> cups_sprites;
    // Kept for scene data; the filling does not drive them.
    gb::Ref<gb::GameObject> loading, spoon;
    float cake1_val = 0, cake2_val = 0, cake3_val = 0, cake4_val = 0;

    static void describe(gb::Describe<cupcake_cupFilling_controler>& d);

    void on_created() override;
    void on_start() override;
    void on_destroyed() override;

    void MouseUp_func();
    void OnCupCollider_func();
    void OffCupCollider_func();

    // The spoon met `arrow`: true when it was the arrow due and the load grew.
    bool Arrow_touched(const gb::GameObject& arrow);
    bool loaded() const { return count >= static_cast<int>(arrow_array.size()) && !arrow_array.empty(); }

private:
    void set_cup_areas(bool on);
    void enable_arrow(size_t i, bool on);
};
