#pragma once
// A headless game on one real scene of the cupcake chain, with the chain's
// class-wide values put back to their start values around each test.
#include <stdexcept>
#include <string>

#include "platform/engine/object.h"
#include "platform/headless/game.h"

namespace cupcake_test {

void reset_statics();

class CupcakeGame {
public:
    // Loads the scene with the chosen paper cup and cream, and runs its first frame.
    explicit CupcakeGame(const char* scene, int cup = 0, int cream = 0);
    ~CupcakeGame();

    gb::Game g;
    gb::GameObject& obj(const char* name);
    template <class T>
    T& script(const char* name) {
        T* s = obj(name).get<T>();
        if (!s) throw std::logic_error(std::string("no such script on ") + name);
        return *s;
    }
    bool active(const char* name) { return g.find(name) != nullptr; }
    gb::Vec2 at(const char* name) { return g.screen_point(obj(name)); }
    size_t started(const char* clip) { return g.mixer().count(gb::RecordingMixer::Kind::Start, clip); }
};

}  // namespace cupcake_test
