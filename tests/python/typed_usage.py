"""Typical calls, type-checked with mypy --strict against the stub (never run)."""
import numpy as np
import numpy.typing as npt
import brenno

program = brenno.Program("H(s) = 1/(s+1); PROBE H(s);")
values: npt.NDArray[np.complex128] = program.evaluate([1j, 2j])
omega, h = program.bode(0.1, 10, 20)
gain: npt.NDArray[np.float64] = 20 * np.log10(np.abs(h))
t, level = program.filt(0.1, 4, 10)
t, level, error = program.filt(0.1, 4, 10, error=True)
t, level, error = program.filt(tolerance=1e-6)
pm = program.margins(0.01, 100, 50)["pm"]
crossings: list[float] = program.margins(0.01, 100, 50)["PhaseMargin"]
stable: bool = program.stability()["Stable"]
poles: npt.NDArray[np.complex128] = program.poles((-3, 1, -2, 2))
rise = program.step_info(0.1, 4, 40)["RiseTime"]
family = program.bode(0.1, 10, 20, vary="K=1,2")
if isinstance(family, dict):
    curves: dict[str, tuple[npt.NDArray[np.float64], npt.NDArray[np.complex128]]] = family
t, level = program.step(0.1, 4, 40.0)
settling = program.step_info(0.1, 4, 40, step=True)["SettlingTime"]
why: dict[str, str] = program.margins(0.01, 100, 50)["reasons"]
