#include "engine/fft.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/series.h"

namespace trendex {

namespace {

// The longest plan: far beyond any memory, but short enough that the integer
// arithmetic of the twiddle and chirp indices (below 4n) cannot overflow.
constexpr std::size_t longestPlan = std::size_t{1} << 60;

// Series of at most this many points are convolved by direct sums.
constexpr std::size_t shortConvolution = 32;

// Plain complex products: std::complex's operator* guards against infinities
// and NaNs at a price the transform cannot pay (its inputs are finite).
inline Complex mul(const Complex& a, const Complex& b)
{
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

// a times the complex conjugate of b.
inline Complex mulConj(const Complex& a, const Complex& b)
{
    return {a.real() * b.real() + a.imag() * b.imag(), a.imag() * b.real() - a.real() * b.imag()};
}

// z times -i (forward) or +i (backward): the fourth root of unity of the
// direction.
template <bool Backward>
inline Complex rot(const Complex& z)
{
    if constexpr (Backward) {
        return {-z.imag(), z.real()};
    } else {
        return {z.imag(), -z.real()};
    }
}

// A twiddle factor stored for the forward direction, applied in either.
template <bool Backward>
inline Complex twiddle(const Complex& z, const Complex& w)
{
    if constexpr (Backward) {
        return mulConj(z, w);
    } else {
        return mul(z, w);
    }
}

// cos and sin of 2 pi k / d in extended precision, correct to its rounding:
// whole quarter turns are taken out in integer arithmetic and the remaining
// angle, at most an eighth of a turn, is evaluated from whichever side of the
// eighth turn is nearer. A d below 1 gives the angle 0.
struct LongRoot {
    long double c = 1;
    long double s = 0;
};

LongRoot exactRoot(std::int64_t k, std::int64_t d)
{
    constexpr long double halfPi = std::numbers::pi_v<long double> / 2;
    if (d < 1) return {};
    // k within one turn, then 2 pi k / d = quarters pi/2 + (pi/2) r / d.
    k %= d;
    if (k < 0) k += d;
    const std::int64_t quarters = (4 * k) / d;
    const std::int64_t r = 4 * k - quarters * d;
    long double cosr = 0;
    long double sinr = 0;
    if (2 * r == d) {  // an odd number of eighth turns: cos = sin, the same value both ways
        cosr = std::sqrt(0.5L);
        sinr = cosr;
    } else if (2 * r < d) {
        const long double a = halfPi * static_cast<long double>(r) / static_cast<long double>(d);
        cosr = std::cos(a);
        sinr = std::sin(a);
    } else {
        const long double a = halfPi * static_cast<long double>(d - r) / static_cast<long double>(d);
        cosr = std::sin(a);
        sinr = std::cos(a);
    }
    switch (quarters) {
    case 0: return {cosr, sinr};
    case 1: return {-sinr, cosr};
    case 2: return {-cosr, -sinr};
    default: return {sinr, -cosr};
    }
}

// out[j] := e^(-2 pi i j step / n), j < out.size(): evaluated exactly every
// 32 roots and rotated by e^(-2 pi i step / n) in extended precision in
// between, so that each root lies within 32 roundings of extended precision
// (about 2e-18) of the exact value before it is rounded to double: the
// exactly rounded root but for the rarest near-ties, at a 32nd of the cost.
void fillRoots(std::vector<Complex>& out, std::size_t step, std::size_t n)
{
    constexpr std::size_t reseed = 32;
    const auto d = static_cast<std::int64_t>(n);
    const LongRoot w = exactRoot(-static_cast<std::int64_t>(step), d);
    LongRoot r;
    for (std::size_t j = 0; j < out.size(); ++j) {
        if (j % reseed == 0) {
            r = exactRoot(-static_cast<std::int64_t>(j * step), d);
        } else {
            r = {r.c * w.c - r.s * w.s, r.c * w.s + r.s * w.c};
        }
        out[j] = {static_cast<double>(r.c), static_cast<double>(r.s)};
    }
}

}  // namespace

// ---- buffers ---------------------------------------------------------------------

// std::complex<double> is an implicit-lifetime type (trivially copyable, with
// a trivial destructor): raw storage from operator new holds its objects as
// soon as they are written.
ComplexBuffer::ComplexBuffer(std::size_t n)
    : n_(n), data_(n == 0 ? nullptr : static_cast<Complex*>(::operator new(n * sizeof(Complex))))
{
}

void ComplexBuffer::Free::operator()(Complex* p) const noexcept { ::operator delete(p); }

// ---- the root table ------------------------------------------------------------

RootTable::RootTable(std::size_t n) : n_(n)
{
    if (n == 0) throw std::invalid_argument("A table of roots of unity needs a length of at least 1");
    block_ = static_cast<std::size_t>(std::sqrt(static_cast<double>(n))) + 1;
    fine_.resize(block_);
    coarse_.resize(n / block_ + 1);
    fillRoots(fine_, 1, n);
    fillRoots(coarse_, block_, n);
}

Complex RootTable::operator()(std::size_t k) const
{
    const std::size_t hi = k / block_;
    return at(hi, k - hi * block_);
}

RootTable::Walk::Walk(const RootTable& table, std::size_t start, std::size_t step)
    : table_(&table),
      hi_(start / table.block_),
      lo_(start % table.block_),
      stepHi_(step / table.block_),
      stepLo_(step % table.block_)
{
}

namespace {

// The constants of the small butterflies.
constexpr double sin60 = 0.86602540378443864676;    // sin(2 pi / 3)
constexpr double cos72 = 0.30901699437494742410;    // cos(2 pi / 5)
constexpr double sin72 = 0.95105651629515357212;    // sin(2 pi / 5)
constexpr double cos144 = -0.80901699437494742410;  // cos(4 pi / 5)
constexpr double sin144 = 0.58778525229247312917;   // sin(4 pi / 5)

// Where a butterfly applies its twiddle factors: nowhere, to the outputs
// (decimation in frequency) or to the inputs (decimation in time).
enum class Twiddles { none, after, before };

// The DFT of the R values in[0], in[is], .. in[(R-1) is] into out[0], out[os],
// .. out[(R-1) os], in the direction given, with value u (u >= 1) multiplied
// by the twiddle factor w[u ws] after the DFT (output u) or before it (input
// u). R = 0 stands for a direct prime radix p with roots e^(2 pi i k / p) in
// `roots`. The small radices are written out over named values, so that they
// stay in registers. in and out may be the same.
template <std::size_t R, bool Backward, Twiddles T>
[[gnu::always_inline]] inline void butterfly(std::size_t p, const Complex* in, std::size_t is, Complex* out,
                                             std::size_t os, const Complex* w, std::size_t ws, const Complex* roots)
{
    auto get = [&](std::size_t q) {
        if constexpr (T == Twiddles::before) {
            return twiddle<Backward>(in[q * is], w[q * ws]);
        } else {
            return in[q * is];
        }
    };
    auto put = [&](std::size_t u, const Complex& v) {
        if constexpr (T == Twiddles::after) {
            out[u * os] = twiddle<Backward>(v, w[u * ws]);
        } else {
            out[u * os] = v;
        }
    };
    if constexpr (R == 2) {
        const Complex a0 = in[0], a1 = get(1);
        out[0] = a0 + a1;
        put(1, a0 - a1);
    } else if constexpr (R == 4) {
        const Complex a0 = in[0], a1 = get(1), a2 = get(2), a3 = get(3);
        const Complex t0 = a0 + a2, t1 = a0 - a2;
        const Complex t2 = a1 + a3, t3 = rot<Backward>(a1 - a3);
        out[0] = t0 + t2;
        put(1, t1 + t3);
        put(2, t0 - t2);
        put(3, t1 - t3);
    } else if constexpr (R == 3) {
        const Complex a0 = in[0], a1 = get(1), a2 = get(2);
        const Complex t = a1 + a2;
        const Complex m = a0 - 0.5 * t;
        const Complex d = sin60 * rot<Backward>(a1 - a2);
        out[0] = a0 + t;
        put(1, m + d);
        put(2, m - d);
    } else if constexpr (R == 5) {
        const Complex a0 = in[0], a1 = get(1), a2 = get(2), a3 = get(3), a4 = get(4);
        const Complex t1 = a1 + a4, t2 = a2 + a3;
        const Complex d1 = a1 - a4, d2 = a2 - a3;
        const Complex m1 = a0 + cos72 * t1 + cos144 * t2;
        const Complex m2 = a0 + cos144 * t1 + cos72 * t2;
        const Complex r1 = rot<Backward>(sin72 * d1 + sin144 * d2);
        const Complex r2 = rot<Backward>(sin144 * d1 - sin72 * d2);
        out[0] = a0 + t1 + t2;
        put(1, m1 + r1);
        put(2, m2 + r2);
        put(3, m2 - r2);
        put(4, m1 - r1);
    } else {
        // The terms m and p - m share a cosine and have opposite sines, and
        // so do the outputs u and p - u.
        const std::size_t h = (p - 1) / 2;
        std::array<Complex, largestDirectFactor / 2 + 1> sum{}, dif{};
        const Complex a0 = in[0];
        Complex total = a0;
        for (std::size_t m = 1; m <= h; ++m) {
            const Complex am = get(m), bm = get(p - m);
            sum[m] = am + bm;
            dif[m] = am - bm;
            total += sum[m];
        }
        out[0] = total;
        for (std::size_t u = 1; u <= h; ++u) {
            Complex c = a0;
            Complex s{0, 0};
            std::size_t k = 0;  // m u mod p
            for (std::size_t m = 1; m <= h; ++m) {
                k += u;
                if (k >= p) k -= p;
                c += roots[k].real() * sum[m];
                s += roots[k].imag() * dif[m];
            }
            const Complex r = rot<Backward>(s);
            put(u, c + r);
            put(p - u, c - r);
        }
    }
}

// The layouts of a pass. Self-sorting (Stockham): with CC(i, m, k) = cc[i +
// ido (m + r k)] and CH(i, k, u) = ch[i + ido (k + l1 u)], for every k < l1
// and i < ido, the r values CC(i, 0 .. r-1, k) are replaced by their DFT, and
// output u is multiplied by the twiddle factor e^(-+2 pi i i u / (r ido)) =
// e^(-+2 pi i l1 i u / n) into CH(i, k, u); the passes alternate between two
// buffers and the result comes out in natural order. In place, decimation in
// frequency: the same, written back to CC(i, u, k); the result comes out in
// digit-reversed order. In place, decimation in time: the inverse of that
// pass (twiddle factors on the inputs, conjugated), run in the reverse order
// of the passes, which takes the digit-reversed order back to natural order.
enum class Layout { stockham, inPlaceDif, inPlaceDit };

// One pass. It runs over blocks of i: the twiddle factors of a block are
// taken from the root table once (no table of n values is kept) and serve the
// l1 butterflies of each i, which read and write r short runs of consecutive
// values each.
template <std::size_t R, bool Backward, Layout L>
void runPass(std::size_t r, std::size_t l1, std::size_t ido, const Complex* cc, Complex* ch, const RootTable& table,
             const Complex* roots)
{
    constexpr std::size_t capacity = R == 0 ? largestDirectFactor : R;
    constexpr std::size_t block = R == 0 ? 16 : 64;
    constexpr Twiddles where = L == Layout::inPlaceDit ? Twiddles::before : Twiddles::after;
    const std::size_t radix = R == 0 ? r : R;
    const std::size_t outStride = L == Layout::stockham ? ido * l1 : ido;
    auto outAt = [&](std::size_t k, std::size_t i) {
        return L == Layout::stockham ? ch + ido * k + i : ch + ido * radix * k + i;
    };
    if (ido == 1) {
        for (std::size_t k = 0; k < l1; ++k)
            butterfly<R, Backward, Twiddles::none>(radix, cc + radix * k, 1, outAt(k, 0), outStride, nullptr, 0, roots);
        return;
    }
    std::array<RootTable::Walk, capacity> walks{};
    for (std::size_t u = 1; u < radix; ++u) walks[u] = RootTable::Walk(table, 0, l1 * u);
    std::array<Complex, block * capacity> w;  // w[u block + j]: the factor of value u at i = i0 + j
    for (std::size_t i0 = 0; i0 < ido; i0 += block) {
        const std::size_t count = std::min(block, ido - i0);
        for (std::size_t u = 1; u < radix; ++u) {
            for (std::size_t j = 0; j < count; ++j) {
                w[u * block + j] = walks[u].value();
                walks[u].next();
            }
        }
        for (std::size_t k = 0; k < l1; ++k) {
            const Complex* in = cc + ido * radix * k + i0;
            Complex* out = outAt(k, i0);
            for (std::size_t j = 0; j < count; ++j)
                butterfly<R, Backward, where>(radix, in + j, ido, out + j, outStride, w.data() + j, block, roots);
        }
    }
}

template <bool Backward, Layout L>
void dispatchPass(std::size_t r, std::size_t l1, std::size_t ido, const Complex* cc, Complex* ch,
                  const RootTable& table, const Complex* roots)
{
    switch (r) {
    case 2: runPass<2, Backward, L>(r, l1, ido, cc, ch, table, roots); break;
    case 3: runPass<3, Backward, L>(r, l1, ido, cc, ch, table, roots); break;
    case 4: runPass<4, Backward, L>(r, l1, ido, cc, ch, table, roots); break;
    case 5: runPass<5, Backward, L>(r, l1, ido, cc, ch, table, roots); break;
    default: runPass<0, Backward, L>(r, l1, ido, cc, ch, table, roots); break;
    }
}

std::string count(std::size_t n) { return std::to_string(n); }

Status checkFinite(std::span<const Complex> x, const char* what)
{
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (!std::isfinite(x[i].real()) || !std::isfinite(x[i].imag())) {
            return {ErrorCode::notFinite, "Value " + count(i + 1) + " of the " + what +
                                              " is not a finite number: the transform takes finite values only"};
        }
    }
    return {};
}

Status sizeRefusal(const char* what, std::size_t wanted, std::size_t given)
{
    return {ErrorCode::sizeMismatch,
            std::string(what) + " must hold " + count(wanted) + " values; it holds " + count(given)};
}

// The smallest even m >= n whose prime factors are 2, 3 and 5 only.
std::size_t evenFastLength(std::size_t n) { return 2 * fastLength((n + 1) / 2); }

}  // namespace

// ---- roots, factors, lengths --------------------------------------------------

Complex unitRoot(std::int64_t k, std::int64_t d)
{
    const LongRoot r = exactRoot(k, d);
    return {static_cast<double>(r.c), static_cast<double>(r.s)};
}

std::vector<std::size_t> primeFactors(std::size_t n)
{
    std::vector<std::size_t> factors;
    for (std::size_t p = 2; p <= n / p;) {
        if (n % p == 0) {
            factors.push_back(p);
            n /= p;
        } else {
            p = p == 2 ? 3 : p + 2;
        }
    }
    if (n > 1) factors.push_back(n);
    return factors;
}

std::size_t fastLength(std::size_t n)
{
    if (n <= 1) return 1;
    if (n > longestPlan) throw std::length_error("No fast transform length above 2^60");
    std::size_t best = std::numeric_limits<std::size_t>::max();
    for (std::size_t p5 = 1; p5 < 2 * n; p5 *= 5) {
        for (std::size_t p35 = p5; p35 < 2 * n; p35 *= 3) {
            std::size_t m = p35;
            while (m < n) m *= 2;
            best = std::min(best, m);
        }
    }
    return best;
}

// ---- the complex plan ----------------------------------------------------------

// Bluestein's chirp-z transform of a length n: with w[t] = e^(-i pi t^2 / n),
// 2kt = k^2 + t^2 - (k - t)^2 turns the transform into a convolution,
//     sum over t < I of a[t] e^(-2 pi i k t / n) = w[k] sum over t of (a[t] w[t]) conj(w[k - t]),
// for outputs k < O, and the reversed transform
//     sum over k < O of c[k] e^(+2 pi i k t / n) = conj(w[t]) sum over k of (c[k] conj(w[k])) w[t - k]
// for t < I. Both are circular convolutions of a length m >= I + O - 1 (a fast
// length) with the same kernel, conj(w[d]) at d = -(I-1) .. O-1 (mod m), whose
// transform is kept (the reversed one takes its conjugate). A complex
// transform takes I = O = n; the forward transform of a real series needs
// only O = n/2 + 1 outputs, and its inverse only as many inputs.
class ChirpZ {
public:
    ChirpZ(std::size_t n, std::size_t inputs, std::size_t outputs)
        : n_(n),
          inputs_(inputs),
          outputs_(outputs),
          m_(fastLength(inputs + outputs - 1)),
          sub_(m_),
          roots_(2 * n),
          kernel_(m_)
    {
        Complex* f = kernel_.data();
        std::fill(f, f + m_, Complex{0, 0});
        const double scale = 1.0 / static_cast<double>(m_);
        walk(std::max(inputs, outputs), [&](std::size_t d, const Complex& w) {
            const Complex value = std::conj(w) * scale;
            if (d < outputs) f[d] = value;
            if (d > 0 && d < inputs) f[m_ - d] = value;
        });
        sub_.scrambledForward(f);
    }

    std::size_t scratchSize() const { return m_; }

    // Forward: store(k, X[k]) for k < O, X[k] the sum over t < I of load(t)
    // e^(-2 pi i k t / n). Reversed: store(t, x[t]) for t < I, x[t] the sum
    // over k < O of load(k) e^(+2 pi i k t / n). Every load comes before the
    // first store. work holds scratchSize() values.
    template <typename Load, typename Store>
    void apply(Load&& load, Store&& store, bool reversed, Complex* work) const
    {
        const std::size_t from = reversed ? outputs_ : inputs_;
        const std::size_t to = reversed ? inputs_ : outputs_;
        Complex* conv = work;
        walk(from,
             [&](std::size_t t, const Complex& w) { conv[t] = reversed ? mulConj(load(t), w) : mul(load(t), w); });
        std::fill(conv + from, conv + m_, Complex{0, 0});
        sub_.scrambledForward(conv);
        const Complex* f = kernel_.data();
        if (reversed) {
            for (std::size_t k = 0; k < m_; ++k) conv[k] = mulConj(conv[k], f[k]);
        } else {
            for (std::size_t k = 0; k < m_; ++k) conv[k] = mul(conv[k], f[k]);
        }
        sub_.scrambledBackward(conv);
        walk(to, [&](std::size_t k, const Complex& w) { store(k, reversed ? mulConj(conv[k], w) : mul(conv[k], w)); });
    }

private:
    // f(t, w[t]) for t = 0 .. count-1; t^2 mod 2n is stepped: (t + 1)^2 = t^2 + 2t + 1.
    template <typename F>
    void walk(std::size_t count, F&& f) const
    {
        std::size_t square = 0;
        for (std::size_t t = 0; t < count; ++t) {
            f(t, roots_(square));
            square += 2 * t + 1;
            while (square >= 2 * n_) square -= 2 * n_;
        }
    }

    std::size_t n_, inputs_, outputs_, m_;
    FftPlan sub_;           // of m points, mixed radix
    RootTable roots_;       // of 2n points: w[t] = roots(t^2 mod 2n)
    ComplexBuffer kernel_;  // the transform of the kernel, divided by m
};

namespace {

// Whether a length has a prime factor above the largest direct one.
bool needsChirp(std::size_t n)
{
    const std::vector<std::size_t> primes = primeFactors(n);
    return !primes.empty() && primes.back() > largestDirectFactor;
}

}  // namespace

FftPlan::FftPlan(std::size_t n) : n_(n), table_(n == 0 || n > longestPlan ? 1 : n)
{
    if (n == 0) throw std::invalid_argument("An FFT plan needs a length of at least 1");
    if (n > longestPlan) throw std::length_error("An FFT plan takes at most 2^60 points");
    const std::vector<std::size_t> primes = primeFactors(n);
    if (!primes.empty() && primes.back() > largestDirectFactor) {
        chirp_ = std::make_shared<const ChirpZ>(n, n, n);
        return;
    }

    // Radices: fours while they last, a two, then the odd primes ascending.
    std::vector<std::size_t> radices;
    const auto twos = static_cast<std::size_t>(std::count(primes.begin(), primes.end(), std::size_t{2}));
    for (std::size_t i = 0; i < twos / 2; ++i) radices.push_back(4);
    if (twos % 2 == 1) radices.push_back(2);
    for (std::size_t p : primes)
        if (p != 2) radices.push_back(p);

    std::size_t l1 = 1;
    for (std::size_t r : radices) {
        Pass pass;
        pass.radix = r;
        pass.l1 = l1;
        pass.ido = n / (l1 * r);
        pass.roots = roots_.size();
        if (r > 5) {
            bool known = false;
            for (const Pass& before : passes_) {
                if (before.radix == r) {
                    pass.roots = before.roots;
                    known = true;
                    break;
                }
            }
            const auto p = static_cast<std::int64_t>(r);
            if (!known)
                for (std::int64_t k = 0; k < p; ++k) roots_.push_back(unitRoot(k, p));
        }
        passes_.push_back(pass);
        l1 *= r;
    }
}

std::size_t FftPlan::scratchSize() const { return chirp_ ? chirp_->scratchSize() : n_; }

void FftPlan::run(const Complex* in, Complex* out, Complex* scratch, bool backward) const
{
    if (chirp_) {
        chirp_->apply([&](std::size_t t) { return in[t]; }, [&](std::size_t k, const Complex& v) { out[k] = v; },
                      backward, scratch);
        return;
    }
    const std::size_t S = passes_.size();
    if (S == 0) {
        if (in != out) out[0] = in[0];
        return;
    }
    // The passes alternate between out and scratch so that the last one
    // writes out; a pass reads one buffer and writes the other. Only the
    // first pass (l1 = 1) writes its outputs where it read its inputs: its
    // self-sorting layout is then the in-place one, so with an odd number of
    // passes in place it runs in place and the others alternate after it.
    const Complex* source = in;
    std::size_t first = 0;
    if (in == out && S % 2 == 1) {
        const Pass& p = passes_[0];
        const Complex* roots = roots_.data() + p.roots;
        if (backward) {
            dispatchPass<true, Layout::inPlaceDif>(p.radix, p.l1, p.ido, out, out, table_, roots);
        } else {
            dispatchPass<false, Layout::inPlaceDif>(p.radix, p.l1, p.ido, out, out, table_, roots);
        }
        first = 1;
    }
    for (std::size_t s = first; s < S; ++s) {
        Complex* target = (S - 1 - s) % 2 == 0 ? out : scratch;
        const Pass& p = passes_[s];
        const Complex* roots = roots_.data() + p.roots;
        if (backward) {
            dispatchPass<true, Layout::stockham>(p.radix, p.l1, p.ido, source, target, table_, roots);
        } else {
            dispatchPass<false, Layout::stockham>(p.radix, p.l1, p.ido, source, target, table_, roots);
        }
        source = target;
    }
}

void FftPlan::scrambledForward(Complex* data) const
{
    for (const Pass& p : passes_)
        dispatchPass<false, Layout::inPlaceDif>(p.radix, p.l1, p.ido, data, data, table_, roots_.data() + p.roots);
}

void FftPlan::scrambledBackward(Complex* data) const
{
    for (auto p = passes_.rbegin(); p != passes_.rend(); ++p)
        dispatchPass<true, Layout::inPlaceDit>(p->radix, p->l1, p->ido, data, data, table_, roots_.data() + p->roots);
}

void FftPlan::transform(std::span<Complex> data, bool backward, std::span<Complex> scratch) const
{
    run(data.data(), data.data(), scratch.data(), backward);
}

void FftPlan::transform(std::span<Complex> data, bool backward) const
{
    ComplexBuffer scratch(scratchSize());
    run(data.data(), data.data(), scratch.data(), backward);
}

Status FftPlan::checked(std::span<const Complex> in, std::span<Complex> out, bool backward) const
{
    if (in.size() != n_) return sizeRefusal("The input of the transform", n_, in.size());
    if (out.size() != n_) return sizeRefusal("The output of the transform", n_, out.size());
    if (Status s = checkFinite(in, "input"); !s.ok()) return s;
    ComplexBuffer scratch(scratchSize());
    run(in.data(), out.data(), scratch.data(), backward);
    if (backward) {
        const double scale = 1.0 / static_cast<double>(n_);
        for (Complex& z : out) z *= scale;
    }
    return {};
}

Status FftPlan::forward(std::span<const Complex> in, std::span<Complex> out) const { return checked(in, out, false); }

Status FftPlan::inverse(std::span<const Complex> in, std::span<Complex> out) const { return checked(in, out, true); }

// ---- the real plan -------------------------------------------------------------

RealFftPlan::RealFftPlan(std::size_t n)
    : n_(n), complex_(n % 2 == 0 ? n / 2 : (n > 1 && needsChirp(n) ? 1 : n)), unpack_(n % 2 == 0 ? n : 1)
{
    if (n % 2 == 1 && n > 1 && needsChirp(n)) chirp_ = std::make_shared<const ChirpZ>(n, n, n / 2 + 1);
}

std::size_t RealFftPlan::scratchSize() const
{
    if (chirp_) return chirp_->scratchSize();
    return n_ % 2 == 1 ? n_ + complex_.scratchSize() : complex_.scratchSize();
}

void RealFftPlan::forwardUnchecked(std::span<const double> in, std::span<Complex> out, double offset) const
{
    ComplexBuffer scratch(scratchSize());
    forwardUnchecked(in, out, offset, scratch.span());
}

void RealFftPlan::forwardUnchecked(std::span<const double> in, std::span<Complex> out, double offset,
                                   std::span<Complex> scratch) const
{
    if (chirp_) {
        chirp_->apply(
            [&](std::size_t t) {
                return Complex{in[t] - offset, 0};
            },
            [&](std::size_t k, const Complex& v) { out[k] = v; }, false, scratch.data());
        return;
    }
    if (n_ % 2 == 1) {
        Complex* z = scratch.data();
        for (std::size_t t = 0; t < n_; ++t) z[t] = {in[t] - offset, 0};
        complex_.transform({z, n_}, false, scratch.subspan(n_));
        std::copy(z, z + n_ / 2 + 1, out.begin());
        return;
    }
    // z = even points + i odd points, transformed in out[0 .. M-1]: Z. With E,
    // O the transforms of the even and the odd points, Z[k] = E[k] + i O[k]
    // and conj(Z[M - k]) = E[k] - i O[k], and X[k] = E[k] + w^k O[k],
    // X[M - k] = conj(E[k] - w^k O[k]), w = e^(-2 pi i / n): unpacked in
    // place, pair by pair.
    const std::size_t M = n_ / 2;
    for (std::size_t t = 0; t < M; ++t) out[t] = {in[2 * t] - offset, in[2 * t + 1] - offset};
    complex_.transform(out.first(M), false, scratch);
    out[M] = out[0];
    RootTable::Walk w(unpack_, 0, 1);
    for (std::size_t k = 0; k <= M / 2; ++k, w.next()) {
        const std::size_t j = M - k;
        const Complex zk = out[k];
        const Complex zj = std::conj(out[j]);
        const Complex e = 0.5 * (zk + zj);
        const Complex o = 0.5 * rot<false>(zk - zj);
        const Complex wo = mul(w.value(), o);
        out[k] = e + wo;
        out[j] = std::conj(e - wo);
    }
}

void RealFftPlan::backwardUnchecked(std::span<const Complex> in, std::span<double> out) const
{
    ComplexBuffer work(spectrumSize() + scratchSize());
    const std::span<Complex> copy = work.span().first(spectrumSize());
    std::copy(in.begin(), in.end(), copy.begin());
    backwardUnchecked(copy, out, work.span().subspan(spectrumSize()));
}

void RealFftPlan::backwardUnchecked(std::span<Complex> in, std::span<double> out, std::span<Complex> scratch) const
{
    if (chirp_) {
        // x[t] = X[0] + 2 Re(sum over 1 <= k <= n/2 of X[k] e^(2 pi i k t / n)).
        chirp_->apply(
            [&](std::size_t k) {
                return k == 0 ? Complex{in[0].real(), 0} : 2.0 * in[k];
            },
            [&](std::size_t t, const Complex& v) { out[t] = v.real(); }, true, scratch.data());
        return;
    }
    if (n_ % 2 == 1) {
        const std::span<Complex> z = scratch.first(n_);
        z[0] = {in[0].real(), 0};
        for (std::size_t k = 1; k <= n_ / 2; ++k) {
            z[k] = in[k];
            z[n_ - k] = std::conj(in[k]);
        }
        complex_.transform(z, true, scratch.subspan(n_));
        for (std::size_t t = 0; t < n_; ++t) out[t] = z[t].real();
        return;
    }
    // The unpacking undone, in place, pair by pair: 2E[k] = X[k] + conj(X[M -
    // k]), 2 w^k O[k] = X[k] - conj(X[M - k]); Z[k] = E[k] + i O[k], Z[M - k] =
    // conj(E[k]) + i conj(O[k]). The factor 2 makes the unscaled backward
    // transform n times x.
    const std::size_t M = n_ / 2;
    in[0] = {in[0].real(), 0};
    in[M] = {in[M].real(), 0};
    RootTable::Walk w(unpack_, 0, 1);
    for (std::size_t k = 0; k <= M / 2; ++k, w.next()) {
        const std::size_t j = M - k;
        const Complex xk = in[k];
        const Complex xj = std::conj(in[j]);
        const Complex e = xk + xj;
        const Complex o = mulConj(xk - xj, w.value());
        in[k] = e + Complex{-o.imag(), o.real()};
        if (j != k && j < M) in[j] = std::conj(e) + Complex{o.imag(), o.real()};
    }
    const std::span<Complex> z = in.first(M);
    complex_.transform(z, true, scratch);
    for (std::size_t t = 0; t < M; ++t) {
        out[2 * t] = z[t].real();
        out[2 * t + 1] = z[t].imag();
    }
}

namespace {

// The values of a complex buffer as an array of doubles, twice as many, real
// and imaginary parts in turn (the layout std::complex guarantees).
std::span<double> asDoubles(std::span<Complex> z) { return {reinterpret_cast<double*>(z.data()), 2 * z.size()}; }

}  // namespace

void RealFftPlan::forwardInPlace(std::span<Complex> data, std::span<Complex> scratch) const
{
    const std::span<double> series = asDoubles(data).first(n_);
    if (n_ % 2 == 0) {
        // The packing reads values 2t and 2t + 1 just before it writes value t
        // over them, and the rest runs in place.
        forwardUnchecked(series, data, 0, scratch);
        return;
    }
    const std::vector<double> copy(series.begin(), series.end());
    forwardUnchecked(copy, data, 0, scratch);
}

void RealFftPlan::backwardInPlace(std::span<Complex> data, std::span<Complex> scratch) const
{
    const std::span<double> series = asDoubles(data).first(n_);
    if (n_ % 2 == 0) {
        // The last step writes doubles 2t and 2t + 1 from value t of the
        // transformed buffer, the same memory.
        backwardUnchecked(data, series, scratch);
        return;
    }
    std::vector<double> out(n_);
    backwardUnchecked(data, out, scratch);
    std::copy(out.begin(), out.end(), series.begin());
}

Status RealFftPlan::forward(std::span<const double> in, std::span<Complex> out) const
{
    if (in.size() != n_) return sizeRefusal("The input of the transform", n_, in.size());
    if (out.size() != spectrumSize()) return sizeRefusal("The output of the transform", spectrumSize(), out.size());
    if (Status s = checkSeries(in, 0, "The transform"); !s.ok()) return s;
    forwardUnchecked(in, out);
    return {};
}

Status RealFftPlan::inverse(std::span<const Complex> in, std::span<double> out) const
{
    if (in.size() != spectrumSize()) return sizeRefusal("The input of the transform", spectrumSize(), in.size());
    if (out.size() != n_) return sizeRefusal("The output of the transform", n_, out.size());
    if (Status s = checkFinite(in, "input"); !s.ok()) return s;
    backwardUnchecked(in, out);
    const double scale = 1.0 / static_cast<double>(n_);
    for (double& x : out) x *= scale;
    return {};
}

// ---- convolution and the Toeplitz product ----------------------------------------

Status convolve(std::span<const double> a, std::span<const double> b, std::span<double> out)
{
    if (Status s = checkSeries(a, 1, "A convolution"); !s.ok()) return s;
    if (Status s = checkSeries(b, 1, "A convolution"); !s.ok()) return s;
    const std::size_t length = a.size() + b.size() - 1;
    if (out.size() != length) return sizeRefusal("The convolution", length, out.size());

    const std::span<const double> shorter = a.size() <= b.size() ? a : b;
    const std::span<const double> longer = a.size() <= b.size() ? b : a;
    if (shorter.size() <= shortConvolution) {
        std::fill(out.begin(), out.end(), 0.0);
        for (std::size_t i = 0; i < shorter.size(); ++i) {
            const double s = shorter[i];
            double* target = out.data() + i;
            for (std::size_t t = 0; t < longer.size(); ++t) target[t] += s * longer[t];
        }
        return {};
    }

    const std::size_t m = evenFastLength(length);
    const RealFftPlan plan(m);
    const std::size_t half = plan.spectrumSize();
    std::vector<double> padded(m, 0.0);
    ComplexBuffer work(2 * half + plan.scratchSize());
    const std::span<Complex> A = work.span().first(half);
    const std::span<Complex> B = work.span().subspan(half, half);
    const std::span<Complex> scratch = work.span().subspan(2 * half);
    std::copy(a.begin(), a.end(), padded.begin());
    plan.forwardUnchecked(padded, A, 0, scratch);
    std::fill(padded.begin(), padded.begin() + static_cast<std::ptrdiff_t>(a.size()), 0.0);
    std::copy(b.begin(), b.end(), padded.begin());
    plan.forwardUnchecked(padded, B, 0, scratch);
    const double scale = 1.0 / static_cast<double>(m);
    for (std::size_t k = 0; k < half; ++k) A[k] = scale * mul(A[k], B[k]);
    plan.backwardUnchecked(A, padded, scratch);
    std::copy(padded.begin(), padded.begin() + static_cast<std::ptrdiff_t>(length), out.begin());
    return {};
}

Result<std::vector<double>> convolve(std::span<const double> a, std::span<const double> b)
{
    std::vector<double> out(a.empty() || b.empty() ? 0 : a.size() + b.size() - 1);
    if (Status s = convolve(a, b, out); !s.ok()) return s;
    return out;
}

std::span<Complex> FftWorkspace::buffer(std::size_t slot, std::size_t n)
{
    ComplexBuffer& b = buffers_.at(slot);
    if (b.size() < n) b = ComplexBuffer(n);
    return b.span().first(n);
}

Status symmetricToeplitzProduct(std::span<const double> column, std::span<const double> x, std::span<double> out)
{
    FftWorkspace workspace;
    return symmetricToeplitzProduct(column, x, out, workspace);
}

Status symmetricToeplitzProduct(std::span<const double> column, std::span<const double> x, std::span<double> out,
                                FftWorkspace& workspace)
{
    if (Status s = checkSeries(x, 1, "A Toeplitz product"); !s.ok()) return s;
    const std::size_t T = x.size();
    const std::size_t K = column.size();
    if (K < 1 || K > T) {
        return {ErrorCode::sizeMismatch, "The column of the Toeplitz matrix must hold from 1 to " + count(T) +
                                             " values (the length of the vector); it holds " + count(K)};
    }
    if (Status s = checkSeries(column, 1, "A Toeplitz product"); !s.ok()) return s;
    if (out.size() != T) return sizeRefusal("The product", T, out.size());

    if (K <= shortConvolution) {
        // The sums are formed in a buffer and written at the end, as out may
        // be x.
        const std::span<double> sums = asDoubles(workspace.buffer(0, (T + 1) / 2)).first(T);
        for (std::size_t t = 0; t < T; ++t) {
            double sum = column[0] * x[t];
            for (std::size_t k = 1; k < K; ++k) {
                if (t >= k) sum += column[k] * x[t - k];
                if (t + k < T) sum += column[k] * x[t + k];
            }
            sums[t] = sum;
        }
        std::copy(sums.begin(), sums.end(), out.begin());
        return {};
    }

    // The circulant of m points whose first column is column[0 .. K-1], zeros,
    // and column[K-1 .. 1]: its top-left T by T block is the matrix, and its
    // eigenvalues (the transform of the column) are real. The column and the
    // vector are transformed in place, each in a buffer of m/2 + 1 complex
    // values (m + 2 doubles): no buffer is filled twice.
    const std::size_t m = evenFastLength(T + K - 1);
    const RealFftPlan plan(m);
    const std::size_t half = plan.spectrumSize();
    const std::span<Complex> kernel = workspace.buffer(0, half);
    const std::span<Complex> work = workspace.buffer(1, half);
    const std::span<Complex> scratch = workspace.buffer(2, plan.scratchSize());
    const std::span<double> c = asDoubles(kernel);
    std::copy(column.begin(), column.end(), c.begin());
    std::fill(c.begin() + static_cast<std::ptrdiff_t>(K), c.begin() + static_cast<std::ptrdiff_t>(m - K + 1), 0.0);
    for (std::size_t k = 1; k < K; ++k) c[m - k] = column[k];
    plan.forwardInPlace(kernel, scratch);

    const std::span<double> v = asDoubles(work);
    std::copy(x.begin(), x.end(), v.begin());
    std::fill(v.begin() + static_cast<std::ptrdiff_t>(T), v.begin() + static_cast<std::ptrdiff_t>(m), 0.0);
    plan.forwardInPlace(work, scratch);
    const double scale = 1.0 / static_cast<double>(m);
    for (std::size_t k = 0; k < half; ++k) work[k] *= kernel[k].real() * scale;
    plan.backwardInPlace(work, scratch);
    std::copy(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(T), out.begin());
    return {};
}

}  // namespace trendex
