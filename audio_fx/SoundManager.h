#pragma once
// The run's keeper of the two celebration effects: "TaskComplete" (a step
// done) and "MyPart" (a level done). The first manager to start keeps itself
// and both particle objects across scene loads, so a burst that starts as a
// scene ends goes on over the next one; later managers do nothing.
//
// Scripts celebrate through the live instance:
//   if (SoundManager* m = SoundManager::Instance.get()) m->TaskCompleteParticel();
#include "platform/engine/handle.h"
#include "platform/engine/particles.h"
#include "platform/engine/script.h"

class SoundManager : public gb::Script {
public:
    static constexpr const char* kTaskComplete = "TaskComplete";
    static constexpr const char* kLevelComplete = "MyPart";

    static inline gb::Ref<SoundManager> Instance;

    gb::Ref<gb::ParticleEmitter> _TaskCompletePart;
    gb::Ref<gb::ParticleEmitter> _LevelCompletePart;

    static void describe(gb::Describe<SoundManager>& d) {
        d.field("_TaskCompletePart", &SoundManager::_TaskCompletePart)
            .field("_LevelCompletePart", &SoundManager::_LevelCompletePart)
            .method("TaskCompleteParticel", &SoundManager::TaskCompleteParticel)
            .method("LevelCompleteParticel", &SoundManager::LevelCompleteParticel);
    }

    void on_start() override;

    void TaskCompleteParticel();
    void LevelCompleteParticel();
};
