#pragma once
// A headless game with every game script, started on one cookies scene, and
// the class-wide values of the chain put back around it.
#include <string_view>

#include "platform/engine/object.h"
#include "platform/headless/game.h"

namespace cookies_test {

struct CookiesGame {
    explicit CookiesGame(std::string_view scene);
    ~CookiesGame();
    gb::GameObject& obj(std::string_view name);
    // Holds the pointer on `name`'s place and moves it over `to`, without letting go.
    void hold_over(std::string_view name, std::string_view to);

    gb::Game g;
};

void reset_statics();

}  // namespace cookies_test
