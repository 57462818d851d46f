#pragma once
// The real "cake_mixing" scene in a headless game with every game script,
// started in a chosen mode, level and flavour, and the steps of its recipe
// as the child plays them. The class-wide values the screen reads are put
// back to their start values around each game.
#include <string>
#include <string_view>

#include "platform/engine/object.h"
#include "platform/headless/game.h"

namespace mixing_test {

struct Start {
    int mode = 1;
    int level = 0;
    int flavour = 0;
};

class MixingGame {
public:
    explicit MixingGame(Start start = {});
    ~MixingGame();

    gb::Game g;

    gb::GameObject& obj(std::string_view name);
    bool touchable(std::string_view name);
    // The pulsing highlight is on and its pulse runs.
    bool pulsing(std::string_view name);
    bool out_of_view(std::string_view name);
    std::string picture(std::string_view name);
    bool picture_shown(std::string_view name);

    // The steps of the recipe, each run to its hand-over.
    void wait_for_intro();
    void pour_milk_by_tap();
    void add_butter();
    void add_egg();
    void pour_sugar_by_tap();
    void add_flour();
    void add_fruit();
    void mix();
    // From the start to the fruit being offered.
    void up_to_fruit();
};

void reset_statics();

}  // namespace mixing_test
