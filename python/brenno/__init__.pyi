"""Brenno's engine: transfer-function programs evaluated exactly over numpy arrays."""
from typing import Dict, Optional, Tuple, Union, overload

import numpy as np
import numpy.typing as npt

class Error(RuntimeError):
    """Something Brenno could not do."""

class CompileError(Error):
    """The program does not compile; the message is the compile output as the output pane shows it."""

class RunError(Error):
    """The run refused its setup (or a name it was given) or failed; the message says why."""

class DivisionWarning(RuntimeWarning):
    """Some evaluations divided by a value near zero; their values are the guarded quotient's."""

FloatArray = npt.NDArray[np.float64]
ComplexArray = npt.NDArray[np.complex128]
BodeCurve = Tuple[FloatArray, ComplexArray]
FiltCurve = Union[Tuple[FloatArray, FloatArray], Tuple[FloatArray, FloatArray, FloatArray]]
Readings = Dict[str, Optional[float]]

class Program:
    """A compiled Brenno program. Pickled, it keeps its text, so that process
    pools and Dask can spread a parameter study over processes or machines.

    With probe= ("F,G": those functions instead of the program's probe) or
    vary= ("K=1,2,5" or "K=0.1..10:5": the program run once for each number of
    its constant K), as brenno-cli's --probe and --vary, every analysis returns
    a dict from each curve's legend ("K = 2", or the function's name) to what
    a single run returns.
    """

    def __init__(self, text: str) -> None:
        """Compiles text; raises CompileError with the compile output when it does not compile."""
    @property
    def text(self) -> str:
        """The program's text."""
    def code(self) -> str:
        """The internal code listing: a heading line, then one line per instruction, cells separated by tabs."""
    def evaluate(self, s: npt.ArrayLike) -> ComplexArray:
        """The probe's values at every s of a complex array, in its shape, the same
        to the bit as a run's engine computes them. The GIL is released meanwhile;
        Ctrl+C stops a long evaluation at its next batch."""
    def bode(
        self, start: float, end: float, count: int, geo: bool = True, hz: bool = False,
        *, probe: Optional[str] = None, vary: Optional[str] = None,
    ) -> Union[BodeCurve, Dict[str, BodeCurve]]:
        """A Bode run from start to end (rad/s, or Hz with hz) over count points,
        geometric or equally spaced: (omega in rad/s, complex H). A vary= range is
        spaced geometrically with geo."""
    def filt(
        self, start: float, end: float, count: int, a: float = 4, b: float = 0, k1: float = 4,
        k2: float = 0.2, error: bool = False,
        *, probe: Optional[str] = None, vary: Optional[str] = None, geo: bool = False,
    ) -> Union[FiltCurve, Dict[str, FiltCurve]]:
        """A FILT run (the time response of the program's F(s)) from start to end
        over count points: (t, level), with error also each level's error estimate.
        geo spaces a vary= range geometrically."""
    def margins(
        self, start: float, end: float, count: int, geo: bool = True, hz: bool = False,
        *, probe: Optional[str] = None, vary: Optional[str] = None,
    ) -> Union[Readings, Dict[str, Readings]]:
        """The readings of a Bode run, keyed as python-control keys them; None where
        a reading does not exist. gm: the gain margin as a ratio (gain_margin_db in
        brenno-cli's margins is gm_db), pm: phase margin in degrees
        (phase_margin_deg), wpc: phase crossover (phase_crossover_rad_s), wgc: gain
        crossover (gain_crossover_rad_s), wb: bandwidth (bandwidth_rad_s), sm: least
        distance from -1 (stability_margin), wms: where it lies
        (stability_margin_rad_s), ms: 1/sm, dm: delay margin in s (delay_margin_s),
        mr_db: peak gain in dB (peak_gain_db), wr: where it lies (peak_rad_s).
        Frequencies in rad/s. Raises RunError when the run took no readings."""
    def step_info(
        self, start: float, end: float, count: int, a: float = 4, b: float = 0, k1: float = 4,
        k2: float = 0.2, error: bool = False,
        *, probe: Optional[str] = None, vary: Optional[str] = None, geo: bool = False,
    ) -> Union[Readings, Dict[str, Readings]]:
        """The step-response readings of a FILT run, keyed as python-control's
        step_info: RiseTime (rise_time_s, 10-90 %), SettlingTime (settling_time_s,
        2 %), Overshoot in percent (overshoot_percent), PeakTime (peak_time_s),
        SteadyStateValue (final_value), Peak (the final value raised by the
        overshoot); with error, ErrorEstimate (max_error_estimate), the largest
        error estimate of the levels. None where a reading does not exist."""
    def __getstate__(self) -> Tuple[str]: ...
    def __setstate__(self, state: Tuple[str]) -> None: ...
