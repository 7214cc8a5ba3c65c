#include "plot/family_graph.h"

#include <QCoreApplication>

#include <memory>

#include "analysis/family/family_run.h"
#include "plot/time_graph.h"

namespace {

// The run's curve among others that have names: a single Bode run has none of its own.
QString currentRunName(const ViewData& view)
{
    return view.graphMode == GRAPH_FILT ? responseCurveName() : QCoreApplication::translate("Graph", "今回");
}

QString previousCurveName(const CurveResult& curve)
{
    if (curve.legend.empty())
        return previousRunName();
    return previousRunName() + QLatin1Char(' ') + QString::fromStdString(curve.legend);
}

// Each curve as the view would hold it after a run of it alone, with the view's display settings.
template <class Named, class Draw>
std::vector<Named> namedCurves(const ViewData& view, Draw draw)
{
    std::vector<Named> named;
    const std::vector<CurveResult> current = shownCurves(view);
    const auto shown = std::make_unique<ViewData>();
    for (size_t i = 0; i < current.size(); ++i) {
        const QString legend = QString::fromStdString(current[i].legend);
        if (i > 0)
            showCurve(view, current[i], *shown);
        named.push_back({CurveLabel{legend.isEmpty() ? currentRunName(view) : legend, {}, false},
                         draw(i == 0 ? view : *shown)});
    }
    if (!previousRunShown(view))
        return named;
    for (const CurveResult& previous : view.previousCurves) {
        showCurve(view, previous, *shown);
        named.push_back({CurveLabel{previousCurveName(previous), {}, true}, draw(*shown)});
    }
    return named;
}

}  // namespace

std::vector<NamedBodeCurves> namedBodeCurves(const ViewData& view)
{
    return namedCurves<NamedBodeCurves>(view, bodeCurves);
}

std::vector<NamedTimeCurve> namedTimeCurves(const ViewData& view)
{
    return namedCurves<NamedTimeCurve>(view, timeCurve);
}
