#include "model/parallel_scan.h"

#include "model/scan_policy.h"
#include "model/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace Module1 {

namespace {

// Below this many passes a loop runs in the calling thread: starting threads would cost more.
constexpr std::int64_t ParallelThreshold = 1 << 16;
constexpr std::int64_t ChunksPerThread = 32;

void LowerTo(std::atomic<std::int64_t> &best, std::int64_t candidate) {
    std::int64_t seen = best.load(std::memory_order_relaxed);
    while (candidate < seen && !best.compare_exchange_weak(seen, candidate))
        ;
}

} // namespace

ScanPolicy &CurrentScanPolicy() {
    static ScanPolicy policy;
    return policy;
}

std::int64_t
FindFirstEvent(std::int64_t first, std::int64_t last,
               const std::function<std::int64_t(std::int64_t, std::int64_t)> &scanChunk) {
    const std::int64_t count = last - first + 1;
    const ScanPolicy &policy = CurrentScanPolicy();
    WorkerPool &pool = policy.pool != nullptr ? *policy.pool : WorkerPool::Shared();
    const std::int64_t threads = std::min<std::int64_t>(
        policy.threads > 0 ? policy.threads : std::max(1u, std::thread::hardware_concurrency()),
        pool.MaxThreads());
    if (count < ParallelThreshold || threads == 1)
        return count <= 0 ? last + 1 : scanChunk(first, last);

    const std::int64_t chunk = std::max<std::int64_t>(4096, count / (threads * ChunksPerThread));
    const std::int64_t chunks = (count + chunk - 1) / chunk;
    std::atomic<std::int64_t> nextChunk{0};
    std::atomic<std::int64_t> best{last + 1};
    // The lowest chunk that ended in an exception rather than an event, and that exception.
    std::atomic<std::int64_t> thrownFrom{last + 1};
    std::mutex thrownMutex;
    std::exception_ptr thrown;

    // Chunks are taken in increasing order, so once an event or an exception is known no later
    // chunk is begun, and every earlier one runs to its end.
    const std::function<void()> work = [&] {
        for (;;) {
            const std::int64_t c = nextChunk.fetch_add(1);
            if (c >= chunks)
                return;
            const std::int64_t begin = first + c * chunk;
            if (begin > std::min(best.load(std::memory_order_relaxed),
                                 thrownFrom.load(std::memory_order_relaxed)))
                return;
            const std::int64_t end = std::min(last, begin + chunk - 1);
            try {
                const std::int64_t hit = scanChunk(begin, end);
                if (hit <= end)
                    LowerTo(best, hit);
            } catch (...) {
                const std::lock_guard lock(thrownMutex);
                if (begin < thrownFrom.load()) {
                    thrown = std::current_exception();
                    thrownFrom = begin;
                }
            }
        }
    };
    pool.Run(static_cast<int>(std::min(threads, chunks)), work);
    // The plain loop meets a chunk's exception only when no event lies before that chunk.
    if (thrown && thrownFrom.load() < best.load())
        std::rethrow_exception(thrown);
    return best.load();
}

} // namespace Module1
