// What a clean run reads off its result besides the points: stability margins
// after a Bode run, step-response figures after a FILT run. A reading that
// does not exist (no crossing in the swept range, no final value) holds no
// value, never a zero, and says why.
#pragma once
#include <optional>
#include <memory>
#include <vector>

// Found by the loop room, which the model does not depend on.
struct ClosedLoopStability;

class Reading : public std::optional<double> {
public:
    using std::optional<double>::optional;

    Reading& operator=(double value)
    {
        std::optional<double>::operator=(value);
        return *this;
    }

    // The output pane gives the reason in Japanese.
    static Reading none(const char* why, const char* whyInJapanese)
    {
        Reading reading;
        reading.whyEmpty_ = why;
        reading.whyEmptyInJapanese_ = whyInJapanese;
        return reading;
    }

    // Null for a reading with a value, or one nobody said anything about.
    const char* whyEmpty() const { return has_value() ? nullptr : whyEmpty_; }
    // The Japanese reason where there is one, else the reason as it is.
    const char* whyEmptyInJapanese() const
    {
        return has_value() || !whyEmptyInJapanese_ ? whyEmpty() : whyEmptyInJapanese_;
    }

private:
    const char* whyEmpty_ = nullptr;
    const char* whyEmptyInJapanese_ = nullptr;
};

// Why a reading is empty: in English for brenno-cli, in Japanese for the output pane.
struct EmptyReason {
    const char* english;
    const char* japanese;
    Reading reading() const { return Reading::none(english, japanese); }
};

// A margin at one crossing of the swept range.
struct MarginAt {
    double value;
    double omega;  // rad/s
};

struct BodeReadings {
    Reading gainCrossover;   // rad/s, where the gain is 0 dB
    Reading phaseMargin;     // degrees, 180 + the phase there, within (-180, 180]
    Reading phaseCrossover;  // rad/s, where the phase is an odd multiple of -180 degrees
    Reading gainMargin;      // dB, minus the gain there
    Reading bandwidth;       // rad/s, where the gain first falls 3 dB below the gain at s = 0
    Reading peakGain;        // dB, the largest local maximum of the gain inside the swept range
    Reading peakOmega;       // rad/s, where it lies
    Reading delayMargin;     // s, the phase margin in radians over the gain crossover
    Reading stabilityMargin;       // the least distance of H from -1 in the swept range (1 / Ms)
    Reading stabilityMarginOmega;  // rad/s, where it lies
    // Every crossing, in increasing frequency; the margins above are the ones nearest zero.
    std::vector<MarginAt> gainMargins;   // dB, at each phase crossover
    std::vector<MarginAt> phaseMargins;  // degrees, at each gain crossover
    // s, at each gain crossover: the delay that, added to the loop, takes it
    // through -1 there (the phase margin taken within [0, 360) degrees).
    std::vector<MarginAt> delayMargins;
    // The closed loop's verdict, with its unstable poles; none when it was not searched.
    std::shared_ptr<const ClosedLoopStability> closedLoop;
};

struct StepReadings {
    Reading finalValue;      // the limit of s F(s) as s goes to 0
    Reading riseTime;        // s, from 10 % to 90 % of the final value
    Reading overshoot;       // percent of the final value
    Reading peakTime;        // s
    Reading settlingTime;    // s, from when the response stays within 2 % of the final value
    Reading maxErrorEstimate;  // the FILT error estimate's largest value, when it was asked for
};

enum ReadingsState {
    READINGS_NONE,          // no clean run yet, or the run failed
    READINGS_TAKEN,
    READINGS_NOT_PURE,      // the program reads values left by earlier evaluations
};

struct RunReadings {
    ReadingsState state = READINGS_NONE;
    BodeReadings bode;
    StepReadings step;
};
