#include "analysis/family/family.h"

#include <charconv>
#include <cmath>

std::vector<double> rangeValues(double from, double to, int count, bool geometric)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        const double step = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        values.push_back(geometric ? from * std::pow(to / from, step) : from + (to - from) * step);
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

CurveChoice constantCurve(const FamilyRequest& request, double value)
{
    CurveChoice curve;
    curve.function = request.functions.empty() ? std::string() : request.functions.front();
    curve.constant = request.constant;
    curve.numberText = shortestNumberText(value);
    curve.legend = curve.constant + " = " + curve.numberText;
    curve.heading = curve.constant + "=" + curve.numberText;
    return curve;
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
    } else {
        for (const std::string& function : request.functions)
            curves.push_back(functionCurve(function));
    }
    if (curves.empty())
        curves.emplace_back();
    return curves;
}
