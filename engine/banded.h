// Symmetric banded Toeplitz matrices: the solution of a system and the
// product with a series, for any band width and any order. Such a matrix of
// order n and half-width q is given by its band, q + 1 coefficients: element
// (t, s) is band[|t - s|] when |t - s| <= q and 0 beyond. The matrices of the
// Wiener-Kolmogorov filters (engine/wiener.h) are of this kind.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/status.h"

namespace trendex {

// The factor L D L' of a symmetric positive definite banded Toeplitz matrix,
// made once and used for any number of right-hand sides (see
// solveToeplitzBand for the method, its cost and its accuracy).
class ToeplitzBandFactor {
public:
    // Factorises the matrix of the given order (at least 1) and band (at
    // least one coefficient, all finite); refuses a matrix that is not
    // positive definite, naming the first pivot that is not positive.
    static Result<ToeplitzBandFactor> make(std::span<const double> band, std::size_t order);

    std::size_t order() const { return order_; }
    std::size_t halfWidth() const { return stride_ - 1; }
    // The rows of the factor formed one by one (order() when the factor
    // neither settled into a cycle nor took its limit), the length of the
    // cycle its later rows repeat (0 when they do not; 1 also for the limit),
    // whether it took its limit, and whether the formed rows are kept
    // (otherwise they are formed again, block by block, by each solve).
    std::size_t rowsFormed() const { return formed_; }
    std::size_t period() const { return period_; }
    bool tookLimit() const { return period_ != 0 && cycleStart_ == formed_; }
    bool rowsKept() const { return kept_ == formed_; }

    // Solves A x = y in place: y (of order() elements) holds the right-hand
    // side on entry and the solution on exit; non-finite values propagate.
    // Refuses a y of another length, leaving it as it was. O(n q), or O(n
    // q^2) when the rows are formed again.
    Status solve(std::span<double> y) const;

    // For a single right-hand side that the caller may lose: factorises the
    // matrix of order y.size() and carries out the first half of the
    // solution, L z = y, in y as each row is formed; solveBackward(z) then
    // finishes it (D x' = z, L' x = x'). The rows of a factor that does not
    // settle are then formed twice rather than three times. On a refusal
    // (as make's, or a y that is not finite) y may be partly overwritten.
    static Result<ToeplitzBandFactor> makeSolvingForward(std::span<const double> band, std::span<double> y);
    Status solveBackward(std::span<double> z) const;

private:
    ToeplitzBandFactor() = default;
    static Result<ToeplitzBandFactor> factorise(std::span<const double> band, std::size_t order, double* forward);
    // The forward substitution L z = y, or the backward D x' = z, L' x = x'.
    Status substitute(std::span<double> y, bool forward) const;
    struct Rows;
    // Rows lo .. hi - 1 of the factor into rows and inverse (stride_ and 1
    // per row), formed again from the checkpoint of the block holding lo.
    void formAgain(std::size_t lo, std::size_t hi, double* rows, double* inverse) const;

    std::vector<double> band_;
    std::size_t order_ = 0;
    std::size_t stride_ = 1;  // q + 1
    std::size_t formed_ = 0;  // rows 0 .. formed_ - 1 formed one by one
    std::size_t period_ = 0;  // rows from formed_ on repeat rows cycleStart_ .. formed_ - 1
    std::size_t cycleStart_ = 0;
    std::size_t kept_ = 0;  // rows 0 .. kept_ - 1 are in rows_; kept_ is formed_ or 0
    // Per row t: D[t], then L(t, t - k) for k = 1 .. q; the kept rows, then
    // (after a cycle) rows cycleStart_ .. formed_ + q - 1, the cycle and its
    // continuation.
    std::vector<double> rows_;
    std::vector<double> inverse_;  // 1 / D[t], for the same rows
    std::vector<double> cycleRows_;
    std::vector<double> cycleInverse_;
    // When the rows are not kept: at the start of each block of rows, the
    // scaled elements and reciprocal pivots of the q rows before it.
    std::size_t block_ = 0;
    std::vector<double> checkpoints_;
};

// Solves A x = y in place, A the symmetric banded Toeplitz matrix of order n
// = y.size() given by band (q = band.size() - 1, finite coefficients); on
// entry y holds the right-hand side, on exit the solution.
//
// Method: the factorisation A = L D L' (L unit lower triangular of half-width
// q), row by row, then the substitutions L z = y and D L' x = z. The rows of
// the factor of a Toeplitz matrix converge, and in floating point they often
// settle into a short cycle (most often a single row) repeated to the last
// bit: each row is a function of the q rows before it, so once q successive
// rows equal the q rows p places before them, the rows repeat with period p
// from there on (cycles of up to some 250 rows are looked for, within the
// first 131,072 rows). The factorisation then stops and the cycle serves for
// the rest, with the result of the full factorisation, bit for bit. A factor
// that has not cycled within 4,096 rows (the rows wander about their limit
// by a few units in the last place) takes its limit once q successive rows
// lie within 32 units in the last place of it: the limit is the
// moving-average factor of the band (engine/roots.h), D = its variance and
// L(t, t - k) = mu[k], and the result then differs from the full
// factorisation's by about that much, its own rounding. The rows formed are
// kept while they take a few megabytes; beyond, only a checkpoint per block
// of rows is kept and the substitutions form the rows of each block again,
// the same to the last bit.
//
// Cost: O(m q^2) for the m rows formed (a few hundred where the factor
// settles, as for the Hodrick-Prescott matrices of the usual smoothing
// parameters; some thousands where it takes its limit, as for the seasonal
// matrices; all n for ill-conditioned bands, as for Butterworth bands far
// from pi/2) plus O(n q) for the substitutions; twice O(m q^2) when the rows
// are formed again (three times when factorised apart from a solve). So
// O(n q^2) at worst, with memory O(q^2 n / 4096 + 4096 q) beyond the few
// megabytes.
//
// Accuracy: the error of the solution is about the condition number of A
// times the machine precision.
//
// Refuses an empty band or y, a non-finite band coefficient or right-hand
// side, and a matrix that is not positive definite (a pivot of the
// factorisation that is not positive, which rounding can also bring about for
// a positive definite matrix of condition beyond about 1E16); y is then left
// as it was.
Status solveToeplitzBand(std::span<const double> band, std::span<double> y);

// y := A y in place, A the symmetric banded Toeplitz matrix of order n =
// y.size() given by band (any half-width q = band.size() - 1, also q >= n):
// the finite section, terms that would fall outside 0 .. n - 1 dropped. The
// result at t is band[0] y[t] + sum_{j=1..q} band[j] (y[t - j] + y[t + j]),
// summed in that order. O(n q); scratch O(q). Refuses an empty band.
Status multiplyToeplitzBand(std::span<const double> band, std::span<double> y);

}  // namespace trendex
