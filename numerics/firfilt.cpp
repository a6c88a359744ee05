#include "numerics/firfilt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "numerics/complexmath.h"

namespace {

constexpr double PI = std::numbers::pi;

std::int32_t halfSpan(std::int32_t span) { return (BOUNDEDFIRSPAN(span) - 1) / 2; }

// The ratio of irregular to trend variation of the Musgrave end weights, by
// span. The ratio of span 5 is the one whose end weights its fixed tables hold.
struct SpanRatio {
    std::int32_t span;
    double ratio;
};
constexpr SpanRatio MUSGRAVERATIOS[] = {{5, 0.001}, {7, 4.5}, {9, 1.0}, {13, 3.5}, {23, 4.5}};

// The ratio of the span itself, or of the nearest span that has one (the
// shorter on a tie).
double musgraveRatio(std::int32_t span)
{
    const SpanRatio* best = &MUSGRAVERATIOS[0];
    for (const SpanRatio& s : MUSGRAVERATIOS)
        if (std::abs(s.span - span) < std::abs(best->span - span)) best = &s;
    return best->ratio;
}

// The end weights of span 5 for R = 3, 4 and 5 observations.
constexpr std::int32_t TABLESPAN = 5;
constexpr std::int32_t FIRSTTABLER = 3;
constexpr double SPANFIVEENDS[3][5] = {
    {-0.18357, 0.36713, 0.81643, 0, 0},
    {-0.03671, 0.29371, 0.52273, 0.22023, 0},
    {-0.07343, 0.29371, 0.55944, 0.29371, -0.07343},
};

// The weight at lag J of the ideal bandpass filter between W1 and W2
// radians: (W2 - W1) / pi at lag 0, (sin(J W2) - sin(J W1)) / (J pi) at the
// others. The difference of the two sines is formed as the product
// 2 cos(J (W1 + W2)/2) sin(J (W2 - W1)/2): near each other, or at lags where
// J W1 and J W2 are large, the sines agree in their leading digits and their
// difference would keep only the rounding of the two angles.
double idealBandpassWeight(std::int32_t J, double W1, double W2)
{
    if (J == 0) return (W2 - W1) / PI;
    return 2 * std::cos(J * ((W1 + W2) / 2)) * std::sin(J * ((W2 - W1) / 2)) / (J * PI);
}

}  // namespace

std::int32_t BOUNDEDFIRSPAN(std::int32_t FILTERSPAN) { return std::clamp<std::int32_t>(FILTERSPAN, 1, MAXFIRSPAN); }

void GETBINOMIALWEIGHTS(const FILTERRECORD& FILTERSPEC, VECTOR& FIRVEC)
{
    const std::int32_t N = BOUNDEDFIRSPAN(FILTERSPEC.FILTERSPAN) - 1;
    const std::int32_t M = N / 2;
    FIRVEC[M] = POWER(0.5, N);
    for (std::int32_t J = 1; J <= M; ++J) FIRVEC[M - J] = (N - J + 1) * FIRVEC[M - J + 1] / J;
}

void GETHENDERSONWEIGHTS(const FILTERRECORD& FILTERSPEC, VECTOR& FIRVEC)
{
    const std::int32_t M = halfSpan(FILTERSPEC.FILTERSPAN);
    const std::int32_t M1 = (M + 1) * (M + 1);
    const std::int32_t M2 = (M + 2) * (M + 2);
    const std::int32_t M3 = (M + 3) * (M + 3);
    for (std::int32_t J = 0; J <= M; ++J) {
        const std::int32_t JJ = J * J;
        FIRVEC[J] = static_cast<double>(M1 - JJ) * (M2 - JJ) * (M3 - JJ) * (3 * M2 - 16 - 11 * JJ);
    }
    double SUM = FIRVEC[0];
    for (std::int32_t J = 1; J <= M; ++J) SUM += 2 * FIRVEC[J];
    for (std::int32_t J = 0; J <= M; ++J) FIRVEC[J] /= SUM;
}

void GETMUSGRAVEWEIGHTS(const FILTERRECORD& FILTERSPEC, std::int32_t R, VECTOR& UVEC)
{
    const std::int32_t N = BOUNDEDFIRSPAN(FILTERSPEC.FILTERSPAN);
    if (R < 1 || R > N) return;
    if (N == TABLESPAN && R >= FIRSTTABLER) {
        for (std::int32_t J = 1; J <= R; ++J) UVEC[J] = SPANFIVEENDS[R - FIRSTTABLER][J - 1];
        return;
    }

    // The symmetric filter laid out as W[1 .. N], W[k] at lag k - (M + 1).
    VECTOR FIRVEC;
    GETHENDERSONWEIGHTS(FILTERSPEC, FIRVEC);
    const std::int32_t M = (N - 1) / 2;
    VECTOR W;
    W[M + 1] = FIRVEC[0];
    for (std::int32_t I = 1; I <= M; ++I) {
        W[I] = FIRVEC[M - I + 1];
        W[N - I + 1] = FIRVEC[M - I + 1];
    }

    const double BIGR = musgraveRatio(N);
    const double BIGD = 4 / (BIGR * PI * BIGR);

    // The weights of the missing observations W[R + 1 .. N], spread evenly
    // (ONESTORE) and along a line about the centre H of the available ones
    // (TWOSTORE).
    const double H = (R + 1) * 0.5;
    double ONESTORE = 0;
    double TWOSTORE = 0;
    for (std::int32_t I = R + 1; I <= N; ++I) {
        ONESTORE += W[I];
        TWOSTORE += (I - H) * W[I];
    }
    ONESTORE /= R;
    const std::int32_t CUBE = R * (R - 1) * (R + 1);
    const double DENOM = 1 + BIGD * CUBE / 12;
    for (std::int32_t J = 1; J <= R; ++J) UVEC[J] = W[J] + ONESTORE + TWOSTORE * (J - H) * BIGD / DENOM;
}

void LOWPASSTRUNCWEIGHTS(VECTOR& WEIGHTSVEC, double& CUTOFF, std::int32_t SPAN, bool TRUNCADJUSTMENT)
{
    CUTOFF = PI * CUTOFF / 180;
    const std::int32_t BOUNDED = BOUNDEDFIRSPAN(SPAN);
    const std::int32_t M = (BOUNDED - 1) / 2;
    WEIGHTSVEC[0] = CUTOFF / PI;
    double SUM = WEIGHTSVEC[0];
    for (std::int32_t J = 1; J <= M; ++J) {
        WEIGHTSVEC[J] = std::sin(J * CUTOFF) / (J * PI);
        SUM += 2 * WEIGHTSVEC[J];
    }
    if (!TRUNCADJUSTMENT) return;
    const double ADJUST = (1 - SUM) / BOUNDED;
    for (std::int32_t J = 0; J <= M; ++J) WEIGHTSVEC[J] += ADJUST;
}

void GETTRUNCIDEALWEIGHTS(const FILTERRECORD& FILTERSPEC, VECTOR& FIRVEC)
{
    if (FILTERSPEC.FILTERTYPE != BANDPASS) return;
    // The lowpass weights of the upper cut-off less those of the lower one,
    // each adjusted as LOWPASSTRUNCWEIGHTS adjusts them; the differences are
    // the bandpass weights themselves, and the two adjustments differ by
    // minus the sum of those over the span.
    const double W1 = PI * FILTERSPEC.LOWERCUT / 180;
    const double W2 = PI * FILTERSPEC.UPPERCUT / 180;
    const std::int32_t BOUNDED = BOUNDEDFIRSPAN(FILTERSPEC.FILTERSPAN);
    const std::int32_t M = (BOUNDED - 1) / 2;
    double SUM = 0;
    for (std::int32_t J = 0; J <= M; ++J) {
        FIRVEC[J] = idealBandpassWeight(J, W1, W2);
        SUM += (J == 0 ? 1 : 2) * FIRVEC[J];
    }
    if (!FILTERSPEC.TRUNCADJUSTMENT) return;
    const double ADJUST = -SUM / BOUNDED;
    for (std::int32_t J = 0; J <= M; ++J) FIRVEC[J] += ADJUST;
}

void GETFURLONGWEIGHTS(const FILTERRECORD& FILTERSPEC, const RBOX& DATABOX, LONGVECTOR& FURLONGVEC)
{
    const std::int32_t T = std::min<std::int32_t>(DATABOX.NOPUNCT, MAXARRAY + 1);
    if (T < 1) return;
    const double OMEGA1 = PI * FILTERSPEC.LOWERCUT / 180;
    const double OMEGA2 = PI * FILTERSPEC.UPPERCUT / 180;
    for (std::int32_t J = 0; J < T; ++J) FURLONGVEC[J] = idealBandpassWeight(J, OMEGA1, OMEGA2);
}
