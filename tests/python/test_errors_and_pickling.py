"""Errors are Python exceptions that say what is wrong; a pickled program keeps its text."""
import concurrent.futures
import os
import pickle
import subprocess
import sys

import numpy as np
import pytest

import brenno

LAG = "K = 2; G(s) = K/(s+1); H(s) = 1/(s+2); PROBE G(s);"


@pytest.mark.parametrize("call, error, message", [
    (lambda p: p.bode(float("nan"), 10, 5), ValueError, "start must be a finite number"),
    (lambda p: p.bode(0.1, float("inf"), 5), ValueError, "end must be a finite number"),
    (lambda p: p.filt(0.1, 4, 10, k2=float("nan")), ValueError, "k2 must be a finite number"),
    (lambda p: p.bode(0.1, 10, 5, vary="K="), ValueError, "vary: "),
    (lambda p: p.bode(0.1, 10, 5, vary="K=1..2:65"), ValueError, "64"),
    # Refused by the count of its first commas, not read whole.
    (lambda p: p.bode(0.1, 10, 5, vary="K=" + "1," * 10_000_000 + "1"), ValueError, "more than 64 curves"),
    (lambda p: p.bode(0.1, 10, 5, probe="G," * 10_000_000 + "G"), ValueError, "more than 64 curves"),
    (lambda p: p.bode(0.1, 10, 5, probe="G,1x"), ValueError, "probe: "),
    (lambda p: p.bode(0.1, 10, 5, probe="NOPE"), brenno.RunError, "NOPE is not a function of the program"),
    (lambda p: p.filt(0.1, 4, 5, vary="Q=1,2"), brenno.RunError, "Q is not a constant of the program"),
    (lambda p: p.bode(1e19, 2e19, 20), brenno.RunError, "has no part below the largest frequency"),
    (lambda p: p.bode(0.1, 10, "many"), TypeError, ""),
    (lambda p: p.evaluate("abc"), TypeError, "complex128"),
    (lambda p: p.bode(0.1, 10), TypeError, "start, end and count go together"),
    (lambda p: p.filt(count=5), TypeError, "start, end and count go together"),
    (lambda p: p.bode(hz=True), TypeError, "hz applies to a given range"),
    (lambda p: p.step_info(k1=5), TypeError, "a, b, k1 and k2 apply to a given range"),
    (lambda p: p.filt(0.1, 4, 5, tolerance=0), ValueError, "tolerance must be a positive finite number, not 0.0"),
    (lambda p: p.filt(0.1, 4, 5, tolerance=float("inf")), ValueError, "tolerance must be a positive finite"),
    (lambda p: p.filt(0.1, 4, 5, a=float("nan")), ValueError, "a must be a finite number, not nan"),
    (lambda p: p.filt(0.1, 4, 5, method="talbot"), ValueError, "method must be 'auto', 'filt' or 'fourier', not 'talbot'"),
])
def test_bad_calls_raise_clear_exceptions(call, error, message):
    with pytest.raises(error, match=message):
        call(brenno.Program(LAG))


def test_readings_need_a_program_whose_value_depends_on_s_alone():
    history = brenno.Program("H(s) = G(s)/s; G(s) = 1/(s+1); PROBE H(s);")
    with pytest.raises(brenno.RunError, match="depends on s alone"):
        history.margins(0.1, 10, 50)
    with pytest.warns(brenno.DivisionWarning), pytest.raises(brenno.RunError, match="clean run"):
        brenno.Program("F(s) = 1/(s-s); PROBE F(s);").step_info(0.1, 4, 10)


def test_exceptions_are_brennos_own():
    assert issubclass(brenno.CompileError, brenno.Error) and issubclass(brenno.RunError, brenno.Error)
    assert issubclass(brenno.Error, RuntimeError) and issubclass(brenno.DivisionWarning, RuntimeWarning)
    with pytest.raises(TypeError, match="str, not bytes"):
        brenno.Program(b"H(s) = 1; PROBE H(s);")


@pytest.mark.parametrize("protocol", range(pickle.HIGHEST_PROTOCOL + 1))
def test_a_pickled_program_keeps_its_text_and_values(protocol):
    program = brenno.Program(LAG)
    copy = pickle.loads(pickle.dumps(program, protocol=protocol))
    assert copy.text == LAG
    assert np.array_equal(copy.bode(0.1, 10, 30)[1], program.bode(0.1, 10, 30)[1])


def test_programs_not_made_from_a_text_raise_clear_errors():
    empty = brenno.Program.__new__(brenno.Program)
    for use in (lambda: empty.evaluate(1j), lambda: empty.text, lambda: empty.bode(0.1, 10, 5),
                lambda: empty.step_info(), lambda: repr(empty), lambda: pickle.dumps(empty)):
        with pytest.raises(TypeError, match="holds no program"):
            use()
    for state, message in [((5,), "text is a str, not int"), (("a", "b"), "state is a tuple of its text"),
                           ("H(s) = 1; PROBE H(s);", "state is a tuple of its text"),
                           (None, "state is a tuple of its text")]:
        with pytest.raises(TypeError, match=message):
            brenno.Program.__new__(brenno.Program).__setstate__(state)
    with pytest.raises(UnicodeError):
        brenno.Program("H(s) = 1; PROBE H(s); /* \udc80 */")
    with pytest.raises(UnicodeError):
        brenno.Program.__new__(brenno.Program).__setstate__(("/* \udc80 */",))


def test_a_repeated_number_keeps_its_curve_as_brenno_cli_does():
    curves = brenno.Program(LAG).bode(0.1, 10, 5, vary="K=2,2,3")
    assert list(curves) == ["K = 2", "K = 2 (2)", "K = 3"]
    assert np.array_equal(curves["K = 2"][1], curves["K = 2 (2)"][1])


def gain_crossover(k):
    return brenno.Program(f"L(s) = {k}/(s*(s+1)*(s+2)); PROBE L(s);").margins(0.01, 100, 200)["wgc"]


def test_a_process_pool_runs_a_study_over_pickled_programs():
    gains = [1, 2, 3]
    with concurrent.futures.ProcessPoolExecutor(max_workers=2) as pool:
        assert list(pool.map(gain_crossover, gains)) == [gain_crossover(k) for k in gains]


INTERRUPTED = """
import os, signal, sys, threading, time
import numpy as np
import brenno
terms = " + ".join(f"exp(-{k}*s)*sqrt(s+{k})/(s+{k})" for k in range(1, 21))
program = brenno.Program(f"G(s) = {terms}; PROBE G(s);")
s = 1j * np.linspace(0.1, 100, 2_000_000)
started = time.perf_counter()
program.evaluate(s)
whole = time.perf_counter() - started
# This thread never takes the interpreter from the main one, which lets it go
# only when evaluate releases it: the signal comes while the evaluation runs.
sys.setswitchinterval(1000)
go = threading.Event()
sender = threading.Thread(target=lambda: go.wait() and os.kill(os.getpid(), signal.SIGINT))
sender.start()
go.set()
started = time.perf_counter()
try:
    program.evaluate(s)
    print("not interrupted")
except KeyboardInterrupt:
    print("interrupted after", (time.perf_counter() - started) / whole, "of the evaluation")
sys.setswitchinterval(0.005)
sender.join()
# The core is free again for the next call.
print(program.evaluate(1j))
"""


def test_ctrl_c_stops_a_long_evaluation_early():
    run = subprocess.run([sys.executable, "-c", INTERRUPTED], capture_output=True, text=True, timeout=240,
                         env=os.environ)
    assert run.returncode == 0, run.stderr
    lines = run.stdout.splitlines()
    assert lines[0].startswith("interrupted after")
    # It stops at the next batch, a small part of the whole; half leaves room for a loaded machine.
    assert float(lines[0].split()[2]) < 0.5
    assert lines[1].startswith("(")
