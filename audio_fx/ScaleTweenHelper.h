#pragma once
// Grows its object in whenever it is shown and flattens it to nothing when it
// is hidden. ScaleTo (toTransform 0) scales x and y to 0.7; ScaleFrom
// (toTransform 1) plays from 0.7 to the object's resting scale, the one it
// had in the scene (not the 0 a hide left behind, which would keep it
// invisible for good). Over `time` after `delay`, with `EaseType` and
// `loopType` ("None", "Restart", "PingPong").
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/script.h"
#include "platform/engine/tween.h"

class ScaleTweenHelper : public gb::Script {
public:
    static constexpr float kScale = 0.7f;
    enum { ScaleTo = 0, ScaleFrom = 1 };

    std::string EaseType = "Linear";
    std::string loopType = "None";
    int toTransform = ScaleTo;
    float time = 1;
    float delay = 0;

    static void describe(gb::Describe<ScaleTweenHelper>& d) {
        d.field("EaseType", &ScaleTweenHelper::EaseType)
            .field("loopType", &ScaleTweenHelper::loopType)
            .field("toTransform", &ScaleTweenHelper::toTransform)
            .field("time", &ScaleTweenHelper::time)
            .field("delay", &ScaleTweenHelper::delay)
            .method("PlayTween", &ScaleTweenHelper::PlayTween);
    }

    void on_created() override;
    void on_shown() override;
    void on_hidden() override;

    void PlayTween();

private:
    gb::Vec3 resting_{1, 1, 1};
    gb::Tween tween_;
};
