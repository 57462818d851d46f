#pragma once
// What the frame loop needs from the machine it runs on. The SDL backend
// (window, drawing, sound, input) and the headless backend implement it.
#include <string>

namespace gb {

class World;
struct InputState;

struct BackendOptions {
    std::string title = "Glimmerbake";
    int width = 1280, height = 720;  // initial window size; the canvas is always 1920x1080 logical
    std::string data_dir;            // user data folder (screenshots go here)
    std::string assets_dir;          // assets/ of the game
};

class Backend {
public:
    virtual ~Backend() = default;
    // Opens the window (or nothing); false with a plain message in `error`.
    virtual bool open(const BackendOptions& options, std::string& error) = 0;
    // Attaches to the world: sets its mixer, host, adds its render system.
    virtual void attach(World& world) = 0;
    // Feeds this frame's events into `input`; returns false when the app should quit.
    virtual bool pump(InputState& input) = 0;
    // Seconds to advance this frame (fixed 1/60 headless, measured in a window;
    // 0 while paused in the background).
    virtual double frame_time() = 0;
    // Shows the frame the world just rendered.
    virtual void present() = 0;
    virtual void close() {}
};

}  // namespace gb
