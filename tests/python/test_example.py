"""The example script runs as a user runs it, drawing with matplotlib's Agg
backend into a temporary folder, with python-control or without it."""
import os
import runpy
import sys
import types

import numpy as np
import pytest

EXAMPLE = os.path.join(os.path.dirname(__file__), "..", "..", "examples", "bode_and_step.py")


def fake_control(calls):
    """Just enough of python-control for the example: frd records what it was handed."""
    control = types.ModuleType("control")

    def frd(response, omega):
        calls.append((response, omega))
        return "response"

    control.frd = frd
    control.stability_margins = lambda response: (response,)
    return control


@pytest.mark.parametrize("with_control", [False, True])
def test_the_example_draws_its_picture_and_hands_the_exact_response_over(with_control, tmp_path, monkeypatch,
                                                                          capsys):
    pyplot = pytest.importorskip("matplotlib.pyplot")
    pyplot.switch_backend("Agg")
    calls = []
    # None in sys.modules makes "import control" fail as it does where it is not installed.
    monkeypatch.setitem(sys.modules, "control", fake_control(calls) if with_control else None)
    monkeypatch.chdir(tmp_path)
    example = runpy.run_path(EXAMPLE, run_name="__main__")
    pyplot.close("all")
    with open(tmp_path / "bode_and_step.png", "rb") as picture:
        assert picture.read(8) == b"\x89PNG\r\n\x1a\n"
    assert "phase margin" in capsys.readouterr().out
    if not with_control:
        assert calls == []
        return
    [(response, omega)] = calls
    assert response is example["h"] and omega is example["omega"]
    # The loop's exact values at s = j omega: omega is in rad/s.
    assert np.array_equal(response, example["loop"].evaluate(1j * omega))
    assert omega[0] == pytest.approx(0.01) and omega[-1] == pytest.approx(100)
