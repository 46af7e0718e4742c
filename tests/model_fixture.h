#pragma once

#include "model/rectifier_state.h"
#include "model/run_time_fault.h"
#include "model/scan_policy.h"
#include "model/worker_pool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

//! The loops of the plain scan: every pass in order in the calling thread, nothing reused.
inline constexpr Module1::ScanPolicy kPlainScan{1, false};

//! `threads` threads (at most 8) of the tests' own pool, whatever the machine has, with reuse as
//! the program has it: a test about the parallel scan sets its thread count itself.
inline Module1::ScanPolicy ParallelScan(int threads = 4) {
    static Module1::WorkerPool pool(8);
    return {threads, true, &pool};
}

//! Waits until `holds` or, when it never does, until a generous time has passed; returns whether
//! it holds. For threads that must get somewhere, so that a test fails instead of hanging.
inline bool WaitUntil(const std::function<bool()> &holds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

//! Starts every test from the zeroed record and the machine's default scan policy.
class ModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Module1::RectifierState = Module1::RectifierRecord{};
        Module1::CurrentScanPolicy() = Module1::ScanPolicy{};
    }
    void TearDown() override { Module1::CurrentScanPolicy() = Module1::ScanPolicy{}; }

    //! The verification panel's initial inputs, as the verification command stores them.
    static void SetInitialInputs() {
        auto &s = Module1::RectifierState;
        s.Vp = 10;
        s.f = 50;
        s.C = 10 * 1e-6;
        s.R = 2000;
        s.N = 10000;
        s.Omega = s.f * Module1::TwoPi;
        s.SampleWeight = 1 / (s.N * s.f);
    }
};

//! A fresh record holding a 50 Hz circuit of the given N, Vp, C and R.
inline void SetFreshFiftyHertzCircuit(std::int32_t N, double Vp, double C, double R) {
    auto &s = Module1::RectifierState;
    s = {};
    s.N = N;
    s.f = 50;
    s.Omega = 50 * Module1::TwoPi;
    s.Vp = Vp;
    s.C = C;
    s.R = R;
}

//! Runs `operation`, expecting it to raise the run-time fault of `kind`.
inline void ExpectFault(Module1::FaultKind kind, const std::function<void()> &operation) {
    try {
        operation();
        ADD_FAILURE() << "no run-time fault";
    } catch (const Module1::RunTimeFault &fault) {
        EXPECT_EQ(fault.kind(), kind) << fault.what();
    }
}

//! What a run of the model leaves for the plain and the parallel scans to agree on: the instants,
//! the counter, the scratch time, the three arrays and the fault, if any.
struct ModelOutcome {
    double cutOff = 0, turnOn = 0, sampleTime = 0;
    std::int32_t loopIndex = 0;
    std::optional<Module1::FaultKind> fault;
    std::vector<double> samples; // Vo, Vs and Id one after the other
    bool operator==(const ModelOutcome &) const = default;
};

inline ModelOutcome RunAndRecord(const std::function<void()> &operation) {
    ModelOutcome out;
    try {
        operation();
    } catch (const Module1::RunTimeFault &fault) {
        out.fault = fault.kind();
    }
    const auto &s = Module1::RectifierState;
    out.cutOff = s.CutOffTime;
    out.turnOn = s.TurnOnTime;
    out.sampleTime = s.SampleTime;
    out.loopIndex = s.LoopIndex;
    for (const auto *a : {&s.Vo, &s.Vs, &s.Id})
        out.samples.insert(out.samples.end(), a->data(), a->data() + a->upper() + 1);
    return out;
}
