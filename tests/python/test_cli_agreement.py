"""The module gives the numbers and texts brenno-cli gives for the same program and setup."""
import math

import numpy as np
import pytest

import brenno

LAG = "K = 2; G(s) = K/(s+1); H(s) = 1/(s+2); PROBE G(s);"
DELAYED_LOOP = "L(s) = 2*exp(-0.1*s)/(s*(s+1)); PROBE L(s);"
STEP = "F(s) = 4/(s*(s*s + 2*s + 4)); PROBE F(s);"

# The CSV writes 7 significant digits.
CSV_DIGITS = 5e-7


def in_csv_units(name, omega, h):
    """What the column named name ("gain[dB] (K=2)") shows of a Bode curve."""
    quantity, unit = name.split("]")[0].split("[")
    phase = np.angle(h)
    return {
        ("omega", "rad/sec"): omega, ("freq", "Hz"): omega / (2 * math.pi),
        ("gain", "dB"): 20 * np.log10(np.abs(h)), ("gain", "linear"): np.abs(h),
        ("phase", "rad"): phase, ("phase", "deg"): np.degrees(phase),
    }[(quantity, unit)]


def assert_bode_columns(columns, omega, h, suffix=""):
    """The CSV's columns are the curve's, those of a family's curve ending in suffix."""
    for name, column in columns.items():
        if name.startswith(("omega", "freq")) or name.endswith(suffix):
            np.testing.assert_allclose(in_csv_units(name, omega, h), column, rtol=CSV_DIGITS)


@pytest.mark.parametrize("program, call, arguments", [
    (DELAYED_LOOP, dict(start=0.01, end=100, count=50), "--start 0.01 --end 100 --count 50 --geo"),
    (DELAYED_LOOP, dict(start=0.1, end=5, count=30, geo=False, hz=True), "--start 0.1 --end 5 --count 30 --arith --hz"),
    (LAG, dict(start=0.1, end=10, count=2047), "--start 0.1 --end 10 --count 2047 --geo"),
])
def test_bode_gives_the_csv_numbers(cli, program, call, arguments):
    omega, h = brenno.Program(program).bode(**call)
    columns = cli("bode " + arguments, program).columns()
    assert len(omega) == len(h) == len(next(iter(columns.values())))
    assert_bode_columns(columns, omega, h)


@pytest.mark.parametrize("call, arguments", [
    (dict(start=0.1, end=4, count=40), "--start 0.1 --end 4 --count 40"),
    (dict(start=0.5, end=20, count=25, a=5, b=0.1, k1=6, k2=0.3), "--start 0.5 --end 20 --count 25 --filt 5,0.1,6,0.3"),
])
def test_filt_gives_the_csv_numbers_with_the_error_estimate(cli, call, arguments):
    t, level, error = brenno.Program(STEP).filt(**call, error=True)
    columns = cli("filt --error " + arguments, STEP).columns()
    for ours, theirs in zip((t, level, error), columns.values()):
        np.testing.assert_allclose(ours, theirs, rtol=CSV_DIGITS)
    assert len(brenno.Program(STEP).filt(**call)) == 2


def test_families_give_a_curve_a_legend_as_the_csv_columns(cli):
    program = brenno.Program(LAG)
    varied = program.bode(0.1, 10, 20, vary="K=1..4:3")
    assert list(varied) == ["K = 1", "K = 2", "K = 4"]
    columns = cli("bode --start 0.1 --end 10 --count 20 --geo --vary K=1..4:3", LAG).columns()
    for legend, (omega, h) in varied.items():
        assert_bode_columns(columns, omega, h, suffix="(" + legend.replace(" ", "") + ")")
    probed = program.filt(0.1, 4, 10, probe="G,H")
    columns = cli("filt --start 0.1 --end 4 --count 10 --probe G,H", LAG).columns()
    np.testing.assert_allclose(probed["H"][1], columns["amplitude[linear] (H)"], rtol=CSV_DIGITS)
    geometric = program.filt(0.1, 4, 5, vary="K=1..100:3", geo=True)
    assert list(geometric) == ["K = 1", "K = 10", "K = 100"]


SET_UP = ("F(s) = 4/(s*(s*s + 2*s + 4)); TIME 0.2, 6, 30; FILT 5, 0, 6, 0.3;\n"
          "FREQ 0.1, 10, 40, GEO; PROBE F(s);")


@pytest.mark.parametrize("program, call, arguments", [
    (SET_UP, lambda p: p.filt(), "filt --from-program"),
    (SET_UP, lambda p: p.filt(error=True), "filt --from-program --error"),
    (SET_UP, lambda p: p.filt(tolerance=1e-7), "filt --from-program --tolerance 1e-7"),
    (STEP, lambda p: p.filt(0.1, 4, 20, tolerance=1e-9), "filt --start 0.1 --end 4 --count 20 --tolerance 1e-9"),
    (STEP, lambda p: p.filt(0.1, 4, 20, a=6, tolerance=1e-9),
     "filt --start 0.1 --end 4 --count 20 --filt 6,0,4,0.2 --tolerance 1e-9"),
    (STEP, lambda p: p.filt(0.1, 4, 20, k2=0.5), "filt --start 0.1 --end 4 --count 20 --filt 4,0,4,0.5"),
    (STEP, lambda p: p.filt(0.1, 4, 20, tolerance=1e-12), "filt --start 0.1 --end 4 --count 20 --tolerance 1e-12"),
    (STEP, lambda p: p.filt(0.1, 4, 20, tolerance=1e-9, method="filt"),
     "filt --start 0.1 --end 4 --count 20 --tolerance 1e-9 --method filt"),
])
def test_filt_with_the_programs_setup_or_a_tolerance_gives_the_csv_numbers(cli, program, call, arguments):
    ours = call(brenno.Program(program))
    columns = cli(arguments, program).columns()
    assert len(ours) == len(columns)
    for mine, theirs in zip(ours, columns.values()):
        np.testing.assert_allclose(mine, theirs, rtol=CSV_DIGITS)


def test_bode_and_readings_with_the_programs_setup_are_brenno_clis(cli):
    program = brenno.Program(SET_UP)
    omega, h = program.bode()
    assert_bode_columns(cli("bode --from-program", SET_UP).columns(), omega, h)
    info = program.step_info(tolerance=1e-7)
    theirs = cli("stepinfo --from-program --tolerance 1e-7", SET_UP).readings()
    assert_readings(info, theirs, STEP_INFO)
    assert info["ErrorEstimate"] == pytest.approx(theirs["max_error_estimate"], rel=1e-14)


def test_a_program_without_its_setup_refuses_a_run_without_a_range(cli):
    program = brenno.Program(STEP)
    for call, arguments in ((program.bode, "bode --from-program"), (program.filt, "filt --from-program")):
        with pytest.raises(brenno.RunError) as raised:
            call()
        run = cli(arguments, STEP)
        assert run.status == 1 and str(raised.value) in run.err


def test_a_tolerance_out_of_reach_warns_and_keeps_the_best_parameters(cli):
    with pytest.warns(brenno.ToleranceWarning, match="at 5 of 5 times with the best FILT found, A = "):
        t, level, error = brenno.Program(STEP).filt(0.1, 4, 5, tolerance=1e-30)
    columns = cli("filt --start 0.1 --end 4 --count 5 --tolerance 1e-30", STEP).columns()
    np.testing.assert_allclose(level, columns["amplitude[linear]"], rtol=CSV_DIGITS)


# python-control's key for each of brenno-cli's readings, with the conversion.
MARGINS = {
    "gm_db": "gain_margin_db", "pm": "phase_margin_deg", "wpc": "phase_crossover_rad_s",
    "wgc": "gain_crossover_rad_s", "wb": "bandwidth_rad_s", "sm": "stability_margin",
    "wms": "stability_margin_rad_s", "dm": "delay_margin_s", "mr_db": "peak_gain_db", "wr": "peak_rad_s",
}
STEP_INFO = {
    "RiseTime": "rise_time_s", "SettlingTime": "settling_time_s", "Overshoot": "overshoot_percent",
    "PeakTime": "peak_time_s", "SteadyStateValue": "final_value",
}


def assert_readings(ours, theirs, names):
    for key, name in names.items():
        if theirs[name] is None:
            assert ours[key] is None, key
        else:
            assert ours[key] == pytest.approx(theirs[name], rel=1e-14), key


def test_margins_are_brenno_clis_under_python_controls_names(cli):
    loop = "K = 2; L(s) = K/(s*(s+1)*(s+2)); PROBE L(s);"
    margins = brenno.Program(loop).margins(0.01, 100, 400)
    theirs = cli("margins --start 0.01 --end 100 --count 400 --geo", loop).readings()
    assert_readings(margins, theirs, MARGINS)
    assert margins["gm"] == pytest.approx(10 ** (theirs["gain_margin_db"] / 20), rel=1e-14)
    assert margins["ms"] == pytest.approx(1 / theirs["stability_margin"], rel=1e-14)
    lag = brenno.Program(LAG).margins(0.01, 100, 50)
    assert lag["gm"] is None and lag["wpc"] is None and lag["pm"] is not None


# allmargin's lists against brenno-cli's lines, a crossing a line: (margin, frequency).
CROSSINGS = {
    ("GainMargin", "GMFrequency"): "gain_margin_db_at_rad_s", ("PhaseMargin", "PMFrequency"): "phase_margin_deg_at_rad_s",
    ("DelayMargin", "DMFrequency"): "delay_margin_s_at_rad_s",
}


@pytest.mark.parametrize("program, stable, unstable", [
    ("K = 2; L(s) = K/(s*(s+1)*(s+2)); PROBE L(s);", True, 0),
    ("L(s) = exp(-7*s)/(s*(s+1)); PROBE L(s);", False, 2),
    ("L(s) = 3*(s+3)/(s+1); PROBE L(s);", None, 0),
])
def test_margins_list_every_crossing_and_the_verdict_as_brenno_cli(cli, program, stable, unstable):
    margins = brenno.Program(program).margins(0.1, 20, 80, geo=False)
    theirs = cli("margins --start 0.1 --end 20 --count 80 --arith", program).readings()
    for (values, frequencies), name in CROSSINGS.items():
        lines = theirs.get(name, [])
        ours = [20 * math.log10(v) if name.startswith("gain") else v for v in margins[values]]
        assert ours == pytest.approx([line[0] for line in lines], rel=1e-13)
        assert margins[frequencies] == pytest.approx([line[1] for line in lines], rel=1e-14)
    assert margins["Stable"] is stable
    assert theirs["closed_loop_stable"] == {True: "yes", False: "no", None: "unknown"}[stable]
    assert len(margins["UnstableClosedLoopPoles"]) == unstable == len(theirs.get("closed_loop_pole", []))
    assert (margins["dm"] is None) == (stable is not True)


def test_poles_zeros_and_stability_are_brenno_clis():
    # Compared with brenno-cli's lines by the CLI tests' closed forms: here the module's own forms.
    program = brenno.Program("H(s) = (s+0.5)/((s+1)*(s+1)*(s+4)); PROBE H(s);")
    assert sorted(program.poles((-3, 1, -2, 2)), key=lambda s: s.real) == pytest.approx([-1, -1], abs=1e-6)
    assert program.zeros() == pytest.approx([-0.5], abs=1e-12)
    verdict = brenno.Program("L(s) = 0.5/(s-1); PROBE L(s);").stability()
    assert verdict["Stable"] is False
    assert verdict["UnstableClosedLoopPoles"] == pytest.approx([0.5], abs=1e-12)
    assert verdict["OpenLoopUnstablePoles"] == pytest.approx([1], abs=1e-12)


@pytest.mark.parametrize("call, message", [
    (lambda: brenno.Program("H(s) = sqrt(s) - 1; PROBE H(s);").zeros((-1, 1, -1, 1)),
     "cannot resolve the region: the region crosses a branch cut"),
    (lambda: brenno.Program("L(s) = 3*(s+3)/(s+1); PROBE L(s);").stability(),
     "cannot decide whether the closed loop is stable"),
    (lambda: brenno.Program("H(s) = G(s)/s; G(s) = 1/(s+1); PROBE H(s);").poles(), "depends on s alone"),
])
def test_what_cannot_be_decided_raises_run_error_saying_why(call, message):
    with pytest.raises(brenno.RunError, match=message.replace("(", r"\(")):
        call()
    with pytest.raises(ValueError):
        brenno.Program("H(s) = 1/(s+1); PROBE H(s);").poles((1, 0, 0, 1))


def test_step_info_is_brenno_clis_stepinfo_under_python_controls_keys(cli):
    info = brenno.Program(STEP).step_info(0.01, 10, 100)
    theirs = cli("stepinfo --start 0.01 --end 10 --count 100", STEP).readings()
    assert_readings(info, theirs, STEP_INFO)
    assert info["Peak"] == pytest.approx(theirs["final_value"] * (1 + theirs["overshoot_percent"] / 100))
    assert "ErrorEstimate" not in info
    estimated = brenno.Program(STEP).step_info(0.01, 10, 100, error=True)
    theirs = cli("stepinfo --error --start 0.01 --end 10 --count 100", STEP).readings()
    assert estimated["ErrorEstimate"] == pytest.approx(theirs["max_error_estimate"], rel=1e-14)


@pytest.mark.parametrize("program", [
    "",
    "K = 1;",
    "G(s) = 1/(s+; PROBE G(s);",
    "H(s) = 1/s;",
    "H(s) = 1/s; PROBE H(s); G(s) = ;",
])
def test_a_compile_error_carries_the_compile_output(cli, program):
    with pytest.raises(brenno.CompileError) as raised:
        brenno.Program(program)
    run = cli("bode", program)
    assert run.status == 1
    message = str(raised.value)
    message = message if message.endswith("\n") else message + "\n"
    # brenno-cli places each compile message below, as compilers do.
    assert run.err.startswith(message)
    assert all(line.startswith("<stdin>:") for line in run.err[len(message):].splitlines())


def test_code_is_brenno_clis_listing(cli):
    assert brenno.Program(LAG).code() == cli("bode --code", LAG).out
