#pragma once
// A scene's end helper: on start it plays one of the sounds "random1" to
// "random14" at random; endscene() brings in the "next" button with the
// particles and the task sounds (see scene_end.h).
#include "audio_fx/MoveTo.h"
#include "platform/engine/handle.h"
#include "platform/engine/script.h"

class NewClass : public gb::Script {
public:
    static constexpr int kRandomSounds = 14;

    gb::Ref<MoveTo> moveobj;  // made when the script is created

    static void describe(gb::Describe<NewClass>& d) {
        d.method("endscene", &NewClass::endscene).method("nexteffect", &NewClass::nexteffect);
    }

    void on_created() override;
    void on_start() override;

    void endscene();
    void nexteffect();
};
