#pragma once
// Bobs its object: down 0.2 (and to z -1) from where it stands over 0.5 s,
// sine ease-out, back and forth without end.
#include "platform/engine/script.h"

class DownArrowEffect : public gb::Script {
public:
    static constexpr float kDrop = 0.2f;
    static constexpr double kLegSeconds = 0.5;

    static void describe(gb::Describe<DownArrowEffect>&) {}

    void on_start() override;
};
