#include "analysis/family/family.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

// from times (to / from) to the power step; for ends so far apart that their
// ratio is beyond the numbers (1e-310..1), through their logarithms instead.
double geometricValue(double from, double to, double step)
{
    const double ratio = to / from;
    if (std::isnormal(ratio))
        return from * std::pow(ratio, step);
    return step == 0 ? from : std::exp(std::log(from) + (std::log(to) - std::log(from)) * step);
}

}  // namespace

std::vector<double> rangeValues(double from, double to, int count, bool geometric)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        const double step = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        values.push_back(geometric ? geometricValue(from, to, step) : from + (to - from) * step);
    }
    // The last value is the end as given, whatever rounding the steps met.
    if (count > 1)
        values.back() = to;
    return values;
}

std::string shortestNumberText(double value)
{
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

std::string familyRequestProblem(const FamilyRequest& request)
{
    if (request.functions.size() > 1 && !request.constant.empty())
        return "several functions and a varied constant do not combine";
    const size_t curves = request.constant.empty() ? request.functions.size() : request.values.size();
    if (curves > static_cast<size_t>(kMostCurves))
        return "more than " + std::to_string(kMostCurves) + " curves";
    return std::string();
}

namespace {

constexpr const char* kLegendNumberFormat = "%.6g";

// A legend reads at a glance: six significant digits at most, the number
// itself when that is short enough.
std::string legendNumberText(double value, const std::string& exact)
{
    char text[32];
    std::snprintf(text, sizeof text, kLegendNumberFormat, value);
    return std::strtod(text, nullptr) == value ? exact : std::string(text);
}

CurveChoice constantCurve(const FamilyRequest& request, double value)
{
    CurveChoice curve;
    curve.function = request.functions.empty() ? std::string() : request.functions.front();
    curve.constant = request.constant;
    curve.numberText = shortestNumberText(value);
    curve.legend = curve.constant + " = " + legendNumberText(value, curve.numberText);
    curve.heading = curve.constant + "=" + curve.numberText;
    return curve;
}

// Numbers that read alike in six digits keep their exact text, so that no two legends are the same.
void keepLegendsApart(std::vector<CurveChoice>& curves)
{
    std::multiset<std::string> legends;
    for (const CurveChoice& curve : curves)
        legends.insert(curve.legend);
    for (CurveChoice& curve : curves)
        if (legends.count(curve.legend) > 1)
            curve.legend = curve.constant + " = " + curve.numberText;
}

// The program's own probe, beside other functions, goes by its statement's keyword.
constexpr const char* kProbeName = "PROBE";

CurveChoice functionCurve(const std::string& function)
{
    CurveChoice curve;
    curve.function = function;
    curve.legend = function.empty() ? kProbeName : function;
    curve.heading = curve.legend;
    return curve;
}

}  // namespace

std::vector<CurveChoice> familyCurves(const FamilyRequest& request)
{
    std::vector<CurveChoice> curves;
    if (!request.constant.empty()) {
        for (double value : request.values)
            curves.push_back(constantCurve(request, value));
        keepLegendsApart(curves);
    } else {
        for (const std::string& function : request.functions)
            curves.push_back(functionCurve(function));
    }
    if (curves.empty())
        curves.emplace_back();
    return curves;
}
