#include "model/worker_pool.h"

#include "model/waveforms.h"
#include "tests/model_fixture.h"

#include <atomic>
#include <cstdint>
#include <new>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

using Module1::FaultKind;
using Module1::RectifierState;
using Module1::WorkerPool;

namespace {

class WorkerPoolTest : public ModelTest {};

// A pool whose thread starts fail once `allowed` threads have been started.
struct FailingStarts {
    int allowed;
    bool badAlloc = false;
    int attempts = 0;
    int started = 0;

    WorkerPool::ThreadStarter Starter() {
        return [this](std::function<void()> body) {
            ++attempts;
            if (started >= allowed) {
                if (badAlloc)
                    throw std::bad_alloc();
                throw std::system_error(
                    std::make_error_code(std::errc::resource_unavailable_try_again));
            }
            ++started;
            return std::thread(std::move(body));
        };
    }
};

struct ModelCase {
    const char *name;
    std::int32_t N;
    double Vp, C, R;
    std::optional<FaultKind> fault;
};

ModelOutcome RunSampling(const ModelCase &c) {
    SetFreshFiftyHertzCircuit(c.N, c.Vp, c.C, c.R);
    return RunAndRecord(Module1::ComputeWaveforms);
}

const ModelCase kModelCases[] = {
    {"both instants found", 300007, 10, 10e-6, 2000, std::nullopt},
    // (t - CutOffTime) / |RC| passes the exponential's limit halfway through the turn-on scan
    {"fault halfway through a boundary scan", 100000, 10, -0.0075 / 709.78, 1, FaultKind::Overflow},
    // the third interval's current passes the double range a while after the turn-on
    {"fault halfway through the sampling", 200000, 1.5e308, 1 / (50 * Module1::TwoPi), 1,
     FaultKind::Overflow},
};

TEST_F(WorkerPoolTest, ThreadsThatCannotStartLeaveTheFiguresOfThePlainScan) {
    for (const auto &c : kModelCases) {
        SCOPED_TRACE(c.name);
        Module1::CurrentScanPolicy() = {1, false};
        const ModelOutcome plain = RunSampling(c);
        ASSERT_EQ(plain.samples.size(), 3u * (c.N + 2));
        ASSERT_EQ(plain.fault, c.fault);
        for (int allowed : {0, 1, 3}) {
            for (bool badAlloc : {false, true}) {
                SCOPED_TRACE(::testing::Message() << allowed << " started, then "
                                                  << (badAlloc ? "bad_alloc" : "system_error"));
                FailingStarts starts{allowed, badAlloc};
                WorkerPool pool(8, starts.Starter());
                Module1::CurrentScanPolicy() = {8, false, &pool};
                EXPECT_TRUE(RunSampling(c) == plain);
                EXPECT_EQ(starts.started, allowed);
                EXPECT_GT(starts.attempts, allowed) << "a failed start is tried again later";
            }
        }
    }
}

TEST_F(WorkerPoolTest, WorkersAreStartedOnceAndReused) {
    FailingStarts starts{100};
    WorkerPool pool(4, starts.Starter());
    Module1::CurrentScanPolicy() = {0, false, &pool};
    for (int run = 0; run < 3; ++run)
        RunSampling(kModelCases[0]);
    EXPECT_EQ(starts.started, 3);
    EXPECT_EQ(starts.attempts, 3);
}

TEST_F(WorkerPoolTest, AnExceptionInAWorkerIsRethrownInTheCallerAfterEveryRunReturned) {
    WorkerPool pool(3);
    const auto caller = std::this_thread::get_id();
    std::atomic<int> inWorkers{0};
    std::atomic<int> returned{0};
    const std::function<void()> work = [&] {
        if (std::this_thread::get_id() == caller) {
            while (inWorkers.load() == 0) // the workers get there while the caller waits
                std::this_thread::yield();
            return;
        }
        ++inWorkers;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++returned;
        throw std::logic_error("worker");
    };
    try {
        pool.Run(3, work);
        ADD_FAILURE() << "nothing rethrown";
    } catch (const std::logic_error &error) {
        EXPECT_STREQ(error.what(), "worker");
        EXPECT_EQ(returned.load(), inWorkers.load());
    }
    // The pool goes on working after it.
    std::atomic<int> runs{0};
    pool.Run(3, [&] { ++runs; });
    EXPECT_GE(runs.load(), 1);
}

} // namespace
