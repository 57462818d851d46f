#pragma once
// libcurl, loaded at the first request rather than at every start: linked in,
// it brought two dozen libraries (TLS, HTTP/2, name lookup, Kerberos...) that
// nothing before the first frame needs. The functions the client calls are
// resolved once, together; when the library or one of them is missing, none
// is used and the message names what is missing.
#define CURL_DISABLE_TYPECHECK  // the type-checking macros would hide the calls through the table
#include <curl/curl.h>

#include <string>

namespace gb {

#define GB_CURL_FUNCTIONS(X)   \
    X(curl_global_init)        \
    X(curl_easy_init)          \
    X(curl_easy_setopt)        \
    X(curl_easy_getinfo)       \
    X(curl_easy_cleanup)       \
    X(curl_easy_strerror)      \
    X(curl_multi_init)         \
    X(curl_multi_add_handle)   \
    X(curl_multi_remove_handle) \
    X(curl_multi_perform)      \
    X(curl_multi_info_read)    \
    X(curl_multi_poll)         \
    X(curl_multi_wakeup)       \
    X(curl_multi_cleanup)

struct Curl {
#define GB_CURL_MEMBER(name) decltype(&::name) name = nullptr;
    GB_CURL_FUNCTIONS(GB_CURL_MEMBER)
#undef GB_CURL_MEMBER
};

// Loads `library` on its first call (any thread; later calls for the same
// name give the same outcome) and starts it (curl_global_init). nullptr with
// `error` set when it cannot, e.g. "libcurl.so.4 cannot be loaded (...)".
// Never unloaded: libcurl and its TLS library keep global state.
const Curl* curl_library(const std::string& library, std::string& error);

}  // namespace gb
