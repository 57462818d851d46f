#include "platform/net/curl_http_client.h"

#include "platform/net/curl_library.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace gb {

namespace {

using Clock = std::chrono::steady_clock;

// Slower than this for the stall time counts as stalled: a drip of a byte
// now and then would otherwise hold a request open until its total timeout.
constexpr long kTrickleBytesPerSecond = 64;
constexpr long kMaxRedirects = 5;

bool starts_with_nocase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Limits that make no sense (zero, negative, not a number, centuries) fall
// back to the defaults instead of reaching curl as nonsense.
HttpLimits sane(HttpLimits l) {
    const HttpLimits d;
    auto fix = [](double v, double fallback) { return std::isfinite(v) && v > 0 && v <= 86400 ? v : fallback; };
    l.timeout_s = fix(l.timeout_s, d.timeout_s);
    l.stall_s = fix(l.stall_s, d.stall_s);
    l.max_bytes = std::min<size_t>(l.max_bytes, size_t{1} << 40);
    return l;
}

struct Transfer {
    std::shared_ptr<CurlRequest> request;
    std::string url;
    HttpLimits limits;
    bool head_only = false;
    CURL* easy = nullptr;
    std::string body;
    bool over_cap = false;
    Clock::time_point started = Clock::now();
    char error_text[CURL_ERROR_SIZE] = {};

    double elapsed() const { return std::chrono::duration<double>(Clock::now() - started).count(); }
};

// Counts the body after decoding, so a small compressed answer that unpacks
// to gigabytes stops at the cap like any other large body.
size_t on_body(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (n > t->limits.max_bytes - std::min(t->body.size(), t->limits.max_bytes)) {
        t->over_cap = true;
        return 0;  // anything but n aborts the transfer
    }
    t->body.append(data, n);
    return n;
}

std::string seconds_text(double s) {
    std::ostringstream out;
    out << s << " s";
    return out.str();
}

std::string describe_failure(const Curl& fn, const Transfer& t, CURLcode code, long status) {
    std::string what;
    if (t.over_cap || code == CURLE_FILESIZE_EXCEEDED) {
        what = "the answer is larger than " + std::to_string(t.limits.max_bytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        // curl has one code for both; the clock tells them apart.
        if (t.elapsed() + 0.25 < t.limits.timeout_s)
            what = "stalled (under " + std::to_string(kTrickleBytesPerSecond) + " bytes a second for " +
                   seconds_text(std::ceil(t.limits.stall_s)) + ")";
        else
            what = "timed out after " + seconds_text(t.limits.timeout_s);
    } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
        what = "refused: only http and https are fetched";
    } else if (code == CURLE_TOO_MANY_REDIRECTS) {
        what = "more than " + std::to_string(kMaxRedirects) + " redirects";
    } else if (code == CURLE_HTTP_RETURNED_ERROR || (code == CURLE_OK && status != 0)) {
        what = "HTTP " + std::to_string(status);
    } else {
        what = t.error_text[0] ? t.error_text : fn.curl_easy_strerror(code);
    }
    if (t.error_text[0] && code != CURLE_OK && what.find(t.error_text) == std::string::npos &&
        code != CURLE_WRITE_ERROR && code != CURLE_HTTP_RETURNED_ERROR)
        what += std::string(" (") + t.error_text + ")";
    return (t.head_only ? "HEAD " : "GET ") + t.url + ": " + what;
}

bool configure(const Curl& fn, Transfer& t) {
    CURL* e = t.easy;
    bool secure = starts_with_nocase(t.url, "https://");
    auto ms = [](double s) { return std::max(1L, static_cast<long>(std::ceil(s * 1000.0))); };
    bool ok = true;
    auto set = [&](CURLoption opt, auto value) { ok = ok && fn.curl_easy_setopt(e, opt, value) == CURLE_OK; };
    set(CURLOPT_URL, t.url.c_str());
    set(CURLOPT_PRIVATE, static_cast<void*>(&t));
    set(CURLOPT_ERRORBUFFER, t.error_text);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect never leaves http(s), and an https request never drops to plain http.
    set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_TIMEOUT_MS, ms(t.limits.timeout_s));
    set(CURLOPT_CONNECTTIMEOUT_MS, ms(t.limits.timeout_s));
    set(CURLOPT_LOW_SPEED_LIMIT, kTrickleBytesPerSecond);
    set(CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(std::ceil(t.limits.stall_s))));
    set(CURLOPT_ACCEPT_ENCODING, "");  // whatever this libcurl can decode
    // Refuses an announced oversize body before it is read; the decoded
    // count in on_body catches the rest.
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.limits.max_bytes));
    set(CURLOPT_WRITEFUNCTION, on_body);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&t));
    set(CURLOPT_USERAGENT, "Glimmerbake");
    if (t.head_only) set(CURLOPT_NOBODY, 1L);
    return ok;
}

}  // namespace

void CurlRequest::finish(Outcome o) {
    ok_ = o.ok;
    status_ = o.status;
    body_ = o.ok ? std::move(o.body) : std::string();
    error_ = std::move(o.error);
    seconds_ = o.seconds;
    round_trip_s_ = o.round_trip_s;
    done_.store(true, std::memory_order_release);
}

struct CurlHttpClient::Worker {
    std::string library;
    std::mutex mutex;
    // Set by the worker thread once the library is loaded; never changed after.
    const Curl* fn = nullptr;                        // guarded by mutex
    CURLM* multi = nullptr;                          // guarded by mutex
    std::string load_error;                          // guarded by mutex; set when loading failed
    std::vector<std::unique_ptr<Transfer>> pending;  // guarded by mutex
    bool stopping = false;                           // guarded by mutex
    std::vector<std::unique_ptr<Transfer>> active;   // worker thread only
    std::thread thread;                              // started by the first request

    void work();  // the thread: load, then run
    bool load();
    void run();
    void take_pending();
    void finish_completed();
    void drop_abandoned();
    void end(Transfer& t, CURLcode code);
    void end_with(Transfer& t, std::string why);
    void remove(Transfer& t) {
        fn->curl_multi_remove_handle(multi, t.easy);
        fn->curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }
};

void CurlHttpClient::Worker::work() {
    if (load()) run();
}

// Off the game thread, so neither the first frame nor a request's caller
// waits for the dynamic loader.
bool CurlHttpClient::Worker::load() {
    std::string error;
    const Curl* loaded = curl_library(library, error);
    CURLM* m = loaded ? loaded->curl_multi_init() : nullptr;
    if (loaded && !m) error = library + " could not start";
    std::vector<std::unique_ptr<Transfer>> waiting;
    {
        std::lock_guard lock(mutex);
        fn = m ? loaded : nullptr;
        multi = m;
        if (m) return true;
        load_error = error;
        waiting.swap(pending);
    }
    for (auto& t : waiting) end_with(*t, load_error);
    return false;
}

void CurlHttpClient::Worker::run() {
    for (;;) {
        {
            std::lock_guard lock(mutex);
            if (stopping) break;
        }
        take_pending();
        int running = 0;
        fn->curl_multi_perform(multi, &running);
        finish_completed();
        drop_abandoned();
        // Wakes for the sockets, curl's timers, a new request or the stop.
        if (fn->curl_multi_poll(multi, nullptr, 0, 250, nullptr) != CURLM_OK)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));  // never spin on a broken poll
    }
    // Shutting down: every request still open gets its answer.
    take_pending();
    for (auto& t : active) {
        remove(*t);
        end_with(*t, "the HTTP client was shut down");
    }
    active.clear();
}

void CurlHttpClient::Worker::take_pending() {
    std::vector<std::unique_ptr<Transfer>> fresh;
    {
        std::lock_guard lock(mutex);
        fresh.swap(pending);
    }
    for (auto& t : fresh) {
        t->easy = fn->curl_easy_init();
        if (!t->easy) {
            end_with(*t, "could not start a transfer");
            continue;
        }
        if (!configure(*fn, *t) || fn->curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
            fn->curl_easy_cleanup(t->easy);
            t->easy = nullptr;
            end_with(*t, "this libcurl refuses the request's settings");
            continue;
        }
        active.push_back(std::move(t));
    }
}

void CurlHttpClient::Worker::finish_completed() {
    int left = 0;
    while (CURLMsg* msg = fn->curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        CURLcode code = msg->data.result;
        auto it = std::find_if(active.begin(), active.end(), [&](auto& t) { return t->easy == easy; });
        if (it == active.end()) continue;
        end(**it, code);
        remove(**it);
        active.erase(it);
    }
}

void CurlHttpClient::Worker::drop_abandoned() {
    // Nobody can ask about these any more: stop spending the network on them.
    for (auto it = active.begin(); it != active.end();) {
        if ((*it)->request.use_count() == 1) {
            remove(**it);
            it = active.erase(it);
        } else {
            ++it;
        }
    }
}

void CurlHttpClient::Worker::end(Transfer& t, CURLcode code) {
    long status = 0;
    fn->curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    double pre = 0, first = 0;
    fn->curl_easy_getinfo(t.easy, CURLINFO_PRETRANSFER_TIME, &pre);
    fn->curl_easy_getinfo(t.easy, CURLINFO_STARTTRANSFER_TIME, &first);
    CurlRequest::Outcome o;
    o.status = static_cast<int>(status);
    o.seconds = t.elapsed();
    o.round_trip_s = std::max(0.0, first - pre);
    o.ok = code == CURLE_OK && !t.over_cap && status >= 200 && status < 300;
    if (o.ok)
        o.body = std::move(t.body);
    else
        o.error = describe_failure(*fn, t, code, status);
    t.request->finish(std::move(o));
}

void CurlHttpClient::Worker::end_with(Transfer& t, std::string why) {
    CurlRequest::Outcome o;
    o.seconds = t.elapsed();
    o.error = (t.head_only ? "HEAD " : "GET ") + t.url + ": " + why;
    t.request->finish(std::move(o));
}

CurlHttpClient::CurlHttpClient(std::string library) : worker_(std::make_unique<Worker>()) {
    worker_->library = std::move(library);
}

CurlHttpClient::~CurlHttpClient() {
    const Curl* fn = nullptr;
    CURLM* multi = nullptr;
    {
        std::lock_guard lock(worker_->mutex);
        worker_->stopping = true;
        fn = worker_->fn;
        multi = worker_->multi;
    }
    if (multi) fn->curl_multi_wakeup(multi);
    // Still loading: it sees the stop before its first transfer.
    if (worker_->thread.joinable()) worker_->thread.join();
    std::lock_guard lock(worker_->mutex);
    if (worker_->multi) worker_->fn->curl_multi_cleanup(worker_->multi);
}

std::shared_ptr<HttpRequest> CurlHttpClient::get(std::string_view url, const HttpLimits& limits) {
    return start(url, limits, false);
}

std::shared_ptr<CurlRequest> CurlHttpClient::head(std::string_view url, const HttpLimits& limits) {
    return start(url, limits, true);
}

std::shared_ptr<CurlRequest> CurlHttpClient::start(std::string_view url, const HttpLimits& limits, bool head_only) {
    auto request = std::make_shared<CurlRequest>();
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->url = std::string(url);
    t->limits = sane(limits);
    t->head_only = head_only;
    if (!starts_with_nocase(url, "http://") && !starts_with_nocase(url, "https://")) {
        worker_->end_with(*t, "refused: only http and https are fetched");
        return request;
    }
    if (url.find_first_of(std::string_view("\0\r\n ", 4)) != std::string_view::npos) {
        worker_->end_with(*t, "refused: the address holds spaces or control characters");
        return request;
    }
    const Curl* fn = nullptr;
    CURLM* multi = nullptr;
    std::string unavailable;
    {
        std::lock_guard lock(worker_->mutex);
        unavailable = worker_->load_error;
        if (unavailable.empty()) {
            worker_->pending.push_back(std::move(t));
            if (!worker_->thread.joinable()) worker_->thread = std::thread([w = worker_.get()] { w->work(); });
            fn = worker_->fn;
            multi = worker_->multi;
        }
    }
    if (!unavailable.empty()) {
        worker_->end_with(*t, unavailable);
        return request;
    }
    // Before the library is in, the worker takes the request as soon as it is.
    if (multi) fn->curl_multi_wakeup(multi);
    return request;
}

}  // namespace gb
