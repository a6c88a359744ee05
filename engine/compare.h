// Several cycles of one series side by side: the figures that show how far
// filters agree. Each cycle is a span of the series' length holding NaN at the
// points its filter does not reach (the ends of Baxter-King, the start of
// Hamilton); every statistic of a pair of cycles is taken over the points
// both reach.
//
// TURNING POINTS (turningPoints, one cycle at a time), with k = window:
// the cycle is dated on each stretch of consecutive points that are not NaN
// separately.
// 1. Candidates. Point t is a candidate peak when t - k and t + k lie in the
//    stretch, c(t) > c(s) for t - k <= s < t and c(t) >= c(s) for
//    t < s <= t + k; a candidate trough likewise with < and <=. (A flat top
//    or bottom counts at its first point.)
// 2. Alternation. Of two neighbouring candidates of one kind the lower peak
//    (the higher trough) is dropped, the later one on a tie, until peaks and
//    troughs alternate.
// 3. Phases. While a phase is too short, the first one (from the start)
//    from a turning point A to the next one, B, with B - A < minPhase: with
//    P the turning point before A and N the one after B (either may be
//    missing), if B is more extreme than P (a higher peak, a lower trough), P
//    and A are dropped; otherwise if A is more extreme than N, B and N are
//    dropped; otherwise A and B are dropped.
// 4. Cycles. While a cycle is too short, the first one from a turning point
//    A over the next one, M, to the one after, B, with B - A < minCycle: M is
//    dropped together with the less extreme of A and B (B on a tie).
//    Dropping points here only lengthens phases, so every phase stays long
//    enough.
// Each step keeps peaks and troughs alternating, so the result alternates,
// its phases last at least minPhase points and its cycles (peak to peak,
// trough to trough) at least minCycle. O(T) operations.
//
// The usual rules (datingDefaults), in the spirit of Bry and Boschan's
// monthly and Harding and Pagan's quarterly dating: quarterly window 2,
// phases of at least 2 quarters, cycles of at least 5; monthly 5, 6 and 15
// months; annual 1, 1 and 2 years.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/status.h"

namespace trendex {

struct DatingRule {
    int window = 2;    // k >= 1: a turning point is the extreme of the k points on either side
    int minPhase = 2;  // >= 1: the fewest points from a peak to the next trough, or a trough to the next peak
    int minCycle = 5;  // >= 1: the fewest points from a peak to the next peak, or a trough to the next trough
};

// The usual rule for 1 (annual), 4 (quarterly) or 12 (monthly) observations
// a year; other frequencies are refused (ErrorCode::outOfRange).
Result<DatingRule> datingDefaults(int observationsPerYear);

enum class Turn { peak, trough };

struct TurningPoint {
    std::size_t index = 0;  // the point, from 0
    Turn turn = Turn::peak;
    bool operator==(const TurningPoint&) const = default;
};

// The peaks and troughs of a cycle (finite values and NaN) by the rule above,
// in time order. Refuses a rule's numbers below 1 and an infinite value.
Result<std::vector<TurningPoint>> turningPoints(std::span<const double> cycle, const DatingRule& rule);

// Two cycles, first < second (their positions in the list compared).
struct CyclePair {
    std::size_t first = 0, second = 0;
    std::size_t shared = 0;  // the points both reach
    // Pearson's correlation over the shared points (about the means of those
    // points); NaN with fewer than 2 of them or when either cycle is constant
    // on them.
    double correlation = 0;
    // The shared points where one cycle is above 0 and the other below.
    std::vector<std::size_t> signDisagreements;
};

struct CycleComparison {
    std::vector<std::size_t> defined;        // per cycle: the points it reaches
    std::vector<double> standardDeviations;  // per cycle, over its points, divided by defined - 1; NaN below 2 points
    std::vector<CyclePair> pairs;            // (0, 1), (0, 2), ..., (1, 2), ...: every pair once
    std::vector<std::size_t> signDisagreements;            // the points where some two cycles disagree in sign
    std::vector<std::vector<TurningPoint>> turningPoints;  // per cycle
};

// The comparison of one or more cycles (the program shows up to four) of one
// length. Refuses no cycles, cycles of different lengths, an infinite value
// (NaN is a point not reached) and a rule's numbers below 1. O(T m^2) for m
// cycles.
Result<CycleComparison> compareCycles(std::span<const std::span<const double>> cycles, const DatingRule& rule);

}  // namespace trendex
