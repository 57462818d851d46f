#pragma once
// A number that counts on its text: from `startVal` it climbs 5 a second
// (the text shows its whole part) until `i_wait` seconds have passed; then
// the text empties and, 0.3 s later, shows the end value. Starts over each
// time it is shown.
#include "platform/engine/script.h"

class TextEnable : public gb::Script {
public:
    static constexpr float kCountPerSecond = 5;
    static constexpr double kRevealDelay = 0.3;

    int startVal = 0;
    int endVal = 0;
    float val = 0;
    int a = 0;
    float waitingVal = 0;
    float i_wait = 0;
    bool b_start = false;

    static void describe(gb::Describe<TextEnable>& d) {
        d.field("startVal", &TextEnable::startVal)
            .field("endVal", &TextEnable::endVal)
            .field("val", &TextEnable::val)
            .field("a", &TextEnable::a)
            .field("waitingVal", &TextEnable::waitingVal)
            .field("i_wait", &TextEnable::i_wait)
            .field("b_start", &TextEnable::b_start)
            .method("showText", &TextEnable::showText);
    }

    void on_shown() override;
    void on_frame() override;

    // Shows the end value.
    void showText();

private:
    void set_text(const std::string& s);
};
