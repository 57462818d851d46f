#pragma once
// The network services of a running game in one place: the HTTP client, the
// connectivity probe and the remote values, set up from the settings file
// and the packaged defaults, and added to the world. Offline (headless runs)
// there is no client and no probe: the world then has no network at all.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/world.h"
#include "platform/net/curl_http_client.h"
#include "platform/net/http_network_probe.h"
#include "platform/net/network_settings.h"
#include "platform/net/remote_config_service.h"

namespace gb {

class NetServices {
public:
    struct Options {
        std::filesystem::path config_dir;  // holds network.json and remote_defaults.json
        std::filesystem::path data_dir;    // the last good remote document is kept here
        bool online = true;
        std::function<void(const std::string&)> log;
    };

    explicit NetServices(Options options);
    // Adds the services to the world and starts fetching the remote values.
    void attach(World& world);

    CurlHttpClient* client() { return client_.get(); }
    RemoteConfigService& remote_config() { return *config_; }
    const NetworkSettings& settings() const { return settings_; }

private:
    NetworkSettings settings_;
    std::unique_ptr<CurlHttpClient> client_;
    std::unique_ptr<HttpNetworkProbe> probe_;
    std::unique_ptr<RemoteConfigService> config_;
};

}  // namespace gb
