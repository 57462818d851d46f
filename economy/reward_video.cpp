/*
 * Holds a single handle to the object awaiting a reward video and turns the ad result into a
 * message for it.
 */
#include "economy/reward_video.h"

#include "platform/engine/world.h"
#include "platform/services/ads.h"

namespace reward_video {
namespace {

gb::Ref<gb::GameObject>& registered() {
    static gb::Ref<gb::GameObject> ref;
    return ref;
}

void answer(gb::AdResult result) {
    gb::GameObject* obj = registered().get();
    if (!obj) return;
    // Results other than Finished and Skipped, including NotLoaded, count as failed.
    const char* message = result == gb::AdResult::Finished  ? kWatched
                          : result == gb::AdResult::Skipped ? kSkipped
                                                            : kFailed;
    // Cleared before delivery, so a new request made while handling the message isn't wiped; a
    // skip keeps the registration.
    if (result != gb::AdResult::Skipped) registered().reset();
    obj->world().deliver_message(*obj, message);
}

}  // namespace

void request(gb::World& world, gb::GameObject& obj) {
    registered() = obj.ref();
    gb::AdService* ads = gb::AdService::of(world);
    if (!ads) {
        answer(gb::AdResult::NotLoaded);
        return;
    }
    ads->show_reward_video(answer);
}

gb::GameObject* target() {
    return registered().get();
}

void reset() {
    registered().reset();
}

}  // namespace reward_video
