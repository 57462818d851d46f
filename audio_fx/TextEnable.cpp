/*
 * Counts in val frame by frame until b_start ends it, then leaves the text to showText, which puts
 * up the end value on_shown copied into a.
 */
#include "audio_fx/TextEnable.h"

#include <cmath>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/visuals.h"

void TextEnable::set_text(const std::string& s) {
    if (auto* t = game_object().get<gb::Text>()) t->text = s;
}

void TextEnable::on_shown() {
    b_start = false;
    a = endVal;
    waitingVal = 0;
    val = static_cast<float>(startVal);
    set_text(std::to_string(startVal));
}

void TextEnable::on_frame() {
    waitingVal += static_cast<float>(dt());
    if (b_start) return;
    if (val > 0) {
        // Started at 3, val is 5.5 after half a second and the text reads 5.
        val += static_cast<float>(dt()) * kCountPerSecond;
        set_text(std::to_string(static_cast<long>(std::floor(val))));
    } else {
        val = static_cast<float>(startVal);
    }
    if (waitingVal >= i_wait) {
        // Keeps later frames from writing over the blank text or scheduling showText again.
        b_start = true;
        set_text("");
        invoke("showText", kRevealDelay);
    }
}

void TextEnable::showText() {
    set_text(std::to_string(a));
}
