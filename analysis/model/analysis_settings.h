// The sweep and time setups that the analysis runs use, with their start values.
#pragma once

struct AnalysisSettings {
    double sweepStart = 0.1;   // Hz when sweepInOmega is 0, rad/s when 1
    double sweepEnd = 20.0;
    int sweepCount = 80;
    int sweepInOmega = 1;
    int sweepArithmetic = 1;   // 1 equal steps, 0 equal ratios
    int useProgramFreq = 0;    // 1: a Bode run takes the five fields above from FREQ/OMEGA

    double timeStart = 0.1;
    double timeEnd = 4.0;
    int timeCount = 40;
    double filtA = 4.0;
    double filtB = 0.0;
    double filtK1 = 4.0;
    double filtK2 = 0.2;
    int useProgramTime = 0;    // 1: a FILT run takes the seven fields above from TIME and FILT
    int filtErrorEstimate = 0; // 1: a FILT run also estimates the error of every level
    double filtTolerance = 0;  // above 0: a FILT run chooses A, K1 and K2 for this error estimate
    int inversionMethod = 0;   // an InversionMethod
};

// How a time run inverts: by default FILT, unless a tolerance asks for an
// accuracy that the Fourier series inversion is tried for first.
enum InversionMethod { INVERSION_AUTO = 0, INVERSION_FILT = 1, INVERSION_FOURIER = 2 };

// Probe values besides identifier numbers (0 or more).
constexpr int kNoProbe = -2;
constexpr int kAnonymousProbe = -1;
