#pragma once
// The result stars of a finished game, on the level-complete panel. When the
// panel starts: one to three stars by the score of the mode, shown 0.5 s
// apart; the finished order and free games are counted (up to 5, they open
// menu mode); free and menu games feed their achievements; then the buttons.
//
//   menu:  score 0..1; > 0.7 three, > 0.4 two, > 0 one, else none
//   order: points 0..10; > 7 three, > 4 two, else one
//   free:  always three
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class Star_Controller : public gb::Script {
public:
    static constexpr double kFirstStar = 1.2;
    static constexpr double kStarGap = 0.5;
    static constexpr float kFreeProgress = 10.0f;
    static constexpr const char* kFreeKeys[] = {"BronzeFree", "SilverFree", "GoldFree"};
    static constexpr const char* kMenuKeys[] = {"BronzeMenu", "SilverMenu", "GoldMenu"};

    std::vector<gb::Ref<gb::GameObject>> Star;  // three
    gb::Ref<gb::GameObject> Next;
    gb::Ref<gb::GameObject> Home_btn;

    static void describe(gb::Describe<Star_Controller>& d) {
        d.field("Star", &Star_Controller::Star)
            .field("Next", &Star_Controller::Next)
            .field("Home_btn", &Star_Controller::Home_btn);
    }

    void on_start() override;

    int stars_shown() const { return shown_; }
    bool done() const { return done_; }

private:
    gb::Task menu_result();
    gb::Task order_result();
    gb::Task free_result();
    gb::Task show_stars(int count);
    void show(const gb::Ref<gb::GameObject>& obj);

    int shown_ = 0;
    bool done_ = false;
};
