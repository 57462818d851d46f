#pragma once
// Two world pictures taking turns, a second each, endlessly: Go1 opaque and
// Go2 clear, then the other way round.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class TreeEffect : public gb::Script {
public:
    static constexpr double kPhaseSeconds = 1.0;

    gb::Ref<gb::Sprite> Go1;
    gb::Ref<gb::Sprite> Go2;

    static void describe(gb::Describe<TreeEffect>& d) {
        d.field("Go1", &TreeEffect::Go1)
            .field("Go2", &TreeEffect::Go2)
            .method("DoorOpenActive", &TreeEffect::DoorOpenActive)
            .method("DoorLeftActive", &TreeEffect::DoorLeftActive);
    }

    void on_start() override;

    // Go1 shown, Go2 clear; a second later the other phase.
    void DoorOpenActive();
    // Go2 shown, Go1 clear; a second later the first phase again.
    void DoorLeftActive();
};
