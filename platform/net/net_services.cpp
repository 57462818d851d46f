/*
 * Sets up networking in two steps: the constructor reads the settings and builds the services,
 * then attach registers them with the world and starts the config fetch. Offline, the client and
 * the probe stay null.
 */
#include "platform/net/net_services.h"

#include <vector>

namespace gb {

NetServices::NetServices(Options options) {
    std::vector<std::string> problems;
    settings_ = read_network_settings(options.config_dir / "network.json", problems);
    if (options.log)
        for (auto& p : problems) options.log(p);

    RemoteConfigService::Options rc;
    rc.defaults_file = options.config_dir / "remote_defaults.json";
    if (!options.data_dir.empty()) rc.stored_file = options.data_dir / "remote_config.json";
    rc.url = options.online ? settings_.remote_config_url : std::string();
    rc.log = options.log;
    config_ = std::make_unique<RemoteConfigService>(std::move(rc));

    if (!options.online) return;
    client_ = std::make_unique<CurlHttpClient>();
    // Built after the client, because the probe keeps a reference to it.
    probe_ = std::make_unique<HttpNetworkProbe>(*client_, settings_.probe_url);
}

void NetServices::attach(World& world) {
    world.add_system(*config_);
    if (client_) world.add_system(*client_);
    if (probe_) world.add_system(*probe_);
    // Gets null when offline, as no client was made.
    config_->fetch(client_.get());
}

}  // namespace gb
