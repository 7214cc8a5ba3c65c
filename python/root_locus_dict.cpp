/*
 * Turns a root locus into a Python dict. Each branch becomes a pair of numpy arrays of equal
 * length, the family values and the complex points in branch order. Axis crossings become (value,
 * omega) tuples. Open-loop poles and zeros are listed as often as their multiplicity, as
 * numpy.roots lists them.
 */
#include "python/root_locus_dict.h"

#include <pybind11/complex.h>
#include <pybind11/numpy.h>

namespace py = pybind11;

namespace {

py::tuple branchArrays(const LocusBranch& branch)
{
    const size_t n = branch.points.size();
    // Both arrays are sized to the point count and filled in step through raw pointers, so index i
    // of each describes the same point.
    py::array_t<double> values(n);
    py::array_t<std::complex<double>> poles(n);
    double* value = values.mutable_data();
    std::complex<double>* pole = poles.mutable_data();
    for (const LocusPoint& p : branch.points) {
        *value++ = p.value;
        *pole++ = p.s;
    }
    return py::make_tuple(values, poles);
}

py::list expanded(const std::vector<ZeroOrPole>& found)
{
    py::list list;
    for (const ZeroOrPole& z : found)
        for (int i = 0; i < z.multiplicity; ++i)
            list.append(z.s);
    return list;
}

}  // namespace

py::dict rootLocusDict(const RootLocus& locus)
{
    py::list branches;
    for (const LocusBranch& branch : locus.branches)
        branches.append(branchArrays(branch));
    py::list crossings;
    for (const AxisCrossing& c : locus.crossings)
        crossings.append(py::make_tuple(c.value, c.omega));
    py::dict dict;
    dict["Branches"] = branches;
    dict["Crossings"] = crossings;
    dict["OpenLoopPoles"] = expanded(locus.openLoop.poles);
    dict["OpenLoopZeros"] = expanded(locus.openLoop.zeros);
    dict["InsertedValues"] = locus.insertedValues;
    return dict;
}
