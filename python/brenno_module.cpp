// The Python module brenno: a program compiled once, then evaluated at numpy
// arrays of s, or run as a Bode or FILT analysis, with the numbers brenno-cli
// writes for the same program and setup.
#include <pybind11/complex.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "analysis/family/family_text.h"
#include "analysis/output/closed_loop_listing.h"
#include "batch/run_options.h"
#include "lang/unassigned_names.h"
#include "python/interruptible_call.h"
#include "python/program_runs.h"
#include "python/readings_dicts.h"
#include "python/root_locus_dict.h"

namespace py = pybind11;

namespace {

// Evaluations below this many run on the calling thread: a thread costs more.
constexpr long long kShortEvaluation = 4096;

// The module's exception types, kept for the life of the process: handles,
// since nothing may release them after the interpreter has ended.
py::handle compileErrorType;
py::handle runErrorType;
py::handle divisionWarningType;
py::handle toleranceWarningType;
py::handle readingWarningType;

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

// A number as Python shows it.
std::string shown(double value)
{
    return py::repr(py::float_(value)).cast<std::string>();
}

void requireFinite(double value, const char* name)
{
    if (!std::isfinite(value))
        throw py::value_error(std::string(name) + " must be a finite number, not " + shown(value));
}

using Number = std::optional<double>;
using Name = std::optional<std::string>;

// A count as Python gives it: an int, or a float that is whole (80.0, as
// numpy's arithmetic often makes one); None for none.
std::optional<int> countOf(const py::object& count)
{
    if (count.is_none())
        return std::nullopt;
    if (PyFloat_Check(count.ptr())) {
        const double value = count.cast<double>();
        if (!(std::isfinite(value) && value == std::floor(value) && std::fabs(value) <= INT_MAX))
            throw py::value_error("count must be a whole number, not " + shown(value));
        return static_cast<int>(value);
    }
    if (!PyIndex_Check(count.ptr()) || PyBool_Check(count.ptr()))
        throw py::type_error("count is an int, not " + std::string(Py_TYPE(count.ptr())->tp_name));
    const long long value = count.cast<long long>();
    if (std::llabs(value) > INT_MAX)
        throw py::value_error("count must be at most " + std::to_string(INT_MAX) + ", not " + std::to_string(value));
    return static_cast<int>(value);
}

// The curves of probe= and vary=, read as brenno-cli reads --probe and --vary.
FamilyRequest familyOf(const Name& probe, const Name& vary, bool geometricRange)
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

// A call's range: all three or none.
struct Range {
    Number start, end;
    std::optional<int> count;
};

// re0, re1, im0, im1: the rectangle of the s-plane a search covers.
using Region = std::array<double, 4>;

SRegion regionOf(const Region& region)
{
    for (double side : region)
        requireFinite(side, "region");
    if (!(region[0] < region[1] && region[2] < region[3]))
        throw py::value_error("region is (re0, re1, im0, im1) with re0 < re1 and im0 < im1");
    return SRegion{region[0], region[1], region[2], region[3]};
}

struct FiltParameters {
    Number a, b, k1, k2;
};

class Program {
public:
    explicit Program(std::string text) : program_(std::move(text))
    {
        CompileCheck check;
        {
            const py::gil_scoped_release release;
            check = checkProgram(program_);
        }
        if (!check.stopMessage.empty())
            raise(PyExc_MemoryError, check.stopMessage);
        if (!check.compiled())
            raise(compileErrorType, check.compileOutput);
        // The compile accepts them and they read as 0: said, not refused.
        for (const UnassignedName& name : unassignedNames(program_.text))
            warn(PyExc_UserWarning, name.note);
    }

    const std::string& text() const { return program_.text; }

    std::string code() const
    {
        const py::gil_scoped_release release;
        return programCode(program_);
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
            warn(divisionWarningType,
                 std::to_string(evaluation.nearZero) + " of the evaluations divided by a value near zero");
        return values;
    }

    py::object bode(const Range& range, bool geo, bool hz, const Name& probe, const Name& vary) const
    {
        return curvesOf(run(bodeRequest(range, geo, hz, probe, vary, false)), bodeArrays);
    }

    // step: the probe divided by s, whose time response is the probe's step response.
    py::object filt(const Range& range, const FiltParameters& parameters, bool error, const Number& tolerance,
                    const std::string& method, const Name& probe, const Name& vary, bool geo, bool step) const
    {
        RunRequest request = filtRequest(range, parameters, error, tolerance, method, probe, vary, geo, false);
        request.stepResponse = step;
        // The levels' error estimates come with them whenever the run took them, as in brenno-cli's CSV.
        return curvesOf(run(request), error || tolerance ? filtArraysWithError : filtArrays);
    }

    py::object margins(const Range& range, bool geo, bool hz, const Name& probe, const Name& vary) const
    {
        return curvesOf(run(bodeRequest(range, geo, hz, probe, vary, true)), marginsOf);
    }

    // The verdict does not depend on the sweep: the run takes the setup a new view starts from.
    py::dict stability() const
    {
        RunRequest request;
        request.readings = true;
        const RunResult result = run(request);
        const CurveResult& curve = result.curves.front();
        if (curve.readings.state != READINGS_TAKEN || !curve.readings.bode.closedLoop)
            raise(runErrorType, curve.readings.state == READINGS_NOT_PURE ? kSearchNeedsPureProgram
                                                                          : readingsNotTakenReason(curve.readings.state));
        const ClosedLoopStability& closedLoop = *curve.readings.bode.closedLoop;
        if (closedLoop.verdict == StabilityVerdict::CannotDecide)
            raise(runErrorType, undecidedLoopMessage(closedLoop));
        return stabilityDict(closedLoop);
    }

    py::array_t<std::complex<double>> zerosOrPoles(const Region& region, bool poles) const
    {
        const SRegion box = regionOf(region);
        RunProgress progress;
        ZerosAndPoles found;
        std::string error;
        bool searched = false;
        runInterruptibly(progress, [&] {
            searched = searchProgram(program_, box, progress, found, error);
        });
        if (!searched)
            raise(runErrorType, error);
        if (!found.resolved())
            raise(runErrorType, unresolvedRegionMessage(found));
        std::vector<std::complex<double>> listed;
        for (const ZeroOrPole& z : poles ? found.poles : found.zeros)
            listed.insert(listed.end(), z.multiplicity, z.s);
        return py::array_t<std::complex<double>>(listed.size(), listed.data());
    }

    py::dict rootLocus(const std::string& vary, const Region& region, bool geo, const Name& probe) const
    {
        const FamilyRequest family = familyOf(probe, vary, geo);
        if (family.constant.empty())
            throw py::value_error("vary: a constant and its values, as K=0.1..100:50");
        const SRegion searched = regionOf(region);
        RunProgress progress;
        RootLocus locus;
        std::string error;
        bool traced = false;
        runInterruptibly(progress,
                         [&] { traced = rootLocusOfProgram(program_, family, searched, progress, locus, error); });
        if (!traced)
            raise(runErrorType, error);
        if (!locus.complete())
            raise(runErrorType, family.constant + " = " + shortestNumberText(locus.troubleValue) + ": " +
                                    locus.troubleText);
        return rootLocusDict(locus);
    }

    py::object stepInfo(const Range& range, const FiltParameters& parameters, bool error, const Number& tolerance,
                        const std::string& method, const Name& probe, const Name& vary, bool geo, bool step) const
    {
        RunRequest request = filtRequest(range, parameters, error, tolerance, method, probe, vary, geo, true);
        request.stepResponse = step;
        const RunResult result = run(request);
        if (!step && settlesAtZero(result))
            warn(readingWarningType, "the probe's time response settles at 0; step_info(step=True) reads the "
                                     "figures of its step response");
        return curvesOf(result, stepInfoOf);
    }

private:
    using CurveConverter = py::object (*)(const CurveResult&);

    // The run brenno-cli makes of the same options, with the family read as its
    // --probe and --vary; setup numbers must be finite, as it reads them.
    static RunRequest requestOf(const CliOptions& options, const Name& probe, const Name& vary, bool geo,
                                bool readings)
    {
        RunRequest request;
        request.graphMode = options.analysis == CLI_BODE ? GRAPH_BODE : GRAPH_FILT;
        applySetup(options, request.settings);
        request.family = familyOf(probe, vary, geo);
        request.readings = readings;
        return request;
    }

    // start, end and count together, or none of them: the program's own
    // setup then, as brenno-cli --from-program takes it.
    static CliOptions rangeOptions(CliAnalysis analysis, const Range& range)
    {
        CliOptions options;
        options.analysis = analysis;
        const int given = range.start.has_value() + range.end.has_value() + range.count.has_value();
        if (given == 0) {
            options.fromProgram = true;
            return options;
        }
        if (given != 3)
            throw py::type_error(
                "start, end and count go together: give all three, or none for the program's own setup");
        requireFinite(*range.start, "start");
        requireFinite(*range.end, "end");
        options.start = range.start;
        options.end = range.end;
        options.count = range.count;
        return options;
    }

    // Without a range the program's FREQ or OMEGA statement decides the sweep
    // and its units; geo then spaces a vary= range only.
    static RunRequest bodeRequest(const Range& range, bool geo, bool hz, const Name& probe, const Name& vary,
                                  bool readings)
    {
        CliOptions options = rangeOptions(CLI_BODE, range);
        if (options.fromProgram && hz)
            throw py::type_error("hz applies to a given range; the program's FREQ or OMEGA statement gives its own");
        if (!options.fromProgram) {
            options.inOmega = hz ? 0 : 1;
            options.arithmetic = geo ? 0 : 1;
        }
        return requestOf(options, probe, vary, geo, readings);
    }

    static RunRequest filtRequest(const Range& range, const FiltParameters& parameters, bool error,
                                  const Number& tolerance, const std::string& method, const Name& probe,
                                  const Name& vary, bool geo, bool readings)
    {
        CliOptions options = rangeOptions(CLI_FILT, range);
        if (!parseInversionMethod(method, options.inversionMethod))
            throw py::value_error("method must be 'auto', 'filt' or 'fourier', not '" + method + "'");
        options.filt = filtParametersOf(parameters, options.fromProgram);
        if (tolerance && !(std::isfinite(*tolerance) && *tolerance > 0))
            throw py::value_error("tolerance must be a positive finite number, not " + shown(*tolerance));
        options.tolerance = tolerance;
        options.errorEstimate = error;
        return requestOf(options, probe, vary, geo, readings);
    }

    // The FILT parameters given, the others as a new view has them; none
    // given, the setup's own.
    static std::optional<std::array<double, 4>> filtParametersOf(const FiltParameters& given, bool fromProgram)
    {
        const std::array<const Number*, 4> numbers = {&given.a, &given.b, &given.k1, &given.k2};
        if (std::none_of(numbers.begin(), numbers.end(), [](const Number* n) { return n->has_value(); }))
            return std::nullopt;
        if (fromProgram)
            throw py::type_error("a, b, k1 and k2 apply to a given range; the program's FILT statement gives its own");
        const AnalysisSettings initial;
        const std::array<double, 4> defaults = {initial.filtA, initial.filtB, initial.filtK1, initial.filtK2};
        const std::array<const char*, 4> names = {"a", "b", "k1", "k2"};
        std::array<double, 4> chosen{};
        for (size_t i = 0; i < chosen.size(); ++i) {
            chosen[i] = numbers[i]->value_or(defaults[i]);
            requireFinite(chosen[i], names[i]);
        }
        return chosen;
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
            warn(divisionWarningType, result.message);
        if (request.settings.filtTolerance > 0)
            warnToleranceMissed(result, request.settings.filtTolerance);
        return result;
    }

    // A FILT run that could not bring every level's error estimate below the
    // tolerance keeps its best choice, and says so.
    static void warnToleranceMissed(const RunResult& result, double tolerance)
    {
        for (const CurveResult& curve : result.curves) {
            const auto missed = std::count_if(curve.levelErrors.begin(), curve.levelErrors.end(),
                                              [tolerance](double error) { return !(error < tolerance); });
            if (missed == 0)
                continue;
            const AnalysisSettings& chosen = curve.settings;
            const std::string method = curve.fourierOrder > 0
                                           ? "the Fourier series inversion"
                                           : "the best FILT found, A = " + shown(chosen.filtA) + ", K1 = " +
                                                 shown(chosen.filtK1) + ", K2 = " + shown(chosen.filtK2);
            warn(toleranceWarningType, (curve.legend.empty() ? "" : curve.legend + ": ") +
                                           "the error estimate is at or above the tolerance " + shown(tolerance) +
                                           ", or unknown, at " + std::to_string(missed) + " of " +
                                           std::to_string(curve.levelErrors.size()) + " times with " + method);
        }
    }

    // A transfer function's own time response (its impulse response) mostly
    // settles at 0, where its step response has the figures asked for.
    static bool settlesAtZero(const RunResult& result)
    {
        return std::any_of(result.curves.begin(), result.curves.end(), [](const CurveResult& curve) {
            const Reading& finalValue = curve.readings.step.finalValue;
            return curve.readings.state == READINGS_TAKEN && finalValue && *finalValue == 0;
        });
    }

    static void warn(py::handle type, const std::string& message)
    {
        // Made valid UTF-8 first, which the warning's text must be.
        const std::string text = decoded(message);
        if (PyErr_WarnEx(type.ptr(), text.c_str(), 1) != 0)
            throw py::error_already_set();
    }

    // A single run's result as it is; a family's, a dict from each curve's
    // legend. A number given again keeps its curve, under its legend and its
    // place among the repeats: 'K = 2', then 'K = 2 (2)'.
    static py::object curvesOf(const RunResult& result, CurveConverter convert)
    {
        if (result.curves.size() == 1 && result.curves.front().legend.empty())
            return convert(result.curves.front());
        py::dict curves;
        std::map<std::string, int> times;
        for (const CurveResult& curve : result.curves) {
            const int time = ++times[curve.legend];
            const std::string key = time == 1 ? curve.legend : curve.legend + " (" + std::to_string(time) + ")";
            curves[decoded(key)] = convert(curve);
        }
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
    // Each None among them warns with its reason, as brenno-cli's notes say it.
    static py::object readingsDict(const CurveResult& curve, py::dict (*make)(const RunReadings&))
    {
        if (curve.readings.state != READINGS_TAKEN)
            raise(runErrorType, readingsNotTakenReason(curve.readings.state));
        const py::dict readings = make(curve.readings);
        const std::string curveName = curve.legend.empty() ? "" : curve.legend + ": ";
        for (const auto& [key, reason] : py::dict(readings["reasons"]))
            warn(readingWarningType,
                 curveName + key.cast<std::string>() + " is None: " + reason.cast<std::string>());
        return readings;
    }

    // Changed by every call, as the program's cells change, but no part of its value.
    mutable ProgramState program_;
};

// The text as the editor holds it, UTF-8: a str that has no UTF-8 form (a
// lone surrogate) raises UnicodeEncodeError.
Program programOf(const py::object& text)
{
    if (!PyUnicode_Check(text.ptr()))
        throw py::type_error("a program's text is a str, not " + std::string(Py_TYPE(text.ptr())->tp_name));
    Py_ssize_t size = 0;
    const char* utf8 = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
    if (utf8 == nullptr)
        throw py::error_already_set();
    return Program(std::string(utf8, static_cast<size_t>(size)));
}

// A pickled Program's state: a tuple of its text.
Program programOfState(const py::object& state)
{
    if (!PyTuple_Check(state.ptr()) || PyTuple_GET_SIZE(state.ptr()) != 1)
        throw py::type_error("a Program's state is a tuple of its text, not " + py::repr(state).cast<std::string>());
    return programOf(py::reinterpret_borrow<py::tuple>(state)[0]);
}

// Program.__new__(Program) makes an instance whose program was never made
// (pybind11 has not constructed its holder): every use of it raises instead
// of reading memory that holds no program.
const Program& made(const py::handle& self)
{
    auto* instance = reinterpret_cast<py::detail::instance*>(self.ptr());
    if (!instance->get_value_and_holder().holder_constructed())
        throw py::type_error("this brenno.Program holds no program: make one with brenno.Program(text)");
    return self.cast<const Program&>();
}

// A Bode call's arguments as Python passes them, gathered for method.
template <py::object (Program::*method)(const Range&, bool, bool, const Name&, const Name&) const>
py::object bodeCall(const py::object& program, Number start, Number end, const py::object& count, bool geo, bool hz,
                    const Name& probe, const Name& vary)
{
    return (made(program).*method)(Range{start, end, countOf(count)}, geo, hz, probe, vary);
}

using FiltMethod = py::object (Program::*)(const Range&, const FiltParameters&, bool, const Number&,
                                           const std::string&, const Name&, const Name&, bool, bool) const;

// A FILT call's arguments as Python passes them, gathered for method.
py::object filtCall(FiltMethod call, const py::object& program, Number start, Number end, const py::object& count,
                    Number a, Number b, Number k1, Number k2, bool error, const Number& tolerance,
                    const std::string& method, const Name& probe, const Name& vary, bool geo, bool step)
{
    return (made(program).*call)(Range{start, end, countOf(count)}, FiltParameters{a, b, k1, k2}, error, tolerance,
                                 method, probe, vary, geo, step);
}

// filt (step false) and step (step true): the probe's time response, or its step response.
template <bool step>
py::object timeResponseCall(const py::object& program, Number start, Number end, const py::object& count, Number a,
                            Number b, Number k1, Number k2, bool error, const Number& tolerance,
                            const std::string& method, const Name& probe, const Name& vary, bool geo)
{
    return filtCall(&Program::filt, program, start, end, count, a, b, k1, k2, error, tolerance, method, probe, vary,
                    geo, step);
}

py::object stepInfoCall(const py::object& program, Number start, Number end, const py::object& count, Number a,
                        Number b, Number k1, Number k2, bool error, const Number& tolerance, const std::string& method,
                        const Name& probe, const Name& vary, bool geo, bool step)
{
    return filtCall(&Program::stepInfo, program, start, end, count, a, b, k1, k2, error, tolerance, method, probe,
                    vary, geo, step);
}

// brenno-cli's default region, as Python shows a default: a tuple.
py::tuple defaultRegion()
{
    return py::make_tuple(kDefaultRegion[0], kDefaultRegion[1], kDefaultRegion[2], kDefaultRegion[3]);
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
    toleranceWarningType = newException(module, "ToleranceWarning",
                                        "A FILT run's error estimate stayed at or above its tolerance at some times.",
                                        PyExc_RuntimeWarning);
    readingWarningType = newException(module, "ReadingWarning",
                                      "A reading is None; the readings' reasons say why.", PyExc_UserWarning);
}

}  // namespace

PYBIND11_MODULE(_brenno, module)
{
    module.doc() = "Brenno's engine: transfer-function programs evaluated exactly over numpy arrays.";
    defineExceptions(module);
    py::class_<Program>(module, "Program",
                        "A compiled Brenno program; pickled, it keeps its text. Different programs run at the same "
                        "time in different threads; the calls on one program wait for one another.")
        .def(py::init(&programOf), py::arg("text"),
             "Compiles text; raises CompileError with the compile output when it does not compile.")
        .def_property_readonly(
            "text", [](const py::object& program) { return made(program).text(); }, "The program's text.")
        .def(
            "code", [](const py::object& program) { return made(program).code(); },
            "The internal code listing, as brenno-cli --code prints it.")
        .def(
            "evaluate",
            [](const py::object& program,
               const py::array_t<std::complex<double>, py::array::c_style | py::array::forcecast>& s) {
                return made(program).evaluate(s);
            },
            py::arg("s"), "The probe's values at every s of a complex array, in the array's shape.")
        .def("bode", &bodeCall<&Program::bode>, py::arg("start") = py::none(), py::arg("end") = py::none(),
             py::arg("count") = py::none(), py::arg("geo") = true, py::arg("hz") = false, py::kw_only(),
             py::arg("probe") = py::none(), py::arg("vary") = py::none(),
             "A Bode run: (omega in rad/s, complex H); without a range, the program's FREQ or OMEGA.")
        .def("filt", &timeResponseCall<false>, py::arg("start") = py::none(), py::arg("end") = py::none(),
             py::arg("count") = py::none(), py::arg("a") = py::none(), py::arg("b") = py::none(),
             py::arg("k1") = py::none(), py::arg("k2") = py::none(), py::arg("error") = false, py::kw_only(),
             py::arg("tolerance") = py::none(), py::arg("method") = "auto", py::arg("probe") = py::none(),
             py::arg("vary") = py::none(), py::arg("geo") = true,
             "A FILT run: (t, level) or, with error or tolerance, (t, level, error estimate); without a range, "
             "the program's TIME and FILT.")
        .def("step", &timeResponseCall<true>, py::arg("start") = py::none(), py::arg("end") = py::none(),
             py::arg("count") = py::none(), py::arg("a") = py::none(), py::arg("b") = py::none(),
             py::arg("k1") = py::none(), py::arg("k2") = py::none(), py::arg("error") = false, py::kw_only(),
             py::arg("tolerance") = py::none(), py::arg("method") = "auto", py::arg("probe") = py::none(),
             py::arg("vary") = py::none(), py::arg("geo") = true,
             "The step response of the probe: a FILT run of the probe divided by s, as filt returns it.")
        .def("margins", &bodeCall<&Program::margins>, py::arg("start") = py::none(), py::arg("end") = py::none(),
             py::arg("count") = py::none(), py::arg("geo") = true, py::arg("hz") = false, py::kw_only(),
             py::arg("probe") = py::none(), py::arg("vary") = py::none(),
             "The stability margins of a Bode run, with python-control's names.")
        .def("poles", [](const Program& p, const Region& region) { return p.zerosOrPoles(region, true); },
             py::arg("region") = defaultRegion(),
             "The probe's poles in region (re0, re1, im0, im1), each as often as its multiplicity.")
        .def("zeros", [](const Program& p, const Region& region) { return p.zerosOrPoles(region, false); },
             py::arg("region") = defaultRegion(),
             "The probe's zeros in region (re0, re1, im0, im1), each as often as its multiplicity.")
        .def("root_locus", &Program::rootLocus, py::arg("vary"), py::arg("region") = defaultRegion(),
             py::arg("geo") = true, py::arg("probe") = py::none(),
             "The closed loop's poles in region for each value of the constant of vary (\"K=0.1..100:50\"), "
             "joined into branches: Branches [(values, poles)], Crossings [(value, omega)], OpenLoopPoles, "
             "OpenLoopZeros, InsertedValues.")
        .def("stability", &Program::stability,
             "The closed loop around the probe: Stable, UnstableClosedLoopPoles, OpenLoopUnstablePoles.")
        .def("step_info", &stepInfoCall, py::arg("start") = py::none(), py::arg("end") = py::none(),
             py::arg("count") = py::none(), py::arg("a") = py::none(), py::arg("b") = py::none(),
             py::arg("k1") = py::none(), py::arg("k2") = py::none(), py::arg("error") = false, py::kw_only(),
             py::arg("tolerance") = py::none(), py::arg("method") = "auto", py::arg("probe") = py::none(),
             py::arg("vary") = py::none(), py::arg("geo") = true, py::arg("step") = false,
             "The step-response figures of a FILT run, with python-control's keys; with step, those of the "
             "probe's step response (the run of step()).")
        .def("__repr__",
             [](const py::object& program) {
                 return "brenno.Program(" + py::repr(decoded(made(program).text())).cast<std::string>() + ")";
             })
        // Pickled as a call with its text, which every protocol can make (0 and 1 too).
        .def("__reduce__",
             [](const py::object& self) {
                 return py::make_tuple(py::type::of(self), py::make_tuple(made(self).text()));
             })
        // What earlier versions pickled (protocol 2 and later) still loads.
        .def(py::pickle([](const py::object& program) -> py::object { return py::make_tuple(made(program).text()); },
                        [](const py::object& state) { return programOfState(state); }));
}
