/*
 * Shows queued messages one after another on a pill that fades in and out. show only queues;
 * on_animate ages and fades the message on screen, takes it down when its time is up and puts up
 * the next one in the same call. The canvas, pill and label are built for the first message and
 * reused while they exist.
 */
#include "core/toast_board.h"

#include <algorithm>

#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace {

constexpr float kBottom = -400;  // reference pixels: clear of the corners' home buttons
// One size for every message: the pill's round ends stay round.
constexpr gb::Vec2 kPill{1100, 120};
constexpr gb::Vec2 kLabelBox{1000, 100};
constexpr float kFontSize = 46;
constexpr gb::Color kInk{0x5A / 255.f, 0x2E / 255.f, 0x9E / 255.f, 1};

}  // namespace

void ToastBoard::show(std::string_view text) {
    if (text.empty()) return;
    // Only the message on screen and the newest in the queue are compared. With A showing and B
    // waiting, another A or B is dropped; once C waits behind B, another B is accepted.
    if (text == showing_ || (!waiting_.empty() && text == waiting_.back())) return;
    if (waiting_.size() >= kMostWaiting) waiting_.pop_front();
    waiting_.emplace_back(text);
}

gb::GameObject& ToastBoard::board(gb::World& world) {
    if (gb::GameObject* b = board_.get()) return *b;
    gb::GameObject& root = world.create(kBoardName);
    root.add<gb::Canvas>().order = kCanvasOrder;
    world.keep_across_loads(root);
    gb::GameObject& pill = world.create("ToastPill", &root);
    pill.set_position({0, kBottom, 0});
    auto& image = pill.add<gb::UiImage>();
    image.picture = kPicture;
    image.size = kPill;
    image.raycast_target = false;
    gb::GameObject& label = world.create(kLabelName, &pill);
    auto& text = label.add<gb::Text>();
    text.font_size = kFontSize;
    text.color = kInk;
    text.box = kLabelBox;
    root.set_active(false);
    board_ = root.ref();
    return root;
}

void ToastBoard::put_up(gb::World& world, const std::string& message) {
    gb::GameObject& root = board(world);
    // Relies on the order in which board() builds: the pill is the root's first child, the label
    // the pill's.
    gb::GameObject* pill = root.child(0);
    gb::GameObject* label = pill ? pill->child(0) : nullptr;
    if (!pill || !label) return;
    label->get<gb::Text>()->text = message;
    showing_ = message;
    shown_for_ = 0;
    set_alpha(0);
    root.set_active(true);
}

void ToastBoard::set_alpha(float alpha) {
    gb::GameObject* root = board_.get();
    gb::GameObject* pill = root ? root->child(0) : nullptr;
    gb::GameObject* label = pill ? pill->child(0) : nullptr;
    if (!pill || !label) return;
    pill->get<gb::UiImage>()->color.a = alpha;
    label->get<gb::Text>()->color.a = alpha;
}

void ToastBoard::take_down() {
    showing_.clear();
    if (gb::GameObject* root = board_.get()) root->set_active(false);
}

void ToastBoard::on_animate(gb::World& world, double dt) {
    if (!showing_.empty()) {
        // Something removed the board with the scene: the message goes with it.
        if (!board_) {
            showing_.clear();
        } else {
            shown_for_ += dt;
            const double left = kShowSeconds - shown_for_;
            // Rises with the time shown and falls with the time left: alpha is 0.4 at 0.1 s, held
            // at 1 from 0.25 s to 2.25 s, and 0.4 again at 2.4 s.
            const double fade = std::min(shown_for_, left) / kFadeSeconds;
            set_alpha(static_cast<float>(std::clamp(fade, 0.0, 1.0)));
            if (left <= 0) take_down();
        }
    }
    if (showing_.empty() && !waiting_.empty()) {
        std::string next = std::move(waiting_.front());
        waiting_.pop_front();
        put_up(world, next);
    }
}
