// The mixed-radix transform and the periodogram, checked against a plain
// O(n^2) discrete Fourier transform written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <vector>

#include "numerics/databox.h"
#include "numerics/perigram.h"
#include "tests/support/reference/dft.h"

namespace {

// A reproducible series of values in (-1, 1).
double noise(std::uint32_t& state)
{
    // The product wraps modulo 2^32, which is well defined for an unsigned type. The shift keeps
    // the top 24 bits, so dividing by 8388608 (2^23) gives 0 up to just under 2, exactly
    // representable, before the 1 is taken off. The state is updated in place, so a caller's draws
    // follow from its seed.
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 8388608.0 - 1.0;
}

// Cosine and sine sums of x[0 .. L - 1] at k = 0 .. L / 2, by the definition,
// in double with a table of cosines: fast enough to run for every length up
// to 2501 (the long-double reference serves the tests of fewer lengths).
void directDft(const std::vector<double>& x, int L, std::vector<double>& cs, std::vector<double>& ss)
{
    // The angle 2 pi k t / L repeats with period L in the product k t, so one turn of L cosines
    // and sines serves all k and t.
    std::vector<double> c(L), s(L);
    for (int i = 0; i < L; ++i) {
        c[i] = std::cos(2 * std::numbers::pi * i / L);
        s[i] = std::sin(2 * std::numbers::pi * i / L);
    }
    cs.assign(L / 2 + 1, 0);
    ss.assign(L / 2 + 1, 0);
    for (int k = 0; k <= L / 2; ++k) {
        double a = 0, b = 0;
        int idx = 0;
        for (int t = 0; t < L; ++t) {
            a += x[t] * c[idx];
            b += x[t] * s[idx];
            // idx equals k t mod L without forming the product. Both idx and k are below L (or k
            // is 0), so one subtraction brings it back into range: for L = 10 and k = 3 it runs 0,
            // 3, 6, 9, 2, 5.
            idx += k;
            if (idx >= L) idx -= L;
        }
        cs[k] = a;
        // This is the plain sine sum, with a plus sign. The imaginary part of a transform with
        // e^(-i omega t) is its negative, which callers must allow for.
        ss[k] = b;
    }
}

// The complex DFT of re + i im by the direct DFT, in long double.
void directComplexDft(const std::vector<double>& re, const std::vector<double>& im, std::vector<long double>& outRe,
                      std::vector<long double>& outIm)
{
    std::vector<std::complex<double>> x(re.size());
    // The loop runs over the length of re, so im must hold at least as many values.
    for (std::size_t t = 0; t < x.size(); ++t) x[t] = {re[t], im[t]};
    const std::vector<reference::LComplex> X = reference::dft(x);
    outRe.resize(X.size());
    outIm.resize(X.size());
    for (std::size_t k = 0; k < X.size(); ++k) {
        outRe[k] = X[k].real();
        outIm[k] = X[k].imag();
    }
}

// The transform length the rule should give, from a plain factorisation.
int expectedLength(int n)
{
    // Walks down from n / 2 to the first half length with at least three prime factors, counted
    // with multiplicity, and none above 23. For n = 94, 47 is prime and 46 = 2 * 23 has two
    // factors, so 45 = 3 * 3 * 5 gives 90. The search stops at 8 = 2 * 2 * 2, the smallest number
    // with three factors.
    for (int M = n / 2; M >= 8; --M) {
        int count = 0, largest = 0, r = M;
        for (int p = 2; r > 1; ++p) {
            // Smaller factors are already divided out of r, so a p that divides it is prime. As p
            // rises, the last one recorded is the largest.
            while (r % p == 0) {
                r /= p;
                ++count;
                largest = p;
            }
        }
        if (count >= 3 && largest <= 23) return 2 * M;
    }
    return 0;
}

// The complex transform followed by the reordering, as the real transform uses it.
void complexTransform(LONGVECTOR& re, LONGVECTOR& im, int M, IVECTOR& P, IVECTOR& Q)
{
    IVECTOR N;
    std::int32_t G = 0;
    bool pal = false;
    // Sets the factor count G and the factors N[1 .. G], both of which the core needs.
    PRIMEFACTORS(M, G, N, pal);
    // Works in place and leaves the results in digit-reversed order. It also fills P and Q, which
    // REORDER needs, so the two calls must share the same P, Q, M and G.
    MIXEDRADIXCORE(re, im, N, P, Q, M, G);
    // REORDER takes im before re, the opposite of the core. Both have the same type, so the
    // compiler cannot catch a mix-up.
    REORDER(P, Q, M, G, im, re);
}

}  // namespace

TEST(MixedRadix, RealTransformMatchesDirectDftForEveryLength)
{
    std::uint32_t state = 12345;
    int worstLeftOut = 0;
    double worstError = 0;
    // 16 is the shortest length that can be transformed, since its half is 8.
    for (int n = 16; n <= MAXARRAY + 1; ++n) {
        LONGVECTOR X, XI;
        std::vector<double> x(n);
        // x keeps a copy of the input for the reference sums, whatever the transform does with X.
        for (int t = 0; t < n; ++t) X[t] = x[t] = noise(state);

        // NCAP goes in as the series length and comes back as the length used, so it is checked
        // before the reference sums are built from it.
        std::int32_t NCAP = n;
        ASSERT_TRUE(REALMIXEDRADIX(X, XI, NCAP)) << n;
        ASSERT_EQ(NCAP, expectedLength(n)) << n;
        worstLeftOut = std::max(worstLeftOut, n - NCAP);
        // 1119 = 3 * 373 fails, and so do the halves below it down to 1105 = 5 * 13 * 17. That
        // gives 2210 and leaves out 29 points, the bound tested after the loop.
        if (n == 2239) {
            EXPECT_EQ(NCAP, 2 * 1105);
        }

        const int M = NCAP / 2;
        std::vector<double> cs, ss;
        // The reference reads the first NCAP values of x, so the points left out at the end must
        // have no influence on XI.
        directDft(x, NCAP, cs, ss);
        // XI[0 .. M] holds the cosine sums divided by NCAP, and XI[M + 1 .. NCAP - 1] the negated
        // sine sums for k = 1 .. M - 1. With NCAP = 16 these are places 0 to 8 and 9 to 15. The
        // sine sums at k = 0 and k = M are zero, so they have no place.
        for (int k = 0; k <= M; ++k) {
            const double errC = std::fabs(XI[k] - cs[k] / NCAP);
            worstError = std::max(worstError, errC);
            ASSERT_LT(errC, 1e-14) << "n " << n << " cosine sum k " << k;
            if (k >= 1 && k < M) {
                // The plus sign is right: XI holds minus the sine sum while ss holds the sum
                // itself, so the two cancel.
                const double errS = std::fabs(XI[M + k] + ss[k] / NCAP);
                worstError = std::max(worstError, errS);
                ASSERT_LT(errS, 1e-14) << "n " << n << " sine sum k " << k;
            }
        }
    }
    EXPECT_LE(worstLeftOut, 29);
}

TEST(MixedRadix, TransformLengthsAndShortSeries)
{
    struct Case {
        int n, NCAP;
    };
    // 202 drops to 200 because 101 is prime, 30 to 24 because 15, 14 and 13 have fewer than three
    // factors, and an odd length such as 2501 loses at least its last point.
    for (const Case c : {Case{200, 200}, {202, 200}, {94, 90}, {30, 24}, {16, 16}, {2501, 2500}}) {
        LONGVECTOR X, XI;
        std::int32_t NCAP = c.n;
        EXPECT_TRUE(REALMIXEDRADIX(X, XI, NCAP));
        EXPECT_EQ(NCAP, c.NCAP) << c.n;
    }
    // No admissible length: refused, the output untouched.
    for (int n : {15, 2, 0, -4}) {
        LONGVECTOR X, XI;
        X.fill(1);
        // The fill value would be overwritten by any output, so finding it afterwards shows that
        // XI[0] was not written. NCAP, by contrast, must be set to 0 on refusal.
        XI.fill(7);
        std::int32_t NCAP = n;
        EXPECT_FALSE(REALMIXEDRADIX(X, XI, NCAP)) << n;
        EXPECT_EQ(NCAP, 0);
        EXPECT_EQ(XI[0], 7);
    }
}

TEST(MixedRadix, FactorOrders)
{
    struct Case {
        int tcap;
        std::vector<int> order;
        bool palindrome;
    };
    // In the expected orders, equal factors are paired off symmetrically towards the two ends.
    // Unpaired ones stand in the middle, the largest first and the rest ascending: 120 has the
    // pair 2, 2 around 5, 2, 3. A single factor, as for 13 or 1, is not reported as a palindrome.
    const std::vector<Case> cases = {
        {8, {2, 2, 2}, true},          {12, {2, 3, 2}, true},      {100, {2, 5, 5, 2}, true},
        {120, {2, 5, 2, 3, 2}, false}, {210, {7, 2, 3, 5}, false}, {1000, {2, 5, 5, 2, 5, 2}, false},
        {1250, {5, 5, 2, 5, 5}, true}, {13, {13}, false},          {1, {1}, false},
    };
    for (const Case& c : cases) {
        IVECTOR N;
        std::int32_t G = -1;
        // G and pal start with wrong values, so a routine that failed to set them would fail the
        // test.
        bool pal = !c.palindrome;
        PRIMEFACTORS(c.tcap, G, N, pal);
        std::vector<int> got;
        for (int i = 1; i <= G; ++i) got.push_back(N[i]);
        EXPECT_EQ(got, c.order) << c.tcap;
        EXPECT_EQ(pal, c.palindrome) << c.tcap;
    }
}

TEST(MixedRadix, DigitReversalTableAndFixedEnds)
{
    LONGVECTOR re, im;
    IVECTOR N, P, Q;
    std::int32_t G = 0;
    bool pal = false;
    PRIMEFACTORS(12, G, N, pal);
    MIXEDRADIXCORE(re, im, N, P, Q, 12, G);
    // The factors of 12 are 2, 3, 2, so j = a + 2b + 6c maps to 6a + 2b + c. For j = 5, a = 1, b =
    // 2 and c = 0 give 6 + 4 = 10.
    const int expected[12] = {0, 6, 2, 8, 4, 10, 1, 7, 3, 9, 5, 11};
    for (int j = 0; j < 12; ++j) EXPECT_EQ(TOFJ(j, G, P, Q), expected[j]) << j;

    // Every length whose factors the stage tables hold: the digit reversal is
    // a permutation that keeps the first and last positions.
    for (int M = 2; M <= 1250; ++M) {
        PRIMEFACTORS(M, G, N, pal);
        int largest = 0;
        for (int i = 1; i <= G; ++i) largest = std::max<int>(largest, N[i]);
        // PRIMEFACTORS also factorises lengths with larger primes, but the core refuses a factor
        // such as 29, so these lengths have no table to test.
        if (largest > 23) continue;
        MIXEDRADIXCORE(re, im, N, P, Q, M, G);
        EXPECT_EQ(TOFJ(0, G, P, Q), 0);
        // In the last position each digit has its highest value, so reversing the digits gives the
        // same number again.
        EXPECT_EQ(TOFJ(M - 1, G, P, Q), M - 1) << M;
        std::vector<bool> seen(M, false);
        for (int j = 0; j < M; ++j) {
            const int k = TOFJ(j, G, P, Q);
            // The range is tested before seen[k] is read, so a bad index is reported rather than
            // used. M distinct values within 0 .. M - 1 make a permutation.
            ASSERT_TRUE(k >= 0 && k < M && !seen[k]) << M << " " << j;
            seen[k] = true;
        }
    }
}

TEST(MixedRadix, ComplexTransformMatchesDirectDft)
{
    // Palindromic and other factor orders, a factor of 23, a prime length.
    std::uint32_t state = 99;
    for (int M : {12, 13, 46 * 23, 120, 210, 1000, 1024, 1250, 23 * 23}) {
        if (M > MAXARRAY + 1) continue;
        LONGVECTOR re, im;
        std::vector<double> r(M), i(M);
        for (int t = 0; t < M; ++t) {
            // The transform works in place, so r and i keep the input for the reference.
            re[t] = r[t] = noise(state);
            im[t] = i[t] = noise(state);
        }
        IVECTOR P, Q;
        complexTransform(re, im, M, P, Q);
        std::vector<long double> dr, di;
        directComplexDft(r, i, dr, di);
        for (int k = 0; k < M; ++k) {
            ASSERT_NEAR(re[k], static_cast<double>(dr[k]), 1e-10) << M << " " << k;
            ASSERT_NEAR(im[k], static_cast<double>(di[k]), 1e-10) << M << " " << k;
        }
    }

    // An impulse at position 0 transforms to 1 at every frequency.
    LONGVECTOR re, im;
    // The other elements rely on a new LONGVECTOR being zero. The sum then has the single term for
    // t = 0, where the exponential is 1 at each k.
    re[0] = 1;
    IVECTOR P, Q;
    complexTransform(re, im, 120, P, Q);
    for (int k = 0; k < 120; ++k) {
        EXPECT_NEAR(re[k], 1, 1e-14);
        EXPECT_NEAR(im[k], 0, 1e-14);
    }
}

TEST(MixedRadix, CoreRefusesFactorsItCannotHold)
{
    LONGVECTOR re, im;
    re[0] = 5;
    IVECTOR N, P, Q;
    N[1] = 29;  // a factor above the 24-by-24 tables
    MIXEDRADIXCORE(re, im, N, P, Q, 29, 1);
    N[1] = 2;
    // 2 * 3 = 6, not the 12 passed as the length.
    N[2] = 3;  // factors that do not multiply to the length
    MIXEDRADIXCORE(re, im, N, P, Q, 12, 2);
    EXPECT_EQ(re[0], 5);
    // An impulse of 5 at position 0 would transform to 5 at each frequency, leaving re[0] as it
    // was. The zero here is what shows that no transform ran.
    EXPECT_EQ(re[1], 0);
}

namespace {

// Bundles the records that one periodogram needs. A test sets data.NOPUNCT and fills series before
// calling make.
struct Periodogram {
    RBOX data, spectrum;
    IBOX screen, post;
    LONGVECTOR series;
    POINTSVECTOR spec;
    bool make()
    {
        // Must come first: it works out the figures of data, among them the mean that the
        // periodogram takes off the series.
        MAKEDATABOX(data, series);
        return MAKEPERIODOGRAMVECTOR(data, spectrum, screen, post, series, spec);
    }
};

}  // namespace

TEST(Periodogram, CosineGivesOneOrdinateOfM)
{
    Periodogram p;
    const int M = 100, k = 7;
    p.data.NOPUNCT = 2 * M;
    // A cosine at exactly the k-th frequency has a cosine sum of 2M / 2 = 100 and a sine sum of 0.
    // The ordinate is then 2 / 200 * 100^2 = 100 = M, with zeros elsewhere.
    for (int t = 0; t < 2 * M; ++t) p.series[t] = std::cos(std::numbers::pi * k * t / M);
    // Set beforehand so that the check at the end can see a successful run clear it.
    p.screen.XAXIS = true;
    ASSERT_TRUE(p.make());
    EXPECT_EQ(p.spectrum.NOPUNCT, M + 1);
    for (int j = 0; j <= M; ++j) {
        EXPECT_NEAR(p.spec[j].X, std::numbers::pi * j / M, 1e-12);
        EXPECT_NEAR(p.spec[j].Y, j == k ? M : 0.0, 1e-10) << j;
    }
    EXPECT_NEAR(p.spectrum.YMAX, M, 1e-10);
    EXPECT_EQ(p.spectrum.YUB, p.spectrum.YMAX);
    EXPECT_EQ(p.spectrum.YMIN, 0);
    EXPECT_EQ(p.spectrum.XMAX, std::numbers::pi);
    EXPECT_EQ(p.spectrum.XRB, std::numbers::pi);
    EXPECT_FALSE(p.screen.XAXIS);
}

TEST(Periodogram, OrdinatesAreScaledSquaredModuli)
{
    // (2 / NCAP) |sum x_t e^(-i omega_j t)|^2 over the 90 points used of 94;
    // the mean of all 94 is removed first. The end ordinates do not count for
    // the maximum.
    Periodogram p;
    std::uint32_t state = 7;
    p.data.NOPUNCT = 94;
    // The level of 5 makes the removal of the mean matter. As 90 of the 94 centred points are
    // used, their sum need not be zero, nor need the ordinate at j = 0.
    for (int t = 0; t < 94; ++t) p.series[t] = 5 + noise(state);
    ASSERT_TRUE(p.make());
    ASSERT_EQ(p.spectrum.NOPUNCT, 46);
    double maxi = 0;
    for (int j = 0; j <= 45; ++j) {
        double a = 0, b = 0;
        for (int t = 0; t < 90; ++t) {
            a += (p.series[t] - p.data.YMEAN) * std::cos(std::numbers::pi * j * t / 45);
            b += (p.series[t] - p.data.YMEAN) * std::sin(std::numbers::pi * j * t / 45);
        }
        const double expected = (a * a + b * b) * 2 / 90;
        EXPECT_NEAR(p.spec[j].Y, expected, 1e-12) << j;
        if (j > 0 && j < 45) maxi = std::max(maxi, expected);
    }
    EXPECT_NEAR(p.spectrum.YMAX, maxi, 1e-12);
}

TEST(Periodogram, ConstantSeriesGivesZeros)
{
    Periodogram p;
    p.data.NOPUNCT = 200;
    for (int t = 0; t < 200; ++t) p.series[t] = 3.7;
    ASSERT_TRUE(p.make());
    // The computed mean may differ from 3.7 by a rounding error e, which gives 400 e^2 at j = 0.
    // With e near 4e-16 that is far below the bound.
    for (int j = 0; j <= 100; ++j) EXPECT_NEAR(p.spec[j].Y, 0, 1e-24);
    EXPECT_NEAR(p.spectrum.YMAX, 0, 1e-24);
}

TEST(Periodogram, ShortSeriesChangesNothing)
{
    Periodogram p;
    p.data.NOPUNCT = 15;
    for (int t = 0; t < 15; ++t) p.series[t] = t;
    // These marks in the output records must survive the refusal. The figures of data may still
    // change, as make works them out first.
    p.spec[0] = {1, 2};
    p.spectrum.NOPUNCT = 33;
    p.screen.XAXIS = true;
    EXPECT_FALSE(p.make());
    EXPECT_EQ(p.spec[0].X, 1);
    EXPECT_EQ(p.spec[0].Y, 2);
    EXPECT_EQ(p.spectrum.NOPUNCT, 33);
    EXPECT_TRUE(p.screen.XAXIS);
}

TEST(MixedRadix, AnyFactorOrderGivesTheDft)
{
    // Orders other than the arranged one, composite factors up to 24 (even
    // ones too), a factor 1; each order after another of the same length.
    const std::vector<std::vector<int>> orders = {{3, 2, 2}, {2, 2, 3}, {2, 3, 2}, {4, 3},          {12, 2},
                                                  {24},      {1, 24},   {6, 4},    {5, 5, 2, 5, 5}, {2, 5, 5, 5, 5}};
    std::uint32_t state = 4;
    for (const auto& order : orders) {
        IVECTOR N, P, Q;
        int M = 1;
        const int G = static_cast<int>(order.size());
        for (int i = 0; i < G; ++i) {
            // The core reads its factors from N[1], so the order is stored one place up.
            N[i + 1] = order[i];
            M *= order[i];
        }
        LONGVECTOR re, im;
        std::vector<double> r(M), i(M);
        for (int t = 0; t < M; ++t) {
            re[t] = r[t] = noise(state);
            im[t] = i[t] = noise(state);
        }
        // PRIMEFACTORS is left out on purpose, since it would impose its own order. The core has
        // to follow N as given, and REORDER has to undo that same order through P and Q.
        MIXEDRADIXCORE(re, im, N, P, Q, M, G);
        REORDER(P, Q, M, G, im, re);
        std::vector<long double> dr, di;
        directComplexDft(r, i, dr, di);
        for (int k = 0; k < M; ++k) {
            ASSERT_NEAR(re[k], static_cast<double>(dr[k]), 1e-12) << M << " order " << order[0] << " k " << k;
            ASSERT_NEAR(im[k], static_cast<double>(di[k]), 1e-12) << M << " order " << order[0] << " k " << k;
        }
    }
}

TEST(MixedRadix, ReorderOfAnEarlierTransformAfterAnother)
{
    // The reordering follows the stage products it is given, whatever
    // transform ran last.
    std::uint32_t state = 8;
    const int M1 = 210, M2 = 1250;
    LONGVECTOR re1, im1, re2, im2;
    std::vector<double> r1(M1), i1(M1);
    for (int t = 0; t < M1; ++t) {
        re1[t] = r1[t] = noise(state);
        im1[t] = i1[t] = noise(state);
    }
    for (int t = 0; t < M2; ++t) {
        re2[t] = noise(state);
        im2[t] = noise(state);
    }
    IVECTOR N1, P1, Q1, N2, P2, Q2;
    std::int32_t G1 = 0, G2 = 0;
    bool pal = false;
    PRIMEFACTORS(M1, G1, N1, pal);
    PRIMEFACTORS(M2, G2, N2, pal);
    MIXEDRADIXCORE(re1, im1, N1, P1, Q1, M1, G1);
    // The longer transform runs between the core and the reordering of the first one. Its own
    // result is not checked; it is there to disturb any working state the two calls might share.
    MIXEDRADIXCORE(re2, im2, N2, P2, Q2, M2, G2);
    REORDER(P1, Q1, M1, G1, im1, re1);
    std::vector<long double> dr, di;
    directComplexDft(r1, i1, dr, di);
    for (int k = 0; k < M1; ++k) {
        ASSERT_NEAR(re1[k], static_cast<double>(dr[k]), 1e-12) << k;
        ASSERT_NEAR(im1[k], static_cast<double>(di[k]), 1e-12) << k;
    }
}

TEST(Periodogram, MatchesDirectDftForEveryFactorKind)
{
    // Series lengths whose transforms use every prime factor up to 23, from
    // the shortest series to the full capacity; the lengths alternate, and the
    // second pass runs them in reverse order.
    struct Case {
        int n, M;
    };
    // Three lengths exceed 2M: 2239, 2501 and 1001. The larger primes come from cases such as 969
    // = 3 * 17 * 19 and 1058 = 2 * 23 * 23.
    const std::vector<Case> cases = {{16, 8},      {54, 27},     {56, 28},     {88, 44},    {104, 52},    {136, 68},
                                     {152, 76},    {184, 92},    {420, 210},   {1938, 969}, {2002, 1001}, {2116, 1058},
                                     {2239, 1105}, {2501, 1250}, {2500, 1250}, {1001, 500}};
    std::uint32_t state = 21;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& cs = cases[pass == 0 ? i : cases.size() - 1 - i];
            Periodogram p;
            p.data.NOPUNCT = cs.n;
            for (int t = 0; t < cs.n; ++t) p.series[t] = 3 + std::cos(0.7 * t) + noise(state);
            ASSERT_TRUE(p.make()) << cs.n;
            ASSERT_EQ(p.spectrum.NOPUNCT, cs.M + 1) << cs.n;

            const int NCAP = 2 * cs.M;
            std::vector<std::complex<double>> centred(static_cast<std::size_t>(NCAP));
            // The mean is that of all n points, though the first NCAP are used. For 2239 the last
            // 29 points still affect the result through it.
            for (int t = 0; t < NCAP; ++t) centred[static_cast<std::size_t>(t)] = p.series[t] - p.data.YMEAN;
            std::vector<std::size_t> ks(static_cast<std::size_t>(cs.M + 1));
            for (std::size_t k = 0; k < ks.size(); ++k) ks[k] = k;
            // The series is real, so the frequencies above M mirror those below, and 0 .. M is
            // enough.
            const std::vector<reference::LComplex> X = reference::dftAt(centred, ks);
            long double maxi = 0;
            for (int j = 0; j <= cs.M; ++j) {
                // std::norm is the squared modulus, so no further squaring is needed.
                const long double ordinate = std::norm(X[static_cast<std::size_t>(j)]) * 2 / NCAP;
                // The tolerance is absolute for small ordinates and relative for large ones: an
                // ordinate of 1000 may differ by about 1e-8.
                ASSERT_NEAR(p.spec[j].Y, static_cast<double>(ordinate), 1e-11 * (1 + static_cast<double>(ordinate)))
                    << "n " << cs.n << " j " << j;
                ASSERT_NEAR(p.spec[j].X, std::numbers::pi * j / cs.M, 1e-12);
                if (j > 0 && j < cs.M) maxi = std::max(maxi, ordinate);
            }
            EXPECT_NEAR(p.spectrum.YMAX, static_cast<double>(maxi), 1e-11 * (1 + static_cast<double>(maxi))) << cs.n;
        }
    }
}
