#pragma once
// Reads a video (or a still picture) file frame by frame into RGBA pixels of
// a chosen size, starting over at the end. Built on FFmpeg's libavformat,
// libavcodec and libswscale, opened at the first open() (ffmpeg_library.h);
// without them open() fails naming the missing library. A file that is
// broken, hostile or too big never crashes: open() or next_frame() returns
// false with a message naming the file. Only local files in common containers
// are read (no playlists). Memory is bounded: one decoded frame and one RGBA
// frame at a time, within the caps below.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace gb {

class VideoDecoder {
public:
    static constexpr int kMaxSourceSide = 2048;            // a larger claimed picture is refused
    static constexpr int kMaxOutputSide = 1920;             // the largest frame handed out
    static constexpr uintmax_t kMaxFileBytes = 64u << 20;   // bigger files are refused unread
    static constexpr int kMaxPacketsPerFrame = 2000;        // packets read without a picture before giving up

    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Opens `path`. Frames come out at `w` x `h`; 0 x 0 keeps the file's own
    // size, shrunk to fit `max_w` x `max_h` when given (aspect kept).
    bool open(const std::filesystem::path& path, int w = 0, int h = 0, int max_w = 0, int max_h = 0);
    void close();
    bool is_open() const;

    // Decodes the next frame into rgba(); at the end of the file it starts
    // over (when `loop`), else returns false with ended() set.
    bool next_frame(bool loop = true);

    const std::vector<uint8_t>& rgba() const { return rgba_; }
    int width() const { return out_w_; }
    int height() const { return out_h_; }
    // Frames per second the file asks for (a sane default when it says nothing).
    double frame_rate() const { return fps_; }
    // Frames handed out since open().
    long frames_decoded() const { return frames_; }
    bool ended() const { return ended_; }
    // Why the last open() or next_frame() failed, naming the file.
    const std::string& error() const { return error_; }

private:
    struct Av;
    bool fail(const std::string& why);
    bool receive_frame(bool& got);
    bool restart();
    bool convert();

    std::unique_ptr<Av> av_;
    std::filesystem::path path_;
    std::vector<uint8_t> rgba_;
    int out_w_ = 0, out_h_ = 0;
    double fps_ = 15;
    long frames_ = 0;
    long frames_this_pass_ = 0;
    bool ended_ = false;
    bool flushing_ = false;
    std::string error_;
};

}  // namespace gb
