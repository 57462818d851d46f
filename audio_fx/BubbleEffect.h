#pragma once
// Soap bubbles that float across the screen for the first 15 s of a scene:
// every 3 s (the first after 0.2 s) a wave of one to (spawn points - 1)
// bubbles, each a copy of a random template, sized 0.8 to 1.3, starting at
// the x of spawn point k and drifting over 10 to 12 s to the x of a random
// spawn point (never the first) at the height of spawn point k. The bubbles
// themselves (BubbleBtn) pop when tapped and leave by themselves after 8 s.
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class BubbleEffect : public gb::Script {
public:
    static constexpr double kFirstWave = 0.2;
    static constexpr double kWaveEvery = 3.0;
    static constexpr double kBubblingSeconds = 15.0;

    static inline gb::Ref<BubbleEffect> Instance;

    bool _StartBubbling = true;  // kept for the scene data; bubbling starts with the scene
    std::vector<gb::Ref<gb::GameObject>> _SpawnPoint;
    std::vector<gb::Ref<gb::GameObject>> _Bubble_Pref;
    gb::AssetName _KissSprt;  // the picture of a popped bubble

    static void describe(gb::Describe<BubbleEffect>& d) {
        d.field("_StartBubbling", &BubbleEffect::_StartBubbling)
            .field("_SpawnPoint", &BubbleEffect::_SpawnPoint)
            .field("_Bubble_Pref", &BubbleEffect::_Bubble_Pref)
            .field("_KissSprt", &BubbleEffect::_KissSprt)
            .method("StartBubbleForBathScene", &BubbleEffect::StartBubbleForBathScene)
            .method("StartInvoking", &BubbleEffect::StartInvoking)
            .method("StopInvoking", &BubbleEffect::StopInvoking)
            .method("StarBubbling", &BubbleEffect::StarBubbling)
            .method("Wave", &BubbleEffect::Wave);
    }

    void on_start() override;

    // Waves every 3 s from now, for 15 s.
    void StarBubbling();
    void StartBubbleForBathScene();
    void StartInvoking();
    void StopInvoking();
    // One wave of bubbles, one after another.
    gb::Task Wave();
};
