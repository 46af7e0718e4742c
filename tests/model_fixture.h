#pragma once

#include "model/rectifier_state.h"
#include "model/run_time_fault.h"
#include "model/scan_policy.h"

#include <gtest/gtest.h>

#include <functional>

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

//! Runs `operation`, expecting it to raise the run-time fault of `kind`.
inline void ExpectFault(Module1::FaultKind kind, const std::function<void()> &operation) {
    try {
        operation();
        ADD_FAILURE() << "no run-time fault";
    } catch (const Module1::RunTimeFault &fault) {
        EXPECT_EQ(fault.kind(), kind) << fault.what();
    }
}
