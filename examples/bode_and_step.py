"""A Bode graph and a step response of a loop with a dead time, drawn with
matplotlib from Brenno's exact values; with python-control installed, the
exact frequency response goes to control.frd for its tools.

Run: python3 examples/bode_and_step.py (python3-matplotlib; python3-control optional);
the picture is also saved as bode_and_step.png in the working folder."""
import matplotlib.pyplot as plt
import numpy as np

import brenno

# An integrator and a lag behind a dead time of 0.5 s; the step response of the loop closed with unity feedback.
loop = brenno.Program("K = 1.5; L(s) = K*exp(-0.5*s)/(s*(s+2)); PROBE L(s);")
step = brenno.Program("L(s) = 1.5*exp(-0.5*s)/(s*(s+2)); T(s) = L(s)/(1+L(s)); F(s) = T(s)/s; PROBE F(s);")

omega, h = loop.bode(0.01, 100, 400)
t, level = step.filt(0.05, 15, 300)
margins = loop.margins(0.01, 100, 400)
print(f"phase margin {margins['pm']:.1f} deg at {margins['wgc']:.3f} rad/s, gain margin {margins['gm']:.2f}")
print(step.step_info(0.05, 15, 300))

figure, (gain, phase, response) = plt.subplots(3, 1, figsize=(7, 9))
gain.semilogx(omega, 20 * np.log10(np.abs(h)))
gain.set_ylabel("gain [dB]")
phase.semilogx(omega, np.degrees(np.unwrap(np.angle(h))))
phase.set_ylabel("phase [deg]")
phase.set_xlabel("omega [rad/s]")
response.plot(t, level)
response.set_xlabel("t [s]")
response.set_ylabel("closed-loop step response")
figure.tight_layout()
figure.savefig("bode_and_step.png", dpi=100)
plt.show()

try:
    import control
except ImportError:
    control = None
if control:
    # python-control's own margins, from the exact response rather than a Padé approximation.
    exact = control.frd(h, omega)
    print(control.stability_margins(exact))
