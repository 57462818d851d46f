/*
 * Keeps two layers of values, the packaged defaults below and the last good document above, and
 * merges them into values_. The constructor loads both layers from disk. Later fetch starts a
 * request, poll notices its end, and take checks the body against the defaults, rebuilds the
 * merged values and writes the document back. A body that is refused or equals the current
 * document stops before the rebuild. Problems pass through note, which logs them and remembers the
 * latest.
 */
#include "platform/net/remote_config_service.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace gb {

namespace {

// At most `cap` bytes of a file; false when it cannot be read or is larger.
bool read_file(const std::filesystem::path& path, size_t cap, std::string& text, std::string& problem) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "cannot be read";
        return false;
    }
    // One byte more than the cap is asked for, so a file of exactly cap bytes passes and a longer
    // one is noticed without reading it whole.
    text.assign(cap + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > cap) {
        problem = "is larger than " + std::to_string(cap) + " bytes";
        return false;
    }
    return true;
}

}  // namespace

RemoteConfigService::RemoteConfigService(Options options) : options_(std::move(options)) {
    const size_t cap = RemoteDocumentLimits{}.max_bytes;
    std::string text, problem;
    if (!options_.defaults_file.empty()) {
        if (!read_file(options_.defaults_file, cap, text, problem)) {
            note(options_.defaults_file.string() + ": " + problem + "; every remote value takes its caller's default");
        } else {
            RemoteDocument doc = read_remote_document(text, {}, {});
            if (!doc.ok) note(options_.defaults_file.string() + ": " + doc.problem);
            for (auto& i : doc.ignored) note(options_.defaults_file.string() + ": ignored " + i);
            defaults_ = std::move(doc.values);
        }
    }
    std::error_code ec;
    if (!options_.stored_file.empty() && std::filesystem::exists(options_.stored_file, ec)) {
        if (!read_file(options_.stored_file, cap, text, problem)) {
            note(options_.stored_file.string() + ": " + problem + "; using the packaged values");
        } else {
            // Stored values are held to the types of the defaults: a key whose packaged type has
            // since changed is dropped and falls back to the packaged value.
            RemoteDocument doc = read_remote_document(text, defaults_, {});
            if (!doc.ok) note(options_.stored_file.string() + ": " + doc.problem + "; using the packaged values");
            for (auto& i : doc.ignored) note(options_.stored_file.string() + ": ignored " + i);
            document_ = std::move(doc.values);
        }
    }
    // note has also recorded the start-up problems, but last_problem_ speaks of fetches only.
    last_problem_.clear();
    rebuild();
}

void RemoteConfigService::fetch(HttpClient* client) {
    // A request still running is left alone, so a second call does not start another.
    if (!client || options_.url.empty() || request_) return;
    request_ = client->get(options_.url, options_.limits);
}

bool RemoteConfigService::poll() {
    if (!request_ || !request_->done()) return false;
    auto request = std::move(request_);  // fetching() is false from here on
    last_problem_.clear();
    if (!request->ok()) {
        note("remote values not updated: " + request->error());
        return true;
    }
    take(request->body());
    return true;
}

void RemoteConfigService::take(const std::string& body) {
    // With document_ as the previous values, a key with a bad value keeps its last good one, while
    // a key absent from the answer goes back to its default.
    RemoteDocument doc = read_remote_document(body, defaults_, document_);
    if (!doc.ok) {
        note("remote values not updated: " + options_.url + ": " + doc.problem);
        return;
    }
    for (auto& i : doc.ignored) note(options_.url + ": ignored " + i);
    if (doc.values == document_) return;
    document_ = std::move(doc.values);
    rebuild();
    keep();
}

void RemoteConfigService::rebuild() {
    // Starting over from the defaults removes keys that have gone from the document.
    values_ = defaults_;
    for (auto& [key, v] : document_) values_[key] = v;
}

// Written beside the old file and renamed over it, so a crash or a full disk
// leaves the previous document whole.
void RemoteConfigService::keep() {
    if (options_.stored_file.empty()) return;
    const auto& path = options_.stored_file;
    auto temp = path;
    temp += ".new";
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << write_remote_document(document_);
        out.flush();
        // The flush makes a full disk show in the stream state before the rename. The file is
        // closed first because Windows does not remove an open one.
        if (!out) {
            out.close();
            std::filesystem::remove(temp, ec);
            note(path.string() + ": cannot be written; the new values hold until the game closes");
            return;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        note(path.string() + ": cannot be replaced; the new values hold until the game closes");
    }
}

void RemoteConfigService::note(std::string message) {
    if (options_.log) options_.log(message);
    last_problem_ = std::move(message);
}

}  // namespace gb
