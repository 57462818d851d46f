#pragma once
// The remote values the game reads: the packaged defaults, under the last
// good document fetched from the configured address. That document is kept
// in the data folder, so it holds after a restart and while offline. A fetch
// that fails, or an answer that is not a usable document, changes nothing.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/remote_document.h"
#include "platform/services/http.h"
#include "platform/services/remote_config.h"

namespace gb {

class RemoteConfigService : public MemoryRemoteConfig {
public:
    struct Options {
        std::filesystem::path defaults_file;  // packaged with the game
        std::filesystem::path stored_file;    // the last good document; empty: kept in memory only
        std::string url;                      // where the document comes from; empty: offline
        HttpLimits limits{10.0, 5.0, 256 * 1024};
        std::function<void(const std::string&)> log;  // one line per problem; empty: silent
    };

    explicit RemoteConfigService(Options options);

    // Asks for the document once; without an address or a client nothing happens.
    void fetch(HttpClient* client);
    // Takes in the answer once it has come. True when this call handled one.
    bool poll();
    bool fetching() const { return request_ != nullptr; }
    // The last fetch's problem (empty when it went well or none ran).
    const std::string& last_problem() const { return last_problem_; }

    void on_animate(World&, double) override { poll(); }

private:
    void take(const std::string& body);
    void rebuild();
    void keep();
    void note(std::string message);

    Options options_;
    RemoteValues defaults_, document_;
    std::shared_ptr<HttpRequest> request_;
    std::string last_problem_;
};

}  // namespace gb
