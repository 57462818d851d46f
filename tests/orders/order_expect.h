#pragma once
// What the order tests compare: the card's features as pictures, the
// sprinkle shown in a list, and the order record against the card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orders/Order.h"
#include "orders/random_orderGenrated.h"

namespace orders_test {

using Card = random_orderGenrated;
using Image = gb::Ref<gb::UiImage> Card::*;

// One drawn feature: its picture on the card, the hint panel and the note,
// and the list it is drawn from with the size of the draw.
struct Feature {
    const char* name;
    Image card;
    Image hint;
    Image note;
    std::vector<gb::AssetName> Card::*list;
    int count;
};

inline const Feature kFeatures[] = {
    {"cream", &Card::cream, &Card::cream_image_panal, &Card::cream_image_write, &Card::Cream_Sprite, 4},
    {"topping 1", &Card::topp1, &Card::topping1, &Card::toping1_write, &Card::topping_sprites, 7},
    {"topping 2", &Card::topp2, &Card::topping2, &Card::toping2_write, &Card::topping_sprites, 7},
    {"topping 3", &Card::topp3, &Card::topping3, &Card::toping3_write, &Card::topping_sprites, 7},
    {"topping 4", &Card::topp4, &Card::topping4, &Card::toping4_write, &Card::topping_sprites, 7},
    {"ears", &Card::ear_image, &Card::ear_image_panal, &Card::ear_image_write, &Card::ear_sprites, 10},
    {"eyes", &Card::eyes_image, &Card::eyes_image_panal, &Card::eyes_image_write, &Card::eyes_sprites, 6},
    {"horns", &Card::horns_imag, &Card::horn_image_panal, &Card::horn_image_write, &Card::horns_sprites, 7},
    {"mouth", &Card::mouth_image, &Card::mouth_image_panal, &Card::mouth_image_write, &Card::mouth_sprites,
     6},
    {"pattern", &Card::pattren_image, &Card::pattren_image_panal, &Card::pattren_image_write,
     &Card::pattren_sprites, 5},
    {"paws", &Card::pow_image, &Card::pow_image_panal, &Card::pow_image_write, &Card::pow_images, 5},
};

inline std::string picture(const Card& card, Image image) {
    const gb::UiImage* im = (card.*image).get();
    return im ? im->picture : "<no image>";
}

// The index of the one shown object of `list`; -1 when none is, -2 when several are.
inline int shown_index(const std::vector<gb::Ref<gb::GameObject>>& list) {
    int found = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        const gb::GameObject* o = list[i].get();
        if (!o || !o->active_self()) continue;
        if (found != -1) return -2;
        found = static_cast<int>(i);
    }
    return found;
}

// The record names exactly what the card shows.
inline void expect_record_shows_card(const Order& o, const Card& card) {
    EXPECT_EQ(o.CreamColor, picture(card, &Card::cream));
    ASSERT_GE(o.toppings.size(), 5u);
    EXPECT_EQ(o.toppings[0], picture(card, &Card::topp1));
    EXPECT_EQ(o.toppings[1], picture(card, &Card::topp2));
    EXPECT_EQ(o.toppings[2], picture(card, &Card::topp3));
    EXPECT_EQ(o.toppings[3], picture(card, &Card::topp4));
    ASSERT_TRUE(card.active_sprinkle);
    EXPECT_EQ(o.toppings[4], card.active_sprinkle->name());
    EXPECT_EQ(o.ear, picture(card, &Card::ear_image));
    EXPECT_EQ(o.eyes, picture(card, &Card::eyes_image));
    EXPECT_EQ(o.horns, picture(card, &Card::horns_imag));
    EXPECT_EQ(o.mouth, picture(card, &Card::mouth_image));
    EXPECT_EQ(o.pattren, picture(card, &Card::pattren_image));
    EXPECT_EQ(o.pow, picture(card, &Card::pow_image));
}

}  // namespace orders_test
