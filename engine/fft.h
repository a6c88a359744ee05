// The fast Fourier transform of any length, and what is built on it: real
// transforms, linear convolution and the symmetric Toeplitz product.
//
// Conventions. The forward transform of x[0 .. n-1] is
//     X[k] = sum over t of x[t] e^(-2 pi i k t / n),   k = 0 .. n-1,
// unscaled; the inverse is x[t] = (1/n) sum over k of X[k] e^(+2 pi i k t / n),
// so that inverse(forward(x)) = x. Angles are in radians.
//
// Method. A plan is made once for a length n and then transforms any number of
// series of that length. A length whose prime factors are all at most
// largestDirectFactor goes through a self-sorting mixed-radix transform (no
// digit reversal): butterflies of 4, 2, 3 and 5 written out, a direct DFT for
// the other small primes, one pass over the data per factor. Any other length
// goes through Bluestein's chirp-z transform, a circular convolution of a
// fast length m >= 2n - 1 (a product of 2, 3 and 5) done by the mixed-radix
// transform, which then runs in place, without a second buffer (its result
// in digit-reversed order is multiplied by the transformed chirp in that
// order, and the inverse pass takes it back). Either way a transform costs
// O(n log n). The twiddle factors come from exactly rounded roots of unity
// (unitRoot), so the error of a transform is a few units of rounding times
// log n of the norm of the data, for every n: in 2-norms,
// |X - exact X| <= about 1e-16 log2(n) |exact X|.
//
// Plans are immutable once made: one plan may serve any number of threads at
// once. A plan holds O(sqrt n) values (a chirp-z plan also the transformed
// chirp of its padded length); each transform takes its scratch from the heap
// (one buffer of the plan's length, or of the caller's making) and keeps
// nothing between calls; nothing in this file has static or global state.
//
// Refusals. The transforms check their spans (each must hold the length the
// plan was made for; otherwise ErrorCode::sizeMismatch) and their input
// (every value finite; otherwise ErrorCode::notFinite) before writing
// anything, and leave the output as it was when they refuse. A plan for
// length 0 is a fault of the caller: its constructor throws
// std::invalid_argument.
#pragma once

#include <array>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/status.h"

namespace trendex {

using Complex = std::complex<double>;

// e^(2 pi i k / d) = (cos, sin) of the angle 2 pi k / d, each part correct to
// rounding: whole quarter turns are taken out in integer arithmetic and the
// rest, at most an eighth of a turn, is evaluated in extended precision. So
// quarter turns give exactly 0 and +-1, and k and d - k give exact mirror
// images. Any k; a d below 1 gives the angle 0. Cost O(1).
Complex unitRoot(std::int64_t k, std::int64_t d);

// The prime factors of n in ascending order, with multiplicity (empty for
// n < 2). Trial division, O(sqrt n).
std::vector<std::size_t> primeFactors(std::size_t n);

// The smallest m >= n whose prime factors are 2, 3 and 5 only (1 for n <= 1):
// a length the mixed-radix transform does fastest. O(log^2 n).
std::size_t fastLength(std::size_t n);

// The largest prime the mixed-radix transform takes as a factor; a length
// with a larger prime factor is transformed by the chirp-z route.
constexpr std::size_t largestDirectFactor = 61;

// Storage for n complex values left uninitialised: the scratch of the
// transforms (a std::vector would first fill it with zeros, a pass over
// memory that the transform then overwrites).
class ComplexBuffer {
public:
    explicit ComplexBuffer(std::size_t n);

    std::size_t size() const noexcept { return n_; }
    Complex* data() noexcept { return data_.get(); }
    const Complex* data() const noexcept { return data_.get(); }
    std::span<Complex> span() noexcept { return {data_.get(), n_}; }

private:
    struct Free {
        void operator()(Complex* p) const noexcept;
    };
    std::size_t n_ = 0;
    std::unique_ptr<Complex[], Free> data_;
};

// The n-th roots of unity e^(-2 pi i k / n), 0 <= k < n, each the product of
// two roots from tables, e^(-2 pi i (k div B) B / n) e^(-2 pi i (k mod B) / n)
// with B about sqrt(n): within two units of rounding of the exact values. The
// tables hold about 2 sqrt(n) roots, correctly rounded but for the rarest
// near-ties (each one evaluated exactly, or rotated from such a root by at
// most 31 steps in extended precision). O(sqrt n) to make, O(1) per root. The
// twiddle factors of the transforms come from here.
class RootTable {
public:
    explicit RootTable(std::size_t n);

    std::size_t size() const noexcept { return n_; }
    // e^(-2 pi i k / n) for 0 <= k < n.
    Complex operator()(std::size_t k) const;

    // The roots at k = start, start + step, start + 2 step, ... (all below
    // n), without a division per root.
    class Walk {
    public:
        Walk() = default;
        Walk(const RootTable& table, std::size_t start, std::size_t step);
        Complex value() const;
        void next();

    private:
        const RootTable* table_ = nullptr;
        std::size_t hi_ = 0, lo_ = 0, stepHi_ = 0, stepLo_ = 0;
    };

private:
    Complex at(std::size_t hi, std::size_t lo) const;

    std::size_t n_ = 0;
    std::size_t block_ = 1;
    std::vector<Complex> fine_;    // e^(-2 pi i j / n), j < B
    std::vector<Complex> coarse_;  // e^(-2 pi i j B / n), j B < n
};

inline Complex RootTable::at(std::size_t hi, std::size_t lo) const
{
    if (lo == 0) return coarse_[hi];
    if (hi == 0) return fine_[lo];
    const Complex& a = coarse_[hi];
    const Complex& b = fine_[lo];
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

inline Complex RootTable::Walk::value() const { return table_->at(hi_, lo_); }

inline void RootTable::Walk::next()
{
    hi_ += stepHi_;
    lo_ += stepLo_;
    if (lo_ >= table_->block_) {
        lo_ -= table_->block_;
        ++hi_;
    }
}

class ChirpZ;  // the chirp-z machinery of the plans below (engine/fft.cpp)

class FftPlan {
public:
    // A plan for transforms of n >= 1 complex points. Cost O(n log n) for a
    // chirp-z length (it transforms the chirp once), O(sqrt n) otherwise.
    explicit FftPlan(std::size_t n);

    std::size_t size() const noexcept { return n_; }
    // Whether the plan goes through the chirp-z transform.
    bool usesChirp() const noexcept { return chirp_ != nullptr; }

    // out := X, the forward transform of in. in and out hold size() values
    // each; they may be the same span (in place) but must not otherwise overlap.
    Status forward(std::span<const Complex> in, std::span<Complex> out) const;
    // out := x, the inverse transform of in (scaled by 1/n). Same rules.
    Status inverse(std::span<const Complex> in, std::span<Complex> out) const;

    // For the routines of the engine that have checked their data already:
    // the transform without the checks, unscaled in both directions
    // (backward: e^(+2 pi i k t / n)). data holds size() values and is
    // transformed in place.
    void transform(std::span<Complex> data, bool backward) const;
    // The same with the caller's scratch of scratchSize() values (n, or for a
    // chirp-z plan its padded length, a little above 2n), for a caller that
    // transforms many times or keeps one buffer for everything.
    void transform(std::span<Complex> data, bool backward, std::span<Complex> scratch) const;
    std::size_t scratchSize() const;

private:
    struct Pass {
        std::size_t radix = 0;
        std::size_t l1 = 0;     // product of the factors of the passes before
        std::size_t ido = 0;    // n / (l1 radix)
        std::size_t roots = 0;  // first root of unity of the radix in roots_ (other primes)
    };
    friend class ChirpZ;  // it runs the mixed-radix transform of its padded length

    // The transform of in into out (in place when they are the same); scratch
    // holds scratchSize() values.
    void run(const Complex* in, Complex* out, Complex* scratch, bool backward) const;
    // In place, without scratch, for convolutions (mixed-radix plans only):
    // the forward transform with its result in digit-reversed order, and the
    // unscaled backward transform of such a result, back in natural order.
    void scrambledForward(Complex* data) const;
    void scrambledBackward(Complex* data) const;
    Status checked(std::span<const Complex> in, std::span<Complex> out, bool backward) const;

    std::size_t n_ = 0;
    std::vector<Pass> passes_;
    std::vector<Complex> roots_;  // e^(2 pi i k / p), k = 0 .. p-1, of each direct prime p above 5
    RootTable table_;             // the twiddle factors
    std::shared_ptr<const ChirpZ> chirp_;
};

// Transforms of real series of n >= 1 points. Of the transform X of a real x
// only X[0 .. n/2] is kept (X[n-k] is the complex conjugate of X[k]). An even
// n goes through one complex transform of n/2 points (the even points as real
// parts, the odd ones as imaginary parts) and an unpacking step; an odd n
// through a complex transform of n points, or, when n has a prime factor
// above largestDirectFactor, through a chirp-z transform that makes only the
// half it needs (a padded length m >= 3n/2 instead of 2n). Plans are
// immutable, as above.
class RealFftPlan {
public:
    explicit RealFftPlan(std::size_t n);

    std::size_t size() const noexcept { return n_; }
    // The number of transform values kept: n/2 + 1.
    std::size_t spectrumSize() const noexcept { return n_ / 2 + 1; }

    // out[k] := X[k], k = 0 .. n/2, for the real x in `in` (n values).
    Status forward(std::span<const double> in, std::span<Complex> out) const;
    // out := the real series x of n points whose transform has X[0 .. n/2] =
    // in (scaled by 1/n, so inverse(forward(x)) = x). The imaginary parts of
    // X[0] and, for even n, of X[n/2] are taken as 0, as for any real series.
    Status inverse(std::span<const Complex> in, std::span<double> out) const;

    // The unchecked forms for the engine's own routines: the same results,
    // but the forward transform is that of in[t] - offset, and backward() is
    // unscaled (n times inverse()).
    void forwardUnchecked(std::span<const double> in, std::span<Complex> out, double offset = 0) const;
    void backwardUnchecked(std::span<const Complex> in, std::span<double> out) const;
    // The same with the caller's scratch of scratchSize() values (about n/2
    // for an even n, 2n for an odd one, the padded length of a chirp-z plan);
    // the backward transform overwrites its input, which serves as workspace.
    std::size_t scratchSize() const;
    void forwardUnchecked(std::span<const double> in, std::span<Complex> out, double offset,
                          std::span<Complex> scratch) const;
    void backwardUnchecked(std::span<Complex> in, std::span<double> out, std::span<Complex> scratch) const;
    // In place, for an even n: data holds n/2 + 1 values; the forward
    // transform reads the real series from its first n doubles (data viewed
    // as an array of doubles, as std::complex allows) and leaves X[0 .. n/2]
    // in data; the backward one (unscaled) takes X[0 .. n/2] and leaves n
    // times the series in the first n doubles. No second buffer of the
    // series' size is needed besides the scratch.
    void forwardInPlace(std::span<Complex> data, std::span<Complex> scratch) const;
    void backwardInPlace(std::span<Complex> data, std::span<Complex> scratch) const;

private:
    std::size_t n_ = 0;
    FftPlan complex_;                      // of n/2 points (even n) or n points (odd n, no chirp)
    RootTable unpack_;                     // of n points, for the unpacking (even n)
    std::shared_ptr<const ChirpZ> chirp_;  // odd n with a large prime factor
};

// Linear convolution: out[t] = sum over j of a[j] b[t - j], t = 0 .. na + nb - 2
// (terms outside either series are 0). Both series hold at least one finite
// value; out holds na + nb - 1 values. Direct sums, O(na nb), when the shorter
// series has at most 32 points; otherwise FFTs of a fast even length at least
// na + nb - 1, O((na + nb) log(na + nb)). The error of the FFT route is about
// 1e-16 log2(na + nb) |a| |b| (2-norms) in every element, so elements much
// smaller than that carry a relative error accordingly.
Status convolve(std::span<const double> a, std::span<const double> b, std::span<double> out);
Result<std::vector<double>> convolve(std::span<const double> a, std::span<const double> b);

// Buffers kept between calls by a caller that computes many products of one
// size (symmetricToeplitzProduct, christianoFitzgeraldFilter): each grows to
// the largest size asked of it and is then reused, so that the memory is
// taken from the system and first touched once rather than on every call
// (at a million points the first touch of fresh pages costs about as much as
// the transforms). One workspace serves one call at a time; threads keep one
// each.
class FftWorkspace {
public:
    // Buffer `slot` (0, 1 or 2) with room for at least n values, whose values
    // are left as the last call left them.
    std::span<Complex> buffer(std::size_t slot, std::size_t n);

private:
    static constexpr std::size_t slots = 3;
    std::array<ComplexBuffer, slots> buffers_{ComplexBuffer(0), ComplexBuffer(0), ComplexBuffer(0)};
};

// The product of a symmetric Toeplitz matrix with a vector:
//     out[t] = sum over j = 0 .. T-1 of column[|t - j|] x[j],   t = 0 .. T-1,
// with T = x.size() and column[k] = 0 for k >= column.size() (1 <= column.size()
// <= T; a full matrix has column.size() = T). out holds T values. Direct sums,
// O(T K), when the column has at most 32 values; otherwise the matrix is
// embedded in a circulant of a fast even length m >= T + K - 1 and the product
// takes three real FFTs of m points, done in place in two buffers of m
// doubles and one scratch of m/2 complex values, O(T log T). Errors as for
// convolve: about 1e-16 log2(m) |column| |x| in every element. out may be
// the same span as x, or overlap the column: both are read through before
// out is written. The second form keeps its buffers in the caller's
// workspace.
Status symmetricToeplitzProduct(std::span<const double> column, std::span<const double> x, std::span<double> out);
Status symmetricToeplitzProduct(std::span<const double> column, std::span<const double> x, std::span<double> out,
                                FftWorkspace& workspace);

}  // namespace trendex
