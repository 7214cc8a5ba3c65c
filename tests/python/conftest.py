"""What the module's tests share: brenno-cli run on a program, and its CSV read back."""
import os
import subprocess

import numpy as np
import pytest


class CliRun:
    def __init__(self, completed):
        self.status = completed.returncode
        self.out = completed.stdout.decode()
        self.err = completed.stderr.decode()

    def columns(self):
        """The CSV's columns as float arrays, headed by their names (after the
        notes a run with a tolerance or a method writes above the heading)."""
        lines = [line for line in self.out.splitlines() if not line.startswith("note: ")]
        names = [name.strip() for name in lines[0].split(",")]
        rows = np.array([[float(cell) for cell in line.split(",")] for line in lines[1:]])
        return dict(zip(names, rows.T))

    def readings(self):
        """The "name, value" lines as a dict: a number, None where it is empty, or a
        word (closed_loop_stable); a name whose lines hold several numbers (every
        crossing, each pole) keeps a list of their tuples."""
        found = {}
        for line in self.out.splitlines():
            name, *values = (value.strip() for value in line.split(","))
            if len(values) > 1:
                found.setdefault(name, []).append(tuple(float(value) for value in values))
            elif not values[0]:
                found[name] = None
            else:
                try:
                    found[name] = float(values[0])
                except ValueError:
                    found[name] = values[0]
        return found


@pytest.fixture
def cli():
    """brenno-cli with the program on standard input."""
    def run(arguments, program):
        completed = subprocess.run([os.environ["BRENNO_CLI"], *arguments.split(), "-"],
                                   input=program.encode(), capture_output=True, timeout=120)
        return CliRun(completed)
    return run
