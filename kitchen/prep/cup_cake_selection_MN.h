#pragma once
// The cupcake cream choice, on the cupcake creaming screen: each cream button
// passes its index; the cream in the cup and the piping tube take that
// cream's pictures, the tube appears and a burst plays. The child may choose
// again at any time; the last choice counts.
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/particles.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class cup_cake_selection_MN : public gb::Script {
public:
    // The chosen cupcake cream, for the decoration step.
    static inline int cupCake_value = 0;

    gb::Ref<gb::Sprite> creem;  // the cream in the cup
    gb::Ref<gb::UiImage> tube;  // the piping tube
    std::vector<gb::AssetName> creem_sprites;
    std::vector<gb::AssetName> tube_sprites;
    gb::Ref<gb::ParticleEmitter> hit;
    // Wired for the creaming controller, which sets the cup pictures.
    gb::Ref<gb::GameObject> content;
    gb::Ref<gb::GameObject> cup;
    gb::Ref<gb::GameObject> cup_up;
    std::vector<gb::AssetName> cup_sprites;
    std::vector<gb::AssetName> cup_up_sprites;

    static void describe(gb::Describe<cup_cake_selection_MN>& d) {
        d.field("creem", &cup_cake_selection_MN::creem)
            .field("tube", &cup_cake_selection_MN::tube)
            .field("creem_sprites", &cup_cake_selection_MN::creem_sprites)
            .field("tube_sprites", &cup_cake_selection_MN::tube_sprites)
            .field("hit", &cup_cake_selection_MN::hit)
            .field("content", &cup_cake_selection_MN::content)
            .field("cup", &cup_cake_selection_MN::cup)
            .field("cup_up", &cup_cake_selection_MN::cup_up)
            .field("cup_sprites", &cup_cake_selection_MN::cup_sprites)
            .field("cup_up_sprites", &cup_cake_selection_MN::cup_up_sprites)
            .method("cupCake_Selection_Func", &cup_cake_selection_MN::cupCake_Selection_Func);
    }

    void on_start() override;

    void cupCake_Selection_Func(int i);
};
