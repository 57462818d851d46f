#pragma once
// Where the game goes on the network, read from a packaged JSON file
// ({"remoteConfigUrl": "...", "probeUrl": "..."}). Both are empty by default:
// the game then fetches nothing and every ping answers "nobody answered".
#include <filesystem>
#include <string>
#include <vector>

namespace gb {

struct NetworkSettings {
    std::string remote_config_url;  // https only (plain http only to this machine, for trying it out)
    std::string probe_url;          // http or https; a small answer, e.g. an empty 204
};

// A missing file is no problem (all empty); a broken one or a refused
// address adds a line naming the file to `problems` and leaves that value empty.
NetworkSettings read_network_settings(const std::filesystem::path& file, std::vector<std::string>& problems);

}  // namespace gb
