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

// e^(-2 pi i k / n) for 0 <= k < n as the product of two exactly rounded
// roots, e^(-2 pi i (k div B) B / n) e^(-2 pi i (k mod B) / n), B about
// sqrt(n): within two units of rounding, at the cost of 2 sqrt(n) exact roots.
class RootTable {
public:
    explicit RootTable(std::size_t n)
    {
        block_ = static_cast<std::size_t>(std::sqrt(static_cast<double>(n))) + 1;
        fine_.resize(block_);
        coarse_.resize(n / block_ + 1);
        const auto d = static_cast<std::int64_t>(n);
        for (std::size_t j = 0; j < fine_.size(); ++j) fine_[j] = unitRoot(-static_cast<std::int64_t>(j), d);
        for (std::size_t j = 0; j < coarse_.size(); ++j)
            coarse_[j] = unitRoot(-static_cast<std::int64_t>(j * block_), d);
    }

    Complex operator()(std::size_t k) const
    {
        const std::size_t hi = k / block_;
        const std::size_t lo = k - hi * block_;
        if (lo == 0) return coarse_[hi];
        if (hi == 0) return fine_[lo];
        return mul(coarse_[hi], fine_[lo]);
    }

private:
    std::size_t block_ = 1;
    std::vector<Complex> fine_;
    std::vector<Complex> coarse_;
};

// The constants of the small butterflies.
constexpr double sin60 = 0.86602540378443864676;    // sin(2 pi / 3)
constexpr double cos72 = 0.30901699437494742410;    // cos(2 pi / 5)
constexpr double sin72 = 0.95105651629515357212;    // sin(2 pi / 5)
constexpr double cos144 = -0.80901699437494742410;  // cos(4 pi / 5)
constexpr double sin144 = 0.58778525229247312917;   // sin(4 pi / 5)

// The DFT of the R values a[0 .. R-1] into y[0 .. R-1], in the direction
// given; R = 0 stands for a direct prime radix p with roots e^(2 pi i k / p)
// in `roots`.
template <std::size_t R, bool Backward>
inline void butterfly(std::size_t p, const Complex* a, Complex* y, const Complex* roots)
{
    if constexpr (R == 2) {
        y[0] = a[0] + a[1];
        y[1] = a[0] - a[1];
    } else if constexpr (R == 4) {
        const Complex t0 = a[0] + a[2], t1 = a[0] - a[2];
        const Complex t2 = a[1] + a[3], t3 = rot<Backward>(a[1] - a[3]);
        y[0] = t0 + t2;
        y[2] = t0 - t2;
        y[1] = t1 + t3;
        y[3] = t1 - t3;
    } else if constexpr (R == 3) {
        const Complex t = a[1] + a[2];
        const Complex m = a[0] - 0.5 * t;
        const Complex d = sin60 * rot<Backward>(a[1] - a[2]);
        y[0] = a[0] + t;
        y[1] = m + d;
        y[2] = m - d;
    } else if constexpr (R == 5) {
        const Complex t1 = a[1] + a[4], t2 = a[2] + a[3];
        const Complex d1 = a[1] - a[4], d2 = a[2] - a[3];
        const Complex m1 = a[0] + cos72 * t1 + cos144 * t2;
        const Complex m2 = a[0] + cos144 * t1 + cos72 * t2;
        const Complex r1 = rot<Backward>(sin72 * d1 + sin144 * d2);
        const Complex r2 = rot<Backward>(sin144 * d1 - sin72 * d2);
        y[0] = a[0] + t1 + t2;
        y[1] = m1 + r1;
        y[4] = m1 - r1;
        y[2] = m2 + r2;
        y[3] = m2 - r2;
    } else {
        // The terms m and p - m share a cosine and have opposite sines, and
        // so do the outputs u and p - u.
        const std::size_t h = (p - 1) / 2;
        std::array<Complex, largestDirectFactor / 2 + 1> sum{}, dif{};
        Complex total = a[0];
        for (std::size_t m = 1; m <= h; ++m) {
            sum[m] = a[m] + a[p - m];
            dif[m] = a[m] - a[p - m];
            total += sum[m];
        }
        y[0] = total;
        for (std::size_t u = 1; u <= h; ++u) {
            Complex c = a[0];
            Complex s{0, 0};
            std::size_t k = 0;  // m u mod p
            for (std::size_t m = 1; m <= h; ++m) {
                k += u;
                if (k >= p) k -= p;
                c += roots[k].real() * sum[m];
                s += roots[k].imag() * dif[m];
            }
            const Complex r = rot<Backward>(s);
            y[u] = c + r;
            y[p - u] = c - r;
        }
    }
}

// One pass of the self-sorting transform: with CC(i, m, k) = cc[i + ido (m +
// r k)] and CH(i, k, u) = ch[i + ido (k + l1 u)], for every k < l1 and i <
// ido, the r values CC(i, 0 .. r-1, k) are replaced by their DFT, and output
// u is multiplied by the twiddle e^(-+2 pi i i u / (r ido)) into CH(i, k, u).
template <std::size_t R, bool Backward>
void runPass(std::size_t r, std::size_t l1, std::size_t ido, const Complex* cc, Complex* ch, const Complex* tw,
             const Complex* roots)
{
    constexpr std::size_t capacity = R == 0 ? largestDirectFactor : R;
    std::array<Complex, capacity> a;
    std::array<Complex, capacity> y;
    const std::size_t radix = R == 0 ? r : R;
    const std::size_t outStride = ido * l1;
    if (ido == 1) {
        for (std::size_t k = 0; k < l1; ++k) {
            const Complex* in = cc + radix * k;
            for (std::size_t m = 0; m < radix; ++m) a[m] = in[m];
            butterfly<R, Backward>(radix, a.data(), y.data(), roots);
            for (std::size_t u = 0; u < radix; ++u) ch[k + l1 * u] = y[u];
        }
        return;
    }
    for (std::size_t k = 0; k < l1; ++k) {
        const Complex* in = cc + ido * radix * k;
        Complex* out = ch + ido * k;
        for (std::size_t i = 0; i < ido; ++i) {
            for (std::size_t m = 0; m < radix; ++m) a[m] = in[i + ido * m];
            butterfly<R, Backward>(radix, a.data(), y.data(), roots);
            out[i] = y[0];
            for (std::size_t u = 1; u < radix; ++u)
                out[i + outStride * u] = twiddle<Backward>(y[u], tw[(u - 1) * ido + i]);
        }
    }
}

template <bool Backward>
void dispatchPass(std::size_t r, std::size_t l1, std::size_t ido, const Complex* cc, Complex* ch, const Complex* tw,
                  const Complex* roots)
{
    switch (r) {
    case 2: runPass<2, Backward>(r, l1, ido, cc, ch, tw, roots); break;
    case 3: runPass<3, Backward>(r, l1, ido, cc, ch, tw, roots); break;
    case 4: runPass<4, Backward>(r, l1, ido, cc, ch, tw, roots); break;
    case 5: runPass<5, Backward>(r, l1, ido, cc, ch, tw, roots); break;
    default: runPass<0, Backward>(r, l1, ido, cc, ch, tw, roots); break;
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
    constexpr long double halfPi = std::numbers::pi_v<long double> / 2;
    if (d < 1) return {1, 0};
    // k within one turn, then 2 pi k / d = quarters pi/2 + (pi/2) r / d.
    k %= d;
    if (k < 0) k += d;
    const std::int64_t quarters = (4 * k) / d;
    const std::int64_t r = 4 * k - quarters * d;
    // cos and sin of the remainder, from whichever side of an eighth turn is nearer.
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
    const auto c = static_cast<double>(cosr);
    const auto s = static_cast<double>(sinr);
    switch (quarters) {
    case 0: return {c, s};
    case 1: return {-s, c};
    case 2: return {-c, -s};
    default: return {s, -c};
    }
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

struct FftPlan::Chirp {
    std::size_t m = 0;
    FftPlan sub;
    std::vector<Complex> chirp;   // e^(-i pi t^2 / n), t = 0 .. n-1
    std::vector<Complex> kernel;  // (1/m) times the transform of the conjugate chirp, wrapped

    Chirp(std::size_t n, std::size_t length) : m(length), sub(length), chirp(n), kernel(length)
    {
        // t^2 mod 2n, stepped: (t + 1)^2 = t^2 + 2t + 1.
        const RootTable roots(2 * n);
        std::size_t square = 0;
        for (std::size_t t = 0; t < n; ++t) {
            chirp[t] = roots(square);
            square += 2 * t + 1;
            if (square >= 2 * n) square -= 2 * n;
            if (square >= 2 * n) square -= 2 * n;
        }
        const double scale = 1.0 / static_cast<double>(m);
        kernel[0] = std::conj(chirp[0]) * scale;
        for (std::size_t j = 1; j < n; ++j) {
            kernel[j] = std::conj(chirp[j]) * scale;
            kernel[m - j] = kernel[j];
        }
        sub.transform(kernel, false);
    }
};

FftPlan::FftPlan(std::size_t n) : n_(n)
{
    if (n == 0) throw std::invalid_argument("An FFT plan needs a length of at least 1");
    if (n > longestPlan) throw std::length_error("An FFT plan takes at most 2^60 points");
    const std::vector<std::size_t> primes = primeFactors(n);
    if (!primes.empty() && primes.back() > largestDirectFactor) {
        chirp_ = std::make_shared<const Chirp>(n, fastLength(2 * n - 1));
        return;
    }

    // Radices: fours while they last, a two, then the odd primes ascending.
    std::vector<std::size_t> radices;
    const auto twos = static_cast<std::size_t>(std::count(primes.begin(), primes.end(), std::size_t{2}));
    for (std::size_t i = 0; i < twos / 2; ++i) radices.push_back(4);
    if (twos % 2 == 1) radices.push_back(2);
    for (std::size_t p : primes)
        if (p != 2) radices.push_back(p);

    const RootTable roots(n);
    std::size_t l1 = 1;
    for (std::size_t r : radices) {
        Pass pass;
        pass.radix = r;
        pass.l1 = l1;
        pass.ido = n / (l1 * r);
        pass.twiddle = twiddles_.size();
        pass.roots = roots_.size();
        // e^(-2 pi i i u / (r ido)) = e^(-2 pi i l1 i u / n); i u < r ido.
        if (pass.ido > 1) {
            for (std::size_t u = 1; u < r; ++u)
                for (std::size_t i = 0; i < pass.ido; ++i) twiddles_.push_back(roots(l1 * i * u));
        }
        if (r != 2 && r != 3 && r != 4 && r != 5) {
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

void FftPlan::mixedRadix(const Complex* in, Complex* out, Complex* scratch, bool backward) const
{
    const std::size_t S = passes_.size();
    if (S == 0) {
        if (in != out) out[0] = in[0];
        return;
    }
    // The passes alternate between out and scratch so that the last one
    // writes out; no pass may read and write the same buffer.
    const Complex* source = in;
    if (in == out && S % 2 == 1) {
        std::copy(in, in + n_, scratch);
        source = scratch;
    }
    for (std::size_t s = 0; s < S; ++s) {
        Complex* target = (S - 1 - s) % 2 == 0 ? out : scratch;
        const Pass& p = passes_[s];
        const Complex* tw = twiddles_.data() + p.twiddle;
        const Complex* roots = roots_.data() + p.roots;
        if (backward) {
            dispatchPass<true>(p.radix, p.l1, p.ido, source, target, tw, roots);
        } else {
            dispatchPass<false>(p.radix, p.l1, p.ido, source, target, tw, roots);
        }
        source = target;
    }
}

void FftPlan::chirpZ(std::span<Complex> data, bool backward) const
{
    // X[k] = w[k] sum over t of (x[t] w[t]) conj(w[k - t]), w[t] = e^(-i pi
    // t^2 / n): a circular convolution of length m >= 2n - 1. The backward
    // transform is the conjugate of the forward transform of the conjugate.
    const Chirp& c = *chirp_;
    std::vector<Complex> work(c.m);
    for (std::size_t t = 0; t < n_; ++t) {
        const Complex x = backward ? std::conj(data[t]) : data[t];
        work[t] = mul(x, c.chirp[t]);
    }
    c.sub.transform(work, false);
    for (std::size_t k = 0; k < c.m; ++k) work[k] = mul(work[k], c.kernel[k]);
    c.sub.transform(work, true);
    for (std::size_t k = 0; k < n_; ++k) {
        const Complex y = mul(work[k], c.chirp[k]);
        data[k] = backward ? std::conj(y) : y;
    }
}

void FftPlan::transform(std::span<Complex> data, bool backward) const
{
    if (chirp_) {
        chirpZ(data, backward);
        return;
    }
    std::vector<Complex> scratch(passes_.empty() ? 0 : n_);
    mixedRadix(data.data(), data.data(), scratch.data(), backward);
}

Status FftPlan::checked(std::span<const Complex> in, std::span<Complex> out, bool backward) const
{
    if (in.size() != n_) return sizeRefusal("The input of the transform", n_, in.size());
    if (out.size() != n_) return sizeRefusal("The output of the transform", n_, out.size());
    if (Status s = checkFinite(in, "input"); !s.ok()) return s;
    if (chirp_) {
        if (in.data() != out.data()) std::copy(in.begin(), in.end(), out.begin());
        chirpZ(out, backward);
    } else {
        std::vector<Complex> scratch(n_);
        mixedRadix(in.data(), out.data(), scratch.data(), backward);
    }
    if (backward) {
        const double scale = 1.0 / static_cast<double>(n_);
        for (Complex& z : out) z *= scale;
    }
    return {};
}

Status FftPlan::forward(std::span<const Complex> in, std::span<Complex> out) const { return checked(in, out, false); }

Status FftPlan::inverse(std::span<const Complex> in, std::span<Complex> out) const { return checked(in, out, true); }

// ---- the real plan -------------------------------------------------------------

RealFftPlan::RealFftPlan(std::size_t n) : n_(n), complex_(n % 2 == 0 ? n / 2 : n)
{
    if (n % 2 == 0) {
        const RootTable roots(n);
        unpack_.resize(n / 4 + 1);
        for (std::size_t k = 0; k < unpack_.size(); ++k) unpack_[k] = roots(k);
    }
}

void RealFftPlan::forwardUnchecked(std::span<const double> in, std::span<Complex> out) const
{
    if (n_ % 2 == 1) {
        std::vector<Complex> z(n_);
        for (std::size_t t = 0; t < n_; ++t) z[t] = {in[t], 0};
        complex_.transform(z, false);
        std::copy(z.begin(), z.begin() + static_cast<std::ptrdiff_t>(n_ / 2 + 1), out.begin());
        return;
    }
    // z = even points + i odd points; Z its transform of M points. With E, O
    // the transforms of the even and the odd points, Z[k] = E[k] + i O[k]
    // and conj(Z[M - k]) = E[k] - i O[k], and X[k] = E[k] + w^k O[k],
    // X[M - k] = conj(E[k] - w^k O[k]), w = e^(-2 pi i / n).
    const std::size_t M = n_ / 2;
    std::vector<Complex> z(M);
    for (std::size_t t = 0; t < M; ++t) z[t] = {in[2 * t], in[2 * t + 1]};
    complex_.transform(z, false);
    for (std::size_t k = 0; k <= M / 2; ++k) {
        const std::size_t j = M - k;
        const Complex zk = z[k];
        const Complex zj = std::conj(z[j == M ? 0 : j]);
        const Complex e = 0.5 * (zk + zj);
        const Complex o = 0.5 * rot<false>(zk - zj);
        const Complex wo = mul(unpack_[k], o);
        out[k] = e + wo;
        out[j] = std::conj(e - wo);
    }
}

void RealFftPlan::backwardUnchecked(std::span<const Complex> in, std::span<double> out) const
{
    if (n_ % 2 == 1) {
        std::vector<Complex> z(n_);
        z[0] = {in[0].real(), 0};
        for (std::size_t k = 1; k <= n_ / 2; ++k) {
            z[k] = in[k];
            z[n_ - k] = std::conj(in[k]);
        }
        complex_.transform(z, true);
        for (std::size_t t = 0; t < n_; ++t) out[t] = z[t].real();
        return;
    }
    // The unpacking undone: 2E[k] = X[k] + conj(X[M - k]), 2 w^k O[k] = X[k] -
    // conj(X[M - k]); Z[k] = E[k] + i O[k], Z[M - k] = conj(E[k]) + i conj(O[k]).
    // The factor 2 makes the unscaled backward transform n times x.
    const std::size_t M = n_ / 2;
    std::vector<Complex> z(M);
    auto value = [&](std::size_t k) { return k == 0 || k == M ? Complex{in[k].real(), 0} : in[k]; };
    for (std::size_t k = 0; k <= M / 2; ++k) {
        const std::size_t j = M - k;
        const Complex xk = value(k);
        const Complex xj = std::conj(value(j));
        const Complex e = xk + xj;
        const Complex o = mulConj(xk - xj, unpack_[k]);
        z[k] = e + Complex{-o.imag(), o.real()};
        if (j != k && j < M) z[j] = std::conj(e) + Complex{o.imag(), o.real()};
    }
    complex_.transform(z, true);
    for (std::size_t t = 0; t < M; ++t) {
        out[2 * t] = z[t].real();
        out[2 * t + 1] = z[t].imag();
    }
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
    std::vector<double> padded(m, 0.0);
    std::vector<Complex> A(plan.spectrumSize()), B(plan.spectrumSize());
    std::copy(a.begin(), a.end(), padded.begin());
    plan.forwardUnchecked(padded, A);
    std::fill(padded.begin(), padded.end(), 0.0);
    std::copy(b.begin(), b.end(), padded.begin());
    plan.forwardUnchecked(padded, B);
    for (std::size_t k = 0; k < A.size(); ++k) A[k] = mul(A[k], B[k]);
    plan.backwardUnchecked(A, padded);
    const double scale = 1.0 / static_cast<double>(m);
    for (std::size_t t = 0; t < length; ++t) out[t] = padded[t] * scale;
    return {};
}

Result<std::vector<double>> convolve(std::span<const double> a, std::span<const double> b)
{
    std::vector<double> out(a.empty() || b.empty() ? 0 : a.size() + b.size() - 1);
    if (Status s = convolve(a, b, out); !s.ok()) return s;
    return out;
}

Status symmetricToeplitzProduct(std::span<const double> column, std::span<const double> x, std::span<double> out)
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
        for (std::size_t t = 0; t < T; ++t) {
            double sum = column[0] * x[t];
            for (std::size_t k = 1; k < K; ++k) {
                if (t >= k) sum += column[k] * x[t - k];
                if (t + k < T) sum += column[k] * x[t + k];
            }
            out[t] = sum;
        }
        return {};
    }

    // The circulant of m points whose first column is column[0 .. K-1], zeros,
    // and column[K-1 .. 1]: its top-left T by T block is the matrix, and its
    // eigenvalues (the transform of the column) are real.
    const std::size_t m = evenFastLength(T + K - 1);
    const RealFftPlan plan(m);
    std::vector<double> padded(m, 0.0);
    for (std::size_t k = 0; k < K; ++k) padded[k] = column[k];
    for (std::size_t k = 1; k < K; ++k) padded[m - k] = column[k];
    std::vector<Complex> C(plan.spectrumSize()), X(plan.spectrumSize());
    plan.forwardUnchecked(padded, C);
    std::fill(padded.begin(), padded.end(), 0.0);
    std::copy(x.begin(), x.end(), padded.begin());
    plan.forwardUnchecked(padded, X);
    for (std::size_t k = 0; k < X.size(); ++k) X[k] *= C[k].real();
    plan.backwardUnchecked(X, padded);
    const double scale = 1.0 / static_cast<double>(m);
    for (std::size_t t = 0; t < T; ++t) out[t] = padded[t] * scale;
    return {};
}

}  // namespace trendex
