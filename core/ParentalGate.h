#pragma once
// The grown-ups' gate in front of whatever a child must not reach alone (the
// parents' corner; later links out, the rating prompt, shares). It asks for
// four digits spelled out in words ("seven, two, five, one") on a keypad of
// figures: a grown-up reads and taps them, a child who cannot read yet only
// guesses. A guess passes once in ten thousand; after three wrong answers the
// gate shuts and stays shut for half a minute, so bashing at it gets nowhere.
// Each opening draws a new challenge: there is no code to learn or to find.
//
// Open it from any scene with ParentalGate::open: it copies the gate template
// ("@parental_gate") over the scene, calls `on_success` once when answered
// and simply closes otherwise (close button, back key, three misses), so the
// child is never left under it.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class ParentalGate : public gb::Script {
public:
    static constexpr int kDigits = 4;
    static constexpr int kTries = 3;
    static constexpr double kRestAfterMisses = 30.0;  // seconds of game time

    // Game time before which the gate does not open again (after three misses).
    static double closed_until;

    gb::Ref<gb::Text> prompt;  // the challenge in words
    gb::Ref<gb::Text> entry;   // the digits tapped so far

    static void describe(gb::Describe<ParentalGate>& d) {
        d.field("prompt", &ParentalGate::prompt)
            .field("entry", &ParentalGate::entry)
            .method("Digit", &ParentalGate::Digit)
            .method("Close", &ParentalGate::Close);
    }

    // A copy of `gate_template` over the current scene, guarding `purpose`
    // (a name for logs and tests). Null when the template has no gate script,
    // or while the gate rests after three misses.
    static ParentalGate* open(gb::World& world, const gb::GameObject& gate_template, std::string purpose,
                              std::function<void()> on_success);

    void on_start() override;
    void on_frame() override;
    bool handles_back_key() const override;

    // A key of the keypad (0..9).
    void Digit(int digit);
    // Leaves without passing.
    void Close();

    const std::string& purpose() const { return purpose_; }
    // The digits asked for now, for tests; the words are what the screen shows.
    const std::array<int, kDigits>& challenge() const { return challenge_; }
    int misses() const { return misses_; }
    bool closed() const { return closed_; }

    // "seven, two, five"
    static std::string in_words(const std::array<int, kDigits>& digits);

private:
    void new_challenge(bool after_miss);
    void show_entry();
    void finish();

    std::string purpose_;
    std::function<void()> on_success_;
    std::array<int, kDigits> challenge_{};
    std::array<int, kDigits> typed_{};
    int typed_count_ = 0;
    int misses_ = 0;
    bool closed_ = false;
    uint64_t closed_at_frame_ = 0;
};
