/*
 * Runs each job's units on the calling thread and on threads_ - 1 pool threads, which sleep on
 * jobPosted_ until job_ moves past the job each one last served. Units are handed out through the
 * atomic nextUnit_, so each unit runs once. The caller then waits on jobDone_ until busy_, which
 * was set to the pool size when the job was posted, falls to zero.
 */
#include "analysis/engine/parallel_runner.h"

ParallelRunner::ParallelRunner(int threads) : threads_(threads) {}

void ParallelRunner::start()
{
    // Pool workers are numbered from 1, because worker 0 is the calling thread inside run.
    for (int worker = 1; worker < threads_; ++worker)
        pool_.emplace_back([this, worker] { serve(worker); });
}

ParallelRunner::~ParallelRunner()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closing_ = true;
    }
    jobPosted_.notify_all();
    for (std::thread& thread : pool_)
        thread.join();
}

void ParallelRunner::takeUnits(int worker)
{
    for (int unit = nextUnit_++; unit < units_; unit = nextUnit_++)
        work_->runUnit(unit, worker);
}

void ParallelRunner::serve(int worker)
{
    unsigned long served = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // A thread that wakes late still sees that job_ differs from the job it served last,
            // so it cannot miss a posted job.
            jobPosted_.wait(lock, [&] { return closing_ || job_ != served; });
            if (closing_)
                return;
            served = job_;
        }
        takeUnits(worker);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            --busy_;
        }
        jobDone_.notify_one();
    }
}

void ParallelRunner::run(int units, UnitWork& work)
{
    if (units == 1 || threads_ == 1) {
        for (int unit = 0; unit < units; ++unit)
            work.runUnit(unit, 0);
        return;
    }
    if (pool_.empty())
        start();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        work_ = &work;
        units_ = units;
        nextUnit_ = 0;
        // busy_ counts pool threads only, and each one decrements it once per job, even if it
        // found no unit left to take.
        busy_ = static_cast<int>(pool_.size());
        ++job_;
    }
    jobPosted_.notify_all();
    takeUnits(0);
    std::unique_lock<std::mutex> lock(mutex_);
    jobDone_.wait(lock, [&] { return busy_ == 0; });
}
