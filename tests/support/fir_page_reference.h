// What the FIR page produces, for the tests of its steps and of trendex-cli
// fir: the FIR references with their cut-offs in degrees, as the page takes
// them. None of them calls the program's routines.
#pragma once

#include <vector>

#include "tests/support/reference/fir.h"

namespace firpage {

using reference::fir::PI;

inline double radians(double degrees) { return degrees * PI / 180; }

// The gain of the symmetric weights w[0 .. M] at w radians.
inline double gain(const std::vector<double>& weights, double w) { return reference::fir::gain(weights, w); }

// The Baxter-King weights of 2K + 1 terms for the band from lowDegrees to
// highDegrees, summing to zero.
inline std::vector<double> baxterKingWeights(int span, double lowDegrees, double highDegrees)
{
    return reference::fir::baxterKingWeights(span, radians(lowDegrees), radians(highDegrees));
}

// The Baxter-King cycle, zero at the K points at each end.
inline std::vector<double> baxterKingCycle(const std::vector<double>& x, int span, double lowDegrees,
                                           double highDegrees)
{
    return reference::fir::baxterKingCycle(x, span, radians(lowDegrees), radians(highDegrees));
}

// The data less the least-squares line through the first and the last year.
inline std::vector<double> endYearResiduals(const std::vector<double>& x, int perYear)
{
    return reference::fir::endYearResiduals(x, perYear);
}

// The Christiano-Fitzgerald cycle: the full-sample sum on the data less the
// end-year line.
inline std::vector<double> christFitzCycle(const std::vector<double>& x, double lowDegrees, double highDegrees,
                                           int perYear)
{
    return reference::fir::christianoFitzgeraldCycle(x, radians(lowDegrees), radians(highDegrees), perYear);
}

// The binomial weights of span N + 1 from Pascal's triangle.
inline std::vector<double> binomialWeights(int span) { return reference::fir::binomialWeights(span); }

}  // namespace firpage
