#pragma once
// The judge scene ("FinalScene") of order mode. It takes over the finished
// cake on its tray, kept from the decoration scene, has the order controller
// judge it, counts the points up on the judges' boards (a beep per 0.1), then
// shows each board's own mark out of 10, plays the verdict and shows the next
// button. The figures cheer or sulk by the points. Leaving ends the order:
// the controller, the tray and the cake backdrop are destroyed and a new
// order is taken in "orderScene".
//
// Objects the decoration scene left may be missing (a run started here, a
// broken chain): the judge then works with what is there.
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"

class JudgeScene : public gb::Script {
public:
    static constexpr const char* kTray = "tray_with_order";
    static constexpr const char* kCakeBackdrop = "cakeBg";
    static constexpr const char* kSprinkleHolder = "deco2_obj";
    static constexpr const char* kHappyState = "newGirl1_Happy_Animation";
    static constexpr const char* kSadState = "newGirl2_sad_Animation";

    // Where the kept tray stands so the cake sits on the front of the judges'
    // table, the middle judge looking over it (the tray measures 100 units
    // to a world unit in the decoration scene).
    static constexpr gb::Vec3 kTrayPosition{0.25f, -1.8f, 0};
    static constexpr gb::Vec3 kTrayScale{0.0075f, 0.0075f, 1};

    static constexpr double kCountDelay = 1.0;
    static constexpr double kCountStep = 0.085;
    static constexpr double kReactionHold = 0.5;
    static constexpr double kLeaveDelay = 0.5;

    // The points of the last cake judged (for play scripts and tests).
    static inline float judged_points = 0;

    // --- the boards, the judges, their chairs (the scene hangs one board over
    // each judge; a board field left null is skipped)
    gb::Ref<gb::Text> Totol_points, total_points1, Total_points2, Total_points3, Total_points4;
    std::vector<gb::Ref<gb::GameObject>> charter1, charter2, charter3;  // one of each is shown
    std::vector<gb::Ref<gb::GameObject>> charecterANimations;
    std::vector<gb::Ref<gb::GameObject>> chairs;
    // --- sounds
    gb::Ref<gb::SoundSource> beepSound, congratulation, hummm, that_was_ok;
    gb::Ref<gb::SoundSource> drum_roll;   // under the count, stopped at the marks
    // --- panels and buttons
    gb::Ref<gb::GameObject> Loading, levelComplete, Ads_caller, coin_panle, NextButton;

    // --- working values
    float point_count = 0;
    int char1_val = 0, char2_val = 0, char3_val = 0;
    gb::Ref<gb::GameObject> TRAY, objBg, sprinkle_parant;

    static void describe(gb::Describe<JudgeScene>& d);

    void on_start() override;

    // The next button: asks for an interstitial at this break, ends the
    // order and, 0.5 s later, opens the order scene for a new one.
    void Home_last_scene();
    // Shows the level-complete panel (stars and counters).
    void Juges_level_compelte();

    // The points being shown (the controller's; 0 without one).
    float points() const;
    bool counted() const { return counted_; }
    std::vector<gb::Text*> boards() const;

private:
    gb::Task judge_reaction();
    gb::Task count_up();
    gb::Task leave();
    void take_tray_over();
    void show_marks();
    void play_verdict();

    bool counted_ = false;
    bool leaving_ = false;
};
