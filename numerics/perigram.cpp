#include "numerics/perigram.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <span>
#include <vector>

#include "engine/fft.h"
#include "engine/fourier.h"
#include "numerics/complexmath.h"

namespace {

// Largest factor a stage may have.
constexpr int MAXFACTOR = 24;
// Largest factor the length rule admits.
constexpr int LARGESTPRIME = 23;
// Longest complex transform the records hold.
constexpr int LONGESTTRANSFORM = MAXARRAY + 1;

// The length rule: the largest M not above half of n (n at most MAXARRAY + 1
// used) with at least three prime factors, none above 23; 0 when there is none
// (n below 16). The smallest such M is 8.
std::int32_t HALFLENGTH(std::int32_t n)
{
    if (n > LONGESTTRANSFORM) n = LONGESTTRANSFORM;
    for (std::int32_t M = n / 2; M >= 8; --M) {
        const std::vector<std::size_t> factors = trendex::primeFactors(static_cast<std::size_t>(M));
        if (factors.size() >= 3 && factors.back() <= static_cast<std::size_t>(LARGESTPRIME)) return M;
    }
    return 0;
}

// Moves the elements of the permutation cycle that starts at H, so that each
// element J of the cycle receives the one at TOFJ(J).
void PCYCLE(std::int32_t H, std::int32_t G, const IVECTOR& P, const IVECTOR& Q, LONGVECTOR& YIMAG, LONGVECTOR& YREAL,
            std::int32_t& PCOUNT)
{
    std::int32_t J = H;
    std::int32_t T = TOFJ(J, G, P, Q);
    if (T == J) {
        ++PCOUNT;
        return;
    }
    const double SAVEDR = YREAL[H];
    const double SAVEDI = YIMAG[H];
    do {
        YREAL[J] = YREAL[T];
        YIMAG[J] = YIMAG[T];
        ++PCOUNT;
        J = T;
        T = TOFJ(J, G, P, Q);
    } while (T != H);
    YREAL[J] = SAVEDR;
    YIMAG[J] = SAVEDI;
    ++PCOUNT;
}

}  // namespace

void PRIMEFACTORS(std::int32_t TCAP, std::int32_t& G, IVECTOR& N, bool& PALINDROME)
{
    // The prime factors in ascending order; a prime TCAP, 1 or less is its
    // own single factor.
    const std::vector<std::size_t> factors =
        TCAP >= 2 ? trendex::primeFactors(static_cast<std::size_t>(TCAP)) : std::vector<std::size_t>{};
    if (factors.size() <= 1) {
        G = 1;
        N[1] = TCAP;
    } else {
        G = static_cast<std::int32_t>(factors.size());
        for (std::int32_t L = 1; L <= G; ++L) N[L] = static_cast<std::int32_t>(factors[L - 1]);
    }

    // Arrange: rotate the section FIRST..LAST left until a matching pair frames
    // it, then narrow the section, so that equal factors sit at mirrored places.
    std::int32_t FIRST = 1;
    std::int32_t LAST = G;
    while (FIRST < LAST && N[FIRST + 1] >= N[FIRST]) {
        const std::int32_t STORE = N[FIRST];
        for (std::int32_t I = FIRST; I < LAST; ++I) N[I] = N[I + 1];
        N[LAST] = STORE;
        if (N[FIRST] == N[LAST]) ++FIRST;
        LAST = G + 1 - FIRST;
    }
    PALINDROME = (LAST - FIRST <= 0) && G != 1;
}

std::int32_t TOFJ(std::int32_t J, std::int32_t G, const IVECTOR& P, const IVECTOR& Q)
{
    std::int32_t K = P[G] * (J / Q[G]);
    for (std::int32_t I = G - 1; I >= 1; --I) K += P[I] * ((J % Q[I + 1]) / Q[I]);
    return K;
}

void REORDER(const IVECTOR& P, const IVECTOR& Q, std::int32_t TCAP, std::int32_t G, LONGVECTOR& YIMAG,
             LONGVECTOR& YREAL)
{
    // Positions 0 and TCAP - 1 never move; lengths below 3 have nothing to do.
    if (TCAP < 3 || TCAP > LONGESTTRANSFORM) return;
    std::int32_t PCOUNT = 1;  // position 0
    std::int32_t H = 1;
    PCYCLE(H, G, P, Q, YIMAG, YREAL, PCOUNT);
    while (H < TCAP - 1 && PCOUNT < TCAP - 1) {
        ++H;
        // H starts a cycle not yet moved only if it is the smallest position
        // of its cycle.
        std::int32_t J = TOFJ(H, G, P, Q);
        while (J > H) J = TOFJ(J, G, P, Q);
        if (J == H) PCYCLE(H, G, P, Q, YIMAG, YREAL, PCOUNT);
    }
}

void MIXEDRADIXCORE(LONGVECTOR& YREAL, LONGVECTOR& YIMAG, IVECTOR& N, IVECTOR& P, IVECTOR& Q, std::int32_t TCAP,
                    std::int32_t G)
{
    // Refuse arguments the records cannot hold.
    if (TCAP < 1 || TCAP > LONGESTTRANSFORM || G < 1 || G >= IVECTOR::HIGH) return;
    std::int64_t product = 1;
    for (std::int32_t L = 1; L <= G; ++L) {
        if (N[L] < 1 || N[L] > MAXFACTOR) return;
        product *= N[L];
    }
    if (product != TCAP) return;

    // The stage products of the factor sequence, which fix the digit-reversed
    // order of the result.
    N[0] = 1;
    Q[0] = 1;
    P[0] = TCAP;
    for (std::int32_t L = 1; L <= G; ++L) {
        Q[L] = Q[L - 1] * N[L - 1];
        P[L] = P[L - 1] / N[L];
    }

    const auto n = static_cast<std::size_t>(TCAP);
    std::vector<trendex::Complex> y(n);
    for (std::size_t t = 0; t < n; ++t) y[t] = {YREAL[t], YIMAG[t]};
    trendex::FftPlan(n).transform(y, false);
    for (std::int32_t k = 0; k < TCAP; ++k) {
        const std::int32_t AT = TOFJ(k, G, P, Q);
        YREAL[AT] = y[static_cast<std::size_t>(k)].real();
        YIMAG[AT] = y[static_cast<std::size_t>(k)].imag();
    }
}

bool REALMIXEDRADIX(const LONGVECTOR& X, LONGVECTOR& XI, std::int32_t& NCAP)
{
    const std::int32_t M = HALFLENGTH(NCAP);
    if (M == 0) {
        NCAP = 0;
        return false;
    }
    NCAP = 2 * M;

    // The transform of the first 2M points, divided by 2M, real parts first
    // and imaginary parts after them. X and XI may be the same vector.
    const auto n = static_cast<std::size_t>(NCAP);
    const trendex::RealFftPlan plan(n);
    std::vector<trendex::Complex> spectrum(plan.spectrumSize());
    plan.forwardUnchecked(std::span<const double>(&X[0], n), spectrum);
    const double SCALE = NCAP;
    for (std::int32_t k = 0; k <= M; ++k) XI[k] = spectrum[static_cast<std::size_t>(k)].real() / SCALE;
    for (std::int32_t k = 1; k < M; ++k) XI[M + k] = spectrum[static_cast<std::size_t>(k)].imag() / SCALE;
    return true;
}

void PERIODOGRAM(const LONGVECTOR& XI, POINTSVECTOR& SPEC, double& MAXI, std::int32_t NCAP)
{
    MAXI = 0;
    if (NCAP < 2 || NCAP > MAXARRAY + 1) return;
    const std::int32_t NOVER2 = NCAP / 2;

    // The transform back from the half-complex layout (XI holds it divided by
    // NCAP), then the engine's ordinates.
    const std::size_t n = 2 * static_cast<std::size_t>(NOVER2);
    std::vector<trendex::Complex> spectrum(n / 2 + 1);
    spectrum[0] = XI[0] * NCAP;
    spectrum[n / 2] = XI[NOVER2] * NCAP;
    for (std::int32_t J = 1; J < NOVER2; ++J)
        spectrum[static_cast<std::size_t>(J)] = {XI[J] * NCAP, XI[NOVER2 + J] * NCAP};
    // A transform with a value that is not finite (from such a series) gives
    // ordinates that are not finite, as any arithmetic would.
    std::vector<double> ordinates(spectrum.size(), std::numeric_limits<double>::quiet_NaN());
    (void)trendex::periodogramOrdinates(spectrum, n, ordinates);

    for (std::int32_t J = 0; J <= NOVER2; ++J) {
        SPEC[J].X = trendex::fourierFrequency(static_cast<std::size_t>(J), n);
        SPEC[J].Y = ordinates[static_cast<std::size_t>(J)];
        if (J > 0 && J < NOVER2) MAXI = RMAX(SPEC[J].Y, MAXI);
    }
}

bool MAKEPERIODOGRAMVECTOR(const RBOX& DATABOX, RBOX& SPECTRABOX, IBOX& SCREENBOX, const IBOX& POSTBOX,
                           const LONGVECTOR& DATAVECTOR, POINTSVECTOR& SPECTRAVECTOR)
{
    if (DATABOX.NOPUNCT < ENOUGHPOINTS) return false;
    const std::int32_t M = HALFLENGTH(DATABOX.NOPUNCT);
    if (M == 0) return false;

    // The mean of the whole record is removed, even when fewer points enter
    // the transform; the periodogram of the first 2M points.
    const std::size_t n = 2 * static_cast<std::size_t>(M);
    std::vector<double> X(n);
    for (std::size_t t = 0; t < n; ++t) X[t] = DATAVECTOR[static_cast<std::int32_t>(t)] - DATABOX.YMEAN;
    // A series with a value that is not finite gives ordinates that are not
    // finite, as any arithmetic would, and the largest one is left at 0.
    const trendex::Result<trendex::Periodogram> result = trendex::periodogram(X, {.removeMean = false});
    for (std::int32_t J = 0; J <= M; ++J) {
        const auto j = static_cast<std::size_t>(J);
        SPECTRAVECTOR[J].X = result.ok() ? result->frequency[j] : trendex::fourierFrequency(j, n);
        SPECTRAVECTOR[J].Y = result.ok() ? result->ordinate[j] : std::numeric_limits<double>::quiet_NaN();
    }
    const double MAXI = result.ok() ? result->largestInterior : 0.0;

    SPECTRABOX.XMAX = std::numbers::pi;
    SPECTRABOX.XMIN = 0;
    SPECTRABOX.YMAX = MAXI;
    SPECTRABOX.YMIN = 0;
    SPECTRABOX.YUB = MAXI;
    SPECTRABOX.YLB = 0;
    SPECTRABOX.XLB = 0;
    SPECTRABOX.XRB = std::numbers::pi;
    SPECTRABOX.NOPUNCT = M + 1;
    SCREENBOX.XAXIS = false;
    return true;
}
