/*
 * Copies the anonymous result, plus every named cell while the areas are held, out and back.
 * Restore writes named cells only from a full-sized copy, so an empty copy restores just the
 * anonymous result.
 */
#include "lang/value_cells.h"

#include <algorithm>

#include "lang/workareas.h"

ValueCells saveValueCells(const WorkAreas& w)
{
    ValueCells cells;
    cells.anonymous = w.anonymousResult;
    if (workAreasHeld(w))
        cells.named.assign(w.identValues, w.identValues + kIdentValueCapacity);
    return cells;
}

void restoreValueCells(WorkAreas& w, const ValueCells& cells)
{
    w.anonymousResult = cells.anonymous;
    if (workAreasHeld(w) && cells.named.size() == static_cast<size_t>(kIdentValueCapacity))
        std::copy(cells.named.begin(), cells.named.end(), w.identValues);
}
