#pragma once
// The controller of "6-cupcake_creaming": the baked cupcake stands in the
// paper cup chosen before. The cream colour is chosen on the grid
// (cup_cake_selection_MN), then the piping tube is rubbed over the cupcake.
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class cupcake_creaming_controler : public gb::Script {
public:
    static inline gb::Ref<cupcake_creaming_controler> inst;

    gb::Ref<gb::GameObject> cup, cup_up;  // the paper cup's back and front
    gb::Ref<gb::GameObject> creem, tube;
    std::vector<gb::AssetName> cup_sprites, cup_up_sprites;
    std::vector<gb::AssetName> creem_sprites, tube_sprites;  // kept for scene data

    static void describe(gb::Describe<cupcake_creaming_controler>& d) {
        using C = cupcake_creaming_controler;
        d.field("cup", &C::cup)
            .field("cup_up", &C::cup_up)
            .field("creem", &C::creem)
            .field("tube", &C::tube)
            .field("cup_sprites", &C::cup_sprites)
            .field("cup_up_sprites", &C::cup_up_sprites)
            .field("creem_sprites", &C::creem_sprites)
            .field("tube_sprites", &C::tube_sprites);
    }

    void on_start() override;
    void on_destroyed() override;
};
