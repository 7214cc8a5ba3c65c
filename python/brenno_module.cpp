// The Python module brenno: a program compiled once, then evaluated at numpy
// arrays of s, or run as a Bode or FILT analysis, with the numbers brenno-cli
// writes for the same program and setup.
#include <pybind11/complex.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cmath>
#include <optional>
#include <string>

#include "analysis/family_text.h"
#include "cli/cli_options.h"
#include "python/interruptible_call.h"
#include "python/program_runs.h"
#include "python/readings_dicts.h"

namespace py = pybind11;

namespace {

// Evaluations below this many run on the calling thread: a thread costs more.
constexpr long long kShortEvaluation = 4096;

// The module's exception types, kept for the life of the process: handles,
// since nothing may release them after the interpreter has ended.
py::handle compileErrorType;
py::handle runErrorType;
py::handle divisionWarningType;

// The core's texts are UTF-8; a byte that is not stays visible as U+FFFD.
py::str decoded(const std::string& utf8)
{
    PyObject* text = PyUnicode_DecodeUTF8(utf8.data(), static_cast<Py_ssize_t>(utf8.size()), "replace");
    if (!text)
        throw py::error_already_set();
    return py::reinterpret_steal<py::str>(text);
}

[[noreturn]] void raise(py::handle type, const std::string& message)
{
    PyErr_SetObject(type.ptr(), decoded(message).ptr());
    throw py::error_already_set();
}

void requireFinite(double value, const char* name)
{
    if (!std::isfinite(value))
        throw py::value_error(std::string(name) + " must be a finite number, not " + std::to_string(value));
}

// The curves of probe= and vary=, read as brenno-cli reads --probe and --vary.
FamilyRequest familyOf(const std::optional<std::string>& probe, const std::optional<std::string>& vary,
                       bool geometricRange)
{
    FamilyRequest family;
    std::string error;
    if (probe && !parseFunctionNames(*probe, family.functions, error))
        throw py::value_error("probe: " + error);
    if (vary && !parseVary(*vary, geometricRange, family, error))
        throw py::value_error("vary: " + error);
    error = familyRequestProblem(family);
    if (!error.empty())
        throw py::value_error(error);
    return family;
}

class Program {
public:
    explicit Program(std::string text) : program_(std::move(text))
    {
        CompileCheck check;
        {
            const py::gil_scoped_release release;
            check = checkProgram(program_.text);
        }
        if (!check.stopMessage.empty())
            raise(PyExc_MemoryError, check.stopMessage);
        if (!check.compiled())
            raise(compileErrorType, check.compileOutput);
    }

    const std::string& text() const { return program_.text; }

    std::string code() const
    {
        const py::gil_scoped_release release;
        return programCode(program_.text);
    }

    py::array_t<std::complex<double>> evaluate(
        const py::array_t<std::complex<double>, py::array::c_style | py::array::forcecast>& s) const
    {
        const long long n = s.size();
        std::vector<py::ssize_t> shape(s.shape(), s.shape() + s.ndim());
        py::array_t<std::complex<double>> values(shape);
        const std::complex<double>* given = s.data();
        std::complex<double>* written = values.mutable_data();
        RunProgress progress;
        Evaluation evaluation;
        bool finished = false;
        runInterruptibly(
            progress, [&] { finished = evaluateProgram(program_, given, n, written, progress, evaluation); },
            n < kShortEvaluation);
        if (!finished)
            raise(runErrorType, evaluation.error);
        if (evaluation.nearZero > 0)
            warnDivision(std::to_string(evaluation.nearZero) + " of the evaluations divided by a value near zero");
        return values;
    }

    py::object bode(double start, double end, int count, bool geo, bool hz, const std::optional<std::string>& probe,
                    const std::optional<std::string>& vary) const
    {
        return curvesOf(run(bodeRequest(start, end, count, geo, hz, probe, vary, false)), bodeArrays);
    }

    py::object filt(double start, double end, int count, double a, double b, double k1, double k2, bool error,
                    const std::optional<std::string>& probe, const std::optional<std::string>& vary,
                    bool geo) const
    {
        const RunRequest request = filtRequest(start, end, count, a, b, k1, k2, error, probe, vary, geo, false);
        return curvesOf(run(request), error ? filtArraysWithError : filtArrays);
    }

    py::object margins(double start, double end, int count, bool geo, bool hz,
                       const std::optional<std::string>& probe, const std::optional<std::string>& vary) const
    {
        return curvesOf(run(bodeRequest(start, end, count, geo, hz, probe, vary, true)), marginsOf);
    }

    py::object stepInfo(double start, double end, int count, double a, double b, double k1, double k2, bool error,
                        const std::optional<std::string>& probe, const std::optional<std::string>& vary,
                        bool geo) const
    {
        return curvesOf(run(filtRequest(start, end, count, a, b, k1, k2, error, probe, vary, geo, true)), stepInfoOf);
    }

private:
    using CurveConverter = py::object (*)(const CurveResult&);

    // The run brenno-cli makes of the same options, with the family read as its
    // --probe and --vary; setup numbers must be finite, as it reads them.
    static RunRequest requestOf(const CliOptions& options, const std::optional<std::string>& probe,
                                const std::optional<std::string>& vary, bool geo, bool readings)
    {
        RunRequest request;
        request.graphMode = options.analysis == CLI_BODE ? GRAPH_BODE : GRAPH_FILT;
        applySetup(options, request.settings);
        request.family = familyOf(probe, vary, geo);
        request.readings = readings;
        return request;
    }

    static CliOptions rangeOptions(CliAnalysis analysis, double start, double end, int count)
    {
        requireFinite(start, "start");
        requireFinite(end, "end");
        CliOptions options;
        options.analysis = analysis;
        options.start = start;
        options.end = end;
        options.count = count;
        return options;
    }

    static RunRequest bodeRequest(double start, double end, int count, bool geo, bool hz,
                                  const std::optional<std::string>& probe, const std::optional<std::string>& vary,
                                  bool readings)
    {
        CliOptions options = rangeOptions(CLI_BODE, start, end, count);
        options.inOmega = hz ? 0 : 1;
        options.arithmetic = geo ? 0 : 1;
        return requestOf(options, probe, vary, geo, readings);
    }

    static RunRequest filtRequest(double start, double end, int count, double a, double b, double k1, double k2,
                                  bool error, const std::optional<std::string>& probe,
                                  const std::optional<std::string>& vary, bool geo, bool readings)
    {
        requireFinite(a, "a");
        requireFinite(b, "b");
        requireFinite(k1, "k1");
        requireFinite(k2, "k2");
        CliOptions options = rangeOptions(CLI_FILT, start, end, count);
        options.filt = {a, b, k1, k2};
        options.errorEstimate = error;
        return requestOf(options, probe, vary, geo, readings);
    }

    // A run that failed raises (a stopped one raised KeyboardInterrupt); one that divided by zero
    // warns, as brenno-cli keeps its points and says so.
    RunResult run(const RunRequest& request) const
    {
        RunProgress progress;
        RunResult result;
        runInterruptibly(progress, [&] { result = runProgram(program_, request, progress); });
        if (result.outcome == RUN_FAILED)
            raise(runErrorType, result.message);
        if (result.outcome == RUN_DIVIDED_BY_ZERO)
            warnDivision(result.message);
        return result;
    }

    static void warnDivision(const std::string& message)
    {
        // Made valid UTF-8 first, which the warning's text must be.
        const std::string text = decoded(message);
        if (PyErr_WarnEx(divisionWarningType.ptr(), text.c_str(), 1) != 0)
            throw py::error_already_set();
    }

    // A single run's result as it is; a family's, a dict from each curve's legend.
    static py::object curvesOf(const RunResult& result, CurveConverter convert)
    {
        if (result.curves.size() == 1 && result.curves.front().legend.empty())
            return convert(result.curves.front());
        py::dict curves;
        for (const CurveResult& curve : result.curves)
            curves[decoded(curve.legend)] = convert(curve);
        return std::move(curves);
    }

    static py::object bodeArrays(const CurveResult& curve)
    {
        const size_t n = curve.frequencyPoints.size();
        py::array_t<double> omega(n);
        py::array_t<std::complex<double>> h(n);
        for (size_t i = 0; i < n; ++i) {
            omega.mutable_at(i) = curve.frequencyPoints[i].omega;
            h.mutable_at(i) = std::complex<double>(curve.frequencyPoints[i].value.re, curve.frequencyPoints[i].value.im);
        }
        return py::make_tuple(omega, h);
    }

    static py::object filtArrays(const CurveResult& curve)
    {
        const size_t n = curve.timePoints.size();
        py::array_t<double> t(n);
        py::array_t<double> level(n);
        for (size_t i = 0; i < n; ++i) {
            t.mutable_at(i) = curve.timePoints[i].t;
            level.mutable_at(i) = curve.timePoints[i].level;
        }
        return py::make_tuple(t, level);
    }

    static py::object filtArraysWithError(const CurveResult& curve)
    {
        const py::tuple arrays = filtArrays(curve);
        py::array_t<double> error(curve.levelErrors.size(), curve.levelErrors.data());
        return py::make_tuple(arrays[0], arrays[1], error);
    }

    static py::object marginsOf(const CurveResult& curve) { return readingsDict(curve, bodeReadingsDict); }
    static py::object stepInfoOf(const CurveResult& curve) { return readingsDict(curve, stepReadingsDict); }

    // Readings exist after a clean run of a program whose value depends on s alone.
    static py::object readingsDict(const CurveResult& curve, py::dict (*make)(const RunReadings&))
    {
        if (curve.readings.state != READINGS_TAKEN)
            raise(runErrorType, readingsNotTakenReason(curve.readings.state));
        return make(curve.readings);
    }

    // Changed by every call, as the program's cells change, but no part of its value.
    mutable ProgramState program_;
};

// The text as the editor holds it, UTF-8: bytes in some other encoding are refused.
Program programOf(const py::object& text)
{
    if (!PyUnicode_Check(text.ptr()))
        throw py::type_error("a program's text is a str, not " + std::string(Py_TYPE(text.ptr())->tp_name));
    return Program(text.cast<std::string>());
}

// A new exception type named brenno.NAME, also in the module.
py::handle newException(py::module_& module, const char* name, const char* doc, py::handle base)
{
    const std::string qualified = std::string("brenno.") + name;
    const py::handle type = PyErr_NewExceptionWithDoc(qualified.c_str(), doc, base.ptr(), nullptr);
    if (!type)
        throw py::error_already_set();
    module.attr(name) = type;
    return type;
}

void defineExceptions(py::module_& module)
{
    const py::handle base = newException(module, "Error", "Something Brenno could not do.", PyExc_RuntimeError);
    compileErrorType = newException(module, "CompileError",
                                    "The program does not compile; the message is the compile output.", base);
    runErrorType =
        newException(module, "RunError", "The run refused its setup or failed; the message says why.", base);
    divisionWarningType = newException(module, "DivisionWarning", "Some evaluations divided by a value near zero.",
                                       PyExc_RuntimeWarning);
}

}  // namespace

PYBIND11_MODULE(_brenno, module)
{
    module.doc() = "Brenno's engine: transfer-function programs evaluated exactly over numpy arrays.";
    defineExceptions(module);
    py::class_<Program>(module, "Program", "A compiled Brenno program; pickled, it keeps its text.")
        .def(py::init(&programOf), py::arg("text"),
             "Compiles text; raises CompileError with the compile output when it does not compile.")
        .def_property_readonly("text", &Program::text, "The program's text.")
        .def("code", &Program::code, "The internal code listing, as brenno-cli --code prints it.")
        .def("evaluate", &Program::evaluate, py::arg("s"),
             "The probe's values at every s of a complex array, in the array's shape.")
        .def("bode", &Program::bode, py::arg("start"), py::arg("end"), py::arg("count"), py::arg("geo") = true,
             py::arg("hz") = false, py::kw_only(), py::arg("probe") = py::none(), py::arg("vary") = py::none(),
             "A Bode run: (omega in rad/s, complex H).")
        .def("filt", &Program::filt, py::arg("start"), py::arg("end"), py::arg("count"), py::arg("a") = 4.0,
             py::arg("b") = 0.0, py::arg("k1") = 4.0, py::arg("k2") = 0.2, py::arg("error") = false, py::kw_only(),
             py::arg("probe") = py::none(), py::arg("vary") = py::none(), py::arg("geo") = false,
             "A FILT run: (t, level) or, with error, (t, level, error estimate).")
        .def("margins", &Program::margins, py::arg("start"), py::arg("end"), py::arg("count"),
             py::arg("geo") = true, py::arg("hz") = false, py::kw_only(), py::arg("probe") = py::none(),
             py::arg("vary") = py::none(), "The stability margins of a Bode run, with python-control's names.")
        .def("step_info", &Program::stepInfo, py::arg("start"), py::arg("end"), py::arg("count"),
             py::arg("a") = 4.0, py::arg("b") = 0.0, py::arg("k1") = 4.0, py::arg("k2") = 0.2,
             py::arg("error") = false, py::kw_only(), py::arg("probe") = py::none(), py::arg("vary") = py::none(),
             py::arg("geo") = false, "The step-response figures of a FILT run, with python-control's keys.")
        .def("__repr__", [](const Program& program) { return "brenno.Program(" + py::repr(py::str(program.text())).cast<std::string>() + ")"; })
        .def(py::pickle([](const Program& program) { return py::make_tuple(program.text()); },
                        [](const py::tuple& state) { return Program(state[0].cast<std::string>()); }));
}
