/*
 * Plays a fresh scale tween at each showing and stops it at hiding. PlayTween checks both names
 * first and throws on an unknown one before it touches the running tween or the scale.
 */
#include "audio_fx/ScaleTweenHelper.h"

#include <stdexcept>

#include "platform/engine/object.h"

namespace {

gb::LoopMode loop_from_name(const std::string& name, const gb::GameObject& obj) {
    if (name == "None" || name.empty()) return gb::LoopMode::None;
    if (name == "Restart") return gb::LoopMode::Restart;
    if (name == "PingPong") return gb::LoopMode::PingPong;
    throw std::invalid_argument("object \"" + obj.name() + "\" > ScaleTweenHelper.loopType: \"" + name +
                                "\" is none of None, Restart, PingPong");
}

}  // namespace

void ScaleTweenHelper::on_created() {
    // Taken at creation, before a hide can flatten the scale.
    resting_ = game_object().scale();
}

void ScaleTweenHelper::on_shown() {
    PlayTween();
}

void ScaleTweenHelper::on_hidden() {
    // Stopped first, so that a running tween cannot write over the zero scale.
    tween_.stop();
    game_object().set_scale({0, 0, 0});
}

void ScaleTweenHelper::PlayTween() {
    gb::GameObject& obj = game_object();
    gb::Ease ease = gb::Ease::Linear;
    if (!EaseType.empty() && !gb::ease_from_name(EaseType, ease))
        throw std::invalid_argument("object \"" + obj.name() + "\" > ScaleTweenHelper.EaseType: no easing \"" +
                                    EaseType + "\"");
    const gb::LoopMode loop = loop_from_name(loopType, obj);
    tween_.stop();
    // The scale at this point is the one a from() tween ends on, so the resting size has to be
    // back before the tween is made.
    if (toTransform == ScaleFrom) obj.set_scale(resting_);
    tween_ = gb::tween::scale(obj, gb::Vec2{kScale, kScale}, time).ease(ease).delay(delay);
    if (toTransform == ScaleFrom) tween_.from();
    if (loop != gb::LoopMode::None) tween_.loop(loop);
}
