/*
 * Guards an action behind four digits spelled in words. open copies the template and hands it the
 * callback; on_start draws a challenge, and each accepted Digit call fills one slot until the
 * fourth triggers the comparison. A match runs the callback, a miss draws new digits, and the
 * third miss closes the gate and sets closed_until, which all gates share.
 */
#include "core/ParentalGate.h"

#include <cstdio>

#include "platform/engine/sound.h"
#include "platform/engine/world.h"

namespace {
constexpr const char* kWords[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
}

double ParentalGate::closed_until = 0;

ParentalGate* ParentalGate::open(gb::World& world, const gb::GameObject& gate_template, std::string purpose,
                                 std::function<void()> on_success) {
    if (world.time() < closed_until) return nullptr;
    gb::GameObject& copy = world.instantiate(gate_template);
    auto* gate = copy.get<ParentalGate>();
    if (!gate) {
        std::fprintf(stderr, "parental gate: template \"%s\" has no ParentalGate script\n",
                     gate_template.name().c_str());
        world.destroy(copy);
        return nullptr;
    }
    gate->purpose_ = std::move(purpose);
    gate->on_success_ = std::move(on_success);
    copy.set_active(true);
    return gate;
}

std::string ParentalGate::in_words(const std::array<int, kDigits>& digits) {
    std::string out;
    for (int d : digits) {
        if (!out.empty()) out += ", ";
        // The double remainder keeps the index in 0..9 even for a negative digit: -3 gives -3,
        // then 7, then 7.
        out += kWords[(d % 10 + 10) % 10];
    }
    return out;
}

void ParentalGate::on_start() { new_challenge(false); }

void ParentalGate::new_challenge(bool after_miss) {
    for (int& d : challenge_) d = world().random().range(0, 10);
    typed_count_ = 0;
    if (gb::Text* t = prompt.get())
        t->text = std::string(after_miss ? "Not quite. Tap " : "Tap the numbers ") + in_words(challenge_);
    show_entry();
}

void ParentalGate::show_entry() {
    gb::Text* t = entry.get();
    if (!t) return;
    std::string s;
    for (int i = 0; i < kDigits; ++i) {
        if (i) s += "  ";
        s += i < typed_count_ ? std::to_string(typed_[static_cast<size_t>(i)]) : "_";
    }
    t->text = s;
}

void ParentalGate::Digit(int digit) {
    if (closed_ || digit < 0 || digit > 9) return;
    // The index stays below kDigits because the fourth digit ends in a closed gate or a reset
    // count.
    typed_[static_cast<size_t>(typed_count_++)] = digit;
    show_entry();
    if (typed_count_ < kDigits) return;
    if (typed_ == challenge_) {
        finish();
        return;
    }
    if (++misses_ >= kTries) {
        // A third miss at time 100 makes open return null until time 130.
        closed_until = world().time() + kRestAfterMisses;
        Close();
        return;
    }
    new_challenge(true);
}

// Close asks the world to destroy this object, so the callback is moved to a local first and does
// not depend on the member.
void ParentalGate::finish() {
    // Closed first, so whatever the callback opens is not under the gate.
    auto on_success = std::move(on_success_);
    Close();
    if (on_success) on_success();
}

void ParentalGate::Close() {
    if (closed_) return;
    closed_ = true;
    closed_at_frame_ = world().frame();
    world().destroy(game_object());
}

void ParentalGate::on_frame() {
    if (world().input().back_went_up) Close();
}

bool ParentalGate::handles_back_key() const {
    // Still the key's owner in the frame it closed, whatever runs after it.
    return !closed_ || closed_at_frame_ == world().frame();
}
