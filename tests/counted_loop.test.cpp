/*
 * Checks the values CountedLoop gives its counter during the passes, after the last one, and when
 * a fault ends the loop. The body reads the counter by reference, so the recorded passes are what
 * a caller's code would see.
 */
#include "model/counted_loop.h"

#include "tests/model_fixture.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

using Module1::FaultKind;

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct LoopCase {
    const char *name;
    std::int32_t start, end, step;
    std::vector<std::int32_t> passes;
    std::int32_t counterAfter;
    std::optional<FaultKind> fault;
};

TEST(CountedLoop, LeavesTheCounterAsThePlainLoopDoes) {
    // The counter ends one step past the last pass: 12, 7, 2 leaves -3. When that step would leave
    // the 32 bit range, all passes have run, the fault follows, and the counter keeps its last
    // value.
    const LoopCase cases[] = {
        {"up by one", 0, 2, 1, {0, 1, 2}, 3, std::nullopt},
        {"end below the start: no pass", 0, -1, 1, {}, 0, std::nullopt},
        {"down by five past the end", 12, 1, -5, {12, 7, 2}, -3, std::nullopt},
        {"up by 25 onto the end", 0, 100, 25, {0, 25, 50, 75, 100}, 125, std::nullopt},
        {"up to the largest index: the last step overflows",
         kMax - 2,
         kMax,
         1,
         {kMax - 2, kMax - 1, kMax},
         kMax,
         FaultKind::Overflow},
        {"down to the smallest", kMin + 1, kMin, -1, {kMin + 1, kMin}, kMin, FaultKind::Overflow},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A start value that no case uses shows that the loop sets the counter even without a
        // pass.
        std::int32_t counter = 12345;
        std::vector<std::int32_t> passes;
        std::optional<FaultKind> fault;
        try {
            Module1::CountedLoop(counter, c.start, c.end, c.step,
                                 [&] { passes.push_back(counter); });
        } catch (const Module1::RunTimeFault &f) {
            fault = f.kind();
        }
        EXPECT_EQ(passes, c.passes);
        EXPECT_EQ(counter, c.counterAfter);
        EXPECT_EQ(fault, c.fault);
    }
}

TEST(CountedLoop, AFaultInAPassLeavesTheCounterAtThatPass) {
    std::int32_t counter = 0;
    ExpectFault(FaultKind::DivisionByZero, [&] {
        Module1::CountedLoop(counter, 0, 10, 1, [&] {
            if (counter == 4)
                Module1::RaiseFault(FaultKind::DivisionByZero);
        });
    });
    // The counter is not stepped once a pass has thrown.
    EXPECT_EQ(counter, 4);
}

} // namespace
