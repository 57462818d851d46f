/*
 * Builds the table of libcurl functions once per library name: it opens the library, resolves the
 * functions, then starts libcurl, and a failure at any step gives null.
 */
#include "platform/net/curl_library.h"

#include <memory>

#include "platform/late/late_library.h"

namespace gb {

namespace {

std::unique_ptr<Curl> load(const std::string& library, std::string& error) {
    void* handle = late::open(library, error);
    if (!handle) return nullptr;
    auto f = std::make_unique<Curl>();
// Leaves load at the first missing name, so a half-filled table is freed and never handed out.
#define GB_CURL_RESOLVE(name) \
    if (!late::resolve(handle, #name, f->name, library, error)) return nullptr;
    GB_CURL_FUNCTIONS(GB_CURL_RESOLVE)
#undef GB_CURL_RESOLVE
    if (CURLcode code = f->curl_global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        error = library + " does not start (" + f->curl_easy_strerror(code) + ")";
        return nullptr;
    }
    return f;
}

}  // namespace

const Curl* curl_library(const std::string& library, std::string& error) {
    return late::once<Curl>(library, error, load);
}

}  // namespace gb
