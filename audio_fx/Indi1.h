#pragma once
// A scene's end helper that also nudges itself: on start it moves to
// (1.41, -2.06) over 1 s, linear, again and again; endscene() brings in the
// "next" button with the particles and the task sounds (see scene_end.h).
#include "audio_fx/MoveTo.h"
#include "platform/engine/handle.h"
#include "platform/engine/script.h"

class Indi1 : public gb::Script {
public:
    static constexpr float kToX = 1.41f;
    static constexpr float kToY = -2.06f;
    static constexpr double kSeconds = 1.0;

    gb::Ref<MoveTo> moveobj;

    static void describe(gb::Describe<Indi1>& d) {
        d.method("endscene", &Indi1::endscene).method("nexteffect", &Indi1::nexteffect);
    }

    void on_created() override;
    void on_start() override;

    void endscene();
    void nexteffect();
};
