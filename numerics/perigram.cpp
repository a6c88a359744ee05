#include "numerics/perigram.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "numerics/complexmath.h"

namespace {

constexpr double TWOPI = 2 * std::numbers::pi;

// Largest factor a stage may have: the stage tables are 24 by 24.
constexpr int MAXFACTOR = 24;
// Largest factor the length rule admits.
constexpr int LARGESTPRIME = 23;

using STAGETABLE = FixedMatrix<double, 0, MAXFACTOR - 1, 0, MAXFACTOR - 1>;
using STAGEVECTOR = FixedArray<double, 0, MAXFACTOR - 1>;

// The next trial divisor: 3 after 2, otherwise two more.
std::int32_t NEXT(std::int32_t P) { return P == 2 ? 3 : P + 2; }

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
// element J of the cycle receives the one at TOFJ(J).
void PCYCLE(std::int32_t H, const IVECTOR& P, const IVECTOR& Q, std::int32_t G, LONGVECTOR& YIMAG, LONGVECTOR& YREAL,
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

void REORDER(const IVECTOR& P, const IVECTOR& Q, std::int32_t TCAP, std::int32_t G, LONGVECTOR& YIMAG,
             LONGVECTOR& YREAL)
{
    // Positions 0 and TCAP - 1 never move; lengths below 3 have nothing to do.
    if (TCAP < 3) return;
    std::int32_t PCOUNT = 1;  // position 0
    std::int32_t H = 1;
    PCYCLE(H, P, Q, G, YIMAG, YREAL, PCOUNT);
    while (H < TCAP - 1 && PCOUNT < TCAP - 1) {
        ++H;
        // H starts a cycle not yet moved only if it is the smallest position
        // of its cycle.
        std::int32_t J = TOFJ(H, G, P, Q);
        while (J > H) J = TOFJ(J, G, P, Q);
        if (J == H) PCYCLE(H, P, Q, G, YIMAG, YREAL, PCOUNT);
    }
}

void MIXEDRADIXCORE(LONGVECTOR& YREAL, LONGVECTOR& YIMAG, IVECTOR& N, IVECTOR& P, IVECTOR& Q, std::int32_t TCAP,
                    std::int32_t G)
{
    // Refuse arguments the fixed tables cannot hold.
    if (TCAP < 1 || TCAP > MAXARRAY + 1 || G < 1 || G >= IVECTOR::HIGH) return;
    std::int64_t product = 1;
    for (std::int32_t L = 1; L <= G; ++L) {
        if (N[L] < 1 || N[L] > MAXFACTOR) return;
        product *= N[L];
    }
    if (product != TCAP) return;

    STAGETABLE COSINE;
    STAGETABLE SINE;
    STAGEVECTOR YR;
    STAGEVECTOR YI;

    const double W = TWOPI / TCAP;
    Q[0] = 1;
    N[0] = 1;
    P[0] = TCAP;

    for (std::int32_t L = 1; L <= G; ++L) {
        const std::int32_t FACTOR = N[L];
        Q[L] = Q[L - 1] * N[L - 1];
        P[L] = P[L - 1] / FACTOR;

        // The stage's DFT table, symmetric in its two indices.
        for (std::int32_t J = 0; J < FACTOR; ++J) {
            for (std::int32_t R = J; R < FACTOR; ++R) {
                const double angle = ((R * J) % FACTOR) * TWOPI / FACTOR;
                COSINE[J][R] = std::cos(angle);
                SINE[J][R] = std::sin(angle);
                COSINE[R][J] = COSINE[J][R];
                SINE[R][J] = SINE[J][R];
            }
        }

        const std::int32_t PL = P[L];
        const std::int32_t QL = Q[L];
        for (std::int32_t I = 0; I < QL; ++I) {
            const std::int32_t A = I * FACTOR * PL;
            for (std::int32_t C = 0; C < PL; ++C) {
                for (std::int32_t J = 0; J < FACTOR; ++J) {
                    YR[J] = YREAL[A + C + J * PL];
                    YI[J] = YIMAG[A + C + J * PL];
                }
                for (std::int32_t J = 0; J < FACTOR; ++J) {
                    double re = 0;
                    double im = 0;
                    for (std::int32_t R = 0; R < FACTOR; ++R) {
                        re += YR[R] * COSINE[J][R] + YI[R] * SINE[J][R];
                        im += YI[R] * COSINE[J][R] - YR[R] * SINE[J][R];
                    }
                    YREAL[A + C + J * PL] = re;
                    YIMAG[A + C + J * PL] = im;
                }
                if (L < G) {
                    for (std::int32_t J = 0; J < FACTOR; ++J) {
                        const std::int64_t k = static_cast<std::int64_t>(J) * C * QL;
                        const double THETA = static_cast<double>(k % TCAP) * W;
                        const double COSTHETA = std::cos(THETA);
                        const double SINTHETA = std::sin(THETA);
                        const std::int32_t at = A + C + J * PL;
                        const double re = YREAL[at];
                        const double im = YIMAG[at];
                        YREAL[at] = COSTHETA * re + SINTHETA * im;
                        YIMAG[at] = COSTHETA * im - SINTHETA * re;
                    }
                }
            }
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
    LONGVECTOR YREAL;
    LONGVECTOR YIMAG;
    for (std::int32_t t = 0; t < M; ++t) {
        YREAL[t] = X[2 * t] / NCAP;
        YIMAG[t] = X[2 * t + 1] / NCAP;
    }

    MIXEDRADIXCORE(YREAL, YIMAG, N, P, Q, M, G);
    REORDER(P, Q, M, G, YIMAG, YREAL);

    // Unpack the transform of the packed sequence into that of the real one.
    double THETA = 0;
    const double INCREMENT = std::numbers::pi / M;
    for (std::int32_t J = 1; J <= M / 2; ++J) {
        THETA += INCREMENT;
        const double C = std::cos(THETA);
        const double S = std::sin(THETA);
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
