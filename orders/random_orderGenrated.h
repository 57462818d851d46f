#pragma once
// The order card of "orderScene". On scene start it draws a customer order at
// random and shows it three times: on the card, on the hint panel and on the
// note the girl writes while on the phone. Then the phone rings; answering it
// starts the writing, and 3 s later the cake choice opens, or, until the
// first 15 free-mode levels are done (stored "levelNo" above 14), a panel
// that sends the child to the levels. The phone is answered once.
//
// Once drawn, the order is handed to the live order controller, which names
// it in its record (see OrderControler).
//
// Each feature is drawn on its own, uniformly, repeats allowed (two topping
// slots may show the same topping). The picture lists must have the sizes
// below; the three sprinkle lists hold the same sprinkles in the same order.
#include <string>
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"

class random_orderGenrated : public gb::Script {
public:
    static constexpr int kCreams = 4;
    static constexpr int kToppings = 7;
    static constexpr int kEars = 10;
    static constexpr int kEyes = 6;
    static constexpr int kHorns = 7;
    static constexpr int kMouths = 6;
    static constexpr int kPatterns = 5;
    static constexpr int kPaws = 5;
    static constexpr int kSprinkles = 7;

    static constexpr double kPencilSoundSeconds = 2.5;
    static constexpr double kCallSeconds = 3.0;
    // The cake choice opens once stored "levelNo" is above this.
    static constexpr int kLastLockedLevel = 14;

    // The live card; empty once "orderScene" is gone.
    static inline gb::Ref<random_orderGenrated> inst;

    // --- picture lists
    std::vector<gb::AssetName> Cream_Sprite;
    std::vector<gb::AssetName> topping_sprites;
    std::vector<gb::AssetName> ear_sprites;
    std::vector<gb::AssetName> eyes_sprites;
    std::vector<gb::AssetName> horns_sprites;
    std::vector<gb::AssetName> mouth_sprites;
    std::vector<gb::AssetName> pattren_sprites;
    std::vector<gb::AssetName> pow_images;

    // --- the card
    gb::Ref<gb::UiImage> cream, topp1, topp2, topp3, topp4;
    gb::Ref<gb::UiImage> ear_image, eyes_image, horns_imag, mouth_image, pattren_image, pow_image;
    // --- the hint panel
    gb::Ref<gb::UiImage> cream_image_panal, topping1, topping2, topping3, topping4;
    gb::Ref<gb::UiImage> ear_image_panal, eyes_image_panal, horn_image_panal, mouth_image_panal,
        pattren_image_panal, pow_image_panal;
    // --- the written note
    gb::Ref<gb::UiImage> cream_image_write, toping1_write, toping2_write, toping3_write, toping4_write;
    gb::Ref<gb::UiImage> ear_image_write, eyes_image_write, horn_image_write, mouth_image_write,
        pattren_image_write, pow_image_write;

    // --- sprinkles: card, hint panel, note; the card's drawn one
    std::vector<gb::Ref<gb::GameObject>> Sprinkles;
    std::vector<gb::Ref<gb::GameObject>> Sprinkles_hint;
    std::vector<gb::Ref<gb::GameObject>> sprinkes_write;
    gb::Ref<gb::GameObject> active_sprinkle;

    // --- the phone call
    gb::Ref<gb::GameObject> phone;          // the ringing phone (the button)
    gb::Ref<gb::GameObject> pancil;         // the pencil, animated while writing
    gb::Ref<gb::GameObject> diler;          // the girl waiting for the call
    gb::Ref<gb::GameObject> cake_to_write;  // the call and the note being written
    gb::Ref<gb::SoundSource> telepone_sound;
    gb::Ref<gb::SoundSource> pancil_sound;
    std::vector<gb::Ref<gb::GameObject>> wavs;  // the ringing waves
    gb::Ref<gb::GameObject> next;
    gb::Ref<gb::GameObject> levelToUNlockPanle;

    static void describe(gb::Describe<random_orderGenrated>& d);

    void on_created() override;
    void on_start() override;

    // The ringing phone was tapped; later taps do nothing.
    void Phone_func();
    // Stops the pencil sound.
    void sound_off();
    // The level-unlock panel's button: the order ends (its controller is
    // destroyed, as a home button does) and the levels open.
    void OnLevelBtnClick();

    // Draws a new order onto the card, the hint panel and the note.
    void draw_order();
    bool drawn() const { return drawn_; }
    bool answered() const { return answered_; }

private:
    gb::Task after_call();
    // Throws when a picture list does not have the size the draw assumes.
    void check_lists() const;
    // Opens the levels the way the main menu's play button does.
    void open_levels();

    bool drawn_ = false;
    bool answered_ = false;
};
