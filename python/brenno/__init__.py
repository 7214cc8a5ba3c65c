"""Brenno's engine from Python: transfer-function programs compiled once and
evaluated exactly over numpy arrays, Bode and FILT runs with the numbers
brenno-cli writes, and their readings keyed as python-control keys them."""
from ._brenno import CompileError, DivisionWarning, Error, Program, ReadingWarning, RunError, ToleranceWarning

__all__ = ["CompileError", "DivisionWarning", "Error", "Program", "ReadingWarning", "RunError", "ToleranceWarning"]
