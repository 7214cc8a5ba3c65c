// brenno-cli's exit statuses, as its usage text lists them.
#pragma once

constexpr int kExitClean = 0;
constexpr int kExitFailed = 1;
constexpr int kExitDividedByZero = 2;
constexpr int kExitUsage = 64;
