/*
 * Reads the probe, function definitions and analysis setups out of compiled code. Each reader
 * walks all instructions in code order, and later instructions overwrite what earlier ones set.
 * The setup readers write only the outputs whose instructions appear and leave the rest as the
 * caller passed them. Their 1 or 0 result depends on bits that record which setup opcodes were
 * seen.
 */
#include "analysis/run/settings_readers.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "analysis/model/analysis_settings.h"
#include "lang/workareas.h"

int truncateCount(double value)
{
    // NaN gives 0, values at or beyond either int limit clamp to that limit, and the rest
    // truncate: 1e12 gives INT_MAX and -3.7 gives -3.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

int findProbe(const WorkAreas& w)
{
    int probe = kNoProbe;
    for (int i = 0; i < w.codeCount; ++i) {
        const Instruction& in = w.code[i];
        // A SET_PROBE with a negative operand is skipped. An expression statement popped into
        // kAnonymousProbe makes the anonymous probe the candidate.
        if (in.opcode == SET_PROBE && in.operand >= 0)
            probe = in.operand;
        else if (in.opcode == POP_IDNT && in.operand == kAnonymousProbe)
            probe = kAnonymousProbe;
    }
    return probe;
}

int findFunction(const WorkAreas& w, const char* name)
{
    for (int i = 0; i < w.codeCount; ++i) {
        const Instruction& in = w.code[i];
        // The first definition in code order wins; operand indexes the identifier table.
        if (in.opcode == POP_LEXPR && std::strcmp(w.identifiers[in.operand], name) == 0)
            return in.operand;
    }
    return kNoProbe;
}

int readFreqSettings(const WorkAreas& w, double& start, double& end, int& count, int16_t& inOmega, int16_t& arithmetic)
{
    // One bit per opcode from SET_FREQ_SEQ_TYPE on: the low four are FREQ's, the high four OMEGA's.
    constexpr unsigned kFreqParts = 0x0F;
    constexpr unsigned kOmegaParts = 0xF0;
    unsigned seen = 0;
    for (int i = 0; i < w.codeCount; ++i) {
        const Instruction& in = w.code[i];
        switch (in.opcode) {
        case SET_FREQ_SEQ_TYPE:
        // Both sequence types are compared with FREQ_SEQ_ARITH, and any other operand means 0.
        case SET_OMEGA_SEQ_TYPE: arithmetic = in.operand == FREQ_SEQ_ARITH ? 1 : 0; break;
        case SET_FREQ_INITIAL:
        case SET_OMEGA_INITIAL: start = in.value; break;
        case SET_FREQ_FINAL:
        case SET_OMEGA_FINAL: end = in.value; break;
        case SET_FREQ_TICKS:
        case SET_OMEGA_TICKS: count = truncateCount(in.value); break;
        // Other opcodes skip the seen and inOmega updates below.
        default: continue;
        }
        seen |= 1u << (in.opcode - SET_FREQ_SEQ_TYPE);
        // inOmega follows the last setup instruction of either kind, so a program that has both
        // gets whichever came last.
        inOmega = in.opcode >= SET_OMEGA_SEQ_TYPE ? 1 : 0;
    }
    // For example, FREQ's start, end and ticks without its sequence type leave the FREQ bits at
    // 0x0E, which is incomplete unless all of OMEGA's bits are set.
    return (seen & kFreqParts) == kFreqParts || (seen & kOmegaParts) == kOmegaParts ? 1 : 0;
}

int readTimeSettings(const WorkAreas& w, double& start, double& end, int& count, double& a, double& b, double& k1,
                     double& k2)
{
    // One bit for each opcode from SET_TIME_INITIAL through SET_FILT_K2, inclusive.
    constexpr unsigned kAllTimeParts = (1u << (SET_FILT_K2 - SET_TIME_INITIAL + 1)) - 1;
    unsigned seen = 0;
    for (int i = 0; i < w.codeCount; ++i) {
        const Instruction& in = w.code[i];
        if (in.opcode < SET_TIME_INITIAL || in.opcode > SET_FILT_K2)
            continue;
        seen |= 1u << (in.opcode - SET_TIME_INITIAL);
        switch (in.opcode) {
        case SET_TIME_INITIAL: start = in.value; break;
        case SET_TIME_FINAL: end = in.value; break;
        case SET_TIME_TICKS: count = truncateCount(in.value); break;
        case SET_FILT_A: a = in.value; break;
        case SET_FILT_B: b = in.value; break;
        case SET_FILT_K1: k1 = in.value; break;
        case SET_FILT_K2: k2 = in.value; break;
        }
    }
    // Exact equality means every opcode in that range must appear at least once.
    return seen == kAllTimeParts ? 1 : 0;
}
