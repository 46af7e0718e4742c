// The worker pool and the parallel first-event search on it: threads that cannot start, workers
// kept between loops, exceptions in workers and chunks, and one run at a time.
#include "model/worker_pool.h"

#include "model/parallel_scan.h"
#include "model/waveforms.h"
#include "tests/model_fixture.h"

#include <atomic>
#include <cstdint>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

using Module1::FaultKind;
using Module1::RectifierState;
using Module1::WorkerPool;

namespace {

class WorkerPoolTest : public ModelTest {};

enum class StartFailure { SystemError, BadAlloc, OtherException, NotAnException };

// A pool's thread starts, counted; they fail once `allowed` threads have been started, or for
// the first `failuresFirst` attempts.
struct CountedStarts {
    int allowed = 100;
    StartFailure failure = StartFailure::SystemError;
    int failuresFirst = 0;
    int attempts = 0;
    int started = 0;

    WorkerPool::ThreadStarter Starter() {
        return [this](std::function<void()> body) {
            ++attempts;
            if (started >= allowed || attempts <= failuresFirst) {
                switch (failure) {
                case StartFailure::SystemError:
                    throw std::system_error(
                        std::make_error_code(std::errc::resource_unavailable_try_again));
                case StartFailure::BadAlloc:
                    throw std::bad_alloc();
                case StartFailure::OtherException:
                    throw std::runtime_error("no thread");
                case StartFailure::NotAnException:
                    throw 42;
                }
            }
            ++started;
            return std::thread(std::move(body));
        };
    }
};

const StartFailure kStartFailures[] = {StartFailure::SystemError, StartFailure::BadAlloc,
                                       StartFailure::OtherException, StartFailure::NotAnException};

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

// The runs of `work` that `threads` threads of `pool` give, each run waiting (a bounded while)
// until all have begun, so that every thread the pool has must join.
int RunsWithEveryThread(WorkerPool &pool, int threads) {
    std::atomic<int> runs{0};
    pool.Run(threads, [&] {
        ++runs;
        WaitUntil([&] { return runs.load() == threads; });
    });
    return runs.load();
}

TEST_F(WorkerPoolTest, ThreadsThatCannotStartLeaveTheFiguresOfThePlainScan) {
    for (const auto &c : kModelCases) {
        SCOPED_TRACE(c.name);
        Module1::CurrentScanPolicy() = kPlainScan;
        const ModelOutcome plain = RunSampling(c);
        ASSERT_EQ(plain.samples.size(), 3u * (c.N + 2));
        ASSERT_EQ(plain.fault, c.fault);
        for (int allowed : {0, 1, 3}) {
            for (StartFailure failure : kStartFailures) {
                SCOPED_TRACE(::testing::Message()
                             << allowed << " started, then failure " << static_cast<int>(failure));
                CountedStarts starts{allowed, failure};
                WorkerPool pool(8, starts.Starter());
                Module1::CurrentScanPolicy() = {8, false, &pool};
                EXPECT_TRUE(RunSampling(c) == plain);
                EXPECT_EQ(starts.started, allowed);
                // Every parallel loop of the run tries once more; each case has two or more.
                EXPECT_GE(starts.attempts, allowed + 2) << "the failed start is tried again";
            }
        }
    }
}

TEST_F(WorkerPoolTest, AStartThatFailedIsTriedAgainByTheNextRunAndThenServes) {
    for (StartFailure failure : kStartFailures) {
        SCOPED_TRACE(static_cast<int>(failure));
        CountedStarts starts{100, failure, 1};
        WorkerPool pool(4, starts.Starter());
        EXPECT_EQ(RunsWithEveryThread(pool, 1), 1);
        EXPECT_EQ(starts.attempts, 0) << "a run in the calling thread alone starts nothing";
        std::atomic<int> runs{0};
        pool.Run(4, [&] { ++runs; });
        EXPECT_EQ(runs.load(), 1) << "the failed start leaves the caller alone";
        EXPECT_EQ(starts.attempts, 1);
        EXPECT_EQ(RunsWithEveryThread(pool, 4), 4);
        EXPECT_EQ(starts.attempts, 4);
        EXPECT_EQ(starts.started, 3);
    }
}

TEST_F(WorkerPoolTest, WorkersAreStartedOnceAndReused) {
    CountedStarts starts;
    WorkerPool pool(4, starts.Starter());
    Module1::CurrentScanPolicy() = {4, false, &pool};
    for (int run = 0; run < 3; ++run)
        RunSampling(kModelCases[0]);
    EXPECT_EQ(starts.started, 3);
    EXPECT_EQ(starts.attempts, 3);
    EXPECT_EQ(RunsWithEveryThread(pool, 4), 4);
    EXPECT_EQ(starts.attempts, 3);
}

TEST_F(WorkerPoolTest, AnExceptionInAWorkerIsRethrownInTheCallerAfterEveryRunReturned) {
    WorkerPool pool(3);
    const auto caller = std::this_thread::get_id();
    std::atomic<int> inWorkers{0};
    std::atomic<int> returned{0};
    bool workersCame = false;
    const std::function<void()> work = [&] {
        if (std::this_thread::get_id() == caller) {
            // The workers get there while the caller waits.
            workersCame = WaitUntil([&] { return inWorkers.load() > 0; });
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
    EXPECT_TRUE(workersCame);
    EXPECT_EQ(RunsWithEveryThread(pool, 3), 3) << "the pool goes on with every worker";
}

TEST_F(WorkerPoolTest, ARunBegunDuringARunFailsAndLeavesThePoolWhole) {
    WorkerPool pool(3);
    const auto caller = std::this_thread::get_id();
    const struct {
        const char *name;
        bool fromCaller; // else from a worker
    } cases[] = {{"from the caller's own run", true}, {"from a worker's run", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<int> nested{0};
        try {
            pool.Run(3, [&] {
                if ((std::this_thread::get_id() == caller) == c.fromCaller &&
                    nested.fetch_add(1) == 0)
                    pool.Run(3, [] { ADD_FAILURE() << "the nested run ran"; });
                else if (c.fromCaller == false)
                    WaitUntil([&] { return nested.load() > 0; });
            });
            ADD_FAILURE() << "the nested run was let through";
        } catch (const std::logic_error &) {
        }
        EXPECT_EQ(RunsWithEveryThread(pool, 3), 3);
    }

    // And from another thread while a run is under way.
    std::atomic<bool> inside{false}, refused{false};
    std::thread other;
    pool.Run(1, [&] {
        inside = true;
        other = std::thread([&] {
            try {
                pool.Run(1, [] {});
            } catch (const std::logic_error &) {
                refused = true;
            }
        });
        other.join();
    });
    EXPECT_TRUE(inside.load());
    EXPECT_TRUE(refused.load());
    EXPECT_EQ(RunsWithEveryThread(pool, 3), 3);
}

// Passes 0 to 100000 in chunks of 4096 over four threads: an event in one chunk, and an
// exception thrown in another; where it is the later one, the event's pass waits until it has
// been thrown, so that its chunk has been begun whatever the machine's speed.
struct EventAndException {
    const char *name;
    std::int64_t event;
    bool eventIsFault; // else a hit
    std::int64_t thrownAt;
    std::function<void()> raise;
};

void ThrowMemoryExhausted() { throw std::bad_alloc(); }
void ThrowLogicError() { throw std::logic_error("logic"); }
void ThrowNotAnException() { throw 7; }

//! What the scan ended with: the event's index, or the name of what it threw.
struct ScanEnd {
    std::optional<std::int64_t> event;
    std::string thrown;
    bool operator==(const ScanEnd &) const = default;
};

void PrintTo(const ScanEnd &end, std::ostream *out) {
    if (end.event)
        *out << "event at " << *end.event;
    else
        *out << "threw " << end.thrown;
}

template <class Probe> ScanEnd Scan(Probe probe) {
    Module1::CurrentScanPolicy() = ParallelScan(4);
    try {
        return {Module1::FindFirstPass(0, 100000, probe), {}};
    } catch (const std::bad_alloc &) {
        return {std::nullopt, "bad_alloc"};
    } catch (const std::logic_error &error) {
        return {std::nullopt, error.what()};
    } catch (int) {
        return {std::nullopt, "int"};
    }
}

ScanEnd ScanWithEventAndException(const EventAndException &c, bool &thrown) {
    std::atomic<bool> raised{false};
    const ScanEnd end = Scan([&](std::int64_t i) {
        if (i == c.thrownAt) {
            raised = true;
            c.raise();
        }
        if (i == c.event) {
            if (c.thrownAt > c.event)
                WaitUntil([&] { return raised.load(); });
            if (c.eventIsFault)
                Module1::RaiseFault(FaultKind::Overflow);
            return true;
        }
        return false;
    });
    thrown = raised.load();
    return end;
}

TEST_F(WorkerPoolTest, AnExceptionBeyondTheFirstEventGivesWayToItAsInThePlainLoop) {
    const EventAndException cases[] = {
        {"fault, then memory exhausted", 32868, true, 49157, ThrowMemoryExhausted},
        {"hit, then memory exhausted", 32868, false, 49157, ThrowMemoryExhausted},
        {"fault, then a logic error", 5000, true, 90001, ThrowLogicError},
        {"hit, then not an exception", 70000, false, 99999, ThrowNotAnException},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (int run = 0; run < 5; ++run) {
            bool thrown = false;
            EXPECT_EQ(ScanWithEventAndException(c, thrown), (ScanEnd{c.event, {}}));
            EXPECT_TRUE(thrown) << "the later chunk ran";
        }
    }
}

TEST_F(WorkerPoolTest, AnExceptionBeforeEveryEventIsRethrownAsInThePlainLoop) {
    const struct {
        EventAndException scan;
        const char *thrown;
    } cases[] = {
        {{"memory exhausted, then a fault", 49157, true, 32868, ThrowMemoryExhausted}, "bad_alloc"},
        {{"a logic error, then a hit", 60000, false, 4095, ThrowLogicError}, "logic"},
        {{"not an exception, then a fault", 65536, true, 65535, ThrowNotAnException}, "int"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.scan.name);
        bool thrown = false;
        EXPECT_EQ(ScanWithEventAndException(c.scan, thrown), (ScanEnd{std::nullopt, c.thrown}));
        EXPECT_TRUE(thrown);
    }

    // Of two exceptions, the earlier one's, though the later one came first.
    std::atomic<bool> laterThrown{false};
    const ScanEnd end = Scan([&](std::int64_t i) {
        if (i == 40000) {
            WaitUntil([&] { return laterThrown.load(); });
            ThrowLogicError();
        }
        if (i == 60000) {
            laterThrown = true;
            ThrowMemoryExhausted();
        }
        return false;
    });
    EXPECT_EQ(end, (ScanEnd{std::nullopt, "logic"}));
    EXPECT_TRUE(laterThrown.load());
}

} // namespace
