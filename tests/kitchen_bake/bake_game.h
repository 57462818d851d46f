#pragma once
// A headless game on the real oven and cream scenes, with the class-wide
// values these steps read put back to their start values around each test.
#include <stdexcept>
#include <string>

#include "platform/engine/object.h"
#include "platform/headless/game.h"

namespace bake_test {

void reset_statics();

class BakeGame {
public:
    // Sets the mode, the flavour and the level, then loads the scene and runs
    // its first frame.
    BakeGame(const char* scene, int mode, int flavour = 0, int level = 0);
    ~BakeGame();

    gb::Game g;
    gb::GameObject& obj(const char* name);
    template <class T>
    T& script(const char* name) {
        T* s = obj(name).get<T>();
        if (!s) throw std::logic_error(std::string("no such script on ") + name);
        return *s;
    }
    // The picture of the object's world picture or UI image.
    std::string picture(const char* name);
    bool active(const char* name) { return g.find(name) != nullptr; }
};

}  // namespace bake_test
