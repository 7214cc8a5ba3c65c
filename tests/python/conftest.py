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
        """The CSV's columns as float arrays, headed by their names."""
        lines = self.out.splitlines()
        names = [name.strip() for name in lines[0].split(",")]
        rows = np.array([[float(cell) for cell in line.split(",")] for line in lines[1:]])
        return dict(zip(names, rows.T))

    def readings(self):
        """The margins and stepinfo lines as a dict, None where a reading is empty."""
        pairs = (line.split(",", 1) for line in self.out.splitlines())
        return {name: float(value) if value.strip() else None for name, value in pairs}


@pytest.fixture
def cli():
    """brenno-cli with the program on standard input."""
    def run(arguments, program):
        completed = subprocess.run([os.environ["BRENNO_CLI"], *arguments.split(), "-"],
                                   input=program.encode(), capture_output=True, timeout=120)
        return CliRun(completed)
    return run
