// Everything a view holds, as bytes, to show that something left it exactly as it was.
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "analysis/model/view_data.h"

// Copies the record's bytes as they lie in memory, padding included, so it fits only records whose
// bytes hold their whole value; strings and vectors go through the other helpers.
template <typename Record>
void appendBytes(std::string& bytes, const Record& record)
{
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

template <typename Item>
void appendVectorBytes(std::string& bytes, const std::vector<Item>& items)
{
    // The count goes first, so vectors whose elements would run together still give different
    // bytes, e.g. sizes 1 then 2 against 2 then 1.
    appendBytes(bytes, items.size());
    bytes.append(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(Item));
}

inline void appendCurveBytes(std::string& bytes, const CurveResult& curve)
{
    // Each string ends in a NUL, so "ab" then "c" gives different bytes from "a" then "bc".
    bytes += curve.legend + '\0' + curve.heading + '\0' + curve.message + '\0';
    appendVectorBytes(bytes, curve.frequencyPoints);
    appendVectorBytes(bytes, curve.timePoints);
    appendBytes(bytes, curve.errorEstimateTaken);
    appendVectorBytes(bytes, curve.levelErrors);
    appendBytes(bytes, curve.fourierOrder);
    bytes += curve.inversionNote + '\0';
    appendBytes(bytes, curve.readings);
    appendBytes(bytes, curve.settings);
}

// Compare two snapshots of the same view: padding bytes stay as they were too.
inline std::string viewDataBytes(const ViewData& view)
{
    std::string bytes;
    appendBytes(bytes, view.pointCount);
    appendBytes(bytes, view.graphMode);
    appendBytes(bytes, view.frequencyPoints);
    appendBytes(bytes, view.timePoints);
    bytes += view.sourceText;
    appendBytes(bytes, view.sourceCut);
    appendBytes(bytes, view.workAreasReady);
    appendBytes(bytes, view.readings);
    appendBytes(bytes, view.errorEstimateTaken);
    appendBytes(bytes, view.levelErrors);
    appendBytes(bytes, view.fourierOrder);
    bytes += view.inversionNote + '\0';
    // The curve count comes before the curves and before the count of previousCurves, so a curve
    // moved from one list to the other changes the bytes.
    appendBytes(bytes, view.curves.size());
    for (const CurveResult& curve : view.curves)
        appendCurveBytes(bytes, curve);
    appendBytes(bytes, view.previousCurves.size());
    for (const CurveResult& curve : view.previousCurves)
        appendCurveBytes(bytes, curve);
    appendBytes(bytes, view.previousGraphMode);
    // These members go in by raw copy, so any change to their bytes, padding too, shows.
    appendBytes(bytes, view.settings);
    appendBytes(bytes, view.bode);
    appendBytes(bytes, view.filt);
    appendBytes(bytes, view.canvasSize);
    appendBytes(bytes, view.plotRect);
    appendBytes(bytes, view.fitGraphToImage);
    return bytes;
}
