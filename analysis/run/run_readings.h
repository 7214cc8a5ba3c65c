// Readings taken at the end of a clean run, beside its points: they add
// evaluations of the program but change nothing the run shows or leaves.
#pragma once
#include "analysis/run/run_hooks.h"
#include "analysis/run/run_plan.h"
#include "analysis/model/view_data.h"

// At the start of every run: no readings, an empty readings list, no followed phase.
void clearReadings(ViewData& view, AnalysisHooks& hooks);

// The phase of the view's sweep followed between its points, after every clean Bode run.
void takeSweepPhase(WorkAreas& w, ViewData& view, int probe);

// The closed loop's verdict, when the hooks take readings: planned with a
// Bode run and searched while it computes, after its points, so that it shows
// progress and stops with the run.
void planClosedLoopSearch(RunPlan& plan, AnalysisHooks& hooks);
void searchClosedLoop(const RunPlan& plan, RunProgress* progress);

// Margins, bandwidth and peak of the view's sweep, with the plan's closed-loop
// verdict, when the hooks take readings. The delay margin is given only for a
// loop found stable.
void takeBodeReadings(WorkAreas& w, ViewData& view, AnalysisHooks& hooks, const RunPlan& plan);

// Each level's error estimate, when the FILT settings ask for it: planned
// with the run, its second inversion computed aside in the same run, from the
// cells the run starts from (so a program that reads values left by earlier
// evaluations gets one too), taken with the points before the listings are
// filled (the graph-data list and the CSV show it).
void planLevelErrors(RunPlan& plan);
void takeLevelErrors(ViewData& view, const RunPlan& plan);
// The Fourier series inversion's estimate, which it always makes.
void takeFourierLevelErrors(ViewData& view, const std::vector<double>& errors);

// Final value, rise, overshoot, peak and settling of the view's time points,
// with the largest error estimate when there is one.
void takeStepReadings(WorkAreas& w, ViewData& view, AnalysisHooks& hooks, int probe);
