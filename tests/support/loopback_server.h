#pragma once
// A small HTTP server on 127.0.0.1 for tests, on a port the system picks.
// Give it its routes (cpp-httplib handlers), then start() it; it stops when
// it goes out of scope. Slow handlers wait with pause(), which gives up as
// soon as the server stops, so no test waits on a sleeping handler.
//
//   LoopbackServer server;
//   server.routes().Get("/doc", [](const httplib::Request&, httplib::Response& res) {
//       res.set_content("{}", "application/json");
//   });
//   server.start();
//   client.get(server.url("/doc"));
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>

namespace gb::test {

class LoopbackServer {
public:
    LoopbackServer() {
        // Each kept-alive connection holds a thread; enough for a test's bursts.
        server_.new_task_queue = [] { return new httplib::ThreadPool(32); };
        server_.set_keep_alive_timeout(1);
    }
    ~LoopbackServer() { stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Add every route before start(): the server's threads read them unlocked.
    httplib::Server& routes() { return server_; }

    // False when no port could be had.
    bool start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 500 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return server_.is_running();
    }

    void stop() {
        stopping_ = true;
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    int port() const { return port_; }
    std::string url(std::string_view path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

    // Waits up to `seconds`; false when the server stopped meanwhile.
    bool pause(double seconds) const {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (stopping_) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return !stopping_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
};

// A port on 127.0.0.1 where nothing listens (it was just given up).
inline int closed_loopback_port() {
    LoopbackServer s;
    if (!s.start()) return 0;
    int port = s.port();
    s.stop();
    return port;
}

}  // namespace gb::test
