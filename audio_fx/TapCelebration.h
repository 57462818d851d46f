#pragma once
// A choice that finishes a step: tapping its object sets off the run's
// task-complete burst (SoundManager's "TaskComplete"), when the run has one.
#include "platform/engine/script.h"

class TapCelebration : public gb::Script {
public:
    static void describe(gb::Describe<TapCelebration>&) {}

    void on_pointer_tapped(const gb::PointerEvent&) override;
};
