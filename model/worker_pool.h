#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Module1 {

//! Threads kept for the model's parallel loops: started on the first loop that wants them and
//! reused by every later one, so that their stacks are reserved once. A worker that cannot be
//! started is done without; the loop then runs in fewer threads.
class WorkerPool {
  public:
    //! Starts a thread that runs `body`; may throw anything (std::system_error, std::bad_alloc).
    using ThreadStarter = std::function<std::thread(std::function<void()> body)>;

    //! At most `maxThreads` threads work on one loop, the calling thread included.
    explicit WorkerPool(int maxThreads, ThreadStarter start = StartStdThread);
    ~WorkerPool();
    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;

    //! The most threads that Run may use, the calling thread included.
    int MaxThreads() const noexcept { return maxThreads_; }

    //! Runs `work` in the calling thread and in up to `threads` - 1 workers at once, and returns
    //! when every run of it has returned. `work` must be safe to run any number of times
    //! concurrently, the calling thread's run alone doing the whole job. An exception from any
    //! run is rethrown here once all have returned. One Run at a time: a Run begun while another
    //! is under way, from `work` itself or from another thread, throws std::logic_error and
    //! leaves the pool as it was.
    void Run(int threads, const std::function<void()> &work);

    //! The pool that the model's loops use unless their policy names another.
    static WorkerPool &Shared();

  private:
    static std::thread StartStdThread(std::function<void()> body);
    void StartWorkers(int wanted);
    void WorkerLoop();

    const int maxThreads_;
    const ThreadStarter start_;
    std::vector<std::thread> workers_;

    std::mutex mutex_;
    std::condition_variable wake_;     // a new job, or the pool ends
    std::condition_variable finished_; // a worker left the job
    const std::function<void()> *job_ = nullptr;
    std::uint64_t jobNumber_ = 0;
    int seats_ = 0;   // workers that may still join the current job
    int running_ = 0; // workers inside the current job
    std::exception_ptr error_;
    bool stopping_ = false;
    std::atomic<bool> inRun_{false};
};

} // namespace Module1
