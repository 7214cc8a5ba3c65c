"""evaluate: the engine's values to the bit, in the array's shape, beside other Python threads."""
import threading
import time
import warnings

import numpy as np
import pytest

import brenno

DELAYED = "L(s) = 2*exp(-0.1*s)*sqrt(s+1)/(s*(s+1)*(s+2)); PROBE L(s);"
# Each value costs a few hundred instructions: a million take a good part of a second.
SLOW_TERMS = " + ".join(f"exp(-{k}*s)*sqrt(s+{k})/(s+{k})" for k in range(1, 21))
SLOW = f"G(s) = {SLOW_TERMS}; PROBE G(s);"


def test_values_are_the_runs_to_the_bit():
    program = brenno.Program(DELAYED)
    omega, h = program.bode(0.1, 100, 2000, geo=False)
    assert np.array_equal(program.evaluate(1j * omega), h)
    one_by_one = np.array([program.evaluate(value) for value in 1j * omega[:40]])
    assert np.array_equal(one_by_one, h[:40])


def test_runs_and_other_programs_between_evaluations_leave_them_as_they_were():
    program = brenno.Program("K = 2; G(s) = K/(s+1); H(s) = 1/(s+2); PROBE G(s);")
    s = 1j * np.linspace(0.1, 10, 100)
    before = program.evaluate(s)
    for between in (lambda: program.bode(0.1, 10, 5, vary="K=7"),
                    lambda: program.filt(0.1, 4, 5, probe="H"),
                    lambda: brenno.Program("G(s) = 3/s; PROBE G(s);").evaluate(s),
                    lambda: program.code()):
        between()
        assert np.array_equal(program.evaluate(s), before)


def test_a_large_array_shared_over_threads_gives_each_values_own_bits():
    program = brenno.Program(DELAYED)
    s = np.linspace(-3, 3, 300_001) + 1j * np.linspace(0.01, 50, 300_001)
    values = program.evaluate(s)
    sample = np.arange(0, s.size, 997)
    assert np.array_equal(values[sample], program.evaluate(s[sample]))


@pytest.mark.parametrize("s, shape", [
    (2j, ()),
    ([1j, 2j, 3], (3,)),
    (np.arange(6).reshape(2, 3), (2, 3)),
    (np.ones((2, 0)), (2, 0)),
    (np.linspace(1, 2, 8)[::2] * 1j, (4,)),
])
def test_values_come_in_the_shape_of_s(s, shape):
    program = brenno.Program("H(s) = 1/(s+1); PROBE H(s);")
    values = program.evaluate(s)
    assert values.shape == shape and values.dtype == np.complex128
    np.testing.assert_allclose(values, 1 / (np.asarray(s) + 1))


def test_a_program_that_reads_earlier_values_reads_only_its_own():
    text = "F(s) = G(s)/s; G(s) = 1/(s+1); PROBE F(s);"
    program = brenno.Program(text)
    # F at each s reads the G of the s before.
    first = program.evaluate([1j, 2j])
    assert first[0] == 0 and first[1] == pytest.approx(1 / (1j + 1) / 2j)
    brenno.Program("G(s) = 5; F(s) = 7; PROBE F(s);").evaluate(1j)
    assert program.evaluate(3j) == pytest.approx(1 / (2j + 1) / 3j)
    assert brenno.Program(text).evaluate([1j, 2j])[0] == 0


def test_divisions_near_zero_warn_and_keep_the_values():
    program = brenno.Program("F(s) = 1/(s-s); PROBE F(s);")
    with pytest.warns(brenno.DivisionWarning, match="2 of the evaluations"):
        values = program.evaluate([1j, 2j])
    assert values.shape == (2,)
    with pytest.warns(brenno.DivisionWarning, match="divided with Zero"):
        omega, h = program.bode(1, 2, 3)
    assert len(h) == 3


def test_other_python_threads_run_during_a_long_evaluation():
    program = brenno.Program(SLOW)
    s = 1j * np.linspace(0.1, 100, 1_000_000)
    counted = 0
    evaluating = threading.Event()

    def count():
        nonlocal counted
        evaluating.wait()
        while evaluating.is_set():
            counted += 1

    counter = threading.Thread(target=count)
    counter.start()
    evaluating.set()
    time.sleep(0.01)
    before = counted
    program.evaluate(s)
    during = counted - before
    evaluating.clear()
    counter.join()
    assert during > 1000


def test_calls_from_several_threads_each_get_their_own_programs_values():
    programs = [brenno.Program(f"H(s) = {k}/(s+1); PROBE H(s);") for k in range(1, 5)]
    s = 1j * np.linspace(0.1, 10, 50_000)
    results = {}

    def evaluate(k):
        for _ in range(5):
            results.setdefault(k, []).append(programs[k].evaluate(s))

    threads = [threading.Thread(target=evaluate, args=(k,)) for k in range(4)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    with warnings.catch_warnings():
        for k, values in results.items():
            for value in values:
                assert np.array_equal(value, programs[k].evaluate(s))
