// Cost of one preference get or set, in memory and in a file (WAL, one autocommit per set), and of a set
// while another program (the sqlite3 shell) holds the file: it waits in memory, never for the lock.
#include "platform/prefs/PreferenceStore.h"
#include "tests/support/StoreLocker.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using platform::PreferenceStore;

// An in-memory store, or a file store in a fresh temp directory that is removed afterwards.
class BenchStore {
  public:
    explicit BenchStore(bool inFile) {
        if (!inFile) {
            store_ = PreferenceStore::OpenInMemory();
            return;
        }
        dir_ = std::filesystem::temp_directory_path() / ("zov-prefs-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        store_ = PreferenceStore::OpenFile(dir_ / "prefs.sqlite3");
    }
    ~BenchStore() {
        store_.reset();
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;
    PreferenceStore* operator->() { return store_.get(); }
    std::filesystem::path File() const { return dir_ / "prefs.sqlite3"; }

  private:
    std::filesystem::path dir_;
    std::unique_ptr<PreferenceStore> store_;
};

void BM_SetInt(benchmark::State& state, bool inFile) {
    BenchStore store(inFile);
    int32_t value = 0;
    // The value changes on every pass, so no write repeats what is already stored.
    for (auto _ : state) store->SetInt("coins", ++value);
}

void BM_GetInt(benchmark::State& state, bool inFile) {
    BenchStore store(inFile);
    // Written before the loop so that the timed reads look up a key that exists.
    store->SetInt("coins", 1234);
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("coins"));
}

void BM_SetString(benchmark::State& state, bool inFile) {
    BenchStore store(inFile);
    std::string value = "player-name-0000";
    int32_t n = 0;
    for (auto _ : state) {
        // Cycles the last character through the digits (n = 9 gives '9', n = 10 gives '0'), so
        // consecutive writes differ while the length stays at 16.
        value.back() = static_cast<char>('0' + (++n % 10));
        store->SetString("name", value);
    }
}

void BM_GetString(benchmark::State& state, bool inFile) {
    BenchStore store(inFile);
    store->SetString("name", "player-name-0000");
    for (auto _ : state) benchmark::DoNotOptimize(store->GetString("name"));
}

// Every set tries the file once (and finds it held) before it joins the waiting ones.
void BM_SetIntWhileLocked(benchmark::State& state) {
    BenchStore store(true);
    store->SetInt("coins", 0);
    soak::StoreLocker locker(store.File());
    if (!locker.Running() || !locker.Lock()) {
        state.SkipWithError("the sqlite3 shell is needed");
        return;
    }
    int32_t value = 0;
    for (auto _ : state) store->SetInt("coins", ++value);
    state.counters["waiting"] = static_cast<double>(store->PendingWrites());
    locker.Unlock();
}

BENCHMARK_CAPTURE(BM_SetInt, memory, false)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_SetInt, file, true)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_GetInt, memory, false)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_GetInt, file, true)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_SetString, memory, false)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_SetString, file, true)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_GetString, memory, false)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_GetString, file, true)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_SetIntWhileLocked)->Unit(benchmark::kNanosecond);

}  // namespace
