"""The reference closed-loop poles of a square-root loop, which the finder's
C++ tests read, recomputed with mpmath.

L(s) = 10/((s+1)^3 (sqrt(s+1) + 0.5)): with u = sqrt(s+1) (the principal
root, Re u > 0), 1 + L = 0 becomes u^7 + 0.5 u^6 + 10 = 0 and s = u^2 - 1.
"""
import pathlib

import mpmath

TABLE = pathlib.Path(__file__).parent.parent / "analysis" / "loop" / "sqrt_loop_poles.csv"


def right_half_plane_poles():
    mpmath.mp.dps = 40
    roots = mpmath.polyroots([1, 0.5, 0, 0, 0, 0, 0, 10], maxsteps=200, extraprec=200)
    poles = [u * u - 1 for u in roots if mpmath.re(u) > 0]
    return sorted((s for s in poles if mpmath.re(s) > 0), key=lambda s: float(mpmath.im(s)))


def test_table_holds_every_pole_right_of_the_axis_to_full_precision():
    rows = [line.split(",") for line in TABLE.read_text().splitlines() if line and not line.startswith("#")]
    table = [mpmath.mpc(float(re), float(im)) for re, im in rows]
    poles = right_half_plane_poles()
    assert len(table) == len(poles) == 2
    for given, exact in zip(table, poles):
        assert abs(given - exact) <= 2e-16 * abs(exact)
