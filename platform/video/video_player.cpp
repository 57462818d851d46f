/*
 * Keeps one clip in step with a clock that advance() feeds. play() shows the first frame, then
 * advance() turns elapsed seconds into a number of frames to decode and publishes only the last of
 * them. A decoding failure goes through failed(), which ends in stop(). The world is held as a
 * plain pointer that stop() uses, so it must outlive the player.
 */
#include "platform/video/video_player.h"

#include <cstdio>

#include "platform/engine/live_pictures.h"
#include "platform/engine/world.h"

namespace gb {

namespace {
// A long frame (a stall, a slow machine) catches up at most this many frames.
constexpr int kMaxCatchUp = 4;
}  // namespace

VideoPlayer::~VideoPlayer() { stop(); }

bool VideoPlayer::play(World& world, const std::filesystem::path& file, std::string picture, int max_w, int max_h) {
    // Must come first: it removes the old picture by the name still held in picture_.
    stop();
    world_ = &world;
    picture_ = std::move(picture);
    file_ = file;
    error_.clear();
    clock_ = 0;
    if (!decoder_.open(file, 0, 0, max_w, max_h) || !decoder_.next_frame()) {
        failed();
        return false;
    }
    show_frame();
    return true;
}

void VideoPlayer::stop() {
    if (world_ && !picture_.empty())
        if (LivePictures* live = LivePictures::of(*world_)) live->remove(picture_);
    decoder_.close();
    clock_ = 0;
}

void VideoPlayer::advance(double dt) {
    if (!decoder_.is_open() || !(dt > 0)) return;
    clock_ += dt;
    double frame_time = 1.0 / decoder_.frame_rate();
    long due = static_cast<long>(clock_ / frame_time);
    // The first frame belongs to clock 0, hence the minus one: at 10 frames per second, 0.25 s
    // makes 2 due, so with one decoded, two are behind.
    long behind = due - (decoder_.frames_decoded() - 1);
    if (behind <= 0) return;
    if (behind > kMaxCatchUp) {
        // Skip ahead on the clock instead of decoding a backlog.
        clock_ = (decoder_.frames_decoded() - 1 + kMaxCatchUp) * frame_time;
        behind = kMaxCatchUp;
    }
    for (long i = 0; i < behind; ++i)
        if (!decoder_.next_frame()) {
            failed();
            return;
        }
    show_frame();
}

void VideoPlayer::show_frame() {
    if (!world_) return;
    if (LivePictures* live = LivePictures::of(*world_))
        live->set(picture_, decoder_.width(), decoder_.height(), decoder_.rgba().data());
}

void VideoPlayer::failed() {
    // Copied before stop() closes the decoder that holds the message.
    error_ = decoder_.error();
    std::fprintf(stderr, "%s; showing nothing there\n", error_.c_str());
    stop();
}

}  // namespace gb
