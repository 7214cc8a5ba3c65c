"""Step responses read through the module, the reasons beside readings that are
None, counts given as floats, and a parameter study spread over processes."""
import math
import warnings

import numpy as np
import pytest

import brenno

LAG = "K = 1; H(s) = K/(s+1); PROBE H;"


@pytest.mark.parametrize("text, divided", [
    (LAG, LAG + " H/s;"),
    ("1/(s+1);", "(1/(s+1))/s;"),
    ("G(s) = 2/(s*s+s+2); F(s) = G(s)*exp(-0.2*s); PROBE F(s);",
     "G(s) = 2/(s*s+s+2); F(s) = G(s)*exp(-0.2*s); PROBE F(s); F/s;"),
])
def test_step_is_the_time_response_of_the_probe_divided_by_s(text, divided):
    ours = brenno.Program(text).step(0.05, 8, 60, error=True)
    theirs = brenno.Program(divided).filt(0.05, 8, 60, error=True)
    for a, b in zip(ours, theirs):
        np.testing.assert_array_equal(a, b)


def test_step_info_reads_the_step_response():
    info = brenno.Program("1/(s+1);").step_info(0.01, 10, 400, step=True)
    assert info["SteadyStateValue"] == pytest.approx(1, rel=1e-9)
    assert info["RiseTime"] == pytest.approx(math.log(9), rel=1e-2)  # 10 % to 90 %: ln 9
    assert info["SettlingTime"] == pytest.approx(-math.log(0.02), rel=1e-2)  # within 2 %
    family = brenno.Program(LAG).step_info(0.01, 10, 100, vary="K=1,3", step=True)
    assert [curve["SteadyStateValue"] for curve in family.values()] == pytest.approx([1, 3], rel=1e-9)
    probed = brenno.Program(LAG + " G(s) = 2/(s+2);").step(0.1, 4, 10, probe="G")
    np.testing.assert_array_equal(probed[1], brenno.Program("G(s) = 2/(s+2); G/s;").filt(0.1, 4, 10)[1])


def test_a_reading_that_is_none_says_why_and_warns():
    with pytest.warns(brenno.ReadingWarning) as caught:
        margins = brenno.Program(LAG).margins(0.01, 100, 80)
    none = {key for key, value in margins.items() if value is None}
    assert none and set(margins["reasons"]) == none
    assert margins["reasons"]["pm"] == "the gain does not cross 0 dB in the swept range"
    assert "pm is None: the gain does not cross 0 dB in the swept range" in [str(w.message) for w in caught]
    with pytest.warns(brenno.ReadingWarning) as caught:
        brenno.Program(LAG).step_info(0.1, 4, 20, vary="K=2,3")
    messages = [str(w.message) for w in caught]
    assert "the probe's time response settles at 0; step_info(step=True) reads the figures of its step response" \
        in messages
    assert any(m.startswith("K = 2: RiseTime is None: the final value is 0") for m in messages)
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        underdamped = brenno.Program("H(s) = 4/(s*s + s + 4); PROBE H;").step_info(0.01, 20, 400, step=True)
    assert underdamped["reasons"] == {} and None not in underdamped.values()


@pytest.mark.parametrize("count, outcome", [
    (20.0, None), (np.float64(20), None), (np.int32(20), None),
    (20.5, (ValueError, "count must be a whole number, not 20.5")),
    (math.nan, (ValueError, "count must be a whole number, not nan")),
    (1e300, (ValueError, "count must be a whole number")),
    ("20", (TypeError, "count is an int, not str")),
])
def test_a_count_is_whole(count, outcome):
    program = brenno.Program(LAG)
    for call in (program.bode, program.filt, program.step):
        if outcome is None:
            np.testing.assert_array_equal(call(0.1, 4, count)[0], call(0.1, 4, 20)[0])
        else:
            with pytest.raises(outcome[0], match=outcome[1]):
                call(0.1, 4, count)


def test_vary_ranges_are_geometric_by_default_in_every_method():
    program = brenno.Program(LAG)
    for call in (program.bode, program.filt, program.step):
        assert list(call(0.1, 4, 5, vary="K=1..100:3")) == ["K = 1", "K = 10", "K = 100"]
    assert list(program.filt(0.1, 4, 5, vary="K=1..100:3", geo=False)) == ["K = 1", "K = 50.5", "K = 100"]
