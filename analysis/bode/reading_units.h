// A Bode reading in the units the Bode graph shows at the moment: the output
// pane's readings tab and the graph's marks show it so, while brenno-cli
// keeps rad/s, dB and degrees.
#pragma once
#include <string>

#include "analysis/model/display_settings.h"

// What a reading measures.
enum ReadingQuantity {
    QUANTITY_AS_IS,      // the unit, if any, is in the reading's description
    QUANTITY_FREQUENCY,  // held in rad/s; shown in rad/s or Hz
    QUANTITY_GAIN,       // held in dB; shown in dB or as a ratio
    QUANTITY_PHASE,      // held in degrees; shown in degrees or radians
};

struct ShownValue {
    double value;
    const char* unit;  // as the graph's axis titles write it; empty for QUANTITY_AS_IS
};

ShownValue inGraphUnits(double value, ReadingQuantity quantity, const BodeDisplaySettings& bode);

// A reading as the graphs' marks write it: "9.54 dB"; a ratio has no unit.
std::string readingText(double value, ReadingQuantity quantity, const BodeDisplaySettings& bode);
// A mark's label, the reading and the frequency it lies at: "PM 32.6 deg (0.749 rad/sec)".
std::string readingAtFrequencyText(const char* name, double value, ReadingQuantity quantity, double omega,
                                   const BodeDisplaySettings& bode);
