// libFuzzer target: the clip decoder on a file of any bytes, as the promotion
// panel plays a downloaded clip: open, then a few frames, looping.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/video/video_decoder.h"

namespace {
std::filesystem::path input_file() {
    static const std::filesystem::path p =
        std::filesystem::temp_directory_path() / ("gb_fuzz_video_" + std::to_string(::getpid()));
    return p;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto path = input_file();
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    {
        gb::VideoDecoder d;
        if (d.open(path, 0, 0, 320, 180)) {
            for (int i = 0; i < 24 && d.next_frame(true); ++i)
                if (d.rgba().size() != size_t(d.width()) * size_t(d.height()) * 4) __builtin_trap();
        } else if (d.error().find(path.string()) == std::string::npos) {
            __builtin_trap();  // a refusal always names the file
        }
    }
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return 0;
}
