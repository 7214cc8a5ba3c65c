// The application's name, and what `brenno --version` and `brenno-cli
// --version` print after their first line, the program's name and version,
// which scripts read: who holds the copyright and under which licence, in the
// words GNU programs use.
#pragma once

// As the window and its message boxes are titled.
inline constexpr char kApplicationName[] = "Brenno";

inline constexpr char kLicenceNotice[] =
    "Copyright (C) 2014-2026 Drux\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl.html>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";
