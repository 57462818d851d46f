#pragma once
// Hides two stars for the child to find: each goes to a place picked at
// random, one from `poses1` and one from `poses2`, and stays attached there.
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class star_random_spawn : public gb::Script {
public:
    static constexpr double kMoveSeconds = 0.01;

    std::vector<gb::Ref<gb::GameObject>> poses1, poses2;
    std::vector<gb::Ref<gb::GameObject>> stars;  // two

    static void describe(gb::Describe<star_random_spawn>& d) {
        d.field("poses1", &star_random_spawn::poses1)
            .field("poses2", &star_random_spawn::poses2)
            .field("stars", &star_random_spawn::stars)
            .method("change_pos", &star_random_spawn::change_pos);
    }

    void on_start() override { change_pos(); }
    void change_pos();
};
