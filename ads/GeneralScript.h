#pragma once
// Where the ad, reward and promotion operations hand a failure they caught
// before going on as if no ad was shown. The world's error reporter gets it
// (the game's own ignores it; tests record it).
#include <string_view>

namespace gb {
class World;
}

class GeneralScript {
public:
    static constexpr const char* kNoFunction = "function not set";
    static void SendExceptionEmail(const gb::World& world, std::string_view message,
                                   std::string_view function = kNoFunction);
};
