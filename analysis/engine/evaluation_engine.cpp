#include "analysis/engine/evaluation_engine.h"

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "analysis/engine/parallel_runner.h"
#include "lang/batch_evaluator.h"
#include "lang/compiled_code.h"
#include "lang/compiled_evaluator.h"
#include "lang/evaluator.h"
#include "lang/value_cells.h"
#include "lang/workareas.h"

namespace {

// Points are grouped into units of about this many evaluations at most (a
// point is never split), a few units per thread, so the threads finish together.
constexpr int kUnitsPerThread = 8;
constexpr int kSmallestUnit = 4 * kBatchLanes;
// Evaluations done between two reports of progress: a few tenths of a
// millisecond of work for a short program, well within a percent of a long run.
constexpr int kProgressStep = 16 * kBatchLanes;

// One thread's buffers: the values of s of a unit and the probe's values
// there, and room for batches. One block, left uncleared: its pages cost
// nothing until a run uses them.
struct WorkerRoom {
    double sRe[kPointEvaluationCapacity];
    double sIm[kPointEvaluationCapacity];
    double re[kPointEvaluationCapacity];
    double im[kPointEvaluationCapacity];
    BatchScratch batch;
    long long nearZero = 0;
    long long notFinite = 0;
};

// The threads and their rooms, made once for a thread count and kept: a run
// itself allocates nothing. The calling thread's room comes first; the others
// with the first run that shares its points out.
struct Engine {
    explicit Engine(int threads) : runner(threads) { rooms.emplace_back(new WorkerRoom); }

    void furnishAllRooms()
    {
        while (static_cast<int>(rooms.size()) < runner.threads())
            rooms.emplace_back(new WorkerRoom);
    }

    ParallelRunner runner;
    std::vector<std::unique_ptr<WorkerRoom>> rooms;
    int unitStart[kPlanPointCapacity + 1];
    int unitEvaluations[kPlanPointCapacity];
    int unitCount = 0;
};

// A program's engine: its settings, and its threads and rooms, made again
// when the settings ask for another thread count.
struct ProgramEngine : StageState {
    EngineSettings settings;
    std::unique_ptr<Engine> current;
};

ProgramEngine& programEngine(WorkAreas& w)
{
    if (!w.engine)
        w.engine = std::make_unique<ProgramEngine>();
    return static_cast<ProgramEngine&>(*w.engine);
}

int threadsWanted(const EngineSettings& settings)
{
    static const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return settings.threads > 0 ? settings.threads : cores;
}

Engine& engine(ProgramEngine& program)
{
    const int threads = threadsWanted(program.settings);
    if (!program.current || program.current->runner.threads() != threads)
        program.current = std::make_unique<Engine>(threads);
    return *program.current;
}

enum BlockMode { BLOCK_BATCH, BLOCK_COMPILED, BLOCK_EVALUATOR };

// The points of a run shared out in units; each unit's values of s are
// evaluated in blocks of kBatchLanes, between which progress is reported and
// a request to stop is heard.
class RunJob : public UnitWork {
public:
    RunJob(WorkAreas& w, Engine& engine, EvaluationPlan& plan, int probe, BlockMode mode, RunProgress* progress,
           bool countsNotFinite)
        : areas_(w), engine_(engine), plan_(plan), probe_(probe), mode_(mode), progress_(progress),
          countsNotFinite_(countsNotFinite), code_(currentCompiledCode(w))
    {
    }

    void runUnit(int unit, int worker) override;

private:
    bool stopped() const { return progress_ != nullptr && progress_->cancelRequested.load(std::memory_order_relaxed); }
    void evaluateBlock(WorkerRoom& room, int from, int n);

    WorkAreas& areas_;
    Engine& engine_;
    EvaluationPlan& plan_;
    const int probe_;
    const BlockMode mode_;
    RunProgress* const progress_;
    const bool countsNotFinite_;
    const CompiledCode& code_;
};

void RunJob::evaluateBlock(WorkerRoom& room, int from, int n)
{
    if (mode_ == BLOCK_BATCH) {
        room.nearZero += evaluateBatch(code_, probe_, room.sRe + from, room.sIm + from, n,
                                       room.batch, room.re + from, room.im + from);
        return;
    }
    if (mode_ == BLOCK_COMPILED) {
        evaluateCompiledInOrder(areas_, room.sRe + from, room.sIm + from, n, probe_, room.re + from,
                                room.im + from);
        return;
    }
    for (int k = from; k < from + n; ++k) {
        const q_complex value = evaluateProgram(areas_, q_complex(room.sRe[k], room.sIm[k]), probe_);
        room.re[k] = value.re;
        room.im[k] = value.im;
    }
}

// x - x is 0 for a finite x and not a number otherwise. Counted while the
// block's values are fresh in the cache.
int notFiniteValues(const double* re, const double* im, int n)
{
    int found = 0;
    for (int k = 0; k < n; ++k)
        found += ((re[k] - re[k]) + (im[k] - im[k])) != 0;
    return found;
}

void RunJob::runUnit(int unit, int worker)
{
    // Once stopped, the units left are passed over without making their values of s.
    if (stopped())
        return;
    WorkerRoom& room = *engine_.rooms[worker];
    const int first = engine_.unitStart[unit];
    const int end = engine_.unitStart[unit + 1];
    const int count = engine_.unitEvaluations[unit];
    plan_.pointsOf(first, end, room.sRe, room.sIm);
    // Progress is shared between threads; it is told every few blocks, not after each.
    long long untold = 0;
    for (int from = 0; from < count; from += kBatchLanes) {
        if (stopped())
            return;
        const int n = std::min(kBatchLanes, count - from);
        evaluateBlock(room, from, n);
        if (countsNotFinite_)
            room.notFinite += notFiniteValues(room.re + from, room.im + from, n);
        untold += n;
        if (progress_ != nullptr && untold >= kProgressStep) {
            progress_->evaluationsDone.fetch_add(untold, std::memory_order_relaxed);
            untold = 0;
        }
    }
    if (progress_ != nullptr)
        progress_->evaluationsDone.fetch_add(untold, std::memory_order_relaxed);
    plan_.takeValues(first, end, room.re, room.im);
}

// Consecutive points in units of about total / (threads * kUnitsPerThread)
// evaluations, and of enough work each to be worth a thread; returns the total.
long long divideIntoUnits(Engine& engine, const EngineSettings& settings, const EvaluationPlan& plan,
                          int instructions)
{
    const int points = plan.pointCount();
    const long long total = evaluationCount(plan);
    const long long wanted = total / (engine.runner.threads() * kUnitsPerThread);
    const long long worthAThread = settings.unitWork / std::max(instructions, 1);
    const long long unitSize =
        std::clamp<long long>(std::max(wanted, worthAThread), kSmallestUnit, kPointEvaluationCapacity);
    engine.unitCount = 0;
    for (int point = 0; point < points; ++point) {
        const int evaluations = plan.evaluationsOf(point);
        if (point > 0 && engine.unitEvaluations[engine.unitCount - 1] + evaluations <= unitSize) {
            engine.unitEvaluations[engine.unitCount - 1] += evaluations;
            continue;
        }
        engine.unitStart[engine.unitCount] = point;
        engine.unitEvaluations[engine.unitCount++] = evaluations;
    }
    engine.unitStart[engine.unitCount] = points;
    return total;
}

BlockMode blockMode(const EngineSettings& settings, const CompiledCode& code, int probe)
{
    if (settings.path == PATH_EVALUATOR || !code.complete)
        return BLOCK_EVALUATOR;
    if (settings.path == PATH_COMPILED || !runsInBatches(code, probe))
        return BLOCK_COMPILED;
    return BLOCK_BATCH;
}

// The value cells as the last evaluation of the points one by one leaves
// them: the program's result depends on s alone, so one evaluation at the
// last s gives them. It is not counted again.
void settleCells(WorkAreas& w, const EvaluationPlan& plan, int probe, WorkerRoom& room)
{
    const int last = plan.pointCount() - 1;
    plan.pointsOf(last, last + 1, room.sRe, room.sIm);
    const int k = plan.evaluationsOf(last) - 1;
    const int counted = w.divZeroCount;
    evaluateCompiled(w, q_complex(room.sRe[k], room.sIm[k]), probe);
    w.divZeroCount = counted;
}

}  // namespace

void setEngineSettings(WorkAreas& w, const EngineSettings& settings)
{
    programEngine(w).settings = settings;
}

EngineSettings engineSettings(const WorkAreas& w)
{
    return w.engine ? static_cast<const ProgramEngine&>(*w.engine).settings : EngineSettings();
}

namespace {

bool evaluate(WorkAreas& w, EvaluationPlan& plan, int probe, RunProgress* progress, EvaluationTally* tally,
              long long evaluationsAfter, bool countsNotFinite)
{
    ProgramEngine& program = programEngine(w);
    Engine& e = engine(program);
    const CompiledCode& code = currentCompiledCode(w);
    const long long total = divideIntoUnits(e, program.settings, plan, code.count);
    if (progress != nullptr)
        progress->evaluationsTotal = progress->evaluationsDone + total + evaluationsAfter;
    const BlockMode mode = blockMode(program.settings, code, probe);
    const int countedBefore = w.divZeroCount;
    for (const auto& room : e.rooms) {
        room->nearZero = 0;
        room->notFinite = 0;
    }
    RunJob job(w, e, plan, probe, mode, progress, countsNotFinite);
    if (mode != BLOCK_BATCH) {
        for (int unit = 0; unit < e.unitCount; ++unit)
            job.runUnit(unit, 0);
    } else {
        if (e.unitCount > 1)
            e.furnishAllRooms();
        e.runner.run(e.unitCount, job);
    }
    EvaluationTally found;
    for (const auto& room : e.rooms) {
        w.divZeroCount += static_cast<int>(room->nearZero);
        found.notFinite += room->notFinite;
    }
    found.values = total;
    found.nearZero = w.divZeroCount - countedBefore;
    if (tally != nullptr)
        *tally = found;
    const bool finished = progress == nullptr || !progress->cancelRequested;
    if (finished && mode == BLOCK_BATCH && plan.pointCount() > 0)
        settleCells(w, plan, probe, *e.rooms[0]);
    return finished;
}

}  // namespace

bool evaluatePlan(WorkAreas& w, EvaluationPlan& plan, int probe, RunProgress* progress, EvaluationTally* tally,
                  long long evaluationsAfter)
{
    return evaluate(w, plan, probe, progress, tally, evaluationsAfter, true);
}

void runOnProgramThreads(WorkAreas& w, int units, UnitWork& work) { engine(programEngine(w)).runner.run(units, work); }

long long evaluationCount(const EvaluationPlan& plan)
{
    long long total = 0;
    for (int point = 0; point < plan.pointCount(); ++point)
        total += plan.evaluationsOf(point);
    return total;
}

bool evaluateAside(WorkAreas& w, AsidePlan& aside, int probe, RunProgress* progress, long long evaluationsAfter)
{
    const ValueCells cells = saveValueCells(w);
    const int counted = w.divZeroCount;
    const bool finished = evaluate(w, aside.plan, probe, progress, &aside.tally, evaluationsAfter, false);
    w.divZeroCount = counted;
    restoreValueCells(w, cells);
    return finished;
}
