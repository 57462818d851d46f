// What a durable save costs: 10,000 set_int calls on SqliteStore, next to the
// same writes on MemoryStore and as bare SQLite autocommit upserts with the
// same pragmas. The last lines print SqliteStore's time as a ratio of each, so
// the number means the same on a fast disk and a slow one.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/ratio_reporter.h"
#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWrites = 10'000;

const std::vector<std::string>& keys() {
    static const std::vector<std::string> k = [] {
        std::vector<std::string> out;
        for (int i = 0; i < kWrites; ++i) {
            std::string key = "level";  // appended, not operator+: GCC 12 -O3 warns falsely on that
            key += std::to_string(i % 500);
            key += ".stars";
            key += std::to_string(i);
            out.push_back(std::move(key));
        }
        return out;
    }();
    return k;
}

class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "gb-store-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void count_writes(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kWrites);
    // Seconds per write, shown with an SI prefix (u = microseconds).
    state.counters["per_write"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kWrites),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SqliteStore(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<ScratchDir>();
        auto store = std::make_unique<gb::SqliteStore>(dir->path());
        if (!store->persistent()) state.SkipWithError("store fell back to memory");
        state.ResumeTiming();

        for (int i = 0; i < kWrites; ++i) store->set_int(keys()[i], i);

        state.PauseTiming();
        store.reset();
        dir.reset();
        state.ResumeTiming();
    }
    count_writes(state);
}

void BM_MemoryStore(benchmark::State& state) {
    for (auto _ : state) {
        gb::MemoryStore store;
        for (int i = 0; i < kWrites; ++i) store.set_int(keys()[i], i);
        benchmark::DoNotOptimize(store.size());
    }
    count_writes(state);
}

// The floor for a durable write: the same table, pragmas and upsert, with
// no store around it. The store uses synchronous=NORMAL (durable against a
// killed or crashed process); FULL, which waits for the disk on every commit,
// shows what that saves.
void raw_sqlite_autocommit(benchmark::State& state, const char* synchronous) {
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<ScratchDir>();
        sqlite3* db = nullptr;
        sqlite3_open((dir->path() / "raw.sqlite3").c_str(), &db);
        const std::string setup = std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=") + synchronous +
                                  ";"
                                  "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                                  "WITHOUT ROWID";
        sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr);
        sqlite3_stmt* put = nullptr;
        sqlite3_prepare_v3(db,
                           "INSERT INTO entries(key, type, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, SQLITE_PREPARE_PERSISTENT, &put, nullptr);
        if (!put) state.SkipWithError(sqlite3_errmsg(db));
        state.ResumeTiming();

        for (int i = 0; put && i < kWrites; ++i) {
            const std::string& key = keys()[i];
            sqlite3_bind_text64(put, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
            sqlite3_bind_int(put, 2, 0);
            sqlite3_bind_int(put, 3, i);
            if (sqlite3_step(put) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
            sqlite3_reset(put);
        }

        state.PauseTiming();
        sqlite3_finalize(put);
        sqlite3_close(db);
        dir.reset();
        state.ResumeTiming();
    }
    count_writes(state);
}

void BM_RawSqliteAutocommit(benchmark::State& state) { raw_sqlite_autocommit(state, "NORMAL"); }
void BM_RawSqliteAutocommitFull(benchmark::State& state) { raw_sqlite_autocommit(state, "FULL"); }

// One iteration is already 10,000 writes (10,000 fsyncs under FULL). Several
// repetitions, shuffled among the benchmarks, so a burst of disk traffic from
// elsewhere lands on both SQLite variants alike; real time, because waiting on
// the disk is the cost being measured.
constexpr int kRepetitions = 7;
BENCHMARK(BM_MemoryStore)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(BM_RawSqliteAutocommit)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(kRepetitions);
BENCHMARK(BM_RawSqliteAutocommitFull)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(kRepetitions);
BENCHMARK(BM_SqliteStore)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(kRepetitions);

}  // namespace

int main(int argc, char** argv) {
    using gb::bench::Clock;
    return gb::bench::run_benchmarks_with_ratios(argc, argv,
                                                 {{"BM_SqliteStore", "BM_RawSqliteAutocommit", Clock::Real},
                                                  {"BM_SqliteStore", "BM_RawSqliteAutocommitFull", Clock::Real},
                                                  {"BM_SqliteStore", "BM_MemoryStore", Clock::Real}},
                                                 /*interleave=*/true);
}
