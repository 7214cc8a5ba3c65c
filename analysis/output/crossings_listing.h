// Every crossing of a Bode run's swept range, as brenno-cli's margins prints
// it after the single readings: one "name, margin, rad/s" line a crossing.
#pragma once
#include <string>

#include "analysis/model/readings.h"

// gain_margin_db_at_rad_s, phase_margin_deg_at_rad_s and
// delay_margin_s_at_rad_s lines, each kind in increasing frequency.
std::string crossingsText(const BodeReadings& readings);
