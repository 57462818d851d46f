#pragma once
// The animated logo of the splash: the arrows bounce in, the angular lines
// flick into place and wipe in, the straight lines stretch, the face drops in
// and the name grows and then pulses. Each step starts when the first tween of
// the step before completes.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class SplashAnimation : public gb::Script {
public:
    gb::Ref<gb::GameObject> FacialParent;

    static void describe(gb::Describe<SplashAnimation>& d) {
        d.field("FacialParent", &SplashAnimation::FacialParent)
            .method("ShowAngularLines", &SplashAnimation::ShowAngularLines)
            .method("SettleAngularLines", &SplashAnimation::SettleAngularLines)
            .method("FillAngularLines", &SplashAnimation::FillAngularLines)
            .method("StretchStraightLines", &SplashAnimation::StretchStraightLines)
            .method("RestoreStraightLines", &SplashAnimation::RestoreStraightLines)
            .method("DropFace", &SplashAnimation::DropFace)
            .method("ShowName", &SplashAnimation::ShowName)
            .method("PulseName", &SplashAnimation::PulseName);
    }

    // Step 1: the arrows come in from the sides.
    void on_start() override;
    void ShowAngularLines();
    void SettleAngularLines();
    void FillAngularLines();
    void StretchStraightLines();
    void RestoreStraightLines();
    void DropFace();
    void ShowName();
    void PulseName();

private:
    bool face_dropped_ = false;
};
