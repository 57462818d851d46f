#pragma once
// A notification without arguments that any number of handlers listen to.
// Handlers run in the order they were added; one added or removed while the
// notification is being raised takes effect from the next raise. A copy (a
// prop copied from a template) starts with nobody listening.
#include <functional>
#include <utility>
#include <vector>

namespace kitchen {

class Notification {
public:
    using Handler = std::function<void()>;

    Notification() = default;
    Notification(const Notification&) {}
    Notification& operator=(const Notification&) = delete;

    // Returns the id that removes the handler again.
    int add(Handler handler) {
        handlers_.push_back({next_id_, std::move(handler)});
        return next_id_++;
    }
    void remove(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    size_t size() const { return handlers_.size(); }

    void raise() const {
        if (handlers_.empty()) return;
        auto snapshot = handlers_;  // a handler may add or remove handlers
        for (auto& e : snapshot)
            if (e.handler) e.handler();
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int next_id_ = 1;
};

}  // namespace kitchen
