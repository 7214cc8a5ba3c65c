// The points of the last run as a CSV file, as the graph currently shows them.
#pragma once
#include <string>

#include "analysis/listing.h"
#include "analysis/view_data.h"

// Saving is offered only when the view holds points of a known graph mode.
bool csvExportEnabled(const ViewData& view);

// The file's bytes: code page 932 (ASCII in practice), CR LF line ends with a
// space before them, "%E" numbers, no terminating zero.
std::string graphCsvText(const ViewData& view);

// The columns of the view's points: their headings and "%E" cells.
Listing graphCsvTable(const ViewData& view);
// A table as the file's bytes: cells separated by ", ", every line ended by " \r\n".
std::string csvText(const Listing& table);

// Writes bytes unchanged as the file path, replacing any old file only once
// the new one is complete; on failure (a pipe, a device or a file the user may
// not write included) error names the file and the reason, and the old file
// is as it was.
bool writeGraphCsvFile(const std::string& path, const std::string& bytes, std::string& error);
