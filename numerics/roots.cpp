#include "numerics/roots.h"

#include <cmath>
#include <utility>

#include "numerics/complexmath.h"

namespace {
// Highest degree a COMPLEXVECTOR holds.
constexpr std::int32_t MAXDEGREE = COMPLEXVECTOR::HIGH;

COMPLEX times(COMPLEX A, COMPLEX B)
{
    COMPLEX R;
    COMPLEXMULT(A, B, R);
    return R;
}
COMPLEX minus(COMPLEX A, COMPLEX B)
{
    COMPLEX R;
    COMPLEXSUB(A, B, R);
    return R;
}
COMPLEX plus(COMPLEX A, COMPLEX B)
{
    COMPLEX R;
    COMPLEXADD(A, B, R);
    return R;
}
COMPLEX over(COMPLEX A, COMPLEX B)
{
    COMPLEX R;
    COMPLEXDIV(A, B, R);
    return R;
}

// The factor of the banded solver, kept between calls so that no call puts
// its 13 x 2501 values on the stack. For a band of half-width Q, row t of the
// factor occupies FACTOR[t (Q + 1) + k], k = 0 .. Q: D[t] for k = 0 and the
// element (t, t - k) of L for k > 0. SCALED holds in the same places the
// products L(t, t - k) D[t - k], which the factorisation of later rows uses
// again and again, and INVERSE[t] is 1 / D[t].
struct BandFactor {
    double FACTOR[(MAXORDER + 1) * (MAXARRAY + 1)];
    double SCALED[(MAXORDER + 1) * (MAXARRAY + 1)];
    double INVERSE[MAXARRAY + 1];
};

// Row t of the factor L D L' (KMAX = the lesser of Q and t elements left of
// the diagonal), and the forward substitution L z = y at t. The elements are
// formed from the outermost diagonal inwards, each from those already formed
// in the same row and from earlier rows; a term that would reach left of
// column 0 does not exist. Each element is ACC / D[t - k], where ACC is
// GAMMA[k] less the products with the earlier rows; ACC itself is the product
// L(t, t - k) D[t - k] kept for later rows, and the diagonal is GAMMA[0] less
// the sum of ACC^2 / D[t - k]. The sums run from the outermost term inwards
// so that the term that depends on the latest pivot enters last: the chain of
// dependent operations from one pivot to the next is then one product, one
// difference and one reciprocal long.
template <int Q>
inline void factorRow(const double* G, double* y, BandFactor& w, std::int32_t t, std::int32_t KMAX)
{
    constexpr std::int32_t STRIDE = Q + 1;
    double* const row = w.FACTOR + t * STRIDE;
    double* const scaled = w.SCALED + t * STRIDE;
    double diagonal = G[0];
    for (std::int32_t k = KMAX; k >= 1; --k) {
        const double* const earlier = w.SCALED + (t - k) * STRIDE;
        double ACC = G[k];
        for (std::int32_t j = KMAX - k; j >= 1; --j) ACC -= row[j + k] * earlier[j];
        scaled[k] = ACC;
        row[k] = ACC * w.INVERSE[t - k];
        diagonal -= (ACC * ACC) * w.INVERSE[t - k];
    }
    row[0] = diagonal;
    w.INVERSE[t] = 1 / diagonal;

    double z = y[t];
    for (std::int32_t j = KMAX; j >= 1; --j) z -= row[j] * y[t - j];
    y[t] = z;
}

// The solution of the band system of half-width Q (a constant here, so that
// the rows past the first Q have loops of fixed length).
template <int Q>
void solveBand(const double* G, double* y, std::int32_t N, BandFactor& w)
{
    constexpr std::int32_t STRIDE = Q + 1;
    std::int32_t t = 0;
    for (; t <= N && t < Q; ++t) factorRow<Q>(G, y, w, t, t);
    if constexpr (Q == 0) {
        for (; t <= N; ++t) factorRow<Q>(G, y, w, t, 0);
    } else if (t <= N) {
        // The full rows, as factorRow with KMAX = Q, but with the latest
        // reciprocal pivot and the latest z carried from row to row in
        // variables: they lie on the chains of dependent operations, which a
        // round trip through memory would lengthen.
        double inverse1 = w.INVERSE[t - 1];
        double z1 = y[t - 1];
        for (; t <= N; ++t) {
            double* const row = w.FACTOR + t * STRIDE;
            double* const scaled = w.SCALED + t * STRIDE;
            double diagonal = G[0];
            for (std::int32_t k = Q; k >= 1; --k) {
                const double* const earlier = w.SCALED + (t - k) * STRIDE;
                double ACC = G[k];
                for (std::int32_t j = Q - k; j >= 1; --j) ACC -= row[j + k] * earlier[j];
                const double inverse = k == 1 ? inverse1 : w.INVERSE[t - k];
                scaled[k] = ACC;
                row[k] = ACC * inverse;
                diagonal -= (ACC * ACC) * inverse;
            }
            row[0] = diagonal;
            inverse1 = 1 / diagonal;
            w.INVERSE[t] = inverse1;

            double z = y[t];
            for (std::int32_t j = Q; j >= 2; --j) z -= row[j] * y[t - j];
            z -= row[1] * z1;
            y[t] = z;
            z1 = z;
        }
    }
    // D x' = z and L' x = x' together, from the last element back:
    // x[t] = z[t] / D[t] - sum_j L(t + j, t) x[t + j], the latest x carried
    // in a variable as above.
    for (t = N; t >= 0 && t > N - Q; --t) {
        double x = y[t] * w.INVERSE[t];
        for (std::int32_t j = N - t; j >= 1; --j) x -= w.FACTOR[(t + j) * STRIDE + j] * y[t + j];
        y[t] = x;
    }
    if constexpr (Q > 0) {
        double x1 = t + 1 <= N ? y[t + 1] : 0;
        for (; t >= 0; --t) {
            double x = y[t] * w.INVERSE[t];
            for (std::int32_t j = Q; j >= 2; --j) x -= w.FACTOR[(t + j) * STRIDE + j] * y[t + j];
            x -= w.FACTOR[(t + 1) * STRIDE + 1] * x1;
            y[t] = x;
            x1 = x;
        }
    } else {
        for (; t >= 0; --t) y[t] *= w.INVERSE[t];
    }
}

template <int... Qs>
void solveBandOf(std::int32_t Q, const double* G, double* y, std::int32_t N, BandFactor& w,
                 std::integer_sequence<int, Qs...>)
{
    ((Q == Qs ? solveBand<Qs>(G, y, N, w) : void()), ...);
}
}  // namespace

void MUELLER(std::int32_t P, const COMPLEXVECTOR& POLY, COMPLEX& ROOT, COMPLEXVECTOR& QUOTIENT)
{
    if (P < 1) return;
    if (P > MAXDEGREE) P = MAXDEGREE;
    // Work on a copy, so that QUOTIENT may be the array POLY itself.
    const COMPLEXVECTOR A = POLY;

    COMPLEX Z0 = ROOT;
    COMPLEX Z1{0.75 * ROOT.RE, 1.2 * ROOT.IM + 1};
    COMPLEX Z2{-0.75 * ROOT.RE - 1, ROOT.IM};
    COMPLEX F0, F1, F2;
    COMPLEXPOLY(A, P, Z0, F0, QUOTIENT);
    COMPLEXPOLY(A, P, Z1, F1, QUOTIENT);
    COMPLEXPOLY(A, P, Z2, F2, QUOTIENT);

    std::int32_t ITERATIONS = 0;
    bool EXITMARK = false;
    bool CONVERGENCE = false;
    // The parabola C + B (z - Z0) + A (z - Z0)^2 through the last three points.
    COMPLEX PA, PB, PC;
    COMPLEX Z3, F3, H;
    while (!CONVERGENCE && !EXITMARK && ITERATIONS < MUELLERITERATIONS) {
        const COMPLEX DELTA1 = minus(F1, F0);
        const COMPLEX DELTA2 = minus(F2, F0);
        const COMPLEX H1 = minus(Z1, Z0);
        const COMPLEX H2 = minus(Z2, Z0);
        const COMPLEX H3 = minus(Z1, Z2);
        H = times(times(H1, H2), H3);
        if (CMOD(H) < MUELLERALMOSTZERO) {
            // Two of the three points coincide: no parabola passes through
            // them. The loop stops after this step, and later steps keep the
            // previous parabola. The first step has none; it can meet this case
            // only from a crafted start (ROOT = (0, -5) makes Z1 = Z0, ROOT.RE =
            // -4/7 makes Z2 = Z0), and never from the start 0. There it takes
            // the straight line through Z0 and the other starting point farther
            // from Z0 (the two never both coincide with Z0): A = 0, B = its
            // slope, C = F0, so that the step below is the secant step
            // Z0 - F0 / B rather than a jump to an arbitrary point.
            EXITMARK = true;
            if (ITERATIONS == 0) {
                const bool useZ1 = CMOD(H1) >= CMOD(H2);
                PA = COMPLEX{0, 0};
                PB = useZ1 ? over(DELTA1, H1) : over(DELTA2, H2);
                PC = F0;
            }
        } else {
            COMPLEX STORE1 = times(H2, DELTA1);
            COMPLEX STORE2 = times(H1, DELTA2);
            PA = over(minus(STORE1, STORE2), H);
            STORE1 = times(STORE1, H2);
            STORE2 = times(STORE2, H1);
            PB = over(minus(STORE2, STORE1), H);
            PC = F0;
        }
        if (CMOD(PA) <= MUELLERALMOSTZERO && CMOD(PB) <= MUELLERALMOSTZERO) EXITMARK = true;

        COMPLEX DISCRIM = times(PB, PB);
        H = times(PA, PC);
        DISCRIM.RE -= 4 * H.RE;
        DISCRIM.IM -= 4 * H.IM;
        COMPLEXSQRT(DISCRIM, DISCRIM);
        // The denominator of larger modulus.
        const COMPLEX DENOM = PB.RE * DISCRIM.RE + PB.IM * DISCRIM.IM > 0 ? plus(PB, DISCRIM) : minus(PB, DISCRIM);
        if (CMOD(DENOM) < MUELLERALMOSTZERO) {
            Z3 = COMPLEX{0, 0};  // H keeps the product A C
        } else {
            H = over(plus(PC, PC), DENOM);
            Z3 = minus(Z0, H);
        }
        COMPLEXPOLY(A, P, Z3, F3, QUOTIENT);
        if (CMOD(H) < MUELLERTOLERANCE || CMOD(F3) < MUELLERTOLERANCE) CONVERGENCE = true;

        Z2 = Z1;
        F2 = F1;
        Z1 = Z0;
        F1 = F0;
        Z0 = Z3;
        F0 = F3;
        ++ITERATIONS;
    }
    ROOT = Z3;
}

void COMPLEXROOTS(std::int32_t P, const COMPLEXVECTOR& ALPHA, COMPLEXVECTOR& LAMBDA)
{
    if (P < 1) return;
    if (P > MAXDEGREE) P = MAXDEGREE;
    COMPLEXVECTOR BETA = ALPHA;
    const double LEADING = ALPHA[P].RE;
    for (std::int32_t I = 0; I <= P - 2; ++I) {
        COMPLEX ROOT{0, 0};
        MUELLER(P - I, BETA, ROOT, BETA);
        LAMBDA[I + 1] = ROOT;
    }
    // The remaining linear factor BETA[0] + ALPHA[P] z.
    LAMBDA[P] = COMPLEX{-BETA[0].RE / LEADING, -BETA[0].IM / LEADING};
}

void QUADRATICROOTS(double A, double B, double C, COMPLEX& X1, COMPLEX& X2)
{
    X1.IM = 0;
    X2.IM = 0;
    const double DELTA = B * B - 4 * A * C;
    if (A == 0) return;
    if (DELTA > 0) {
        X1.RE = (-B + std::sqrt(DELTA)) / (2 * A);
        X2.RE = (-B - std::sqrt(DELTA)) / (2 * A);
    } else if (DELTA == 0) {
        X1.RE = -B / (2 * A);
        X2.RE = -B / (2 * A);
    } else {
        X1 = COMPLEX{-B / (2 * A), std::sqrt(-DELTA) / (2 * A)};
        X2 = COMPLEX{-B / (2 * A), -std::sqrt(-DELTA) / (2 * A)};
    }
}

void LUSOLVE(std::int32_t START, std::int32_t N, MATRIX& A, VECTOR& X, const VECTOR& B)
{
    const std::int32_t FINISH = START + N - 1;
    if (START < 0 || N < 1 || FINISH > LUMAXINDEX) return;
    FixedArray<std::int32_t, 0, LUMAXINDEX> P;
    FixedArray<double, 0, LUMAXINDEX> D;
    for (std::int32_t I = START; I <= FINISH; ++I) {
        P[I] = I;
        double largest = 0;
        for (std::int32_t J = START; J <= FINISH; ++J) largest = RMAX(largest, std::fabs(A[I][J]));
        D[I] = largest;
    }
    for (std::int32_t I = START; I <= FINISH - 1; ++I) {
        double PIVOT = A[P[I]][I];
        for (std::int32_t K = I + 1; K <= FINISH; ++K) {
            const double V = std::fabs(PIVOT) / D[P[I]];
            const double W = std::fabs(A[P[K]][I]) / D[P[K]];
            if (V < W) {
                PIVOT = A[P[K]][I];
                const std::int32_t swap = P[I];
                P[I] = P[K];
                P[K] = swap;
            }
        }
        for (std::int32_t K = I + 1; K <= FINISH; ++K) {
            const double LAMBDA = A[P[K]][I] / PIVOT;
            for (std::int32_t J = I + 1; J <= FINISH; ++J) A[P[K]][J] -= LAMBDA * A[P[I]][J];
            A[P[K]][I] = LAMBDA;
        }
    }
    for (std::int32_t I = START; I <= FINISH; ++I) {
        X[I] = B[P[I]];
        for (std::int32_t J = I - 1; J >= START; --J) X[I] -= X[J] * A[P[I]][J];
    }
    for (std::int32_t I = FINISH; I >= START; --I) {
        for (std::int32_t J = I + 1; J <= FINISH; ++J) X[I] -= X[J] * A[P[I]][J];
        X[I] /= A[P[I]][I];
    }
}

void TOEPLITZ(const VECTOR& GAMMA, LONGVECTOR& Y, std::int32_t N, std::int32_t Q)
{
    if (Q < 0 || Q > MAXORDER || N < 0 || N > MAXARRAY) return;
    static BandFactor work;
    double G[MAXORDER + 1];
    for (std::int32_t k = 0; k <= Q; ++k) G[k] = GAMMA[k];
    solveBandOf(Q, G, &Y[0], N, work, std::make_integer_sequence<int, MAXORDER + 1>{});
}

bool CHECKDELTA(std::int32_t Q, const VECTOR& DELTA, const VECTOR& MU)
{
    double MUNORM = 0, DELTANORM = 0;
    for (std::int32_t i = 0; i <= Q; ++i) {
        MUNORM += MU[i] * MU[i];
        DELTANORM += DELTA[i] * DELTA[i];
    }
    return DELTANORM / MUNORM <= MINITTOLERANCE;
}

void MINIT(VECTOR& MU, double& VAREPSILON, const VECTOR& GAMMA, std::int32_t Q)
{
    if (Q < 0 || Q > LUMAXINDEX) return;
    for (std::int32_t i = 0; i <= Q; ++i) MU[i] = 0;
    MU[0] = std::sqrt(GAMMA[0]);
    bool CONVERGENCE = false;
    std::int32_t ITERATIONS = 0;
    while (!CONVERGENCE && ITERATIONS < MINITITERATIONS) {
        MATRIX D;
        VECTOR F, DELTA;
        for (std::int32_t i = 0; i <= Q; ++i) {
            for (std::int32_t j = 0; j <= Q; ++j) D[i][j] = (j >= i ? MU[j - i] : 0) + (i + j <= Q ? MU[i + j] : 0);
        }
        for (std::int32_t j = 0; j <= Q; ++j) {
            double sum = 0;
            for (std::int32_t i = 0; i <= Q - j; ++i) sum += MU[i] * MU[i + j];
            F[j] = GAMMA[j] - sum;
        }
        LUSOLVE(0, Q + 1, D, DELTA, F);
        for (std::int32_t i = 0; i <= Q; ++i) MU[i] += DELTA[i];
        ++ITERATIONS;
        CONVERGENCE = CHECKDELTA(Q, DELTA, MU);
    }
    VAREPSILON = 1;
    for (std::int32_t i = 1; i <= Q; ++i) {
        MU[i] /= MU[0];
        VAREPSILON += MU[i] * MU[i];
    }
    MU[0] = 1;
    VAREPSILON = GAMMA[0] / VAREPSILON;
}
