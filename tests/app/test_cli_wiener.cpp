// trendex-cli wiener and the wk- plot graphs as a user runs them: the trend
// and cycle of the three filters against the closed-form Hodrick-Prescott
// trend and the dense Butterworth and seasonal filters built here, on
// quarterly, monthly and weekly series up to the full 2501 points; the gains
// against their formulas; the poles against the factorised polynomials; the
// impulse responses and coefficient sequences against the columns and rows of
// the dense filter matrices; the page's refusals and the usage errors.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <complex>
#include <numbers>
#include <sstream>

#include "tests/app/cli_run.h"
#include "tests/support/reference/wk_dense.h"

using namespace clitest;

namespace {

// This is a double even where it enters long double expressions, so angles built from it carry an
// error of about 1e-16 relative to their size.
constexpr double PI = std::numbers::pi;
using Series = std::vector<double>;
using cplx = std::complex<long double>;

// A random walk with a seasonal pattern of period s (quarterly 4, monthly 12,
// weekly 52) and a little noise.
Series seasonalWalk(int T, int s, unsigned seed)
{
    const reference::Vec walk = reference::randomWalk(T, seed);
    Series y(T);
    // The cosine has period s and the sine half of it. The last term runs through 0, 2, 4, 1, 3
    // times 0.3 and repeats every five points, out of step with the seasons.
    for (int t = 0; t < T; ++t)
        y[t] = (double)walk[t] + 2.5 * std::cos(2 * PI * t / s) + 1.2 * std::sin(4 * PI * t / s) + 0.3 * ((t * 7) % 5);
    return y;
}

// The reference filters work in long double, so the data are widened before they are filtered, not
// after.
reference::Vec longOf(const Series& y) { return reference::Vec(y.begin(), y.end()); }

// The largest gap between got and want over the largest |want|.
double gap(const Series& got, const reference::Vec& want)
{
    // Starting the scale at 1 keeps the division defined for an all-zero reference and makes the
    // gap absolute when no |want| exceeds 1. With a largest |want| of 50, a difference of 5e-12
    // counts as 1e-13.
    long double g = 0, scale = 1;
    for (std::size_t t = 0; t < want.size(); ++t) {
        // at() throws if got is shorter than want. A longer got would pass here; trendAndCycle
        // checks the lengths beforehand.
        g = std::max(g, std::fabs(got.at(t) - want[t]));
        scale = std::max(scale, std::fabs(want[t]));
    }
    return (double)(g / scale);
}

// The cycle of the dense Butterworth filter of order n with the cut-off in degrees.
reference::Vec butterworthCycle(const reference::Vec& y, int n, double degrees)
{
    // Dividing by 360 instead of 180 halves the angle while turning it into radians, so the value
    // passed on is cot(c/2)^2n. For 60 degrees and n = 2 that is cot(30 degrees)^4 = 9. The
    // cut-off must not be 0, where the tangent vanishes.
    return reference::butterworthCycle(y, n, std::pow(1 / std::tan((long double)degrees * PI / 360), 2.0L * n));
}

using reference::seasonalFactor;
using reference::seasonallyAdjusted;

// A weekly period of 52 falls under other, which the Hodrick-Prescott test passes on as its
// frequency.
const char* frequencyName(int s) { return s == 4 ? "quarterly" : s == 12 ? "monthly" : "other"; }

// Runs wiener with the trend and cycle written exactly; checks the status and
// that trend + cycle gives the data back exactly.
struct Components {
    Series trend, cycle;
};
// The function returns a value, so the fatal ASSERT macros cannot be used in it. It records
// failures and carries on, and callers get whatever was read.
Components trendAndCycle(QTemporaryDir& dir, const QString& in, const Series& y, const QStringList& options)
{
    const QString trend = dir.filePath("trend.txt"), cycle = dir.filePath("cycle.txt");
    const CliRun r = cli(QStringList{"wiener", in, "--trend", trend, "--cycle", cycle, "--digits", "17"} + options);
    EXPECT_EQ(r.status, 0) << r.err;
    Components c{readSeries(trend), readSeries(cycle)};
    EXPECT_EQ(c.trend.size(), y.size());
    EXPECT_EQ(c.cycle.size(), y.size());
    // The lengths are tested again because the EXPECT lines above do not stop the function, and
    // the loop indexes both series.
    if (c.trend.size() == y.size() && c.cycle.size() == y.size()) {
        // The comparison is exact, without a tolerance: the two numbers read back must add up in
        // double arithmetic to the very bits of y[t].
        for (std::size_t t = 0; t < y.size(); ++t) EXPECT_EQ(c.trend[t] + c.cycle[t], y[t]) << t;
    }
    return c;
}

// The lines of --poles as complex numbers.
void readPoles(const std::string& out, std::vector<cplx>& poles, std::vector<cplx>& zeros)
{
    // Each line is a word and two numbers, the real and the imaginary part. Results are appended,
    // so callers pass empty vectors. Reading stops at the first text that does not fit the
    // pattern, which is why callers go on to check the counts.
    std::istringstream in(out);
    std::string word;
    double re = 0, im = 0;
    while (in >> word >> re >> im) {
        if (word == "pole:")
            poles.emplace_back(re, im);
        else if (word == "zero:")
            zeros.emplace_back(re, im);
        else
            ADD_FAILURE() << word;
    }
}

}  // namespace

TEST(CliWiener, HodrickPrescottTrendIsTheClosedForm)
{
    QTemporaryDir dir;
    struct Case {
        int T, s;
        // Kept as text so that the option and the reference value start from the same characters.
        const char* lambda;
    };
    // Three points is the least the filter accepts and 20000 the largest lambda; the refusals test
    // below shows 2 and 20001 turned away.
    const Case cases[] = {{160, 4, "1600"},    {480, 12, "14400"}, {520, 52, "100"},
                          {2501, 12, "14400"}, {2501, 52, "0.25"}, {3, 4, "20000"}};
    // The seed goes up with each case, so no two cases of a test share a walk.
    unsigned seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.T) + " points, lambda " + c.lambda);
        const QString in = dir.filePath("hp.txt");
        const Series y = writeSeries(in, seasonalWalk(c.T, c.s, seed++));
        const Components got =
            trendAndCycle(dir, in, y, {"--filter", "hp", "--lambda", c.lambda, "--frequency", frequencyName(c.s)});
        // (I + lambda K'K)^-1 y, K the second differences, by elimination in long double.
        const reference::Vec trend = reference::hodrickPrescottTrend(longOf(y), std::stold(c.lambda));
        // Only the trend is compared, since trendAndCycle has already tied the cycle to it through
        // the exact sum.
        EXPECT_LT(gap(got.trend, trend), 1e-13);
    }
}

TEST(CliWiener, ButterworthTrendIsTheDenseFilter)
{
    QTemporaryDir dir;
    struct Case {
        int T, s, order;
        double cutoff;
    };
    const Case cases[] = {{120, 4, 2, 30},   {240, 12, 3, 45}, {300, 52, 4, 60},
                          {2501, 12, 4, 90}, {2501, 4, 2, 75}, {500, 52, 3, 30}};
    unsigned seed = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.T) + " points, order " + std::to_string(c.order));
        const QString in = dir.filePath("bw.txt");
        const Series y = writeSeries(in, seasonalWalk(c.T, c.s, seed++));
        // QString::number writes six significant digits by default. The cut-offs are whole
        // degrees, so the program gets the same value as the reference; a finer cut-off could be
        // rounded on the way.
        const Components got = trendAndCycle(
            dir, in, y,
            {"--filter", "butterworth", "--order", QString::number(c.order), "--cutoff", QString::number(c.cutoff)});
        // Here the cycle is compared, being what the reference computes directly; the trend
        // follows from trend + cycle = y.
        EXPECT_LT(gap(got.cycle, butterworthCycle(longOf(y), c.order, c.cutoff)), 1e-12);
    }
}

TEST(CliWiener, SeasonalAdjustmentIsTheDenseFilter)
{
    QTemporaryDir dir;
    struct Case {
        int T, s;
        // Null here and in pole means that the option is left out and the default applies.
        const char* lambda;
        const char* pole;
    };
    // Without --lambda and --pole the page's 0.125 and 0.6.
    const Case cases[] = {{80, 4, nullptr, nullptr}, {240, 12, "0.5", "0.8"},  {2501, 12, nullptr, nullptr},
                          {2501, 4, "2", "0.95"},    {6, 4, "20000", "0.001"}, {14, 12, "1", "0.5"}};
    unsigned seed = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.T) + " points, s " + std::to_string(c.s));
        const QString in = dir.filePath("sa.txt");
        const Series y = writeSeries(in, seasonalWalk(c.T, c.s, seed++));
        QStringList options = {"--filter", "seasonal", "--frequency", frequencyName(c.s)};
        // The table sets lambda and pole together or not at all, so testing lambda is enough. A
        // case with only lambda would stream a null pole.
        if (c.lambda) options << "--lambda" << c.lambda << "--pole" << c.pole;
        const Components got = trendAndCycle(dir, in, y, options);
        // The fallbacks repeat the page's defaults and must change with them, as must those in the
        // gain and impulse tests.
        const long double lambda = c.lambda ? std::stold(c.lambda) : 0.125L;
        const long double rho = c.pole ? std::stold(c.pole) : 0.6L;
        EXPECT_LT(gap(got.trend, seasonallyAdjusted(longOf(y), c.s, lambda, rho)), 1e-11);
    }
}

TEST(CliWiener, GainsAreTheFormulas)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("q.txt");
    writeSeries(in, seasonalWalk(40, 4, 3));
    const QString out = dir.filePath("gain.txt");
    // The gain is factor |S|^2 / (|S|^2 + lambda |R|^2), where S sums e^(ikw) and R sums rho^k
    // e^(ikw) for k below s. At w = PI/2 with s = 4, S is 1 + i - 1 - i = 0 and the gain vanishes:
    // this is the seasonal frequency with a period of four quarters.
    const auto seasonalGain = [](double w, int s, double lambda, double rho) {
        cplx S = 0, R = 0;
        for (int k = 0; k < s; ++k) {
            S += std::polar(1.0L, (long double)k * w);
            R += std::polar(std::pow((long double)rho, k), (long double)k * w);
        }
        // std::norm is the squared modulus, so nothing is squared again in the next line.
        const long double s2 = std::norm(S), r2 = std::norm(R);
        return (double)(seasonalFactor(s, lambda, rho) * s2 / (s2 + lambda * r2));
    };
    struct Case {
        QStringList options;
        int lines;  // the frame width in pixels and one more
        std::function<double(double)> gain;
    };
    // For 36 degrees half the cut-off is PI/10, and the power is twice the order, 2 x 5 = 10; at
    // the cut-off itself the gain is 1/2. The Hodrick-Prescott gain falls from 1 at w = 0 to 1/(1
    // + 1600 x 16) = 1/25601 at w = PI. A 30x20 frame gives as many lines as no --frame.
    const Case cases[] = {
        {{"--filter", "butterworth", "--order", "5", "--cutoff", "36"},
         511,
         [](double w) { return 1 / (1 + std::pow(std::tan(w / 2) / std::tan(PI / 10), 10)); }},
        {{"--filter", "hp", "--lambda", "1600", "--frame", "9x6"},
         257,
         [](double w) { return 1 / (1 + 1600 * std::pow(2 * std::sin(w / 2), 4)); }},
        {{"--filter", "seasonal", "--frequency", "quarterly", "--frame", "30x20"},
         511,
         [&](double w) { return seasonalGain(w, 4, 0.125, 0.6); }},
        {{"--filter", "seasonal", "--frequency", "monthly", "--lambda", "3", "--pole", "0.9", "--frame", "6x4"},
         171,
         [&](double w) { return seasonalGain(w, 12, 3, 0.9); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const CliRun r = cli(QStringList{"wiener", in, "--gain", out} + c.options);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto rows = readColumns(out);
        ASSERT_EQ((int)rows.size(), c.lines);
        EXPECT_EQ(rows.front()[0], 0);
        EXPECT_NEAR(rows.back()[0], PI, 1e-12);
        for (int j = 0; j < c.lines; ++j) {
            ASSERT_EQ(rows[j].size(), 2u);
            EXPECT_NEAR(rows[j][0], j * PI / (c.lines - 1), 1e-12) << j;
            // The formula is evaluated at the frequency read from the file, so a small error there
            // is not counted again as an error of the gain.
            EXPECT_NEAR(rows[j][1], c.gain(rows[j][0]), 1e-12) << j;
        }
    }
}

TEST(CliWiener, PolesAreTheRootsOfTheFactorisedPolynomials)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("m.txt");
    writeSeries(in, seasonalWalk(50, 12, 4));

    // Hodrick-Prescott: the two poles are the roots of z^2 + MU1 z + MU2, with
    // mu(z) = 1 + MU1 z + MU2 z^2 the factor of the denominator: SIGSQR mu(z)
    // mu(1/z) = 1/lambda + 6 - 4 (z + 1/z) + (z^2 + 1/z^2), SIGSQR = 1 / MU2.
    for (const double lambda : {0.25, 0.5, 100.0, 1600.0, 14400.0, 20000.0}) {
        // The trace names lambda, since several values run through the same checks.
        SCOPED_TRACE(lambda);
        const CliRun r = cli({"wiener", in, "--filter", "hp", "--lambda", QString::number(lambda), "--poles"});
        ASSERT_EQ(r.status, 0) << r.err;
        std::vector<cplx> poles, zeros;
        readPoles(r.out, poles, zeros);
        ASSERT_EQ(poles.size(), 2u);
        EXPECT_TRUE(zeros.empty());
        const cplx product = poles[0] * poles[1], sum = poles[0] + poles[1];
        // The poles are a conjugate pair, so the imaginary parts must cancel in the product and in
        // the sum.
        EXPECT_NEAR((double)product.imag(), 0, 1e-15);
        EXPECT_NEAR((double)sum.imag(), 0, 1e-15);
        // For z^2 + MU1 z + MU2 the product of the roots is MU2 and their sum is -MU1.
        const long double MU2 = product.real(), MU1 = -sum.real();
        // These two lines match coefficients on both sides of the factorisation: that of z must be
        // -4 and the constant 6 + 1/lambda, which is 6.000625 for lambda = 1600. The second bound
        // grows with the constant, which reaches 10 for lambda = 0.25.
        EXPECT_NEAR((double)(MU1 * (1 + MU2) / MU2), -4, 1e-12);
        EXPECT_NEAR((double)((1 + MU1 * MU1 + MU2 * MU2) / MU2), 6 + 1 / lambda, 1e-11 * (6 + 1 / lambda));
        for (const cplx& p : poles) EXPECT_LT(std::abs(p), 1);
        EXPECT_GT(poles[0].imag(), 0);  // the one with positive imaginary part first
    }
    // The worked poles for 1600.
    CliRun r = cli({"wiener", in, "--filter", "hp", "--lambda", "1600", "--poles"});
    // Fourteen characters cover the word, the blank and six decimals of the real part of the first
    // pole; later digits are left open.
    EXPECT_EQ(r.out.substr(0, 14), "pole: 0.888545");

    // Butterworth: the n poles inside the unit circle of (1 + z)^2n +
    // lambda (-1)^n (1 - z)^2n, lambda = cot(c/2)^2n; n zeros at -1.
    for (const auto& [n, degrees] : {std::pair{2, 30.0}, {5, 45.0}, {8, 100.0}, {15, 20.0}, {1, 150.0}}) {
        // Orders 1 and 15 are allowed here, although filtering the data takes orders from 2 to 12
        // only, as the refusals test shows. Poles and zeros do not depend on that limit.
        SCOPED_TRACE(std::to_string(n) + " " + std::to_string(degrees));
        r = cli({"wiener", in, "--filter", "butterworth", "--order", QString::number(n), "--cutoff",
                 QString::number(degrees), "--poles"});
        ASSERT_EQ(r.status, 0) << r.err;
        std::vector<cplx> poles, zeros;
        readPoles(r.out, poles, zeros);
        ASSERT_EQ((int)poles.size(), n);
        ASSERT_EQ((int)zeros.size(), n);
        // lambda is very uneven across the cases: about 0.07 for order 1 at 150 degrees, but about
        // 4e22 for order 15 at 20 degrees.
        const long double lambda = std::pow(1 / std::tan((long double)degrees * PI / 360), 2.0L * n);
        for (const cplx& p : poles) {
            const cplx a = std::pow(1.0L + p, 2 * n), b = std::pow(1.0L - p, 2 * n);
            const cplx value = a + lambda * (n % 2 ? -1.0L : 1.0L) * b;
            // At a root two large terms cancel, so the remainder is measured against the sum of
            // their sizes. An absolute bound would mean nothing with lambda near 4e22.
            EXPECT_LT(std::abs(value), 1e-12 * (std::abs(a) + lambda * std::abs(b))) << p;
            EXPECT_LT(std::abs(p), 1);
        }
        // The zeros must read back as exactly -1 with no imaginary part; there is no tolerance.
        for (const cplx& z : zeros) EXPECT_EQ(z, cplx(-1, 0));
    }

    // Seasonal: the s - 1 poles inside the unit circle of S(z)S(1/z) + lambda
    // R(z)R(1/z); the zeros the s-th roots of unity other than 1.
    for (const auto& [frequency, seasonality] : {std::pair{"quarterly", 4}, {"monthly", 12}}) {
        SCOPED_TRACE(frequency);
        // A plain int for the lambda below to capture; older compilers do not accept a structured
        // binding there.
        const int s = seasonality;
        r = cli({"wiener", in, "--filter", "seasonal", "--frequency", frequency, "--lambda", "0.5", "--pole", "0.7",
                 "--poles"});
        ASSERT_EQ(r.status, 0) << r.err;
        std::vector<cplx> poles, zeros;
        readPoles(r.out, poles, zeros);
        ASSERT_EQ((int)poles.size(), s - 1);
        ASSERT_EQ((int)zeros.size(), s - 1);
        // P(z) = sum rho^k z^k, or its derivative.
        const auto polynomial = [s](cplx z, long double rho, bool derivative) {
            cplx sum = 0;
            // The derivative starts at k = 1 because the constant term drops out. With s = 4 and
            // rho = 0.7 the polynomial is 1 + 0.7z + 0.49z^2 + 0.343z^3 and its derivative 0.7 +
            // 0.98z + 1.029z^2.
            for (int k = derivative ? 1 : 0; k < s; ++k)
                sum += std::pow(rho, k) * (derivative ? (long double)k * std::pow(z, k - 1) : std::pow(z, k));
            return sum;
        };
        // f(z) = S(z) S(1/z) + lambda R(z) R(1/z) and its derivative.
        const auto f = [&](cplx z) {
            // The constants 0.5 and 0.7 are the --lambda and --pole given to the command above,
            // and df repeats them; all must change together.
            return polynomial(z, 1, false) * polynomial(1.0L / z, 1, false) +
                   0.5L * polynomial(z, 0.7L, false) * polynomial(1.0L / z, 0.7L, false);
        };
        const auto df = [&](cplx z) {
            // By the chain rule, a factor in 1/z brings in the derivative of 1/z, which is -1/z^2.
            const cplx w = 1.0L / z, dw = -w * w;
            return polynomial(z, 1, true) * polynomial(w, 1, false) +
                   polynomial(z, 1, false) * polynomial(w, 1, true) * dw +
                   0.5L * (polynomial(z, 0.7L, true) * polynomial(w, 0.7L, false) +
                           polynomial(z, 0.7L, false) * polynomial(w, 0.7L, true) * dw);
        };
        for (const cplx& p : poles) {
            // The Newton step from p: how far p lies from the root. Muller's
            // method stops once its step or the value falls below 1E-10, and
            // the roots of the deflated polynomials are not refined on the
            // whole one: the monthly poles lie within a few 1E-11 of the roots.
            EXPECT_LT(std::abs(f(p) / df(p)), 1e-10) << p;
            EXPECT_LT(std::abs(p), 1);
        }
        // s - 1 different roots.
        for (std::size_t i = 0; i < poles.size(); ++i)
            for (std::size_t j = 0; j < i; ++j) EXPECT_GT(std::abs(poles[i] - poles[j]), 0.1);
        for (const cplx& z : zeros) {
            EXPECT_NEAR((double)std::abs(std::pow(z, s) - 1.0L), 0, 1e-14) << z;
            // The twelfth root of unity nearest to 1 lies 2 sin(15 degrees), about 0.518, away
            // from it. The bound of 0.5 therefore shuts out 1 itself and no other root.
            EXPECT_GT(std::abs(z - 1.0L), 0.5);
        }
    }
}

TEST(CliWiener, ImpulseResponsesAreColumnsAndRowsOfTheFilterMatrices)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("q.txt");
    // These 30 points do not enter the comparison: the size of the filter matrix comes from
    // --span, which goes up to 200 here.
    writeSeries(in, seasonalWalk(30, 4, 5));
    const QString out = dir.filePath("impulse.txt");
    const auto unit = [](int T, int j) {
        reference::Vec e(T, 0);
        e[j] = 1;
        return e;
    };
    struct Case {
        QStringList options;
        // T is the value for --span and k the one for --point, counted from 0, so k = T - 1 is the
        // last place in the sample.
        int T, k;
        // Column j of the trend matrix (the output for a unit impulse at j).
        std::function<reference::Vec(const reference::Vec&)> filter;
        // Set for the cases with --coefficients, where row k of the trend matrix is expected in
        // place of column k.
        bool row;
    };
    const auto butterworthTrend = [](int n, double degrees) {
        // n and degrees are captured by value because the returned function outlives the call that
        // made it.
        return [n, degrees](const reference::Vec& e) {
            reference::Vec c = butterworthCycle(e, n, degrees);
            // The reference yields the cycle; the trend is the impulse less the cycle, written
            // over the same vector.
            for (std::size_t t = 0; t < e.size(); ++t) c[t] = e[t] - c[t];
            return c;
        };
    };
    // The spans include 15 and 200, the ends of the accepted range, and the points include the
    // first and the last of the sample, where a finite-sample filter differs most from its pattern
    // in the middle.
    const Case cases[] = {
        {{"--filter", "butterworth", "--order", "4", "--cutoff", "30"}, 15, 7, butterworthTrend(4, 30), false},
        {{"--filter", "butterworth", "--order", "4", "--cutoff", "30", "--coefficients"},
         15,
         0,
         butterworthTrend(4, 30),
         true},
        {{"--filter", "butterworth", "--order", "3", "--cutoff", "70", "--coefficients"},
         120,
         33,
         butterworthTrend(3, 70),
         true},
        {{"--filter", "butterworth", "--order", "2", "--cutoff", "120"}, 200, 199, butterworthTrend(2, 120), false},
        {{"--filter", "hp", "--lambda", "1600"},
         80,
         40,
         [](const reference::Vec& e) { return reference::hodrickPrescottTrend(e, 1600); },
         false},
        {{"--filter", "hp", "--lambda", "100", "--coefficients"},
         15,
         14,
         [](const reference::Vec& e) { return reference::hodrickPrescottTrend(e, 100); },
         true},
        {{"--filter", "seasonal", "--frequency", "quarterly"},
         60,
         21,
         [](const reference::Vec& e) {
             // The case gives no --lambda or --pole, so the defaults 0.125 and 0.6 stand here, and
             // the factor is worked out from the same values.
             return reference::seasonalFilter(e, 4, 0.125L, 0.6L, seasonalFactor(4, 0.125L, 0.6L));
         },
         false},
        {{"--filter", "seasonal", "--frequency", "monthly", "--lambda", "4", "--pole", "0.8"},
         150,
         0,
         [](const reference::Vec& e) { return reference::seasonalFilter(e, 12, 4, 0.8L, seasonalFactor(12, 4, 0.8L)); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString() + " T " + std::to_string(c.T) + " k " + std::to_string(c.k));
        const CliRun r = cli(QStringList{"wiener", in, "--impulse", out, "--span", QString::number(c.T), "--point",
                                         QString::number(c.k)} +
                             c.options);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto rows = readColumns(out);
        ASSERT_EQ((int)rows.size(), c.T);
        const reference::Vec column = c.filter(unit(c.T, c.k));
        for (int t = 0; t < c.T; ++t) {
            ASSERT_EQ(rows[t].size(), 2u);
            EXPECT_EQ(rows[t][0], t);
            // A column is one filtered impulse. A row has to be gathered entry by entry: the
            // filter is applied to an impulse at each t and the value at k is kept, so a row of
            // 120 entries costs 120 dense filterings.
            const long double want = c.row ? c.filter(unit(c.T, t))[c.k] : column[t];
            EXPECT_NEAR(rows[t][1], (double)want, 1e-11) << t;
        }
    }
}

TEST(CliWiener, ThePagesRefusalsWithTheirMessages)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("w.txt");
    // The period of 52 makes the data weekly, which the seasonal case without --frequency relies
    // on for its refusal.
    writeSeries(in, seasonalWalk(60, 52, 6));
    const QString out = dir.filePath("out.txt");
    const QString trend = dir.filePath("trend.txt");
    struct Case {
        QStringList options;
        // The messages are listed in the order in which they must appear; one bad value can bring
        // a second message about the whole set of parameters.
        std::vector<std::string> messages;
    };
    const char* const BUTTER = "The Butterworth parameters are not fully specified";
    // Order 13 passes the page's check of 1 to 15 and a cut-off of 0 passes that of 0 to 180; the
    // finite-sample filter then turns them down. That is why those cases expect this message
    // alone.
    const char* const UNUSABLE =
        "The finite-sample Butterworth filter needs an order from 2 to 12 and a cut-off frequency greater than 0 "
        "degrees";
    const Case cases[] = {
        {{"--filter", "butterworth", "--order", "4", "--cutoff", "181"},
         {"The cut-off value must be between 0 and 180", BUTTER}},
        {{"--filter", "butterworth", "--order", "16", "--cutoff", "30"},
         {"The order must be between 1 and 15", BUTTER}},
        {{"--filter", "butterworth", "--order", "0", "--cutoff", "30"}, {"The order must be between 1 and 15", BUTTER}},
        {{"--filter", "butterworth"},
         {"No cutoff frequency has been specified", "No filter order has been specified", BUTTER}},
        {{"--filter", "butterworth", "--order", "13", "--cutoff", "30"}, {UNUSABLE}},
        {{"--filter", "butterworth", "--order", "1", "--cutoff", "30"}, {UNUSABLE}},
        {{"--filter", "butterworth", "--order", "4", "--cutoff", "0"}, {UNUSABLE}},
        {{"--filter", "butterworth", "--order", "4", "--cutoff", "1..2"},
         {"The cut-off frequency must be a number of degrees between 0 and 180", BUTTER}},
        {{"--filter", "butterworth", "--order", "99999999999", "--cutoff", "30"},
         {"The order must be between 1 and 15", BUTTER}},
        {{"--filter", "hp", "--lambda", "20001"},
         {"The value must be greater than 0 and no greater than 20,000",
          "The Hodrick-Prescott parameter lambda has not been specified"}},
        {{"--filter", "hp", "--lambda", "."},
         {"The smoothing parameter must be a number greater than 0 and no greater than 20,000",
          "The Hodrick-Prescott parameter lambda has not been specified"}},
        {{"--filter", "seasonal", "--frequency", "quarterly", "--pole", "1"},
         {"The value of the pole must lie in the interval (0, 1)",
          "The parameters of the Seasonal Adjustment filter are not fully specified"}},
        // Weekly data: neither quarterly nor monthly.
        {{"--filter", "seasonal"}, {"A Quarterly or a Monthly data frequency must be specified"}},
        {{"--filter", "seasonal", "--frequency", "annual"},
         {"A Quarterly or a Monthly data frequency must be specified"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const CliRun r = cli(QStringList{"wiener", in, "--trend", trend} + c.options);
        EXPECT_EQ(r.status, 1);
        std::string expected;
        for (const std::string& m : c.messages) expected += "message: " + m + "\n";
        // The search starts from the last "single number" in err, so messages printed before it
        // are passed over. If that text is missing the position is npos and the next line fails.
        const auto at = r.err.find("message: ", r.err.rfind("single number"));
        ASSERT_NE(at, std::string::npos) << r.err;
        // Everything to the end of err is compared, so an additional or misplaced message fails as
        // well.
        EXPECT_EQ(r.err.substr(at), expected);
        EXPECT_FALSE(QFile::exists(trend));
    }
    // The impulse page's checks.
    const struct {
        // The spans 14 and 201 lie one step outside the accepted 15 to 200. Points count from 0,
        // so 15 is the first one beyond a sample of 15.
        const char* span;
        const char* point;
        std::vector<std::string> messages;
    } pulses[] = {
        {"14", "3", {"The sample size must be no lessa than 15 and no greater than 200"}},
        {"201", "3", {"The sample size must be no lessa than 15 and no greater than 200"}},
        {"15", "15", {"The impulse point must fall within the sample"}},
        {"", "", {"You have not specified a sample size", "You have not specified an impulse point"}},
    };
    for (const auto& p : pulses) {
        SCOPED_TRACE(std::string(p.span) + " / " + p.point);
        const CliRun r = cli({"wiener", in, "--filter", "hp", "--lambda", "100", "--impulse", out, "--span", p.span,
                              "--point", p.point, "--trend", trend});
        EXPECT_EQ(r.status, 1);
        std::string expected;
        for (const std::string& m : p.messages) expected += "message: " + m + "\n";
        EXPECT_EQ(r.err.substr(r.err.find("message: ", r.err.rfind("single number"))), expected);
        EXPECT_FALSE(QFile::exists(out));
        // The trend was asked for with valid parameters, yet a refusal of the impulse values must
        // keep it from being written too.
        EXPECT_FALSE(QFile::exists(trend));
    }
    // Too few points for the filter.
    const QString two = dir.filePath("two.txt");
    // Two points have no second difference, on which the Hodrick-Prescott penalty rests.
    writeSeries(two, {1, 2});
    CliRun r = cli({"wiener", two, "--filter", "hp", "--lambda", "100", "--cycle", out});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("message: There are 2 data points. At least 3 are needed for the Hodrick-Prescott filter\n"),
              std::string::npos)
        << r.err;
}

TEST(CliWiener, UsageErrors)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("q.txt");
    writeSeries(in, seasonalWalk(40, 4, 7));
    const QString out = dir.filePath("out.txt");
    const struct {
        QStringList args;
        // A piece of the text expected in err, enough to tell which check stopped the command.
        const char* says;
    } cases[] = {
        {{"--trend", out}, "--filter butterworth|hp|seasonal is needed"},
        {{"--filter", "loess", "--trend", out}, "--filter takes butterworth, hp or seasonal"},
        {{"--filter", "hp", "--lambda", "9"}, "name --trend PATH"},
        {{"--filter", "hp", "--order", "4", "--trend", out}, "--order is not a parameter of the hp filter"},
        {{"--filter", "butterworth", "--lambda", "4", "--trend", out}, "--lambda is not a parameter"},
        {{"--filter", "seasonal", "--cutoff", "4", "--trend", out}, "--cutoff is not a parameter"},
        {{"--filter", "hp", "--lambda", "9", "--trend", out, "--span", "20"}, "--span needs --impulse PATH"},
        {{"--filter", "hp", "--lambda", "9", "--trend", out, "--cycle", out}, "name the same file"},
        {{"--filter", "hp", "--lambda", "9", "--gain", out, "--frame", "big"}, "--frame takes"},
        {{"--filter", "hp", "--lambda", "9", "--trend", out, "--bogus"}, "unknown option --bogus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = cli(QStringList{"wiener", in} + c.args);
        // The command stops with status 2, unlike the refused values of the test above with status
        // 1, and the file named as output must not appear.
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_FALSE(QFile::exists(out));
    }
    // Asking for help is not an error: the status is 0 and the text goes to standard output, not
    // to err.
    const CliRun help = cli({"wiener", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--impulse PATH"), std::string::npos);
}

TEST(CliWiener, PlotGraphsUnderThePagesCaptions)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("q.txt");
    // The 64 points reappear in a caption expected below, so the two must change together.
    writeSeries(in, seasonalWalk(64, 4, 8));
    struct Case {
        const char* graph;
        QStringList options;
        const char* caption;  // the start of the caption's first line
    };
    const QStringList hp = {"--filter", "hp", "--lambda", "1600"};
    const QStringList seasonal = {"--filter", "seasonal", "--frequency", "quarterly"};
    // The graph name alone does not settle the caption: wk-trend and wk-cycle speak of a trend and
    // a residual for hp, but of observations and a seasonal component for the seasonal filter.
    const Case cases[] = {
        {"wk-polezero", hp, "The pole-zero diagram of the Hodrick"},
        {"wk-gain",
         {"--filter", "butterworth", "--order", "6", "--cutoff", "30"},
         "The frequency response of the Butter"},
        {"wk-impulse", hp + QStringList{"--span", "30", "--point", "12"}, "An impulse response of the Hodrick"},
        {"wk-trend", hp, "A trend determined by Hodrick-Prescott"},
        {"wk-cycle", hp, "The residual sequence from fitting a"},
        {"wk-trend", seasonal, "The plot of 64 quarterly observations"},
        {"wk-cycle", seasonal, "The seasonal component extracted from"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.graph) + " " + c.caption);
        // Each case writes the same path, so the status is checked first; otherwise the plot of
        // the case before could be searched.
        const QString svg = dir.filePath("p.svg");
        const CliRun r = cli(QStringList{"plot", in, "--graph", c.graph, "--out", svg} + c.options);
        ASSERT_EQ(r.status, 0) << r.err;
        QFile f(svg);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains(c.caption)) << c.caption;
    }
    // The pole-zero diagram is centred on the screen, without a frame.
    const QString png = dir.filePath("pz.png");
    CliRun r = cli(QStringList{"plot", in, "--graph", "wk-polezero", "--out", png} + hp);
    ASSERT_EQ(r.status, 0) << r.err;
    QImage img(png);
    // The size check is fatal because the pixel positions below hold for 1920 x 1080 only; half of
    // each side gives 960 and 540.
    ASSERT_EQ(img.size(), QSize(1920, 1080));
    // qGray runs from 0 for black to 255 for white, so below 128 means a drawn line and above it
    // the background.
    EXPECT_LT(qGray(img.pixel(960, 540)), 128);  // the axes cross at the centre
    EXPECT_GT(qGray(img.pixel(705, 366)), 128);  // no frame corner
    // A refusal draws nothing.
    r = cli(QStringList{"plot", in, "--graph", "wk-impulse", "--out", png, "--span", "10", "--point", "3"} + hp);
    // A span of 10 is under the minimum of 15, and plot refuses it with the status and message
    // that wiener gives.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("message: The sample size must be no lessa than 15 and no greater than 200"),
              std::string::npos);
}
