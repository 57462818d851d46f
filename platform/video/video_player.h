#pragma once
// Plays a video file into a live picture (platform/engine/live_pictures.h):
// frames follow the game clock at the file's own rate and start over at the
// end. A file that cannot be played leaves the picture empty and says why
// once, naming the file. The player owns its picture name: it goes when the
// player stops or is destroyed.
#include <filesystem>
#include <string>

#include "platform/video/video_decoder.h"

namespace gb {

class World;

class VideoPlayer {
public:
    VideoPlayer() = default;
    ~VideoPlayer();
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    // Plays `file` from its start into the live picture `picture` ("live:...")
    // at most `max_w` x `max_h` pixels. False (with error()) when it cannot.
    bool play(World& world, const std::filesystem::path& file, std::string picture, int max_w, int max_h);
    // Stops and removes the picture.
    void stop();
    // Moves the clip on by `dt` seconds of game time.
    void advance(double dt);

    bool playing() const { return decoder_.is_open(); }
    // The first frame is decoded and shown.
    bool prepared() const { return playing() && decoder_.frames_decoded() > 0; }
    const VideoDecoder& decoder() const { return decoder_; }
    const std::string& picture() const { return picture_; }
    const std::filesystem::path& file() const { return file_; }
    const std::string& error() const { return error_; }

private:
    void show_frame();
    void failed();

    World* world_ = nullptr;
    VideoDecoder decoder_;
    std::string picture_;
    std::filesystem::path file_;
    std::string error_;
    double clock_ = 0;  // seconds of the clip shown so far
};

}  // namespace gb
