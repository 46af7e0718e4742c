#pragma once

namespace Module1 {

class WorkerPool;

//! How the model's loops may use the machine. The results never depend on it; the plain
//! policy (one thread, no reuse) is the reference that tests and benchmarks compare against.
struct ScanPolicy {
    int threads = 0;            // 0: as many as the machine has
    bool reuse = true;          // a search repeated on unchanged inputs takes the last outcome
    WorkerPool *pool = nullptr; // the threads to work in; nullptr: the process's shared pool
};

ScanPolicy &CurrentScanPolicy();

} // namespace Module1
