#pragma once
// FFmpeg, loaded when the first video is opened rather than at every start:
// linked in, its libraries were half of what the dynamic loader did before the
// first frame. The functions the decoder uses are resolved once, together;
// when a library or one of them is missing, nothing is used and the message
// names what is missing.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <string>
#include <vector>

namespace gb {

// Every FFmpeg function the decoder calls, with the library it comes from.
// Calls through a header's inline helpers count too: none used so far does.
#define GB_FFMPEG_FUNCTIONS(X)             \
    X(avutil, av_strerror)                 \
    X(avutil, av_log_set_level)            \
    X(avutil, av_dict_set)                 \
    X(avutil, av_dict_set_int)             \
    X(avutil, av_dict_free)                \
    X(avutil, av_frame_alloc)              \
    X(avutil, av_frame_free)               \
    X(avutil, av_frame_unref)              \
    X(swscale, sws_getCachedContext)       \
    X(swscale, sws_scale)                  \
    X(swscale, sws_freeContext)            \
    X(avcodec, avcodec_alloc_context3)     \
    X(avcodec, avcodec_parameters_to_context) \
    X(avcodec, avcodec_open2)              \
    X(avcodec, avcodec_free_context)       \
    X(avcodec, avcodec_send_packet)        \
    X(avcodec, avcodec_receive_frame)      \
    X(avcodec, avcodec_flush_buffers)      \
    X(avcodec, av_packet_alloc)            \
    X(avcodec, av_packet_free)             \
    X(avcodec, av_packet_unref)            \
    X(avformat, avformat_open_input)       \
    X(avformat, avformat_find_stream_info) \
    X(avformat, av_find_best_stream)       \
    X(avformat, av_read_frame)             \
    X(avformat, av_seek_frame)             \
    X(avformat, avformat_seek_file)        \
    X(avformat, avformat_close_input)

struct Ffmpeg {
#define GB_FFMPEG_MEMBER(lib, name) decltype(&::name) name = nullptr;
    GB_FFMPEG_FUNCTIONS(GB_FFMPEG_MEMBER)
#undef GB_FFMPEG_MEMBER
};

// The runtime libraries, in loading order, named by the major versions of the
// headers built against (so a rebuild on other versions asks for its own).
struct FfmpegLibraryNames {
    std::string avutil, swscale, avcodec, avformat;
};
FfmpegLibraryNames ffmpeg_library_names();

// Loads on the first call (any thread) and keeps the outcome: the functions,
// or nullptr with `error` set, e.g. "libavcodec.so.59 cannot be loaded (...)".
const Ffmpeg* ffmpeg(std::string& error);

// For tests: the next ffmpeg() loads these files instead (nothing but the
// names changes; the libraries loaded before stay loaded).
void reload_ffmpeg_from_for_tests(const FfmpegLibraryNames& names);

}  // namespace gb
