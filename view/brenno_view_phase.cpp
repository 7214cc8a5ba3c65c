// The modern graph's phase settings: the unit of the Bode phase and its
// readings, and whether the Nichols chart wraps the phase into one turn.
#include <QSettings>

#include "analysis/output/readings_listing.h"
#include "analysis/family/family_outputs.h"
#include "gui/app_settings.h"
#include "gui/commands/command_ids.h"
#include "view/brenno_view.h"
#include "view/modern_graph_host.h"

namespace
{

// Pairs a menu command id with the phase unit it selects.
struct PhaseUnitCommand {
    int id;
    int unit;
};

constexpr PhaseUnitCommand kPhaseUnits[] = {
    {ID_PHASE_UNIT_PAIRED, PHASE_UNIT_PAIRED},
    {ID_PHASE_UNIT_DEGREES, PHASE_UNIT_DEGREES},
    {ID_PHASE_UNIT_RADIANS, PHASE_UNIT_RADIANS},
};

struct NicholsViewCommand {
    int id;
    NicholsPhaseView view;
};

constexpr NicholsViewCommand kNicholsViews[] = {
    {ID_NICHOLS_VIEW_AUTO, NicholsPhaseView::Auto},
    {ID_NICHOLS_VIEW_WRAPPED, NicholsPhaseView::Wrapped},
    {ID_NICHOLS_VIEW_UNWRAPPED, NicholsPhaseView::Unwrapped},
};

// Scans the table and returns the entry for id, or null if id is not a phase-unit command.
const PhaseUnitCommand* phaseUnitCommand(int id)
{
    for (const PhaseUnitCommand& command : kPhaseUnits)
        if (command.id == id)
            return &command;
    return nullptr;
}

// Same lookup for the Nichols view commands; null if id is not one of them.
const NicholsViewCommand* nicholsViewCommand(int id)
{
    for (const NicholsViewCommand& command : kNicholsViews)
        if (command.id == id)
            return &command;
    return nullptr;
}

}  // namespace

bool CBrennoView::isPhaseSettingCommand(int id) { return phaseUnitCommand(id) || nicholsViewCommand(id); }

void CBrennoView::ShowPhaseSettings(int phaseUnit, int nicholsViewCommandId)
{
    data_.bode.phaseUnit = phaseUnit;
    // An id that is not a Nichols view command leaves the chart's view as it was, but the unit is
    // still applied.
    if (const NicholsViewCommand* command = nicholsViewCommand(nicholsViewCommandId))
        modernGraph_->setNicholsView(command->view);
    // The readings are listed in the units the graph shows.
    ShowReadings(familyReadingsListing(data_));
    RepaintView();
}

// A unit command saves the unit and applies it along with the stored Nichols view. Any other id is
// taken as a Nichols view command, saved, and applied with the current unit.
void CBrennoView::ChoosePhaseSetting(int id)
{
    const std::unique_ptr<QSettings> store = openAppSettings();
    if (const PhaseUnitCommand* command = phaseUnitCommand(id)) {
        storePhaseUnit(*store, command->unit);
        ShowPhaseSettings(command->unit, readNicholsViewCommand(*store));
    } else {
        storeNicholsViewCommand(*store, id);
        ShowPhaseSettings(data_.bode.phaseUnit, id);
    }
}

std::optional<bool> CBrennoView::PhaseSettingChecked(int id) const
{
    if (const PhaseUnitCommand* command = phaseUnitCommand(id))
        return command->unit == data_.bode.phaseUnit;
    // CommandChecked calls this only after isPhaseSettingCommand has passed, so an id that is not
    // a unit command is a Nichols one here and the lookup is not null.
    return nicholsViewCommand(id)->view == modernGraph_->nicholsView();
}
