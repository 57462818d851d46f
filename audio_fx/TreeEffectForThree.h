#pragma once
// Three world pictures taking turns, a second each, endlessly: Go1 (with Go4
// hidden), then Go2, then Go3 (with Go4 shown), then Go1 again.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class TreeEffectForThree : public gb::Script {
public:
    static constexpr double kPhaseSeconds = 1.0;

    gb::Ref<gb::Sprite> Go1;
    gb::Ref<gb::Sprite> Go2;
    gb::Ref<gb::Sprite> Go3;
    gb::Ref<gb::GameObject> Go4;

    static void describe(gb::Describe<TreeEffectForThree>& d) {
        d.field("Go1", &TreeEffectForThree::Go1)
            .field("Go2", &TreeEffectForThree::Go2)
            .field("Go3", &TreeEffectForThree::Go3)
            .field("Go4", &TreeEffectForThree::Go4)
            .method("DoorOpenActive", &TreeEffectForThree::DoorOpenActive)
            .method("DoorLeftActive", &TreeEffectForThree::DoorLeftActive)
            .method("DoorLeftActive2", &TreeEffectForThree::DoorLeftActive2);
    }

    void on_start() override;

    void DoorOpenActive();   // phase 1: Go1
    void DoorLeftActive();   // phase 2: Go2
    void DoorLeftActive2();  // phase 3: Go3 and Go4

private:
    void show(int phase);
};
