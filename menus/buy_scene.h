#pragma once
// Buys menu mode with coins on the main menu: both played-game counters are
// set to the five games that would otherwise open it.
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class buy_scene : public gb::Script {
public:
    int Coins = 200;  // price of menu mode
    gb::Ref<gb::Text> coin_text;
    gb::Ref<gb::GameObject> lock_image;

    static void describe(gb::Describe<buy_scene>& d) {
        d.field("Coins", &buy_scene::Coins)
            .field("coin_text", &buy_scene::coin_text)
            .field("lock_image", &buy_scene::lock_image)
            .method("Buy_this_scene", &buy_scene::Buy_this_scene);
    }

    void on_start() override;
    // Too few coins: the coin shop opens and nothing changes.
    void Buy_this_scene();
};
