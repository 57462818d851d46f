// libFuzzer target: the reader of fetched remote-values documents. Whatever
// it accepts must write out and read back to the same values.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/net/remote_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const gb::RemoteValues types{{"showAds", true}, {"updateCounter", 0}, {"admobBanner", std::string()}};
    static const gb::RemoteValues previous{{"updateCounter", 3}, {"admobBanner", std::string("kept")}};
    std::string_view text(reinterpret_cast<const char*>(data), size);
    gb::RemoteDocument doc = gb::read_remote_document(text, types, previous);
    if (!doc.ok) {
        if (doc.problem.empty() || !doc.values.empty()) __builtin_trap();
        return 0;
    }
    gb::RemoteDocument again = gb::read_remote_document(gb::write_remote_document(doc.values), types, {});
    if (!again.ok || again.values != doc.values || !again.ignored.empty()) __builtin_trap();
    return 0;
}
