"""Programs in parallel threads: each has work areas of its own and gives what
it gives alone; calls on one program from several threads wait for each other."""
from concurrent.futures import ThreadPoolExecutor

import numpy as np

import brenno

PURE = "K = 2; L(s) = K*exp(-0.1*s)*sqrt(s+1)/(s*(s+1)*(s+2)); PROBE L(s);"
# Reads H's value from the evaluation before: its cells are carried from point to point.
CARRIED = "K = 1; G(s) = K * H(s) + 1/(s + 1); H(s) = 1/(s + 2); PROBE G;"


def calls(program):
    """Every kind of call, each compared as its own result."""
    s = 1j * np.linspace(0.1, 20, 20_000)
    return [
        program.evaluate(s),
        program.bode(0.01, 100, 2000),
        program.filt(0.05, 10, 400, error=True),
        program.bode(0.01, 100, 500, vary="K=0.5..4:4"),
        program.margins(0.01, 100, 2000) if program.text == PURE else program.code(),
    ]


def same(a, b):
    if isinstance(a, dict):
        return a.keys() == b.keys() and all(same(a[key], b[key]) for key in a)
    if isinstance(a, tuple):
        return len(a) == len(b) and all(same(x, y) for x, y in zip(a, b))
    if isinstance(a, np.ndarray):
        return np.array_equal(a, b)
    return a == b


def test_two_programs_in_two_threads_give_what_each_gives_alone():
    alone = [calls(brenno.Program(text)) for text in (PURE, CARRIED)]
    for _ in range(3):
        programs = [brenno.Program(text) for text in (PURE, CARRIED)]
        with ThreadPoolExecutor(max_workers=2) as pool:
            together = list(pool.map(calls, programs))
        for mine, theirs in zip(together, alone):
            assert all(same(a, b) for a, b in zip(mine, theirs))


def test_one_program_shared_by_threads_gives_each_call_its_own_result():
    program = brenno.Program(PURE)
    alone = calls(program)
    with ThreadPoolExecutor(max_workers=4) as pool:
        together = list(pool.map(lambda _: calls(program), range(4)))
    for results in together:
        assert all(same(a, b) for a, b in zip(results, alone))
