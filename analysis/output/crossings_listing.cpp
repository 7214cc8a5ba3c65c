/*
 * Writes each gain, phase and delay margin crossing as one name, margin, rad/s line, with the
 * kinds in that order. Numbers use %.15G, and a run with no crossings gives empty text.
 */
#include "analysis/output/crossings_listing.h"

#include "analysis/output/number_format.h"

namespace {

void appendCrossings(std::string& text, const char* name, const std::vector<MarginAt>& margins)
{
    for (const MarginAt& margin : margins) {
        text += name;
        text += ", ";
        appendDouble(text, "%.15G", margin.value);
        text += ", ";
        appendDouble(text, "%.15G", margin.omega);
        text += '\n';
    }
}

}  // namespace

std::string crossingsText(const BodeReadings& readings)
{
    std::string text;
    appendCrossings(text, "gain_margin_db_at_rad_s", readings.gainMargins);
    appendCrossings(text, "phase_margin_deg_at_rad_s", readings.phaseMargins);
    appendCrossings(text, "delay_margin_s_at_rad_s", readings.delayMargins);
    return text;
}
