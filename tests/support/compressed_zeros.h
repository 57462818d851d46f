#pragma once
// Compression bombs for the tests that check a size cap holds on the decoded body.
#include <zlib.h>

#include <algorithm>
#include <string>
#include <vector>

namespace gb::test {

// zlib (deflate) or gzip framing of `size` zero bytes: a few kilobytes that unpack to megabytes.
inline std::string compressed_zeros(size_t size, bool gzip) {
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, gzip ? 31 : 15, 9, Z_DEFAULT_STRATEGY);
    std::string zeros(1 << 20, '\0'), out;
    std::vector<unsigned char> buf(1 << 16);
    for (size_t left = size; left > 0 || z.avail_in > 0;) {
        size_t n = std::min(left, zeros.size());
        left -= n;
        z.next_in = reinterpret_cast<Bytef*>(zeros.data());
        z.avail_in = static_cast<uInt>(n);
        int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = buf.data();
            z.avail_out = static_cast<uInt>(buf.size());
            deflate(&z, flush);
            out.append(reinterpret_cast<char*>(buf.data()), buf.size() - z.avail_out);
        } while (z.avail_out == 0);
        if (flush == Z_FINISH) break;
    }
    deflateEnd(&z);
    return out;
}

}  // namespace gb::test
