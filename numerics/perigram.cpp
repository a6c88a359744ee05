#include "numerics/perigram.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "numerics/complexmath.h"
#include "numerics/unitroots.h"

namespace {

// Largest factor a stage may have.
constexpr int MAXFACTOR = 24;
// Largest factor the length rule admits.
constexpr int LARGESTPRIME = 23;
// Longest complex transform the fixed tables hold.
constexpr int LONGESTTRANSFORM = MAXARRAY + 1;

using FACTORVECTOR = FixedArray<double, 0, MAXFACTOR - 1>;
using INDEXVECTOR = FixedArray<std::int32_t, 0, MAXARRAY>;

// The next trial divisor: 3 after 2, otherwise two more.
std::int32_t NEXT(std::int32_t P) { return P == 2 ? 3 : P + 2; }

// The tables of one transform: the stage sequence, the twiddle factors, the
// digit-reversed positions and, for the real transform of twice the length,
// the factors of the unpacking step. Made when a transform of another length
// or factor order is asked for, and kept in fixed storage, so that a run of
// transforms of one length computes no cosine or sine.
struct TRANSFORMPLAN {
    std::int32_t TCAP = 0;  // 0: nothing made yet
    std::int32_t G = 0;
    IVECTOR N, P, Q;
    // cos and sin of 2 pi k / TCAP, k = 0 .. TCAP - 1.
    FixedArray<double, 0, MAXARRAY> TWIDDLECOS;
    FixedArray<double, 0, MAXARRAY> TWIDDLESIN;
    // TOFJ of every position.
    INDEXVECTOR DIGITREVERSED;
    // cos and sin of pi j / TCAP, j = 0 .. TCAP / 2, for the unpacking.
    FixedArray<double, 0, MAXARRAY> UNPACKCOS;
    FixedArray<double, 0, MAXARRAY> UNPACKSIN;
};

// cos and sin of 2 pi k / n, k = 0 .. n - 1, for each stage size n = 1 .. 24:
// the tables of the small DFTs, made once.
struct STAGETABLES {
    bool MADE = false;
    FixedMatrix<double, 1, MAXFACTOR, 0, MAXFACTOR - 1> COSINE;
    FixedMatrix<double, 1, MAXFACTOR, 0, MAXFACTOR - 1> SINE;
};

const STAGETABLES& STAGEROOTS()
{
    static STAGETABLES tables;
    if (!tables.MADE) {
        for (std::int32_t n = 1; n <= MAXFACTOR; ++n) {
            for (std::int32_t k = 0; k < n; ++k) UNITROOT(k, n, tables.COSINE[n][k], tables.SINE[n][k]);
        }
        tables.MADE = true;
    }
    return tables;
}

// The plan of the last transform.
TRANSFORMPLAN& KEPTPLAN()
{
    static TRANSFORMPLAN plan;
    return plan;
}

// The plan for the factors N[1..G] of TCAP (checked by the caller), remade
// only when the length or the factor order differs from the last one.
const TRANSFORMPLAN& PLANFOR(const IVECTOR& N, std::int32_t TCAP, std::int32_t G)
{
    TRANSFORMPLAN& plan = KEPTPLAN();
    bool same = plan.TCAP == TCAP && plan.G == G;
    for (std::int32_t L = 1; same && L <= G; ++L) same = plan.N[L] == N[L];
    if (same) return plan;

    plan.G = G;
    plan.N[0] = 1;
    plan.Q[0] = 1;
    plan.P[0] = TCAP;
    for (std::int32_t L = 1; L <= G; ++L) {
        plan.N[L] = N[L];
        plan.Q[L] = plan.Q[L - 1] * plan.N[L - 1];
        plan.P[L] = plan.P[L - 1] / N[L];
    }
    // Twiddles of the second half mirror the first.
    for (std::int32_t k = 0; 2 * k <= TCAP; ++k) UNITROOT(k, TCAP, plan.TWIDDLECOS[k], plan.TWIDDLESIN[k]);
    for (std::int32_t k = TCAP / 2 + 1; k < TCAP; ++k) {
        plan.TWIDDLECOS[k] = plan.TWIDDLECOS[TCAP - k];
        plan.TWIDDLESIN[k] = -plan.TWIDDLESIN[TCAP - k];
    }
    for (std::int32_t j = 0; 2 * j <= TCAP; ++j) {
        UNITROOT(j, 2 * std::int64_t{TCAP}, plan.UNPACKCOS[j], plan.UNPACKSIN[j]);
    }
    for (std::int32_t j = 0; j < TCAP; ++j) plan.DIGITREVERSED[j] = TOFJ(j, G, plan.P, plan.Q);
    plan.TCAP = TCAP;
    return plan;
}

// The values of one small DFT and its working sums.
struct DFTWORK {
    FACTORVECTOR XR, XI;      // input
    FACTORVECTOR YR, YI;      // output
    FACTORVECTOR SUMR, SUMI;  // X_R + X_(n-R)
    FACTORVECTOR DIFR, DIFI;  // X_R - X_(n-R)
};

// The DFT Y_J = sum over R of X_R e^(-i 2 pi J R / n), J = 0 .. n - 1, of the
// n values XR + i XI, with the roots of unity of size n. The terms R and n - R
// share their cosine and have opposite sines, and so do the outputs J and
// n - J: the sums are formed once for each pair.
void SMALLDFT(std::int32_t n, const FACTORVECTOR& COSINE, const FACTORVECTOR& SINE, DFTWORK& W)
{
    const std::int32_t H = (n - 1) / 2;  // pairs R, n - R
    const bool EVEN = n % 2 == 0;        // the middle term R = n / 2 is its own pair
    const std::int32_t MIDDLE = n / 2;
    const FACTORVECTOR& XR = W.XR;
    const FACTORVECTOR& XI = W.XI;
    double totalR = XR[0];
    double totalI = XI[0];
    for (std::int32_t R = 1; R <= H; ++R) {
        W.SUMR[R] = XR[R] + XR[n - R];
        W.SUMI[R] = XI[R] + XI[n - R];
        W.DIFR[R] = XR[R] - XR[n - R];
        W.DIFI[R] = XI[R] - XI[n - R];
        totalR += W.SUMR[R];
        totalI += W.SUMI[R];
    }
    if (EVEN) {
        totalR += XR[MIDDLE];
        totalI += XI[MIDDLE];
    }
    W.YR[0] = totalR;
    W.YI[0] = totalI;
    for (std::int32_t J = 1; J <= H; ++J) {
        double AR = XR[0];
        double AI = XI[0];
        double BR = 0;
        double BI = 0;
        std::int32_t K = 0;  // J R mod n
        for (std::int32_t R = 1; R <= H; ++R) {
            K += J;
            if (K >= n) K -= n;
            AR += W.SUMR[R] * COSINE[K];
            AI += W.SUMI[R] * COSINE[K];
            BR += W.DIFI[R] * SINE[K];
            BI += W.DIFR[R] * SINE[K];
        }
        if (EVEN) {
            AR += (J % 2 == 0) ? XR[MIDDLE] : -XR[MIDDLE];
            AI += (J % 2 == 0) ? XI[MIDDLE] : -XI[MIDDLE];
        }
        W.YR[J] = AR + BR;
        W.YI[J] = AI - BI;
        W.YR[n - J] = AR - BR;
        W.YI[n - J] = AI + BI;
    }
    if (EVEN) {
        double AR = XR[0];
        double AI = XI[0];
        for (std::int32_t R = 1; R <= H; ++R) {
            AR += (R % 2 == 0) ? W.SUMR[R] : -W.SUMR[R];
            AI += (R % 2 == 0) ? W.SUMI[R] : -W.SUMI[R];
        }
        AR += (MIDDLE % 2 == 0) ? XR[MIDDLE] : -XR[MIDDLE];
        AI += (MIDDLE % 2 == 0) ? XI[MIDDLE] : -XI[MIDDLE];
        W.YR[MIDDLE] = AR;
        W.YI[MIDDLE] = AI;
    }
}

// Stores an output of a stage at position AT, multiplied by the twiddle
// e^(-i 2 pi K / TCAP) unless K is 0.
inline void STOREOUTPUT(double YR, double YI, std::int32_t K, const TRANSFORMPLAN& plan, LONGVECTOR& YREAL,
                        LONGVECTOR& YIMAG, std::int32_t AT)
{
    if (K == 0) {
        YREAL[AT] = YR;
        YIMAG[AT] = YI;
        return;
    }
    const double c = plan.TWIDDLECOS[K];
    const double s = plan.TWIDDLESIN[K];
    YREAL[AT] = c * YR + s * YI;
    YIMAG[AT] = c * YI - s * YR;
}

// One stage of the transform, with factor n, P[L] = PL and Q[L] = QL: in
// each of the QL blocks of n PL elements, the n elements at the offset C and a
// spacing of PL are replaced by their DFT and then, unless this is the last
// stage (TWIDDLE false), output J is multiplied by e^(-i THETA), THETA =
// 2 pi J C QL / TCAP (J C QL is below TCAP, so the twiddle table is indexed
// without reduction). The DFTs of 2 and 5 points, which make up the longest
// series, are written out: the same sums as SMALLDFT, in the same order, held
// in registers.
template <std::int32_t FIXEDN>
void STAGE(std::int32_t n, std::int32_t PL, std::int32_t QL, bool TWIDDLE, const FACTORVECTOR& COSINE,
           const FACTORVECTOR& SINE, const TRANSFORMPLAN& plan, LONGVECTOR& YREAL, LONGVECTOR& YIMAG)
{
    DFTWORK W;
    for (std::int32_t I = 0; I < QL; ++I) {
        const std::int32_t A = I * n * PL;
        for (std::int32_t C = 0; C < PL; ++C) {
            const std::int32_t first = A + C;
            const std::int32_t STEP = TWIDDLE ? C * QL : 0;
            if constexpr (FIXEDN == 2) {
                const double x0r = YREAL[first], x0i = YIMAG[first];
                const double x1r = YREAL[first + PL], x1i = YIMAG[first + PL];
                YREAL[first] = x0r + x1r;
                YIMAG[first] = x0i + x1i;
                STOREOUTPUT(x0r - x1r, x0i - x1i, STEP, plan, YREAL, YIMAG, first + PL);
            } else if constexpr (FIXEDN == 5) {
                const double x0r = YREAL[first], x0i = YIMAG[first];
                const double x1r = YREAL[first + PL], x1i = YIMAG[first + PL];
                const double x2r = YREAL[first + 2 * PL], x2i = YIMAG[first + 2 * PL];
                const double x3r = YREAL[first + 3 * PL], x3i = YIMAG[first + 3 * PL];
                const double x4r = YREAL[first + 4 * PL], x4i = YIMAG[first + 4 * PL];
                const double s1r = x1r + x4r, s1i = x1i + x4i, d1r = x1r - x4r, d1i = x1i - x4i;
                const double s2r = x2r + x3r, s2i = x2i + x3i, d2r = x2r - x3r, d2i = x2i - x3i;
                YREAL[first] = x0r + s1r + s2r;
                YIMAG[first] = x0i + s1i + s2i;
                // J = 1 takes the roots 1 and 2, J = 2 the roots 2 and 4.
                const double a1r = x0r + s1r * COSINE[1] + s2r * COSINE[2];
                const double a1i = x0i + s1i * COSINE[1] + s2i * COSINE[2];
                const double b1r = d1i * SINE[1] + d2i * SINE[2];
                const double b1i = d1r * SINE[1] + d2r * SINE[2];
                const double a2r = x0r + s1r * COSINE[2] + s2r * COSINE[4];
                const double a2i = x0i + s1i * COSINE[2] + s2i * COSINE[4];
                const double b2r = d1i * SINE[2] + d2i * SINE[4];
                const double b2i = d1r * SINE[2] + d2r * SINE[4];
                STOREOUTPUT(a1r + b1r, a1i - b1i, STEP, plan, YREAL, YIMAG, first + PL);
                STOREOUTPUT(a2r + b2r, a2i - b2i, 2 * STEP, plan, YREAL, YIMAG, first + 2 * PL);
                STOREOUTPUT(a2r - b2r, a2i + b2i, 3 * STEP, plan, YREAL, YIMAG, first + 3 * PL);
                STOREOUTPUT(a1r - b1r, a1i + b1i, 4 * STEP, plan, YREAL, YIMAG, first + 4 * PL);
            } else {
                for (std::int32_t J = 0; J < n; ++J) {
                    W.XR[J] = YREAL[first + J * PL];
                    W.XI[J] = YIMAG[first + J * PL];
                }
                SMALLDFT(n, COSINE, SINE, W);
                for (std::int32_t J = 0; J < n; ++J) {
                    STOREOUTPUT(W.YR[J], W.YI[J], J * STEP, plan, YREAL, YIMAG, first + J * PL);
                }
            }
        }
    }
}

}  // namespace

void PRIMEFACTORS(std::int32_t TCAP, std::int32_t& G, IVECTOR& N, bool& PALINDROME)
{
    // Trial division; composite divisors never divide because their prime
    // factors have been taken out already.
    G = 1;
    std::int32_t P = 2;
    std::int32_t T = TCAP;
    while (static_cast<std::int64_t>(P) * P <= T) {
        if (T % P == 0) {
            T /= P;
            N[G] = P;
            ++G;
        } else {
            P = NEXT(P);
        }
    }
    N[G] = T;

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

namespace {

// Moves the elements of the permutation cycle that starts at H, so that each
// element J of the cycle receives the one at DIGITREVERSED(J).
template <typename DIGITREVERSAL>
void PCYCLE(std::int32_t H, DIGITREVERSAL DIGITREVERSED, LONGVECTOR& YIMAG, LONGVECTOR& YREAL, std::int32_t& PCOUNT)
{
    std::int32_t J = H;
    std::int32_t T = DIGITREVERSED(J);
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
        T = DIGITREVERSED(J);
    } while (T != H);
    YREAL[J] = SAVEDR;
    YIMAG[J] = SAVEDI;
    ++PCOUNT;
}

template <typename DIGITREVERSAL>
void FOLLOWCYCLES(DIGITREVERSAL DIGITREVERSED, std::int32_t TCAP, LONGVECTOR& YIMAG, LONGVECTOR& YREAL)
{
    std::int32_t PCOUNT = 1;  // position 0
    std::int32_t H = 1;
    PCYCLE(H, DIGITREVERSED, YIMAG, YREAL, PCOUNT);
    while (H < TCAP - 1 && PCOUNT < TCAP - 1) {
        ++H;
        // H starts a cycle not yet moved only if it is the smallest position
        // of its cycle.
        std::int32_t J = DIGITREVERSED(H);
        while (J > H) J = DIGITREVERSED(J);
        if (J == H) PCYCLE(H, DIGITREVERSED, YIMAG, YREAL, PCOUNT);
    }
}

// Whether P, Q and G are those of the plan kept for TCAP.
bool PLANMATCHES(const TRANSFORMPLAN& plan, const IVECTOR& P, const IVECTOR& Q, std::int32_t TCAP, std::int32_t G)
{
    if (plan.TCAP != TCAP || plan.G != G) return false;
    for (std::int32_t L = 0; L <= G; ++L) {
        if (plan.P[L] != P[L] || plan.Q[L] != Q[L]) return false;
    }
    return true;
}

}  // namespace

void REORDER(const IVECTOR& P, const IVECTOR& Q, std::int32_t TCAP, std::int32_t G, LONGVECTOR& YIMAG,
             LONGVECTOR& YREAL)
{
    // Positions 0 and TCAP - 1 never move; lengths below 3 have nothing to do.
    if (TCAP < 3 || TCAP > LONGESTTRANSFORM) return;
    // The digit-reversed positions come from the table of the last transform
    // when these are its stage products, and are computed otherwise.
    const TRANSFORMPLAN& plan = KEPTPLAN();
    if (PLANMATCHES(plan, P, Q, TCAP, G)) {
        const INDEXVECTOR& table = plan.DIGITREVERSED;
        FOLLOWCYCLES([&](std::int32_t J) { return table[J]; }, TCAP, YIMAG, YREAL);
    } else {
        FOLLOWCYCLES([&](std::int32_t J) { return TOFJ(J, G, P, Q); }, TCAP, YIMAG, YREAL);
    }
}

void MIXEDRADIXCORE(LONGVECTOR& YREAL, LONGVECTOR& YIMAG, IVECTOR& N, IVECTOR& P, IVECTOR& Q, std::int32_t TCAP,
                    std::int32_t G)
{
    // Refuse arguments the fixed tables cannot hold.
    if (TCAP < 1 || TCAP > LONGESTTRANSFORM || G < 1 || G >= IVECTOR::HIGH) return;
    std::int64_t product = 1;
    for (std::int32_t L = 1; L <= G; ++L) {
        if (N[L] < 1 || N[L] > MAXFACTOR) return;
        product *= N[L];
    }
    if (product != TCAP) return;

    const TRANSFORMPLAN& plan = PLANFOR(N, TCAP, G);
    const STAGETABLES& roots = STAGEROOTS();
    N[0] = 1;
    for (std::int32_t L = 0; L <= G; ++L) {
        P[L] = plan.P[L];
        Q[L] = plan.Q[L];
    }

    for (std::int32_t L = 1; L <= G; ++L) {
        const std::int32_t n = N[L];
        const FACTORVECTOR& COSINE = roots.COSINE[n];
        const FACTORVECTOR& SINE = roots.SINE[n];
        switch (n) {
        case 2: STAGE<2>(n, P[L], Q[L], L < G, COSINE, SINE, plan, YREAL, YIMAG); break;
        case 5: STAGE<5>(n, P[L], Q[L], L < G, COSINE, SINE, plan, YREAL, YIMAG); break;
        default: STAGE<0>(n, P[L], Q[L], L < G, COSINE, SINE, plan, YREAL, YIMAG); break;
        }
    }
}

bool REALMIXEDRADIX(const LONGVECTOR& X, LONGVECTOR& XI, std::int32_t& NCAP)
{
    IVECTOR N;
    IVECTOR P;
    IVECTOR Q;
    std::int32_t G = 0;
    bool PALINDROME = false;

    // The transform length: the largest M not above half the length with at
    // least three prime factors, none above 23. The smallest such M is 8.
    std::int32_t length = NCAP;
    if (length > MAXARRAY + 1) length = MAXARRAY + 1;
    std::int32_t M = length / 2 + 1;
    bool found = false;
    while (!found) {
        --M;
        if (M < 8) break;
        PRIMEFACTORS(M, G, N, PALINDROME);
        std::int32_t largest = 0;
        for (std::int32_t L = 1; L <= G; ++L) largest = N[L] > largest ? N[L] : largest;
        found = G >= 3 && largest <= LARGESTPRIME;
    }
    if (!found) {
        NCAP = 0;
        return false;
    }
    NCAP = 2 * M;

    // Pack the even points as real parts and the odd ones as imaginary parts.
    // The work vectors are kept between calls: nothing is cleared or allocated.
    static LONGVECTOR YREAL;
    static LONGVECTOR YIMAG;
    const double SCALE = NCAP;
    for (std::int32_t t = 0; t < M; ++t) {
        YREAL[t] = X[2 * t] / SCALE;
        YIMAG[t] = X[2 * t + 1] / SCALE;
    }

    MIXEDRADIXCORE(YREAL, YIMAG, N, P, Q, M, G);
    REORDER(P, Q, M, G, YIMAG, YREAL);

    // Unpack the transform of the packed sequence into that of the real one,
    // with C, S = cos and sin of pi J / M from the plan's table.
    const TRANSFORMPLAN& plan = PLANFOR(N, M, G);
    for (std::int32_t J = 1; J <= M / 2; ++J) {
        const double C = plan.UNPACKCOS[J];
        const double S = plan.UNPACKSIN[J];
        const double ZETAREVEN = (YREAL[J] + YREAL[M - J]) * 0.5;
        const double ZETARODD = (YREAL[J] - YREAL[M - J]) * 0.5;
        const double ZETAIEVEN = (YIMAG[J] + YIMAG[M - J]) * 0.5;
        const double ZETAIODD = (YIMAG[J] - YIMAG[M - J]) * 0.5;
        XI[J] = ZETAREVEN + C * ZETAIEVEN - S * ZETARODD;
        XI[M - J] = ZETAREVEN - C * ZETAIEVEN + S * ZETARODD;
        XI[M + J] = ZETAIODD - C * ZETARODD - S * ZETAIEVEN;
        XI[2 * M - J] = -ZETAIODD - C * ZETARODD - S * ZETAIEVEN;
    }
    XI[0] = YREAL[0] + YIMAG[0];
    XI[M] = YREAL[0] - YIMAG[0];
    return true;
}

void PERIODOGRAM(const LONGVECTOR& XI, POINTSVECTOR& SPEC, double& MAXI, std::int32_t NCAP)
{
    MAXI = 0;
    if (NCAP < 2 || NCAP > MAXARRAY + 1) return;
    const std::int32_t NOVER2 = NCAP / 2;
    const double SCALE = 2.0 * NCAP;
    const double INCREMENT = std::numbers::pi / NOVER2;

    SPEC[0].X = 0;
    SPEC[0].Y = SCALE * XI[0] * XI[0];
    SPEC[NOVER2].X = std::numbers::pi;
    SPEC[NOVER2].Y = SCALE * XI[NOVER2] * XI[NOVER2];

    double OMEGA = 0;
    for (std::int32_t J = 1; J < NOVER2; ++J) {
        OMEGA += INCREMENT;
        SPEC[J].X = OMEGA;
        SPEC[J].Y = SCALE * (XI[J] * XI[J] + XI[NOVER2 + J] * XI[NOVER2 + J]);
        MAXI = RMAX(SPEC[J].Y, MAXI);
    }
}

bool MAKEPERIODOGRAMVECTOR(const RBOX& DATABOX, RBOX& SPECTRABOX, IBOX& SCREENBOX, const IBOX& POSTBOX,
                           const LONGVECTOR& DATAVECTOR, POINTSVECTOR& SPECTRAVECTOR)
{
    if (DATABOX.NOPUNCT < ENOUGHPOINTS) return false;
    const std::int32_t n = DATABOX.NOPUNCT > MAXARRAY + 1 ? MAXARRAY + 1 : DATABOX.NOPUNCT;

    // The mean of the whole record is removed, even when fewer points enter
    // the transform.
    LONGVECTOR X;
    for (std::int32_t t = 0; t < n; ++t) X[t] = DATAVECTOR[t] - DATABOX.YMEAN;

    LONGVECTOR XI;
    std::int32_t NCAP = n;
    if (!REALMIXEDRADIX(X, XI, NCAP)) return false;
    const std::int32_t TCAP = NCAP / 2;

    double MAXI = 0;
    PERIODOGRAM(XI, SPECTRAVECTOR, MAXI, NCAP);

    SPECTRABOX.XMAX = std::numbers::pi;
    SPECTRABOX.XMIN = 0;
    SPECTRABOX.YMAX = MAXI;
    SPECTRABOX.YMIN = 0;
    SPECTRABOX.YUB = MAXI;
    SPECTRABOX.YLB = 0;
    SPECTRABOX.XLB = 0;
    SPECTRABOX.XRB = std::numbers::pi;
    SPECTRABOX.NOPUNCT = TCAP + 1;
    SCREENBOX.XAXIS = false;
    return true;
}
