/*
 * Decodes the video stream of a local file into one RGBA buffer of fixed size, a frame per
 * next_frame() call. open() checks the file, sets up container and codec, and settles output size
 * and frame rate. next_frame() then alternates between asking the decoder for a frame and feeding
 * it packets, and convert() scales the result into the buffer. At the end of the file it either
 * stops or, when looping, seeks back through restart(). Errors go through fail(), which drops the
 * whole FFmpeg state, so the decoder stays closed until the next open().
 */
#include "platform/video/video_decoder.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/video/ffmpeg_library.h"

namespace gb {

// Owns the FFmpeg objects of one open video. They start null and the free functions accept that,
// so it can be destroyed at any stage of open(). ff refers to the shared function table, which has
// to outlive this object.
struct VideoDecoder::Av {
    explicit Av(const Ffmpeg& f) : ff(f) {}
    const Ffmpeg& ff;
    AVFormatContext* fmt = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* sws = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;

    ~Av() {
        ff.sws_freeContext(sws);
        ff.av_frame_free(&frame);
        ff.av_packet_free(&packet);
        ff.avcodec_free_context(&codec);
        ff.avformat_close_input(&fmt);
    }
};

namespace {

// Demuxer names, separated by commas as format_whitelist expects; a container outside the list
// fails to open.
constexpr const char* kFormats =
    "matroska,webm,mov,mp4,m4a,3gp,3g2,mj2,avi,mpegts,ogg,flv,gif,png_pipe,jpeg_pipe,webp_pipe,bmp_pipe,image2";

std::string av_text(const Ffmpeg& ff, int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    ff.av_strerror(code, buf, sizeof buf);
    return buf;
}

// Shrinks to the limits in proportion and never enlarges; a limit of 0 or less is no limit. 1920 x
// 1080 within 1280 x 600 first becomes 1280 x 720, then 1067 x 600. The lower bound of 1 keeps a
// very thin picture from losing a side altogether.
void fit(int& w, int& h, int max_w, int max_h) {
    if (max_w > 0 && w > max_w) {
        h = std::max(1, static_cast<int>(std::lround(double(h) * max_w / w)));
        w = max_w;
    }
    if (max_h > 0 && h > max_h) {
        w = std::max(1, static_cast<int>(std::lround(double(w) * max_h / h)));
        h = max_h;
    }
}

}  // namespace

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::is_open() const { return av_ != nullptr; }

// Leaves path_ and error_ alone, so a message can still name the file. clear() by itself would
// keep the picture's memory allocated.
void VideoDecoder::close() {
    av_.reset();
    rgba_.clear();
    rgba_.shrink_to_fit();
    out_w_ = out_h_ = 0;
    frames_ = frames_this_pass_ = 0;
    ended_ = flushing_ = false;
}

// Returns false so that callers can return its result directly. av_ is gone afterwards, so nothing
// reached through it may be used; rgba_ keeps its contents until close().
bool VideoDecoder::fail(const std::string& why) {
    error_ = "video " + path_.string() + ": " + why;
    av_.reset();
    return false;
}

// With w and h both positive the picture is stretched to that size; otherwise the source size is
// used, shrunk to max_w and max_h.
bool VideoDecoder::open(const std::filesystem::path& path, int w, int h, int max_w, int max_h) {
    close();
    path_ = path;
    error_.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return fail("no such file");
    auto bytes = std::filesystem::file_size(path, ec);
    if (ec) return fail("cannot be read");
    if (bytes == 0) return fail("is empty");
    if (bytes > kMaxFileBytes) return fail("is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB");

    std::string missing;
    const Ffmpeg* ff = ffmpeg(missing);
    if (!ff) return fail("cannot be played: " + missing);
    auto av = std::make_unique<Av>(*ff);
    AVDictionary* opts = nullptr;
    // Bounds the probing work: probesize is in bytes, analyzeduration in microseconds, so about 1
    // MB and 2 seconds.
    ff->av_dict_set(&opts, "probesize", "1000000", 0);
    ff->av_dict_set(&opts, "analyzeduration", "2000000", 0);
    // Only a local file, and only containers that hold their own pictures: a
    // playlist or a concat list in a downloaded file must not reach for other
    // files or the network.
    ff->av_dict_set(&opts, "protocol_whitelist", "file", 0);
    ff->av_dict_set(&opts, "format_whitelist", kFormats, 0);
    int r = ff->avformat_open_input(&av->fmt, path.c_str(), nullptr, &opts);
    // FFmpeg leaves the options it did not use in the dictionary, so it is freed on success and
    // failure alike.
    ff->av_dict_free(&opts);
    if (r < 0) return fail("cannot be opened as a video (" + av_text(*ff, r) + ")");
    av_ = std::move(av);
    if ((r = ff->avformat_find_stream_info(av_->fmt, nullptr)) < 0) return fail("has no readable streams (" + av_text(*ff, r) + ")");
    const AVCodec* codec = nullptr;
    av_->stream = ff->av_find_best_stream(av_->fmt, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (av_->stream < 0 || !codec) return fail("has no video stream we can decode");
    AVStream* st = av_->fmt->streams[av_->stream];
    int sw = st->codecpar->width, sh = st->codecpar->height;
    // These sizes are only what the file claims, so they are checked before the codec is set up
    // with them. Single frames may differ, which is why convert() checks again.
    if (sw <= 0 || sh <= 0 || sw > kMaxSourceSide || sh > kMaxSourceSide)
        return fail("claims a picture of " + std::to_string(sw) + " x " + std::to_string(sh) + " pixels");

    av_->codec = ff->avcodec_alloc_context3(codec);
    if (!av_->codec) return fail("out of memory");
    if ((r = ff->avcodec_parameters_to_context(av_->codec, st->codecpar)) < 0) return fail("bad stream (" + av_text(*ff, r) + ")");
    av_->codec->thread_count = 1;
    AVDictionary* copts = nullptr;
    // The codec enforces this limit itself, also when the picture size changes in mid-stream.
    ff->av_dict_set_int(&copts, "max_pixels", int64_t(kMaxSourceSide) * kMaxSourceSide, 0);
    r = ff->avcodec_open2(av_->codec, codec, &copts);
    ff->av_dict_free(&copts);
    if (r < 0) return fail("its video cannot be decoded (" + av_text(*ff, r) + ")");
    av_->packet = ff->av_packet_alloc();
    av_->frame = ff->av_frame_alloc();
    if (!av_->packet || !av_->frame) return fail("out of memory");

    if (w <= 0 || h <= 0) {
        w = sw;
        h = sh;
        fit(w, h, max_w, max_h);
    }
    // Applies to a requested size as well, so it bounds the buffer allocated below.
    fit(w, h, kMaxOutputSide, kMaxOutputSide);
    out_w_ = w;
    out_h_ = h;
    rgba_.assign(size_t(w) * size_t(h) * 4, 0);

    // The average rate is preferred, r_frame_rate is the fallback. 30000/1001 gives 29.97 and is
    // kept; a rate outside 1 to 60, such as 90000/1, is replaced by 15, not clamped.
    AVRational rate = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : st->r_frame_rate;
    double fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 15.0;
    fps_ = std::isfinite(fps) && fps >= 1 && fps <= 60 ? fps : 15.0;
    return true;
}

// Takes a decoded frame if the decoder has one; false on a decoding error.
bool VideoDecoder::receive_frame(bool& got) {
    // True covers three cases: got is set, ended_ is set, or neither, which means the decoder
    // wants another packet.
    got = false;
    int r = av_->ff.avcodec_receive_frame(av_->codec, av_->frame);
    if (r == AVERROR(EAGAIN)) return true;
    if (r == AVERROR_EOF) {
        ended_ = true;
        return true;
    }
    if (r < 0) return fail("a frame cannot be decoded (" + av_text(av_->ff, r) + ")");
    got = true;
    return true;
}

bool VideoDecoder::convert() {
    AVFrame* f = av_->frame;
    if (f->width <= 0 || f->height <= 0 || f->width > kMaxSourceSide || f->height > kMaxSourceSide)
        return fail("a frame claims " + std::to_string(f->width) + " x " + std::to_string(f->height) + " pixels");
    // Reuses the scaler while size and format stay the same, otherwise frees it and makes another.
    // The old pointer may be invalid afterwards, so the result must replace it, even when null.
    av_->sws = av_->ff.sws_getCachedContext(av_->sws, f->width, f->height, static_cast<AVPixelFormat>(f->format), out_w_,
                                    out_h_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!av_->sws) return fail("a frame has a pixel format that cannot be converted");
    uint8_t* dst[4] = {rgba_.data(), nullptr, nullptr, nullptr};
    // Rows are packed without padding: a width of 320 gives 1280 bytes per row.
    int dst_stride[4] = {out_w_ * 4, 0, 0, 0};
    int rows = av_->ff.sws_scale(av_->sws, f->data, f->linesize, 0, f->height, dst, dst_stride);
    av_->ff.av_frame_unref(f);
    if (rows <= 0) return fail("a frame cannot be converted");
    ++frames_;
    ++frames_this_pass_;
    return true;
}

bool VideoDecoder::restart() {
    // A pass without a single picture would only repeat itself, so it ends here.
    if (frames_this_pass_ == 0) return fail("holds no picture");
    int r = av_->ff.av_seek_frame(av_->fmt, av_->stream, 0, AVSEEK_FLAG_BACKWARD);
    // Some files cannot seek on the stream; this tries the file as a whole, to any point at or
    // before 0.
    if (r < 0) r = av_->ff.avformat_seek_file(av_->fmt, -1, INT64_MIN, 0, 0, 0);
    if (r < 0) return fail("cannot start over (" + av_text(av_->ff, r) + ")");
    // Also takes the decoder out of draining; without it, it would go on reporting the end and
    // refuse new packets.
    av_->ff.avcodec_flush_buffers(av_->codec);
    frames_this_pass_ = 0;
    ended_ = flushing_ = false;
    return true;
}

// True means rgba_ holds a new picture. At a plain end the decoder stays open, so a later call
// with loop set can still start over; after a failure it is closed.
bool VideoDecoder::next_frame(bool loop) {
    if (!av_) {
        // An earlier failure's message is kept, since it says more than "not open".
        if (error_.empty()) error_ = "video " + path_.string() + ": not open";
        return false;
    }
    // Two passes at most: the rest of this one, then (looping) one from the start.
    for (int pass = 0; pass < 2; ++pass) {
        for (int packets = 0; packets < kMaxPacketsPerFrame;) {
            bool got = false;
            // Asked before feeding, because one packet can yield several frames and a full decoder
            // takes no more input.
            if (!receive_frame(got)) return false;
            if (got) return convert();
            if (ended_) break;
            // The decoder wants input although the file has none left, so this counts as the end.
            if (flushing_) {
                ended_ = true;
                break;
            }
            int r = av_->ff.av_read_frame(av_->fmt, av_->packet);
            if (r < 0) {
                // The end (or an unreadable rest): drain what the decoder holds.
                flushing_ = true;
                // A null packet starts draining. flushing_ lasts across calls: with 3 frames held
                // back, the next 3 receives return them and the fourth reports the end.
                av_->ff.avcodec_send_packet(av_->codec, nullptr);
                continue;
            }
            // Packets of other streams count too, so a long stretch of sound cannot keep one call
            // busy without limit.
            ++packets;
            if (av_->packet->stream_index == av_->stream) {
                r = av_->ff.avcodec_send_packet(av_->codec, av_->packet);
                // Invalid data costs only this packet, and decoding goes on with the next one;
                // other errors end the video.
                if (r < 0 && r != AVERROR(EAGAIN) && r != AVERROR_INVALIDDATA) {
                    av_->ff.av_packet_unref(av_->packet);
                    return fail("a packet cannot be decoded (" + av_text(av_->ff, r) + ")");
                }
            }
            // The packet is reused, so its data must be released before the next read.
            av_->ff.av_packet_unref(av_->packet);
        }
        // Leaving the loop without ended_ means the packet limit was reached.
        if (!ended_) return fail("no picture in " + std::to_string(kMaxPacketsPerFrame) + " packets");
        // Not passed through fail(), which would close the decoder.
        if (!loop) {
            error_ = "video " + path_.string() + ": ended";
            return false;
        }
        if (!restart()) return false;
    }
    return fail("holds no picture after starting over");
}

}  // namespace gb
