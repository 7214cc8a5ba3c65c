"""The Python module's cost, beside the engine's own: the overhead of a call
(one value through evaluate, a program whose value depends on s alone), and
a million values through evaluate against given_values_bench, the engine
evaluating the same values in-process.

Usage: module_bench.py BUILD_DIR (the module is imported from BUILD_DIR/python)."""
import json
import subprocess
import sys
import timeit

sys.path.insert(0, sys.argv[1] + "/python")
import numpy as np  # noqa: E402

import brenno  # noqa: E402

PROGRAM = "L(s) = 2*exp(-0.1*s)*sqrt(s+1)/(s*(s+1)*(s+2)); PROBE L(s);"
VALUES = 1_000_000


def best_seconds(call, number, repeat=7):
    return min(timeit.repeat(call, number=number, repeat=repeat)) / number


def engine_seconds():
    run = subprocess.run([sys.argv[1] + "/bench/python/given_values_bench", "--benchmark_format=json",
                          "--benchmark_repetitions=7", "--benchmark_report_aggregates_only=true"],
                         capture_output=True, text=True, check=True)
    for result in json.loads(run.stdout)["benchmarks"]:
        if result["aggregate_name"] == "median":
            return result["real_time"] / 1000


program = brenno.Program(PROGRAM)
one = np.array([1j])
s = 1j * np.linspace(0.1, 100, VALUES)
call = best_seconds(lambda: program.evaluate(one), 20000)
module = best_seconds(lambda: program.evaluate(s), 3)
engine = engine_seconds()
print(f"call overhead (evaluate of one value): {call * 1e6:.2f} us")
print(f"{VALUES} values through evaluate: {module * 1e3:.1f} ms")
print(f"the engine in-process: {engine * 1e3:.1f} ms (evaluate takes {module / engine:.2f} times as long)")
