"""A name the program reads but never assigns reads as 0: the program still
compiles and runs, and each such name is said in a warning."""
import warnings

import numpy as np
import pytest

import brenno


@pytest.mark.parametrize("program, notes", [
    ("k = 2; H(s) = K/(s+1); PROBE H(s);",
     ["note: K is read but never assigned; it reads as 0; did you mean k?"]),
    ("H(s) = atan(s) + pi; PROBE H(s);",
     ["note: atan is not a function of the program; atan(...) reads as 0; the functions are EXP, LOG, LN, SQRT, "
      "SIN, COS, TAN, SINH, COSH, TANH",
      "note: pi is read but never assigned; it reads as 0; write pi = 3.141592653589793; first"]),
    ("K = 2; H(s) = K/(s+1); PROBE H(s);", []),
])
def test_unassigned_names_are_warned_and_still_read_as_zero(program, notes):
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        compiled = brenno.Program(program)
    assert [str(w.message) for w in caught] == notes
    assert all(w.category is UserWarning for w in caught)
    if notes:
        assert compiled.evaluate(np.array([1j]))[0] == 0
