#pragma once
// The null backend: no window, no sound, a fixed 1/60 s frame.
#include "platform/engine/backend.h"
#include "platform/engine/host.h"
#include "platform/engine/sound.h"

namespace gb {

class HeadlessBackend : public Backend {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    bool open(const BackendOptions&, std::string&) override { return true; }
    void attach(World& world) override;
    bool pump(InputState& input) override;
    double frame_time() override { return kFrameTime; }
    void present() override {}

    RecordingHost& host() { return host_; }
    RecordingMixer& mixer() { return mixer_; }

private:
    RecordingHost host_;
    RecordingMixer mixer_;
};

}  // namespace gb
