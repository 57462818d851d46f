#pragma once
// Eating the finished cake in free mode. The tap-to-eat button starts ten
// seconds of eating: every tap on the cake takes a bite out of it (a bite
// stamp that hides the cake's picture under it), crunches, puffs crumbs, and
// the first bite knocks the decoration pieces tagged "Finish" off the cake,
// to fall and land on the plate or table. When the time is up, the number of
// bites sets the mood of the figure that ate (fewer than 16 sad, up to 30
// happy, more excited), the eat-again button shows and the button that ends
// the level ("Next_next_for_home") can be pressed. Eat again makes the cake
// whole and starts a fresh ten seconds.
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"

class Eating_Scripts : public gb::Script {
public:
    static constexpr int kSeconds = 10;
    static constexpr double kHitDelay = 0.0001;
    static constexpr double kWholeAgainDelay = 0.1;
    static constexpr const char* kBiteTag = "eat1";
    static constexpr const char* kFallingTag = "Finish";
    static constexpr const char* kDoneButton = "Next_next_for_home";

    // The first eating script made in this run.
    static inline gb::Ref<Eating_Scripts> _ins_topping_col;

    gb::Ref<gb::SoundSource> tab_s;  // the crunch
    std::vector<gb::SoundName> crunches;  // clips the crunch takes in turn at random (optional)
    gb::Ref<gb::GameObject> Hide_Eat_tap, eat_agin_btn, hit, tap_to_eat_btn, timer;
    gb::Ref<gb::Text> text_runing;
    gb::Ref<gb::GameObject> happy, sad, excited;
    gb::Ref<gb::SoundSource> happy_sound, sad_sound, exited_sound;
    gb::Ref<gb::GameObject> effect_happy, effect_sad;
    gb::Ref<gb::GameObject> hand, TempParent;
    gb::Ref<gb::GameObject> bite;  // the bite template
    gb::Ref<gb::GameObject> doen_obj;

    int count = 0;
    int time_count = kSeconds;

    static void describe(gb::Describe<Eating_Scripts>& d);

    void on_created() override;
    void on_start() override;
    void on_pointer_pressed(const gb::PointerEvent& e) override;
    // A press that met a fallen piece first: a bite when it is over the cake.
    void press_through(const gb::PointerEvent& e);

    void Ontap_To_eat();
    void Eat_agin();
    void hit_particle();

    bool counting() const { return counting_; }

private:
    gb::Task countdown();
    gb::Task make_whole_later();
    void eaten();
    void knock_pieces_off();
    void show_mood(const gb::Ref<gb::GameObject>& figure);
    void switch_done_button(bool on);
    bool over_cake(gb::Vec2 at) const;
    void set_own_area(bool on);

    gb::Vec3 last_bite_{};
    bool counting_ = false;
    int countdown_ = 0;
};
