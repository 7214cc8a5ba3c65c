"""Two Programs at once: each has work areas of its own, so two threads of a
ThreadPoolExecutor run them side by side (the GIL released), against one
thread running them one after the other. Each program's calls: a million
values through evaluate and a FILT run with the error estimate. Either way
each program's engine shares its points over every core, as an embedder gets
it by default; the results are checked equal before timing.

Usage: two_programs_bench.py BUILD_DIR (the module is imported from BUILD_DIR/python)."""
import sys
import time
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, sys.argv[1] + "/python")
import numpy as np  # noqa: E402

import brenno  # noqa: E402

TEXTS = (
    "L(s) = 2*exp(-0.1*s)*sqrt(s+1)/(s*(s+1)*(s+2)); PROBE L(s);",
    "H(s) = 1/(s*s+s+1); F(s) = H(s)/s; PROBE F(s);",
)
S = 1j * np.linspace(0.1, 100, 1_000_000)


def work(program):
    values = program.evaluate(S)
    t, level, error = program.filt(0.01, 5, 2048, k1=100, error=True)
    return values, level, error


def best_seconds(run, repeat=5):
    best = float("inf")
    for _ in range(repeat):
        start = time.perf_counter()
        run()
        best = min(best, time.perf_counter() - start)
    return best


programs = [brenno.Program(text) for text in TEXTS]
alone = [work(program) for program in programs]
with ThreadPoolExecutor(max_workers=2) as pool:
    together = list(pool.map(work, programs))
    assert all(np.array_equal(a, b) for mine, theirs in zip(together, alone) for a, b in zip(mine, theirs))
    one_thread = best_seconds(lambda: [work(program) for program in programs])
    two_threads = best_seconds(lambda: list(pool.map(work, programs)))
print(f"one thread, one program after the other: {one_thread * 1e3:.1f} ms")
print(f"two threads, a program each:             {two_threads * 1e3:.1f} ms ({one_thread / two_threads:.2f} x)")
