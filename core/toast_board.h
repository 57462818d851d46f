#pragma once
// The game's toast display: a short message over whatever scene is shown,
// on a calm pill at the bottom of the screen, in the house font. Messages
// queue and show one at a time; the pill takes no taps, so it never stands
// between the child and a button (the way home stays open). It lives on its
// own canvas above every scene and is kept across scene loads.
#include <deque>
#include <string>
#include <string_view>

#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/services/toast.h"

class ToastBoard : public gb::Toasts {
public:
    static constexpr const char* kBoardName = "ToastBoard";
    static constexpr const char* kLabelName = "ToastLabel";
    static constexpr const char* kPicture = "toast_pill";
    static constexpr int kCanvasOrder = 5000;  // above every scene's pop-ups
    static constexpr double kShowSeconds = 2.5;
    static constexpr double kFadeSeconds = 0.25;
    // A burst of the same failure asks the child to read it only once, and
    // what waits beyond this is old news by the time it would show.
    static constexpr size_t kMostWaiting = 3;

    void show(std::string_view text) override;
    void on_animate(gb::World& world, double dt) override;

    // The message on screen now (empty when none).
    const std::string& showing() const { return showing_; }
    size_t waiting() const { return waiting_.size(); }

private:
    gb::GameObject& board(gb::World& world);
    void put_up(gb::World& world, const std::string& text);
    void set_alpha(float alpha);
    void take_down();

    std::deque<std::string> waiting_;
    std::string showing_;
    double shown_for_ = 0;
    gb::Ref<gb::GameObject> board_;
};
