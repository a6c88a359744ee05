/*
 * Puts the program's fixed arrays in front of the engine's solvers. Each routine checks or clamps
 * its sizes, hands the engine a copied vector or a span over the caller's storage, and writes
 * results back where they belong. Nothing is kept between calls and no status is returned, so a
 * caller can learn of a failure only from the outputs: MINIT fills them with NaN, while the others
 * leave at least part of them as they were.
 */
#include "numerics/roots.h"

#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "engine/banded.h"

namespace {
// Highest degree a COMPLEXVECTOR holds.
constexpr std::int32_t MAXDEGREE = COMPLEXVECTOR::HIGH;

trendex::Complex toComplex(COMPLEX c) { return {c.RE, c.IM}; }
COMPLEX fromComplex(trendex::Complex c) { return COMPLEX{c.real(), c.imag()}; }

// Elements 0 .. P of a COMPLEXVECTOR.
std::vector<trendex::Complex> coefficientsOf(const COMPLEXVECTOR& A, std::int32_t P)
{
    std::vector<trendex::Complex> c(static_cast<std::size_t>(P) + 1);
    for (std::int32_t j = 0; j <= P; ++j) c[static_cast<std::size_t>(j)] = toComplex(A[j]);
    return c;
}
}  // namespace

void MUELLER(std::int32_t P, const COMPLEXVECTOR& POLY, COMPLEX& ROOT, COMPLEXVECTOR& QUOTIENT)
{
    if (P < 1) return;
    if (P > MAXDEGREE) P = MAXDEGREE;
    // Dividing out one root leaves P coefficients, 0 .. P-1. They are collected here and copied
    // out after the status check, so QUOTIENT can share storage with POLY and a failure alters
    // neither.
    std::vector<trendex::Complex> quotient(static_cast<std::size_t>(P));
    const trendex::Result<trendex::Complex> root =
        trendex::muellerRoot(coefficientsOf(POLY, P), toComplex(ROOT), quotient);
    if (!root.ok()) return;
    ROOT = fromComplex(root.value());
    for (std::int32_t j = 0; j < P; ++j) QUOTIENT[j] = fromComplex(quotient[static_cast<std::size_t>(j)]);
}

void COMPLEXROOTS(std::int32_t P, const COMPLEXVECTOR& ALPHA, COMPLEXVECTOR& LAMBDA)
{
    if (P < 1) return;
    if (P > MAXDEGREE) P = MAXDEGREE;
    const trendex::Result<std::vector<trendex::Complex>> roots = trendex::polynomialRoots(coefficientsOf(ALPHA, P));
    if (!roots.ok()) return;
    // The engine counts roots from 0 and LAMBDA from 1: for P = 3, roots 0, 1, 2 go to LAMBDA[1],
    // LAMBDA[2], LAMBDA[3].
    for (std::int32_t k = 1; k <= P; ++k) LAMBDA[k] = fromComplex(roots.value()[static_cast<std::size_t>(k - 1)]);
}

void QUADRATICROOTS(double A, double B, double C, COMPLEX& X1, COMPLEX& X2)
{
    // Set before the call because the failure return below skips the assignments.
    X1.IM = 0;
    X2.IM = 0;
    const trendex::Result<std::array<trendex::Complex, 2>> roots = trendex::quadraticRoots(A, B, C);
    if (!roots.ok()) return;
    X1 = fromComplex(roots.value()[0]);
    X2 = fromComplex(roots.value()[1]);
}

void LUSOLVE(std::int32_t START, std::int32_t N, MATRIX& A, VECTOR& X, const VECTOR& B)
{
    const std::int32_t FINISH = START + N - 1;
    if (START < 0 || N < 1 || FINISH > LUMAXINDEX) return;
    const std::size_t n = static_cast<std::size_t>(N);
    // The block is packed by rows from index 0. With START = 1 and N = 3, A[2][3] has i = 1, j = 2
    // and lands in matrix[5].
    std::vector<double> matrix(n * n), rhs(n), solution(n);
    for (std::size_t i = 0; i < n; ++i) {
        rhs[i] = B[START + static_cast<std::int32_t>(i)];
        for (std::size_t j = 0; j < n; ++j)
            matrix[i * n + j] = A[START + static_cast<std::int32_t>(i)][START + static_cast<std::int32_t>(j)];
    }
    // The engine works on the copies, so leaving here keeps A and X intact even if elimination had
    // begun.
    if (!trendex::luSolve(matrix, rhs, solution).ok()) return;
    for (std::size_t i = 0; i < n; ++i) {
        X[START + static_cast<std::int32_t>(i)] = solution[i];
        for (std::size_t j = 0; j < n; ++j)
            A[START + static_cast<std::int32_t>(i)][START + static_cast<std::int32_t>(j)] = matrix[i * n + j];
    }
}

void TOEPLITZ(const VECTOR& GAMMA, LONGVECTOR& Y, std::int32_t N, std::int32_t Q)
{
    if (Q < 0 || Q > MAXORDER || N < 0 || N > MAXARRAY) return;
    const std::span<const double> band(&GAMMA[0], static_cast<std::size_t>(Q) + 1);
    (void)trendex::solveToeplitzBand(band, std::span<double>(&Y[0], static_cast<std::size_t>(N) + 1));
}

bool CHECKDELTA(std::int32_t Q, const VECTOR& DELTA, const VECTOR& MU)
{
    if (Q > VECTOR::HIGH) Q = VECTOR::HIGH;
    // A negative Q gives empty spans instead of a huge unsigned length.
    const std::size_t n = Q < 0 ? 0 : static_cast<std::size_t>(Q) + 1;
    return trendex::negligibleStep(std::span<const double>(&DELTA[0], n), std::span<const double>(&MU[0], n));
}

void MINIT(VECTOR& MU, double& VAREPSILON, const VECTOR& GAMMA, std::int32_t Q)
{
    // Returns before any write: an out-of-range Q leaves MU and VAREPSILON unchanged, unlike a
    // failed factorisation.
    if (Q < 0 || Q > LUMAXINDEX) return;
    const trendex::Result<trendex::MovingAverage> factor =
        trendex::factorMovingAverage(std::span<const double>(&GAMMA[0], static_cast<std::size_t>(Q) + 1));
    if (!factor.ok()) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        for (std::int32_t i = 0; i <= Q; ++i) MU[i] = nan;
        VAREPSILON = nan;
        return;
    }
    for (std::int32_t i = 0; i <= Q; ++i) MU[i] = factor.value().coefficients[static_cast<std::size_t>(i)];
    VAREPSILON = factor.value().variance;
}
