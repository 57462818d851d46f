/*
 * One coroutine both starts and stops the animation, and each showing replaces the previous run.
 */
#include "achievements/Acheivement_Scroll_Anim.h"

#include "platform/engine/animation.h"

void Acheivement_Scroll_Anim::on_shown() {
    // A switch-off still pending from an earlier showing would cut the new run short.
    stop_all_sequences();
    start_sequence(play_for_a_while());
}

gb::Task Acheivement_Scroll_Anim::play_for_a_while() {
    co_await gb::next_frame();
    if (gb::GameObject* content = Scroll_Content.get())
        if (auto* anim = content->get<gb::Animation>()) {
            anim->set_enabled(true);
            anim->restart();
        }
    co_await gb::wait(kPlaySeconds);
    // Resolved again because the object may have gone during the wait.
    if (gb::GameObject* content = Scroll_Content.get())
        if (auto* anim = content->get<gb::Animation>()) anim->set_enabled(false);
}
