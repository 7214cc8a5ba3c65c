"""The stub beside the module says what the module does: the names it has, each
method's parameters and defaults as the binding declares them, and types a
strictly checked user file can rely on."""
import ast
import inspect
import os
import subprocess
import sys

import pytest

import brenno

HERE = os.path.dirname(os.path.abspath(__file__))
STUB = os.path.join(os.path.dirname(brenno.__file__), "__init__.pyi")


def run_mypy_tool(arguments, tmp_path):
    # mypy keeps its cache in the working folder: a temporary one.
    return subprocess.run([sys.executable, "-m", *arguments], cwd=tmp_path, capture_output=True, text=True,
                          timeout=240, env=os.environ)


def test_stubtest_finds_the_stub_and_the_module_alike(tmp_path):
    allowlist = os.path.join(HERE, "stubtest_allowlist.txt")
    run = run_mypy_tool(["mypy.stubtest", "brenno", "--allowlist", allowlist], tmp_path)
    assert run.returncode == 0, run.stdout + run.stderr


def test_typical_calls_type_check_strictly(tmp_path):
    run = run_mypy_tool(["mypy", "--strict", os.path.join(HERE, "typed_usage.py")], tmp_path)
    assert run.returncode == 0, run.stdout + run.stderr


def parameters(function):
    """(name, default or None, keyword-only) of each parameter after self."""
    arguments = function.args
    positional = arguments.args[1:]
    defaults = [None] * (len(positional) - len(arguments.defaults)) + arguments.defaults
    keyword = zip(arguments.kwonlyargs, arguments.kw_defaults)
    return ([(a.arg, d and ast.literal_eval(d), False) for a, d in zip(positional, defaults)]
            + [(a.arg, d and ast.literal_eval(d), True) for a, d in keyword])


def stub_methods():
    """The Program methods of the stub, the general form of an overloaded one."""
    tree = ast.parse(open(STUB).read())
    program = next(node for node in tree.body if isinstance(node, ast.ClassDef) and node.name == "Program")
    return {node.name: node for node in program.body if isinstance(node, ast.FunctionDef)}


@pytest.mark.parametrize("name", ["evaluate", "bode", "filt", "step", "margins", "step_info", "code", "poles", "zeros",
                                  "root_locus", "stability"])
def test_the_stubs_parameters_are_the_bindings(name):
    # pybind11 writes each method's signature, defaults included, as its docstring's first line.
    declared = inspect.getdoc(getattr(brenno.Program, name)).splitlines()[0]
    binding = ast.parse("def " + declared.split(" -> ")[0] + ": pass").body[0]
    assert parameters(stub_methods()[name]) == parameters(binding)
