#include "model/worker_pool.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Module1 {

namespace {

// Beyond this many threads a loop gains little, and each worker's stack is address space kept.
constexpr unsigned MaxSharedThreads = 16;

// Clears the pool's one-run flag however the run ends.
class RunUnderWay {
  public:
    explicit RunUnderWay(std::atomic<bool> &inRun) : inRun_(inRun) {
        if (inRun_.exchange(true))
            throw std::logic_error("WorkerPool::Run begun while another run is under way");
    }
    ~RunUnderWay() { inRun_ = false; }
    RunUnderWay(const RunUnderWay &) = delete;
    RunUnderWay &operator=(const RunUnderWay &) = delete;

  private:
    std::atomic<bool> &inRun_;
};

} // namespace

WorkerPool::WorkerPool(int maxThreads, ThreadStarter start)
    : maxThreads_(std::max(1, maxThreads)), start_(std::move(start)) {
#if defined(__GLIBC__)
    // Workers allocate only for a fault, too little for the 64 MiB an arena of their own keeps.
    mallopt(M_ARENA_MAX, 1);
#endif
    // Reserved up front: a started thread is never lost to a failed growth of the vector.
    workers_.reserve(static_cast<std::size_t>(maxThreads_ - 1));
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread &worker : workers_)
        worker.join();
}

WorkerPool &WorkerPool::Shared() {
    static WorkerPool pool(
        static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, MaxSharedThreads)));
    return pool;
}

std::thread WorkerPool::StartStdThread(std::function<void()> body) {
    return std::thread(std::move(body));
}

void WorkerPool::StartWorkers(int wanted) {
    while (static_cast<int>(workers_.size()) < wanted) {
        try {
            workers_.push_back(start_([this] { WorkerLoop(); }));
        } catch (...) {
            return; // no more threads now, whatever the reason; a later loop tries again
        }
    }
}

// Nothing here allocates on the way through a job that ends normally: a thread that never frees
// or allocates never gets an allocator arena of its own.
void WorkerPool::WorkerLoop() {
    std::uint64_t lastJob = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || (jobNumber_ != lastJob && seats_ > 0); });
        if (stopping_)
            return;
        lastJob = jobNumber_;
        --seats_;
        ++running_;
        const std::function<void()> &job = *job_;
        lock.unlock();
        try {
            job();
        } catch (...) {
            const std::lock_guard errorLock(mutex_);
            if (!error_)
                error_ = std::current_exception();
        }
        lock.lock();
        --running_;
        finished_.notify_one();
    }
}

void WorkerPool::Run(int threads, const std::function<void()> &work) {
    const RunUnderWay run(inRun_);
    const int helpers = std::clamp(threads, 1, maxThreads_) - 1;
    StartWorkers(helpers);
    if (helpers == 0 || workers_.empty()) {
        work();
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        job_ = &work;
        ++jobNumber_;
        seats_ = std::min(helpers, static_cast<int>(workers_.size()));
        error_ = nullptr;
    }
    wake_.notify_all();
    std::exception_ptr error;
    try {
        work();
    } catch (...) {
        error = std::current_exception();
    }
    std::unique_lock lock(mutex_);
    seats_ = 0; // a worker that wakes only now has nothing left to help with
    finished_.wait(lock, [this] { return running_ == 0; });
    job_ = nullptr;
    if (!error)
        error = std::exchange(error_, nullptr);
    lock.unlock();
    if (error)
        std::rethrow_exception(error);
}

} // namespace Module1
