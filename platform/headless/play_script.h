#pragma once
// Play scripts: the driver's commands as plain text, one command a line.
//
//   # a comment
//   start MainMene
//   wait 1.5
//   click mainMenuScript.Order_Scene
//   expect scene orderScene
//
// A script is parsed once and then ticked once per frame before the world
// steps, so it runs the same way headless and in a window.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace gb {

class World;
class GameObject;
class Store;

struct PlayCommand {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
    std::string rest;  // the text after the verb, for commands whose last argument may hold spaces
    std::string text;  // the whole line, for messages
};

class PlayScript {
public:
    enum class Status { Running, Passed, Failed };

    // Parses `text`; a malformed line is an error naming file and line.
    static bool parse(const std::string& text, const std::string& file, PlayScript& out, std::string& error);
    static bool load(const std::filesystem::path& file, PlayScript& out, std::string& error);

    // Runs commands up to the next one that needs a frame. Call once per frame,
    // after the backend's events and before World::step.
    Status tick(World& world);
    Status status() const { return status_; }
    const std::string& failure() const { return failure_; }
    bool trace = false;
    size_t size() const { return commands_.size(); }
    // The line of the command running now (0 when none is left).
    int current_line() const { return pc_ < commands_.size() ? commands_[pc_].line : 0; }

private:
    // Returns true when the command is finished, false when it needs another frame.
    bool run(const PlayCommand& c, World& world);
    bool fail(const PlayCommand& c, const std::string& what);
    GameObject* lookup(const PlayCommand& c, World& world, const std::string& name);
    bool check(const PlayCommand& c, World& world);
    // Presses the pointer on `target`, or fails the command with the reason the
    // press would not reach it (covered, disabled, hidden, off screen, no area).
    bool press_at(const PlayCommand& c, World& world, GameObject& target);
    GameObject* find_button(World& world, const std::vector<std::string>& args, size_t first, std::string& why);

    std::string file_;
    std::vector<PlayCommand> commands_;
    size_t pc_ = 0;
    int phase_ = 0;
    double until_ = 0;
    Vec2 from_{}, to_{};
    std::optional<Vec3> held_tilt_;  // the last tilt, held until the next one
    Status status_ = Status::Running;
    std::string failure_;
};

}  // namespace gb
