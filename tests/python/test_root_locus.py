"""The s-plane from Python: a rational program's poles and zeros against numpy's
roots, and a root locus's branches against its characteristic polynomial and
against brenno-cli rootlocus."""
import numpy as np
import pytest

import brenno

# (s + 3)(s^2 + 2s + 5) / ((s + 1)(s^2 + 0.4s + 4)(s + 6)), written as its factors.
RATIONAL = "H(s) = (s+3)*(s*s+2*s+5)/((s+1)*(s*s+0.4*s+4)*(s+6)); PROBE H(s);"
NUMERATOR = np.polymul([1, 3], [1, 2, 5])
DENOMINATOR = np.polymul(np.polymul([1, 1], [1, 0.4, 4]), [1, 6])
THIRD_ORDER = "K = 1; L(s) = K/(s*(s+1)*(s+2)); PROBE L(s);"


def by_place(values):
    return sorted(values, key=lambda s: (round(s.real, 6), s.imag))


def test_a_rational_programs_poles_and_zeros_are_numpys_roots():
    program = brenno.Program(RATIONAL)
    region = (-8, 2, -4, 4)
    assert by_place(program.poles(region)) == pytest.approx(by_place(np.roots(DENOMINATOR)), abs=1e-10)
    assert by_place(program.zeros(region)) == pytest.approx(by_place(np.roots(NUMERATOR)), abs=1e-10)


def test_root_locus_branches_are_roots_of_the_characteristic_polynomial():
    locus = brenno.Program(THIRD_ORDER).root_locus("K=0.05..20:40", region=(-4, 1, -3, 3), geo=True)
    assert len(locus["Branches"]) == 3
    for values, poles in locus["Branches"]:
        assert values.dtype == np.float64 and poles.dtype == np.complex128 and len(values) == len(poles)
        assert np.all(np.diff(values) > 0)
        residual = np.abs(poles ** 3 + 3 * poles ** 2 + 2 * poles + values)
        assert np.all(residual < 1e-9 * np.maximum(1, values))
    crossings = np.array(sorted(locus["Crossings"], key=lambda c: c[1]))
    np.testing.assert_allclose(crossings, [(6, -np.sqrt(2)), (6, np.sqrt(2))], atol=1e-9)
    assert by_place(locus["OpenLoopPoles"]) == pytest.approx([-2, -1, 0], abs=1e-10)
    assert locus["OpenLoopZeros"] == []


def test_root_locus_is_brenno_clis(cli):
    locus = brenno.Program(THIRD_ORDER).root_locus("K=0.5..10:12", region=(-4, 1, -3, 3))
    run = cli("rootlocus --vary K=0.5..10:12 --geo --region -4,1,-3,3", THIRD_ORDER)
    assert run.status == 0, run.err
    columns = run.columns()
    for branch, (values, poles) in enumerate(locus["Branches"]):
        mine = columns["branch"] == branch
        np.testing.assert_allclose(columns["K"][mine], values, rtol=1e-14)
        np.testing.assert_allclose(columns["re"][mine] + 1j * columns["im"][mine], poles, rtol=1e-14, atol=1e-14)
    assert "imaginary-axis crossing: K = 6" in run.err


@pytest.mark.parametrize("vary, error", [
    ("K=1,2", None),
    ("Q=1..2:3", brenno.RunError),
    ("", ValueError),
])
def test_root_locus_says_what_it_cannot_trace(vary, error):
    program = brenno.Program(THIRD_ORDER)
    if error is None:
        assert len(program.root_locus(vary, region=(-4, 1, -3, 3))["Branches"]) == 3
        return
    with pytest.raises(error):
        program.root_locus(vary)
