/*
 * Moves the world from one scene to another in two stages: a request is checked and stored, and
 * the frame hooks later build the content and swap it in. A direct load waits in pending_ for
 * apply_pending(), a background load waits in background_ for advance_background_loads(), and
 * load_now() does both stages at once. The three end in switch_to(). Content is built before the
 * old scene is touched, so a failed build leaves the current scene running.
 */
#include "platform/engine/scenes.h"

#include <iostream>

#include "platform/engine/world.h"

namespace gb {

void SceneDirector::report(const std::string& message) {
    last_error_ = message;
    std::cerr << "scene error: " << message << "\n";
    if (trace) std::cout << "trace: " << message << "\n";
}

void SceneDirector::failed(std::string_view scene) {
    ++failure_count_;
    failures_.emplace_back(scene);
}

// Reports a bad request but doesn't record it as a failure; load() and load_async() add that
// through failed(), while load_now() leaves it to its return value.
bool SceneDirector::check(std::string_view name) {
    if (!source_) {
        report("no scene source to load \"" + std::string(name) + "\" from");
        return false;
    }
    if (!source_->has_scene(name)) {
        report("unknown scene \"" + std::string(name) + "\"; the current scene \"" + current_ + "\" stays");
        return false;
    }
    return true;
}

bool SceneDirector::load(std::string_view name) {
    last_requested_ = std::string(name);
    if (!check(name)) {
        failed(name);
        return false;
    }
    // A later load() in the same frame overwrites this, so the last valid request wins.
    pending_ = std::string(name);
    return true;
}

bool SceneDirector::load(int build_index) {
    std::string name = name_of(build_index);
    if (name.empty()) {
        report("no scene at build index " + std::to_string(build_index) + "; the current scene \"" + current_ +
               "\" stays");
        failed("#" + std::to_string(build_index));
        return false;
    }
    return load(name);
}

std::shared_ptr<AsyncLoad> SceneDirector::load_async(std::string_view name) {
    last_requested_ = std::string(name);
    if (!check(name)) {
        failed(name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncLoad>();
    op->scene_ = std::string(name);
    background_.push_back(op);
    return op;
}

std::shared_ptr<AsyncLoad> SceneDirector::load_async(int build_index) {
    std::string name = name_of(build_index);
    if (name.empty()) {
        report("no scene at build index " + std::to_string(build_index));
        failed("#" + std::to_string(build_index));
        return nullptr;
    }
    return load_async(name);
}

int SceneDirector::current_index() const {
    if (!source_) return -1;
    auto list = source_->scene_list();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == current_) return static_cast<int>(i);
    return -1;
}

std::string SceneDirector::name_of(int build_index) const {
    if (!source_ || build_index < 0) return {};
    auto list = source_->scene_list();
    return static_cast<size_t>(build_index) < list.size() ? list[static_cast<size_t>(build_index)] : std::string();
}

bool SceneDirector::switch_to(const std::string& name, SceneContent content) {
    // The world lets go of the old scene before current_content_ is replaced, and adopts the new
    // one only after current_ and the switch count are set, so code run by the adoption sees the
    // new name.
    world_.unload_scene();
    current_content_ = std::move(content);  // the old scene's templates go here
    current_ = name;
    ++switches_;
    if (trace) std::cout << "trace: scene " << name << "\n";
    world_.adopt_scene(current_content_);
    return true;
}

bool SceneDirector::load_now(std::string_view name) {
    last_requested_ = std::string(name);
    if (!check(name)) return false;
    SceneContent content;
    std::string error;
    if (!source_->build(world_, name, content, error)) {
        report(error);
        return false;
    }
    background_.clear();
    pending_.clear();
    return switch_to(std::string(name), std::move(content));
}

void SceneDirector::advance_background_loads() {
    for (auto& op : background_) {
        if (op->built_ || op->failed_) continue;
        std::string error;
        if (source_->build(world_, op->scene_, op->content_, error)) {
            op->built_ = true;
            op->progress_ = 0.9f;
        } else {
            // done_ is set too, so a caller polling is_done() stops waiting on a failed load.
            op->failed_ = op->done_ = true;
            report(error + "; the current scene \"" + current_ + "\" stays");
            failed(op->scene_);
        }
    }
    if (!pending_.empty()) return;  // a direct load this frame wins
    for (size_t i = 0; i < background_.size(); ++i) {
        // The copied pointer keeps the load alive once background_ is cleared below.
        auto op = background_[i];
        if (!op->built_ || !op->allow_activation) continue;
        background_.clear();  // loads started by the old scene go with it
        op->progress_ = 1.0f;
        op->done_ = true;
        switch_to(op->scene_, std::move(op->content_));
        return;
    }
    std::erase_if(background_, [](auto& op) { return op->failed_; });
}

void SceneDirector::apply_pending() {
    if (pending_.empty()) return;
    // Emptied before the build, so a broken scene isn't tried again next frame, and a load() made
    // during the switch stays queued for a later call.
    std::string name = std::exchange(pending_, {});
    SceneContent content;
    std::string error;
    if (!source_->build(world_, name, content, error)) {
        report(error + "; the current scene \"" + current_ + "\" stays");
        failed(name);
        return;
    }
    // Cleared before the switch, so background loads begun while the new scene is adopted are
    // kept.
    background_.clear();
    switch_to(name, std::move(content));
}

}  // namespace gb
