// A verification whose arrays take nearly all the address space that the process may still map,
// and the address space that faults in the worker threads take.
#include "form1_fixture.h"

#include "forms/command_button.h"
#include "forms/label.h"
#include "model/scan_policy.h"
#include "model/worker_pool.h"
#include "tests/shadow_memory_sanitizer.h"

#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <utility>

namespace {

class VerificationMemoryLimitDeathTest : public Form1Test {};

// The process's mapped address space, in bytes.
std::uint64_t AddressSpaceInUse() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0)
            return std::stoull(line.substr(7)) * 1024;
    return 0;
}

TEST_F(VerificationMemoryLimitDeathTest, ALargeVerificationJustWithinTheLimitCompletes) {
#if defined(TALVENOR_UNDER_SHADOW_MEMORY_SANITIZER)
    GTEST_SKIP() << "the sanitizer's allocator replaces glibc's, whose overhead the margin fits";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // the child starts its own application
    constexpr std::int32_t N = 3'000'000;
    constexpr std::uint64_t arrays = 3ull * (N + 2) * sizeof(double);
    constexpr std::uint64_t margin = 32ull << 20;
    auto verify = [&] {
        QTest::mouseClick(form->Command1, Qt::LeftButton); // the small initial one first
        Retype(form->Text5, QString::number(N));
        messages.clear();
        const std::uint64_t limit = AddressSpaceInUse() + arrays + margin;
        const rlimit capped{limit, limit};
        setrlimit(RLIMIT_AS, &capped);
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        const std::u16string shown[] = {form->Label43->Caption(), form->Label10->Caption(),
                                        form->Label22->Caption(), form->Label13->Caption()};
        const std::u16string expected[] = {u"4.29E+00", u"3.03E+03", u"2.60E+01", u"8.58E+00"};
        bool same = MessageTexts() == std::vector<QString>{kRcWarning};
        for (int i = 0; i < 4; ++i) {
            same = same && shown[i] == expected[i];
            std::cerr << QString::fromStdU16String(shown[i]).toStdString() << ' ';
        }
        for (const QString &text : MessageTexts())
            std::cerr << '[' << text.toStdString() << ']';
        std::exit(same ? 0 : 1);
    };
    EXPECT_EXIT(verify(), ::testing::ExitedWithCode(0), "");
}

// R 0 makes every candidate of the turn-on scan divide by zero, so every worker that takes a
// chunk of it throws, and so allocates. Seven workers of a pool of the test's own, whatever the
// machine has.
TEST_F(VerificationMemoryLimitDeathTest, FaultsInTheWorkersReserveNoAddressSpaceOfTheirOwn) {
#if defined(TALVENOR_UNDER_SHADOW_MEMORY_SANITIZER)
    GTEST_SKIP() << "the sanitizer's allocator replaces glibc's, whose arenas are measured";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process: arenas are kept for good
    auto faultInEveryWorker = [&] {
        int started = 0;
        Module1::WorkerPool pool(8, [&started](std::function<void()> body) {
            ++started;
            return std::thread(std::move(body));
        });
        Module1::CurrentScanPolicy() = {8, true, &pool};
        QTest::mouseClick(form->Command1, Qt::LeftButton); // starts the workers
        const std::uint64_t before = AddressSpaceInUse();
        Retype(form->Text4, "0");
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        const std::uint64_t grown = AddressSpaceInUse() - before;
        std::cerr << started << " workers, grown by " << (grown >> 20) << " MiB";
        const bool faulted = MessageTexts().back() == Fault("divisione per zero");
        std::exit(faulted && started == 7 && grown < (16ull << 20) ? 0 : 1);
    };
    EXPECT_EXIT(faultInEveryWorker(), ::testing::ExitedWithCode(0), "");
}

} // namespace
