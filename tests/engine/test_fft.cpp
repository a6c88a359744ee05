// The fast Fourier transform of any length against the direct long-double DFT
// of tests/support/reference: every length up to 64, primes on either side of
// the largest direct factor, awkward composites, a million points and a prime
// length near it; the real transforms, the convolution and the Toeplitz
// product; the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <numbers>
#include <span>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/fft.h"
#include "tests/support/reference/dft.h"

using trendex::Complex;
using trendex::ErrorCode;
using trendex::FftPlan;
using trendex::RealFftPlan;

namespace {

// A reproducible value in (-1, 1).
double noise(std::uint64_t& state)
{
    // Unsigned arithmetic wraps modulo 2^64, so the state needs no reduction. The shift keeps the
    // top 53 bits, which a double holds exactly; dividing by 2^52 gives a value from 0 to below 2,
    // and subtracting 1 centres it. A shifted state of 2^52 gives 0.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state >> 11) / 4503599627370496.0 - 1.0;
}

// The seed is taken by value and advanced only in this copy, so equal arguments give equal data
// however often the function is called. Each element takes two draws from the stream.
std::vector<Complex> complexNoise(std::size_t n, std::uint64_t seed)
{
    std::vector<Complex> x(n);
    for (Complex& z : x) {
        // The real part is drawn in a statement of its own, which fixes the order of the two draws
        // and with it the data that belong to a seed.
        const double re = noise(seed);
        z = {re, noise(seed)};
    }
    return x;
}

std::vector<double> realNoise(std::size_t n, std::uint64_t seed)
{
    std::vector<double> x(n);
    for (double& v : x) v = noise(seed);
    return x;
}

// std::norm is the squared modulus, hence the root at the end. The cast lets one template serve
// real and complex vectors, and summing in long double keeps the rounding of the yardstick below
// that of the code under test.
template <typename T>
long double norm2(const std::vector<T>& x)
{
    long double s = 0;
    for (const T& v : x) s += std::norm(static_cast<std::complex<long double>>(v));
    return std::sqrt(s);
}

// The bound of a transform's error in 2-norm, relative to the 2-norm of the
// exact transform: a few units of rounding per level of log2 n.
double relativeBound(std::size_t n) { return 1e-15 * (1 + std::log2(static_cast<double>(n))); }

// |got - want| / |want| over whole vectors (2-norms).
long double relativeError(const std::vector<Complex>& got, const std::vector<reference::LComplex>& want)
{
    // The length of got sets the range, so want must hold at least as many values, in the same
    // order. When the exact values are all zero there is nothing to divide by, and the absolute
    // error is returned instead.
    long double err = 0, size = 0;
    for (std::size_t k = 0; k < got.size(); ++k) {
        err += std::norm(reference::LComplex(got[k].real(), got[k].imag()) - want[k]);
        size += std::norm(want[k]);
    }
    return size == 0 ? std::sqrt(err) : std::sqrt(err / size);
}

// Checks the forward and inverse transforms of one length against the
// direct DFT: at every frequency up to 1024 points, above that at a sample of
// frequencies (the ends, the middle and others spread over the range).
void checkComplexLength(std::size_t n, std::uint64_t seed)
{
    SCOPED_TRACE(n);
    const FftPlan plan(n);
    const std::vector<Complex> x = complexNoise(n, seed);
    std::vector<Complex> X(n), back(n);
    // Both directions start from x; the inverse is not fed with X. Each is therefore judged by
    // itself, and errors that would cancel in a round trip still show.
    ASSERT_TRUE(plan.forward(x, X).ok());
    ASSERT_TRUE(plan.inverse(x, back).ok());
    std::vector<std::size_t> ks;
    // The direct sums cost O(n) for each frequency, O(n^2) for all of them, which stays cheap only
    // for short lengths.
    if (n <= 1024) {
        for (std::size_t k = 0; k < n; ++k) ks.push_back(k);
    } else {
        for (std::size_t k : {std::size_t{0}, std::size_t{1}, std::size_t{2}, n / 2, n - 2, n - 1}) ks.push_back(k);
        // The stride is at least 35 here because n exceeds 1024, so the loop advances. For n =
        // 3721 it is 128 and the walk visits 7, 135, ..., 3719, 30 frequencies. A frequency listed
        // twice only counts twice in both norms.
        for (std::size_t k = 7; k < n; k += n / 29) ks.push_back(k);
    }
    std::vector<Complex> gotForward, gotInverse;
    for (std::size_t k : ks) {
        gotForward.push_back(X[k]);
        gotInverse.push_back(back[k]);
    }
    // For random data every |X[k]| is of one size, so that the relative error
    // of a sample stands for that of the whole transform.
    EXPECT_LE(relativeError(gotForward, reference::dftAt(x, ks)), relativeBound(n));
    // The reference leaves its inverse sum unscaled, while the plan's inverse is expected to
    // include the factor 1/n; the division puts both on one scale before they are compared.
    std::vector<reference::LComplex> want = reference::dftAt(x, ks, true);
    for (auto& w : want) w /= static_cast<long double>(n);
    EXPECT_LE(relativeError(gotInverse, want), relativeBound(n));
}

}  // namespace

TEST(FftPlan, EveryLengthUpTo64MatchesTheDirectDft)
{
    // The lengths start at 1 because a plan of 0 points throws. No length up to 64 has a prime
    // factor above 61, so the chirp-z lengths are left to the next test.
    for (std::size_t n = 1; n <= 64; ++n) checkComplexLength(n, n);
}

// Among the lengths, 122 = 2 x 61, 3599 = 59 x 61 and 3721 = 61 x 61 stay within the largest
// direct prime, while 134 = 2 x 67 and 402 = 6 x 67 go just beyond it.
TEST(FftPlan, PrimesAndAwkwardCompositesMatchTheDirectDft)
{
    // The largest direct prime and the first chirp-z primes, alone and times
    // small factors; long runs of one factor; every butterfly in one length;
    // the lengths of the program's own series.
    for (std::size_t n : {61u,   67u,   71u,   97u,   122u,  127u,  134u,  402u,
                          1009u, 3599u, 3721u, 1024u, 2187u, 3125u, 2401u, 4 * 3 * 5 * 7 * 11u,
                          2500u, 2501u, 1250u, 2310u})
        checkComplexLength(n, 3 * n + 1);
    // The prime factors decide the route, not the size: 61 and 67 lie on either side of the limit,
    // and 2501 is far longer than 67 yet needs no chirp. A change of the limit has to be carried
    // over to these lines.
    EXPECT_FALSE(FftPlan(61).usesChirp());
    EXPECT_TRUE(FftPlan(67).usesChirp());
    EXPECT_FALSE(FftPlan(2501).usesChirp());  // 41 x 61
}

TEST(FftPlan, LongLengthsMatchTheDirectDftAtSampledFrequencies)
{
    // The direct DFT costs O(n) per frequency: a handful of frequencies,
    // the ends and the middle among them, and the round trip.
    for (std::size_t n : {10007u, 65536u, 999983u, 1000000u}) {
        SCOPED_TRACE(n);
        const FftPlan plan(n);
        const std::vector<Complex> x = complexNoise(n, n);
        std::vector<Complex> X(n);
        ASSERT_TRUE(plan.forward(x, X).ok());
        // The remainder keeps the last index inside the shortest length: 123456 % 10007 = 3372,
        // while for the two longest it stays 123456.
        const std::vector<std::size_t> ks = {0, 1, 2, 7, n / 3, n / 2, n / 2 + 1, n - 2, n - 1, 123456 % n};
        const std::vector<reference::LComplex> want = reference::dftAt(x, ks);
        // Per element: a few units of rounding per level times |x|.
        const double tol = relativeBound(n) * static_cast<double>(norm2(x));
        // By Parseval's theorem the 2-norm of X is sqrt(n) times that of x, so |x| is the
        // root-mean-square size of a single X[k] and the right scale for an absolute tolerance on
        // one element.
        for (std::size_t i = 0; i < ks.size(); ++i) {
            EXPECT_NEAR(X[ks[i]].real(), static_cast<double>(want[i].real()), tol) << ks[i];
            EXPECT_NEAR(X[ks[i]].imag(), static_cast<double>(want[i].imag()), tol) << ks[i];
        }
        std::vector<Complex> back(n);
        ASSERT_TRUE(plan.inverse(X, back).ok());
        long double err = 0;
        // The round trip costs only O(n) to check, so it covers every point, which the sampled
        // frequencies do not. Two transforms add their errors, hence twice the bound below.
        for (std::size_t t = 0; t < n; ++t) err += std::norm(std::complex<long double>(back[t] - x[t]));
        EXPECT_LE(std::sqrt(err), 2 * relativeBound(n) * norm2(x));
    }
}

TEST(FftPlan, InPlaceEqualsOutOfPlace)
{
    // Lengths with no pass, one pass, an even and an odd number of passes,
    // and a chirp-z length.
    for (std::size_t n : {1u, 2u, 3u, 8u, 12u, 30u, 67u}) {
        SCOPED_TRACE(n);
        const FftPlan plan(n);
        std::vector<Complex> x = complexNoise(n, 5);
        std::vector<Complex> out(n);
        ASSERT_TRUE(plan.forward(x, out).ok());
        // The two-buffer result has to be taken first, since this call overwrites x. The inverse
        // pair below then starts from the spectrum that x now holds. The comparisons are exact:
        // both ways must perform the same arithmetic, not merely agree to rounding.
        ASSERT_TRUE(plan.forward(x, x).ok());
        EXPECT_EQ(x, out);
        ASSERT_TRUE(plan.inverse(x, out).ok());
        ASSERT_TRUE(plan.inverse(x, x).ok());
        EXPECT_EQ(x, out);
    }
}

TEST(RealFftPlan, InPlaceTransformsEqualTheTwoBufferOnes)
{
    // Even lengths with an even and an odd number of passes, odd lengths on
    // the complex and on the chirp-z route.
    for (std::size_t n : {2u, 16u, 60u, 2000u, 9u, 134u, 67u}) {
        SCOPED_TRACE(n);
        const RealFftPlan plan(n);
        const std::vector<double> x = realNoise(n, n + 3);
        std::vector<Complex> X(plan.spectrumSize());
        plan.forwardUnchecked(x, X);
        std::vector<double> back(n);
        plan.backwardUnchecked(X, back);

        // One buffer holds the series and then its spectrum. The n / 2 + 1 complex values are 2 (n
        // / 2 + 1) doubles, always more than n: 62 for n = 60, 10 for n = 9.
        std::vector<Complex> data(plan.spectrumSize());
        std::vector<Complex> scratch(plan.scratchSize());
        // The standard lets an array of std::complex<double> be read and written as pairs of
        // doubles, so the series lies packed at the front, x[0] and x[1] in the first complex
        // value.
        for (std::size_t t = 0; t < n; ++t) reinterpret_cast<double*>(data.data())[t] = x[t];
        plan.forwardInPlace(data, scratch);
        EXPECT_EQ(data, X);
        // The input is the spectrum that the forward call left in the same buffer, just found
        // equal to X, so the result can be compared exactly with the two-buffer one. The scratch
        // is reused without being cleared.
        plan.backwardInPlace(data, scratch);
        for (std::size_t t = 0; t < n; ++t) ASSERT_EQ(reinterpret_cast<const double*>(data.data())[t], back[t]) << t;
    }
}

// The threads share one const plan and write to separate outputs. Working storage kept inside the
// plan would let them disturb each other, and a result would then differ from the one computed
// alone.
TEST(FftPlan, OnePlanServesManyThreadsAtOnce)
{
    for (std::size_t n : {1000u, 1009u}) {
        const FftPlan plan(n);
        const std::vector<Complex> x = complexNoise(n, 9);
        std::vector<Complex> alone(n);
        ASSERT_TRUE(plan.forward(x, alone).ok());
        // All four outputs exist before the first thread starts, because the threads hold
        // references to them; growing the vector later would move its elements and leave those
        // references dangling.
        std::vector<std::vector<Complex>> results(4, std::vector<Complex>(n));
        std::vector<std::thread> threads;
        for (auto& r : results) {
            threads.emplace_back([&plan, &x, &r] {
                for (int repeat = 0; repeat < 20; ++repeat) (void)plan.forward(x, r);
            });
        }
        // The joins must come before the comparison, which would otherwise read results still
        // being written. The status is dropped in the threads, as a failed transform would show
        // here as a difference.
        for (auto& t : threads) t.join();
        for (const auto& r : results) EXPECT_EQ(r, alone) << n;
    }
}

TEST(FftPlan, RefusalsLeaveTheOutputAlone)
{
    EXPECT_THROW(FftPlan(0), std::invalid_argument);
    EXPECT_THROW(RealFftPlan(0), std::invalid_argument);

    const FftPlan plan(8);
    std::vector<Complex> x = complexNoise(8, 1);
    // The value 7 marks the output, so a refused call that had already written something would be
    // noticed.
    std::vector<Complex> out(8, Complex{7, 7});
    std::vector<Complex> shortOut(7, Complex{7, 7});
    trendex::Status s = plan.forward(x, shortOut);
    EXPECT_EQ(s.code(), ErrorCode::sizeMismatch);
    EXPECT_EQ(s.message(), "The output of the transform must hold 8 values; it holds 7");
    s = plan.inverse(std::vector<Complex>(9), out);
    EXPECT_EQ(s.code(), ErrorCode::sizeMismatch);
    EXPECT_EQ(s.message(), "The input of the transform must hold 8 values; it holds 9");

    // Only the imaginary part is infinite, so a check of real parts alone would miss it. Index 3
    // is reported as value 4, since the messages count from one.
    x[3] = {1, std::numeric_limits<double>::infinity()};
    s = plan.forward(x, out);
    EXPECT_EQ(s.code(), ErrorCode::notFinite);
    EXPECT_EQ(s.message(), "Value 4 of the input is not a finite number: the transform takes finite values only");
    for (const Complex& z : out) EXPECT_EQ(z, Complex(7, 7));

    const RealFftPlan real(10);
    std::vector<double> y = realNoise(10, 2);
    // A real transform of 10 points has 10 / 2 + 1 = 6 spectrum values; the five-value buffer is
    // one short.
    std::vector<Complex> half(6, Complex{7, 7});
    std::vector<Complex> fiveValues(5);
    EXPECT_EQ(real.forward(y, fiveValues).code(), ErrorCode::sizeMismatch);
    // The bad value sits in the last place, so the input has to be scanned to its end before the
    // first output is written.
    y[9] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(real.forward(y, half).code(), ErrorCode::notFinite);
    for (const Complex& z : half) EXPECT_EQ(z, Complex(7, 7));
    std::vector<double> series(10, 7);
    EXPECT_EQ(real.inverse(fiveValues, series).code(), ErrorCode::sizeMismatch);
    std::vector<double> elevenValues(11);
    EXPECT_EQ(real.inverse(half, elevenValues).code(), ErrorCode::sizeMismatch);
    for (double v : series) EXPECT_EQ(v, 7);
}

// ---- real transforms --------------------------------------------------------------

namespace {

void checkRealLength(std::size_t n, std::uint64_t seed)
{
    SCOPED_TRACE(n);
    const RealFftPlan plan(n);
    ASSERT_EQ(plan.spectrumSize(), n / 2 + 1);
    const std::vector<double> x = realNoise(n, seed);
    std::vector<Complex> X(plan.spectrumSize());
    ASSERT_TRUE(plan.forward(x, X).ok());
    // The reference takes complex input, so the series is widened with zero imaginary parts. Only
    // the first n / 2 + 1 values are kept, the others being conjugates of these for a real series.
    std::vector<reference::LComplex> want = reference::dft(std::vector<Complex>(x.begin(), x.end()));
    want.resize(n / 2 + 1);
    EXPECT_LE(relativeError(X, want), relativeBound(n));

    // The inverse of a Hermitian half-spectrum with stray imaginary parts at
    // 0 and n/2, which a real series cannot have and which are ignored.
    std::vector<Complex> H = complexNoise(n / 2 + 1, seed + 1);
    std::vector<Complex> full(n);
    for (std::size_t k = 0; k <= n / 2; ++k) {
        full[k] = H[k];
        // The mirror index of k is n - k, and the remainder sends k = 0 back to 0 rather than to
        // n, one past the end. For n = 6, H[2] also fills full[4] as its conjugate.
        full[(n - k) % n] = std::conj(H[k]);
    }
    // Frequency 0, and n / 2 for even n, are their own mirrors, so the loop leaves a stray
    // imaginary part there. Keeping the real part makes the spectrum truly Hermitian. For odd n
    // the value at n / 2 has a separate partner: for n = 5, index 2 pairs with 3.
    full[0] = H[0].real();
    if (n % 2 == 0) full[n / 2] = H[n / 2].real();
    const std::vector<reference::LComplex> x2 = reference::dft(full, true);
    std::vector<double> got(n);
    ASSERT_TRUE(plan.inverse(H, got).ok());
    long double err = 0, size = 0;
    for (std::size_t t = 0; t < n; ++t) {
        // The reference's inverse is an unscaled sum, so it is divided by n to match the plan's.
        const long double w = x2[t].real() / static_cast<long double>(n);
        err += (got[t] - w) * (got[t] - w);
        size += w * w;
        EXPECT_LT(std::fabs(x2[t].imag()), 1e-15L * n);  // the reference itself is real
    }
    EXPECT_LE(std::sqrt(err / size), relativeBound(n));
}

}  // namespace

TEST(RealFftPlan, EveryLengthUpTo64AndOddAndChirpLengthsMatchTheDirectDft)
{
    for (std::size_t n = 1; n <= 64; ++n) checkRealLength(n, 40 + n);
    for (std::size_t n : {67u, 134u, 254u, 1009u, 2501u, 2500u, 2002u}) checkRealLength(n, n);
}

TEST(RealFftPlan, MillionPointsAndAPrimeLengthAtSampledFrequencies)
{
    for (std::size_t n : {1000000u, 999983u}) {
        SCOPED_TRACE(n);
        const RealFftPlan plan(n);
        const std::vector<double> x = realNoise(n, 17);
        std::vector<Complex> X(plan.spectrumSize());
        ASSERT_TRUE(plan.forward(x, X).ok());
        // Every index must stay within n / 2, the last value of the half-spectrum. For 999983 that
        // is 499991, an ordinary complex value; for a million it is the real one at half the
        // sampling rate.
        const std::vector<std::size_t> ks = {0, 1, 3, 4999, n / 4, n / 2 - 1, n / 2};
        const std::vector<reference::LComplex> want = reference::dftAt(x, ks);
        const double tol = relativeBound(n) * static_cast<double>(norm2(x));
        for (std::size_t i = 0; i < ks.size(); ++i) {
            EXPECT_NEAR(X[ks[i]].real(), static_cast<double>(want[i].real()), tol) << ks[i];
            EXPECT_NEAR(X[ks[i]].imag(), static_cast<double>(want[i].imag()), tol) << ks[i];
        }
        std::vector<double> back(n);
        ASSERT_TRUE(plan.inverse(X, back).ok());
        long double err = 0;
        for (std::size_t t = 0; t < n; ++t) err += (back[t] - x[t]) * (back[t] - x[t]);
        EXPECT_LE(std::sqrt(err), 2 * relativeBound(n) * norm2(x));
    }
}

// ---- lengths, factors, roots ------------------------------------------------------

TEST(FftLengths, FastLengthIsTheNextProductOfTwoThreeAndFive)
{
    // Divides out every 2, 3 and 5 and asks whether 1 remains: 12 leaves 1, 14 leaves 7. The
    // argument must not be 0, which is divisible for ever.
    auto smooth = [](std::size_t m) {
        for (std::size_t p : {2u, 3u, 5u})
            while (m % p == 0) m /= p;
        return m == 1;
    };
    for (std::size_t n = 0; n <= 3000; ++n) {
        // A requested length of 0 is expected to give 1, and starting at 1 also keeps 0 out of the
        // loop of smooth. From 11 the search stops at 12.
        std::size_t m = n < 1 ? 1 : n;
        while (!smooth(m)) ++m;
        ASSERT_EQ(trendex::fastLength(n), m) << n;
    }
    // The results are 2^7 x 5^6 and 2^3 x 3^4 x 5^5, too far along for the search above to be run
    // from every length.
    EXPECT_EQ(trendex::fastLength(1999965), 2000000u);
    EXPECT_EQ(trendex::fastLength(2000001), 2025000u);
}

TEST(FftLengths, PrimeFactorsAscendWithMultiplicity)
{
    using V = std::vector<std::size_t>;
    EXPECT_EQ(trendex::primeFactors(0), V{});
    EXPECT_EQ(trendex::primeFactors(1), V{});
    EXPECT_EQ(trendex::primeFactors(2), V{2});
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(trendex::primeFactors(360), (V{2, 2, 2, 3, 3, 5}));
    EXPECT_EQ(trendex::primeFactors(2501), (V{41, 61}));
    EXPECT_EQ(trendex::primeFactors(999983), V{999983});
    EXPECT_EQ(trendex::primeFactors(1000000), (V{2, 2, 2, 2, 2, 2, 5, 5, 5, 5, 5, 5}));
    // The product exceeds 2^32, so the factors and the remainder have to be carried in 64 bits.
    EXPECT_EQ(trendex::primeFactors(4294967291ULL * 3), (V{3, 4294967291ULL}));
}

TEST(FftLengths, UnitRootsAreCorrectToRoundingWithExactQuarterTurns)
{
    for (std::int64_t d : {1, 3, 8, 2501, 1000000}) {
        for (std::int64_t k :
             {std::int64_t{-1}, std::int64_t{0}, std::int64_t{1}, d / 8, d / 4, d / 3, d / 2, d - 1, 5 * d + 2}) {
            // The numerators -1 and 5 d + 2 lie outside one turn and must be reduced modulo d: for
            // d = 8, 42/8 is the same root as 2/8, a quarter turn.
            const Complex w = trendex::unitRoot(k, d);
            const long double angle = 2 * std::numbers::pi_v<long double> * static_cast<long double>(k) / d;
            // The tolerance is just above 2^-53, about 1.11e-16, half the spacing of doubles
            // between 1/2 and 1, so there is next to no room beyond a correctly rounded value.
            EXPECT_NEAR(w.real(), static_cast<double>(std::cos(angle)), 1.2e-16) << k << "/" << d;
            EXPECT_NEAR(w.imag(), static_cast<double>(std::sin(angle)), 1.2e-16) << k << "/" << d;
        }
    }
    // Exact equality matters here, since a plain cosine of a rounded pi / 2 leaves a tiny residue
    // instead of 0. A denominator of 0 is answered with 1.
    EXPECT_EQ(trendex::unitRoot(1, 4), Complex(0, 1));
    EXPECT_EQ(trendex::unitRoot(2, 4), Complex(-1, 0));
    EXPECT_EQ(trendex::unitRoot(-1, 4), Complex(0, -1));
    EXPECT_EQ(trendex::unitRoot(3, 0), Complex(1, 0));
}

TEST(FftLengths, RootTablesAreWithinTwoUnitsOfRounding)
{
    for (std::size_t n : {1u, 2u, 3u, 7u, 64u, 1000u, 2500u, 4097u, 1000000u}) {
        const trendex::RootTable roots(n);
        const std::size_t step = n > 5000 ? 997 : 1;  // a sample of the largest table
        for (std::size_t k = 0; k < n; k += step) {
            // The table turns the other way from unitRoot: its entry k is exp(-2 pi i k / n), the
            // sign of a forward transform.
            const long double angle = -2 * std::numbers::pi_v<long double> * static_cast<long double>(k) / n;
            const Complex w = roots(k);
            ASSERT_NEAR(w.real(), static_cast<double>(std::cos(angle)), 2.3e-16) << k << "/" << n;
            ASSERT_NEAR(w.imag(), static_cast<double>(std::sin(angle)), 2.3e-16) << k << "/" << n;
        }
        // The walk gives the same roots as the look-up.
        trendex::RootTable::Walk walk(roots, 1, 3);
        // The index and the walk advance together, so start and stride must agree with those given
        // to the walk. For n = 7 the roots 1 and 4 are compared; the final step takes the walk to
        // 7, where its value is not read. For n = 1 nothing is compared.
        for (std::size_t k = 1; k < n; k += 3, walk.next()) ASSERT_EQ(walk.value(), roots(k)) << k << "/" << n;
    }
}

// ---- convolution and the Toeplitz product -----------------------------------------

TEST(FftConvolution, MatchesTheDirectSumsOnBothRoutes)
{
    struct Case {
        std::size_t na, nb;
    };
    // Direct (a side of at most 32) and by FFT; equal, unequal and odd lengths.
    for (const Case c :
         {Case{1, 1}, {1, 7}, {5, 3}, {32, 1000}, {33, 33}, {40, 33}, {100, 1000}, {999, 1000}, {4096, 37}}) {
        SCOPED_TRACE(testing::Message() << c.na << " x " << c.nb);
        const std::vector<double> a = realNoise(c.na, c.na);
        const std::vector<double> b = realNoise(c.nb, c.nb + 7);
        const auto result = trendex::convolve(a, b);
        ASSERT_TRUE(result.ok());
        const std::vector<double>& got = result.value();
        ASSERT_EQ(got.size(), c.na + c.nb - 1);
        // By the Cauchy-Schwarz inequality no output exceeds |a| |b|, so this product is the scale
        // of the tolerance. Outputs that are small through cancellation get no tighter one.
        const double tol = relativeBound(c.na + c.nb) * static_cast<double>(norm2(a) * norm2(b));
        for (std::size_t t = 0; t < got.size(); ++t) {
            long double want = 0;
            // The test t >= j must come first, because t - j is unsigned and would wrap to a huge
            // number.
            for (std::size_t j = 0; j < c.na; ++j)
                if (t >= j && t - j < c.nb) want += static_cast<long double>(a[j]) * b[t - j];
            ASSERT_NEAR(got[t], static_cast<double>(want), tol) << t;
        }
    }
}

TEST(FftConvolution, ToeplitzProductMatchesTheDenseMatrix)
{
    struct Case {
        std::size_t T, K;
    };
    for (const Case c : {Case{1, 1}, {10, 3}, {32, 32}, {50, 50}, {200, 33}, {1000, 1000}, {997, 500}}) {
        SCOPED_TRACE(testing::Message() << c.T << " " << c.K);
        const std::vector<double> column = realNoise(c.K, c.K);
        const std::vector<double> x = realNoise(c.T, c.T + 1);
        std::vector<double> out(c.T);
        ASSERT_TRUE(trendex::symmetricToeplitzProduct(column, x, out).ok());
        const double tol = relativeBound(2 * c.T) * static_cast<double>(norm2(column) * norm2(x));
        for (std::size_t t = 0; t < c.T; ++t) {
            long double want = 0;
            for (std::size_t j = 0; j < c.T; ++j) {
                // The distance from the diagonal is taken larger minus smaller, since a negative
                // unsigned difference would wrap. With K = 3 only the distances 0, 1 and 2
                // contribute; the matrix is zero beyond them.
                const std::size_t d = t > j ? t - j : j - t;
                if (d < c.K) want += static_cast<long double>(column[d]) * x[j];
            }
            ASSERT_NEAR(out[t], static_cast<double>(want), tol) << t;
        }
    }
}

TEST(FftConvolution, MillionPointToeplitzProductAtSampledRows)
{
    // The full matrix of a million points, the product checked row by row at
    // a sample of rows (each O(T) directly); a slowly decaying column, as the
    // weights of a long bandpass filter.
    const std::size_t T = 1000000;
    std::vector<double> column(T);
    for (std::size_t k = 0; k < T; ++k) column[k] = std::sin(0.3 * static_cast<double>(k) + 0.1) / (1.0 + k);
    std::vector<double> x(T);
    std::uint64_t seed = 3;
    double level = 0;
    // The running level makes neighbouring values strongly dependent and lets the series drift
    // away from zero, unlike the independent noise of the other tests.
    for (double& v : x) v = level += noise(seed);  // a random walk
    std::vector<double> out(T);
    ASSERT_TRUE(trendex::symmetricToeplitzProduct(column, x, out).ok());
    const double tol = relativeBound(2 * T) * static_cast<double>(norm2(column) * norm2(x));
    for (std::size_t t : {std::size_t{0}, std::size_t{1}, std::size_t{4321}, T / 2, T - 2, T - 1}) {
        long double want = 0;
        // The column is as long as the vector, so every distance has an entry and no bound is
        // tested. Six rows cost six million products, against 10^12 for the whole matrix.
        for (std::size_t j = 0; j < T; ++j) want += static_cast<long double>(column[t > j ? t - j : j - t]) * x[j];
        EXPECT_NEAR(out[t], static_cast<double>(want), tol) << t;
    }
}

TEST(FftConvolution, ToeplitzProductInPlaceAndWithAKeptWorkspace)
{
    // Both routes (direct sums up to a column of 32, the FFT beyond); the
    // product may overwrite its vector or its column, and one workspace
    // serves products of growing and shrinking sizes.
    trendex::FftWorkspace workspace;
    struct Case {
        std::size_t T, K;
    };
    for (const Case c : {Case{40, 5}, {3000, 3000}, {100, 32}, {500, 33}, {7, 7}}) {
        SCOPED_TRACE(testing::Message() << c.T << " " << c.K);
        const std::vector<double> column = realNoise(c.K, 2 * c.K);
        const std::vector<double> x = realNoise(c.T, c.T + 11);
        std::vector<double> expected(c.T);
        // The expected product is summed from the untouched column and vector, before either of
        // the overwriting calls below.
        for (std::size_t t = 0; t < c.T; ++t) {
            long double want = 0;
            for (std::size_t j = 0; j < c.T; ++j) {
                const std::size_t d = t > j ? t - j : j - t;
                if (d < c.K) want += static_cast<long double>(column[d]) * x[j];
            }
            expected[t] = static_cast<double>(want);
        }
        const double tol = relativeBound(2 * c.T) * static_cast<double>(norm2(column) * norm2(x));

        std::vector<double> inPlace = x;
        ASSERT_TRUE(trendex::symmetricToeplitzProduct(column, inPlace, inPlace, workspace).ok());
        // The buffer has the T places the output needs and carries the column in its first K, so
        // the output overwrites the column it is computed from. The span passes only those K
        // values, not the zeros behind them.
        std::vector<double> overColumn(c.T, 0.0);
        std::copy(column.begin(), column.end(), overColumn.begin());
        ASSERT_TRUE(
            trendex::symmetricToeplitzProduct(std::span<const double>(overColumn).first(c.K), x, overColumn, workspace)
                .ok());
        for (std::size_t t = 0; t < c.T; ++t) {
            ASSERT_NEAR(inPlace[t], expected[t], tol) << t;
            ASSERT_NEAR(overColumn[t], expected[t], tol) << t;
        }
    }
}

TEST(FftConvolution, Refusals)
{
    const std::vector<double> three{1, 2, 3};
    // Two series of three values give 3 + 3 - 1 = 5 sums, one more than this output holds.
    std::vector<double> out(4, 7);
    EXPECT_EQ(trendex::convolve({}, three).status().code(), ErrorCode::tooShort);
    trendex::Status s = trendex::convolve(three, three, out);
    EXPECT_EQ(s.code(), ErrorCode::sizeMismatch);
    EXPECT_EQ(s.message(), "The convolution must hold 5 values; it holds 4");
    const std::vector<double> gap{1, std::numeric_limits<double>::quiet_NaN()};
    EXPECT_EQ(trendex::convolve(gap, three).status().code(), ErrorCode::notFinite);

    std::vector<double> product(3, 7);
    // A symmetric matrix for three values has only the distances 0, 1 and 2, so a fourth column
    // value has no place in it. An empty column is refused with the same code below.
    s = trendex::symmetricToeplitzProduct(std::vector<double>(4, 1.0), three, product);
    EXPECT_EQ(s.code(), ErrorCode::sizeMismatch);
    EXPECT_EQ(s.message(),
              "The column of the Toeplitz matrix must hold from 1 to 3 values (the length of the vector); it holds 4");
    EXPECT_EQ(trendex::symmetricToeplitzProduct({}, three, product).code(), ErrorCode::sizeMismatch);
    EXPECT_EQ(trendex::symmetricToeplitzProduct(gap, three, product).code(), ErrorCode::notFinite);
    std::vector<double> twoValues(2);
    EXPECT_EQ(trendex::symmetricToeplitzProduct(three, gap, twoValues).code(), ErrorCode::notFinite);
    // The refused calls were given these buffers, and the marks must have survived them all.
    for (double v : product) EXPECT_EQ(v, 7);
    for (double v : out) EXPECT_EQ(v, 7);
}
