"""Brenno's engine: transfer-function programs evaluated exactly over numpy arrays."""
from typing import Dict, List, Literal, NotRequired, Optional, Tuple, Type, TypedDict, Union, overload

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

class ReadingWarning(UserWarning):
    """A reading is None; the readings' "reasons" say why, as brenno-cli's notes do."""

class ToleranceWarning(RuntimeWarning):
    """A FILT run's error estimate stayed at or above its tolerance at some times; the run kept the
    FILT parameters that left the fewest there."""

_FloatArray = npt.NDArray[np.float64]
_ComplexArray = npt.NDArray[np.complex128]
_BodeCurve = Tuple[_FloatArray, _ComplexArray]
_FiltCurve = Union[Tuple[_FloatArray, _FloatArray], Tuple[_FloatArray, _FloatArray, _FloatArray]]

# The step-response figures under python-control's step_info keys.
class _StepInfo(TypedDict):
    RiseTime: Optional[float]
    SettlingTime: Optional[float]
    Overshoot: Optional[float]
    Peak: Optional[float]
    PeakTime: Optional[float]
    SteadyStateValue: Optional[float]
    ErrorEstimate: NotRequired[float]
    reasons: Dict[str, str]
_Region = Tuple[float, float, float, float]

# The margins under python-control's names, and every crossing under MATLAB's allmargin names.
_Margins = TypedDict("_Margins", {
    "gm": Optional[float], "gm_db": Optional[float], "pm": Optional[float], "wpc": Optional[float],
    "wgc": Optional[float], "wb": Optional[float], "sm": Optional[float], "wms": Optional[float],
    "ms": Optional[float], "dm": Optional[float], "mr_db": Optional[float], "wr": Optional[float],
    "GainMargin": List[float], "GMFrequency": List[float], "PhaseMargin": List[float], "PMFrequency": List[float],
    "DelayMargin": List[float], "DMFrequency": List[float], "Stable": Optional[bool],
    "UnstableClosedLoopPoles": List[complex], "reasons": Dict[str, str],
})

class _Stability(TypedDict):
    Stable: bool
    UnstableClosedLoopPoles: List[complex]
    OpenLoopUnstablePoles: List[complex]

class _RootLocus(TypedDict):
    Branches: List[Tuple[_FloatArray, _ComplexArray]]
    Crossings: List[Tuple[float, float]]
    OpenLoopPoles: List[complex]
    OpenLoopZeros: List[complex]
    InsertedValues: int

class Program:
    """A compiled Brenno program. Pickled, it keeps its text, so that process
    pools and Dask can spread a parameter study over processes or machines.

    With probe= ("F,G": those functions instead of the program's probe) or
    vary= ("K=1,2,5" or "K=0.1..10:5": the program run once for each number of
    its constant K), as brenno-cli's --probe and --vary, every analysis returns
    a dict from each curve's legend ("K = 2", or the function's name) to what
    a single run returns.

    The analyses take their range as start, end and count together. Without
    any of the three they take the program's own setup, as brenno-cli
    --from-program does: bode and margins its FREQ or OMEGA statement, filt
    and step_info its TIME and FILT statements; a program without them raises
    RunError with brenno-cli's message. hz and a, b, k1, k2 belong to a given
    range (TypeError without one); geo then spaces a vary= range only. A count
    is an int or a whole float (80.0); any other raises ValueError. geo is True
    by default in every method: a vary= range "K=A..B:N" is geometric unless
    geo=False (or an end is not positive), and bode and margins sweep
    geometrically.

    Every Program has work areas of its own: different programs run at the
    same time in different threads (the GIL is released while they run),
    while the calls on one program, from whichever thread, wait for one
    another.
    """

    def __init__(self, text: str) -> None:
        """Compiles text; raises CompileError with the compile output when it does not compile."""
    @property
    def text(self) -> str:
        """The program's text."""
    def code(self) -> str:
        """The internal code listing: a heading line, then one line per instruction, cells separated by tabs."""
    def evaluate(self, s: npt.ArrayLike) -> _ComplexArray:
        """The probe's values at every s of a complex array, in its shape, the same
        to the bit as a run's engine computes them. The GIL is released meanwhile;
        Ctrl+C stops a long evaluation at its next batch."""
    @overload
    def bode(
        self, start: Optional[float] = None, end: Optional[float] = None, count: Optional[float] = None,
        geo: bool = True, hz: bool = False,
        *, probe: None = None, vary: None = None,
    ) -> _BodeCurve: ...
    @overload
    def bode(
        self, start: Optional[float] = None, end: Optional[float] = None, count: Optional[float] = None,
        geo: bool = True, hz: bool = False,
        *, probe: Optional[str] = None, vary: Optional[str] = None,
    ) -> Union[_BodeCurve, Dict[str, _BodeCurve]]:
        """A Bode run from start to end (rad/s, or Hz with hz) over count points,
        geometric or equally spaced: (omega in rad/s, complex H). A vary= range is
        spaced geometrically with geo."""
    @overload
    def filt(
        self, start: Optional[float] = None, end: Optional[float] = None, count: Optional[float] = None,
        a: Optional[float] = None, b: Optional[float] = None, k1: Optional[float] = None,
        k2: Optional[float] = None, error: Literal[False] = False,
        *, tolerance: None = None, method: Literal["auto", "filt", "fourier"] = "auto", probe: None = None, vary: None = None, geo: bool = True,
    ) -> Tuple[_FloatArray, _FloatArray]: ...
    @overload
    def filt(
        self, start: Optional[float] = None, end: Optional[float] = None, count: Optional[float] = None,
        a: Optional[float] = None, b: Optional[float] = None, k1: Optional[float] = None,
        k2: Optional[float] = None,
        *, error: Literal[True], tolerance: Optional[float] = None, method: Literal["auto", "filt", "fourier"] = "auto", probe: None = None, vary: None = None, geo: bool = True,
    ) -> Tuple[_FloatArray, _FloatArray, _FloatArray]: ...
    @overload
    def filt(
        self, start: Optional[float] = None, end: Optional[float] = None, count: Optional[float] = None,
        a: Optional[float] = None, b: Optional[float] = None, k1: Optional[float] = None,
        k2: Optional[float] = None, error: bool = False,
        *, tolerance: float, method: Literal["auto", "filt", "fourier"] = "auto", probe: None = None, vary: None = None, geo: bool = True,
    ) -> Tuple[_FloatArray, _FloatArray, _FloatArray]: ...
    @overload
    def filt(
        self, start: Optional[float] = None, end: Optional[float] = None, count: Optional[float] = None,
        a: Optional[float] = None, b: Optional[float] = None, k1: Optional[float] = None,
        k2: Optional[float] = None, error: bool = False,
        *, tolerance: Optional[float] = None, method: Literal["auto", "filt", "fourier"] = "auto", probe: Optional[str] = None, vary: Optional[str] = None,
        geo: bool = True,
    ) -> Union[_FiltCurve, Dict[str, _FiltCurve]]:
        """A FILT run (the time response of the program's F(s)) from start to end
        over count points: (t, level), with error or tolerance also each level's
        error estimate. a, b, k1, k2: the FILT parameters, 4, 0, 4 and 0.2 for
        those not given. tolerance: FILT chooses A, K1 and K2 itself so that every
        level's error estimate is below it, as brenno-cli --tolerance does, trying
        the Fourier series inversion first (method: "auto"; "filt" or "fourier" by hand) (the
        same numbers), and warns with ToleranceWarning where it could not.
        geo (the default) spaces a vary= range geometrically, as in every method."""
    @overload
    def step(
        self, start: Optional[float] = None, end: Optional[float] = None, count: Optional[float] = None,
        a: Optional[float] = None, b: Optional[float] = None, k1: Optional[float] = None,
        k2: Optional[float] = None, error: Literal[False] = False,
        *, tolerance: None = None, method: Literal["auto", "filt", "fourier"] = "auto", probe: None = None, vary: None = None, geo: bool = True,
    ) -> Tuple[_FloatArray, _FloatArray]: ...
    @overload
    def step(
        self, start: Optional[float] = None, end: Optional[float] = None, count: Optional[float] = None,
        a: Optional[float] = None, b: Optional[float] = None, k1: Optional[float] = None,
        k2: Optional[float] = None,
        *, error: Literal[True], tolerance: Optional[float] = None, method: Literal["auto", "filt", "fourier"] = "auto", probe: None = None, vary: None = None, geo: bool = True,
    ) -> Tuple[_FloatArray, _FloatArray, _FloatArray]: ...
    @overload
    def step(
        self, start: Optional[float] = None, end: Optional[float] = None, count: Optional[float] = None,
        a: Optional[float] = None, b: Optional[float] = None, k1: Optional[float] = None,
        k2: Optional[float] = None, error: bool = False,
        *, tolerance: float, method: Literal["auto", "filt", "fourier"] = "auto", probe: None = None, vary: None = None, geo: bool = True,
    ) -> Tuple[_FloatArray, _FloatArray, _FloatArray]: ...
    @overload
    def step(
        self, start: Optional[float] = None, end: Optional[float] = None, count: Optional[float] = None,
        a: Optional[float] = None, b: Optional[float] = None, k1: Optional[float] = None,
        k2: Optional[float] = None, error: bool = False,
        *, tolerance: Optional[float] = None, method: Literal["auto", "filt", "fourier"] = "auto", probe: Optional[str] = None, vary: Optional[str] = None,
        geo: bool = True,
    ) -> Union[_FiltCurve, Dict[str, _FiltCurve]]:
        """The step response of the probe H: a FILT run of H(s)/s, the same to the bit
        as filt of the program with its probe divided by s, returned as filt
        returns it. Its figures are step_info(..., step=True)."""
    @overload
    def margins(
        self, start: Optional[float] = None, end: Optional[float] = None, count: Optional[float] = None,
        geo: bool = True, hz: bool = False,
        *, probe: None = None, vary: None = None,
    ) -> _Margins: ...
    @overload
    def margins(
        self, start: Optional[float] = None, end: Optional[float] = None, count: Optional[float] = None,
        geo: bool = True, hz: bool = False,
        *, probe: Optional[str] = None, vary: Optional[str] = None,
    ) -> Union[_Margins, Dict[str, _Margins]]:
        """The readings of a Bode run, keyed as python-control keys them; None where
        a reading does not exist. gm: the gain margin as a ratio (gain_margin_db in
        brenno-cli's margins is gm_db), pm: phase margin in degrees
        (phase_margin_deg), wpc: phase crossover (phase_crossover_rad_s), wgc: gain
        crossover (gain_crossover_rad_s), wb: bandwidth (bandwidth_rad_s), sm: least
        distance from -1 (stability_margin), wms: where it lies
        (stability_margin_rad_s), ms: 1/sm, dm: delay margin in s (delay_margin_s),
        mr_db: peak gain in dB (peak_gain_db), wr: where it lies (peak_rad_s).
        Beside them, as MATLAB's allmargin names them, every crossing in
        increasing frequency: GainMargin (ratios) at GMFrequency, PhaseMargin
        (degrees) at PMFrequency, DelayMargin (s, the delay that takes the loop
        through -1 there) at DMFrequency; Stable, whether the closed loop is
        stable (None when it could not be decided), and UnstableClosedLoopPoles.
        dm is None unless the closed loop is stable.
        Frequencies in rad/s. "reasons" maps the key of every reading that is None
        to why, in the words of brenno-cli's notes, and each warns with
        ReadingWarning. Raises RunError when the run took no readings."""
    def poles(self, region: _Region = (-10.0, 10.0, -10.0, 10.0)) -> _ComplexArray:
        """The probe's poles in region (re0, re1, im0, im1), each as often as its
        multiplicity, as brenno-cli poles finds them. Raises RunError when the
        region cannot be resolved (a branch cut crosses it, the function is not
        finite, the search reached its cap), saying why."""
    def zeros(self, region: _Region = (-10.0, 10.0, -10.0, 10.0)) -> _ComplexArray:
        """The probe's zeros in region, as poles() finds its poles."""
    def root_locus(
        self, vary: str, region: _Region = (-10.0, 10.0, -10.0, 10.0), geo: bool = True,
        probe: Optional[str] = None,
    ) -> _RootLocus:
        """The closed loop around the probe (or probe=, one function) as the loop
        L, its poles (the zeros of 1 + L) in region for each value of the
        constant of vary ("K=0.1..100:50", geometric with geo), as brenno-cli
        rootlocus finds them: Branches, each a pair of arrays (the values and
        the poles there) followed by nearest continuation, values inserted
        where a branch jumps; Crossings, each (value, omega) where a branch
        meets the imaginary axis, refined; the open loop's OpenLoopPoles and
        OpenLoopZeros in region; InsertedValues. Raises RunError when a value
        cannot be searched, saying why."""
    def stability(self) -> _Stability:
        """The closed loop around the probe as the loop L, as brenno-cli stability
        decides it: Stable, UnstableClosedLoopPoles (the zeros of 1 + L with
        Re s >= 0) and OpenLoopUnstablePoles (the poles of L with Re s > 0), each
        as often as its multiplicity. Raises RunError when it cannot be decided
        (|L| does not fall off far out, or the search could not resolve it)."""
    @overload
    def step_info(
        self, start: Optional[float] = None, end: Optional[float] = None, count: Optional[float] = None,
        a: Optional[float] = None, b: Optional[float] = None, k1: Optional[float] = None,
        k2: Optional[float] = None, error: bool = False,
        *, tolerance: Optional[float] = None, method: Literal["auto", "filt", "fourier"] = "auto", probe: None = None, vary: None = None, geo: bool = True,
        step: bool = False,
    ) -> _StepInfo: ...
    @overload
    def step_info(
        self, start: Optional[float] = None, end: Optional[float] = None, count: Optional[float] = None,
        a: Optional[float] = None, b: Optional[float] = None, k1: Optional[float] = None,
        k2: Optional[float] = None, error: bool = False,
        *, tolerance: Optional[float] = None, method: Literal["auto", "filt", "fourier"] = "auto", probe: Optional[str] = None, vary: Optional[str] = None,
        geo: bool = True, step: bool = False,
    ) -> Union[_StepInfo, Dict[str, _StepInfo]]:
        """The step-response readings of a FILT run, keyed as python-control's
        step_info: RiseTime (rise_time_s, 10-90 %), SettlingTime (settling_time_s,
        2 %), Overshoot in percent (overshoot_percent), PeakTime (peak_time_s),
        SteadyStateValue (final_value), Peak (the final value raised by the
        overshoot); with error or tolerance, ErrorEstimate (max_error_estimate), the largest
        error estimate of the levels. None where a reading does not exist, with
        its reason under "reasons" and a ReadingWarning. The figures are those of
        the probe's own time response; with step, those of its step response
        (step()), so that a transfer function's step_info needs no edit."""
    def __reduce__(self) -> Tuple[Type[Program], Tuple[str]]: ...
    def __getstate__(self) -> Tuple[str]: ...
    def __setstate__(self, state: Tuple[str]) -> None: ...
