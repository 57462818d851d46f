#pragma once
// Reading a remote-values document: one JSON object whose values are
// booleans, integers or strings. It comes from the network, so every part is
// bounded and checked; a value that does not fit is dropped on its own.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/remote_config.h"

namespace gb {

using RemoteValues = std::map<std::string, MemoryRemoteConfig::Value, std::less<>>;

struct RemoteDocumentLimits {
    size_t max_bytes = 256 * 1024;
    int max_depth = 16;  // nesting of objects and arrays, checked before parsing
    size_t max_keys = 1024;
    size_t max_key_length = 128;
    size_t max_string_length = 4096;
};

struct RemoteDocument {
    bool ok = false;
    std::string problem;               // why the whole document was refused
    RemoteValues values;               // what it sets
    std::vector<std::string> ignored;  // keys dropped, each with its reason
};

// `types`: a key that is there must keep its type (the packaged defaults).
// `previous`: a dropped key keeps its value from here (the last document),
// so one bad value does not reset a key that was fine.
RemoteDocument read_remote_document(std::string_view text, const RemoteValues& types, const RemoteValues& previous,
                                    const RemoteDocumentLimits& limits = {});

// The values as a JSON object (what is kept in the data folder).
std::string write_remote_document(const RemoteValues& values);

}  // namespace gb
