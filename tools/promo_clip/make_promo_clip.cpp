// Draws the maker's own short clip (shown on the promotion panel when no
// other game is cached) from the game's house-style pictures and encodes it
// with libavcodec (MPEG-4 in Matroska).
//   make_promo_clip ASSETS_DIR OUT_FILE
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Width and height stay even because YUV420P stores colour at half size in both directions. 15
// frames a second for 4 seconds gives 60 frames.
constexpr int kW = 384, kH = 216, kFps = 15, kSeconds = 4;

// Returns a new RGBA surface that the caller owns, or null when the file is missing or empty or a
// step of the drawing fails.
SDL_Surface* load_svg(const std::string& path, int w, int h) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    if (text.empty()) return nullptr;
    // The reader points into `text` without copying it, so the string has to stay alive and
    // unchanged until the picture is loaded.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return rgba;
}

// Cream at the top to a soft lilac at the bottom, the panels' colours.
void background(SDL_Surface* frame, double t) {
    // k runs from exactly 0 on the top row to 1 on the bottom one, taking the colour from (255,
    // 244, 224) to (221, 194, 242).
    for (int y = 0; y < kH; ++y) {
        double k = double(y) / (kH - 1);
        Uint8 r = static_cast<Uint8>(255 - 34 * k), g = static_cast<Uint8>(244 - 50 * k), b = static_cast<Uint8>(224 + 18 * k);
        // The pitch counts bytes, so the row offset is added to a byte pointer before the cast to
        // pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame->pixels) + y * frame->pitch);
        for (int x = 0; x < kW; ++x) {
            // Soft diagonal stripes, like the kitchen wallpaper.
            bool stripe = ((x + y) / 24) % 2 == 0;
            (void)t;
            // Darker stripes lose 6 in red and green. Those never fall below 221 and 194, so the
            // subtraction cannot wrap round.
            row[x] = SDL_MapRGBA(frame->format, stripe ? r : Uint8(r - 6), stripe ? g : Uint8(g - 6), b, 255);
        }
    }
}

// Centres the scaled picture on (cx, cy). A null picture is skipped, so a star, coin or face that
// failed to load is just left out.
void put(SDL_Surface* frame, SDL_Surface* pic, int cx, int cy, double scale) {
    if (!pic) return;
    SDL_Rect dst{0, 0, static_cast<int>(pic->w * scale), static_cast<int>(pic->h * scale)};
    dst.x = cx - dst.w / 2;
    dst.y = cy - dst.h / 2;
    SDL_BlitScaled(pic, nullptr, frame, &dst);
}

// Expects kW by kH RGBA frames and leaves them to the caller. The order matters: the codec is
// opened before its parameters are copied to the stream, the header comes before any packet, and
// the trailer after the last one.
bool encode(const std::string& out, const std::vector<SDL_Surface*>& frames) {
    AVFormatContext* oc = nullptr;
    if (avformat_alloc_output_context2(&oc, nullptr, "matroska", out.c_str()) < 0) return false;
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    AVStream* st = avformat_new_stream(oc, nullptr);
    AVCodecContext* c = avcodec_alloc_context3(codec);
    c->width = kW;
    c->height = kH;
    // One tick is one frame, which lets the loop below use the frame index as its timestamp.
    c->time_base = {1, kFps};
    c->framerate = {kFps, 1};
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    c->gop_size = kFps * kSeconds;
    c->bit_rate = 240000;
    c->rc_max_rate = 320000;
    c->rc_buffer_size = 640000;
    // Together with the container flag below, this keeps library version text out of the output,
    // so it does not vary for that reason.
    c->flags |= AV_CODEC_FLAG_BITEXACT;
    // Matroska keeps the codec's setup data in the file header. The flag has to be set before
    // avcodec_open2, which produces that data.
    if (oc->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(c, codec, nullptr) < 0) return false;
    avcodec_parameters_from_context(st->codecpar, c);
    st->time_base = c->time_base;
    oc->flags |= AVFMT_FLAG_BITEXACT;
    if (avio_open(&oc->pb, out.c_str(), AVIO_FLAG_WRITE) < 0) return false;
    if (avformat_write_header(oc, nullptr) < 0) return false;

    SwsContext* sws = sws_getContext(kW, kH, AV_PIX_FMT_RGBA, kW, kH, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
    AVFrame* f = av_frame_alloc();
    f->format = c->pix_fmt;
    f->width = kW;
    f->height = kH;
    av_frame_get_buffer(f, 0);
    AVPacket* pkt = av_packet_alloc();
    // One frame may yield no packet or several, so this takes what is ready. Writing the header
    // may have changed the stream's time base, hence the rescaling: in milliseconds, frame 1 at
    // 1/15 s becomes 67.
    auto drain = [&] {
        while (avcodec_receive_packet(c, pkt) == 0) {
            av_packet_rescale_ts(pkt, c->time_base, st->time_base);
            pkt->stream_index = st->index;
            av_interleaved_write_frame(oc, pkt);
        }
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        // The encoder may still hold a reference to the previous picture's buffer; this gives the
        // frame its own copy in that case.
        av_frame_make_writable(f);
        const uint8_t* src[1] = {static_cast<const uint8_t*>(frames[i]->pixels)};
        int stride[1] = {frames[i]->pitch};
        sws_scale(sws, src, stride, 0, kH, f->data, f->linesize);
        f->pts = static_cast<int64_t>(i);
        avcodec_send_frame(c, f);
        drain();
    }
    // A null frame tells the encoder that input has ended, so the last drain also gets the packets
    // it was holding back.
    avcodec_send_frame(c, nullptr);
    drain();
    av_write_trailer(oc);
    av_packet_free(&pkt);
    av_frame_free(&f);
    sws_freeContext(sws);
    avcodec_free_context(&c);
    // Closed only after the trailer is written, and before the context that holds the pointer is
    // freed.
    avio_closep(&oc->pb);
    avformat_free_context(oc);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_promo_clip ASSETS_DIR OUT_FILE\n");
        return 2;
    }
    std::string assets = argv[1];
    std::vector<SDL_Surface*> cakes;
    for (int i = 0; i < 4; ++i)
        cakes.push_back(load_svg(assets + "/pictures/cake/cream_" + std::to_string(i) + ".svg", 150, 150));
    SDL_Surface* star = load_svg(assets + "/pictures/menu/star_full.svg", 40, 40);
    SDL_Surface* coin = load_svg(assets + "/pictures/menu/coin.svg", 36, 36);
    SDL_Surface* face = load_svg(assets + "/pictures/logo_face.svg", 70, 64);
    // Only the cakes are required, since each is on screen for a full second.
    for (auto* s : cakes)
        if (!s) {
            std::fprintf(stderr, "make_promo_clip: cannot draw the cake pictures under %s\n", assets.c_str());
            return 1;
        }

    std::vector<SDL_Surface*> frames;
    const int n = kFps * kSeconds;
    for (int i = 0; i < n; ++i) {
        double t = double(i) / kFps;
        SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        background(frame, t);
        // The cake hops once a second and changes its cream on every landing.
        double hop = std::fabs(std::sin(M_PI * t));
        // Whole seconds are also where the hop is 0: frames 15 to 29 show cake 1. The remainder
        // keeps the index in range if the clip is made longer.
        int cake = static_cast<int>(t) % 4;
        double squash = 1.0 + 0.06 * (1 - hop);
        // y grows downwards, so the hop is subtracted: the centre goes from 133 on the ground to
        // about 93 at the top. The cake is 6% larger on landing.
        put(frame, cakes[cake], kW / 2, static_cast<int>(kH * 0.62 - 40 * hop), squash);
        put(frame, face, kW / 2, static_cast<int>(kH * 0.62 - 40 * hop - 78), 1.0);
        // Stars and coins circle it.
        for (int k = 0; k < 5; ++k) {
            // Five places 72 degrees apart turn at 1.2 radians a second, on an ellipse 150 wide
            // and 70 high from its centre.
            double a = t * 1.2 + k * 2 * M_PI / 5;
            int x = kW / 2 + static_cast<int>(150 * std::cos(a));
            int y = kH / 2 + static_cast<int>(70 * std::sin(a));
            put(frame, k % 2 ? coin : star, x, y, 0.8 + 0.25 * std::sin(t * 3 + k));
        }
        frames.push_back(frame);
    }
    bool ok = encode(argv[2], frames);
    // The frames are freed before the result is looked at, so this happens on failure too.
    for (auto* f : frames) SDL_FreeSurface(f);
    if (!ok) {
        std::fprintf(stderr, "make_promo_clip: cannot encode %s\n", argv[2]);
        return 1;
    }
    std::printf("make_promo_clip: wrote %s (%d frames of %d x %d)\n", argv[2], n, kW, kH);
    return 0;
}
