// Properties that every filter keeps on any series, checked over random series
// made with a fixed seed (random walks, quarterly and monthly seasonal walks)
// at the shortest length each filter accepts, a little above it, and up to
// the capacity of 2501 points:
// - the trend and its complement add up to the data: exactly wherever the
//   trend lies within a factor of two of the data (the complement is the data
//   less the trend, a subtraction without rounding there), to the rounding of
//   one subtraction elsewhere;
// - one point fewer than the shortest accepted length is refused and leaves
//   every output as it was;
// - straight lines (and polynomials, for the filters that pass them) come
//   through as trend with nothing left over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "core/globals.h"
#include "numerics/databox.h"
#include "numerics/firapply.h"
#include "numerics/polynome.h"
#include "numerics/trigonom.h"
#include "numerics/wiener.h"
#include "numerics/wkfilter.h"

namespace {

constexpr std::int32_t CAPACITY = MAXARRAY + 1;
constexpr double EPS = std::numeric_limits<double>::epsilon();
// A value no filter writes: an output still holding it was left alone.
constexpr double UNTOUCHED = -7.25e77;

enum class Shape { WALK, QUARTERLYWALK, MONTHLYWALK };

// A random walk with drift around 100, with a seasonal pattern of the given
// frequency added (none for ANNUAL).
std::vector<double> randomSeries(std::mt19937& random, std::int32_t T, std::int32_t frequency)
{
    std::normal_distribution<double> step(0.3, 1.5);
    std::uniform_real_distribution<double> amplitude(1, 8);
    std::vector<double> pattern(static_cast<std::size_t>(frequency), 0.0);
    if (frequency > 1) {
        for (double& p : pattern) p = amplitude(random) - 4.5;
    }
    std::vector<double> y;
    double level = 100;
    for (std::int32_t t = 0; t < T; ++t) {
        level += step(random);
        y.push_back(level + pattern[static_cast<std::size_t>(t % frequency)]);
    }
    return y;
}

std::int32_t frequencyOf(Shape shape)
{
    switch (shape) {
    case Shape::WALK: return ANNUAL;
    case Shape::QUARTERLYWALK: return QUARTERLY;
    case Shape::MONTHLYWALK: return MONTHLY;
    }
    return ANNUAL;
}

// The arrays and records a filter works on, every output filled with
// UNTOUCHED.
struct Work {
    LONGVECTOR data, trend, other, third, weights;
    RBOX dataBox, trendBox, otherBox, thirdBox;
    FILTERRECORD spec;
    POLYPARAMETERS paras;
    VECTOR denominator;
    FOURIERVEC alpha, beta;
    bool trendFlag = false, otherFlag = false;

    Work(const std::vector<double>& y, std::int32_t frequency)
    {
        for (std::int32_t t = -2; t <= MAXARRAY; ++t) {
            trend[t] = UNTOUCHED;
            other[t] = UNTOUCHED;
            third[t] = UNTOUCHED;
            data[t] = 0;
            weights[t] = 1;
        }
        for (std::size_t t = 0; t < y.size(); ++t) data[static_cast<std::int32_t>(t)] = y[t];
        dataBox.NOPUNCT = static_cast<std::int32_t>(y.size());
        dataBox.DATAFREQUENCY = frequency;
        MAKEDATABOX(dataBox, data);
        trendBox.NOPUNCT = -1;
        otherBox.NOPUNCT = -1;
        thirdBox.NOPUNCT = -1;
    }

    bool outputsUntouched() const
    {
        for (std::int32_t t = -2; t <= MAXARRAY; ++t)
            if (trend[t] != UNTOUCHED || other[t] != UNTOUCHED || third[t] != UNTOUCHED) return false;
        return trendBox.NOPUNCT == -1 && otherBox.NOPUNCT == -1 && thirdBox.NOPUNCT == -1 && !trendFlag && !otherFlag;
    }
};

// A filter that splits the data into a trend (Work::trend) and its
// complement (Work::other).
struct Filter {
    std::string name;
    std::int32_t shortest;          // the fewest points it accepts
    std::vector<Shape> shapes;      // the series it is meant for
    std::int32_t polynomialDegree;  // polynomials up to this degree are all trend
    bool exactOnLines;              // ... with nothing left over at all
    std::function<bool(Work&)> apply;
};

const std::vector<Shape> ANYSHAPE = {Shape::WALK, Shape::QUARTERLYWALK, Shape::MONTHLYWALK};

bool polynomial(Work& w, std::int32_t degree, bool weighted)
{
    if (weighted) {
        std::mt19937 random(static_cast<std::uint32_t>(w.dataBox.NOPUNCT));
        std::uniform_real_distribution<double> weight(0.5, 3);
        for (std::int32_t t = 0; t < w.dataBox.NOPUNCT; ++t) w.weights[t] = weight(random);
    }
    w.paras.POLYDEGREE = degree;
    return MAKEPOLYTREND(w.paras, w.dataBox, w.trendBox, w.otherBox, w.data, w.trend, w.other, w.weights, w.trendFlag,
                         w.otherFlag);
}

bool henderson(Work& w, std::int32_t span)
{
    w.spec.FILTERSPAN = span;
    return APPLYMUSGRAVEFILTER(w.dataBox, w.trendBox, w.otherBox, w.spec, w.data, w.trend, w.other);
}

bool binomial(Work& w, std::int32_t order)
{
    w.spec.FILTERORDER = order;
    w.spec.FILTERSPAN = order + 1;
    return APPLYBINOMIALFILTER(w.dataBox, w.otherBox, w.spec, w.data, w.other, w.trendBox, w.trend);
}

bool hodrickPrescott(Work& w, double lambda)
{
    w.spec.SMOOTHINGPARAMETER = lambda;
    return MAKEHPTREND(w.dataBox, w.trendBox, w.otherBox, w.spec, w.data, w.trend, w.other, w.trendFlag, w.otherFlag);
}

bool butterworth(Work& w, std::int32_t order, double degrees)
{
    w.spec.FILTERORDER = order;
    w.spec.CUTOFF = degrees * std::numbers::pi / 180;
    return MAKEBUTTERTREND(w.dataBox, w.trendBox, w.otherBox, w.spec, w.data, w.trend, w.other, w.trendFlag,
                           w.otherFlag);
}

bool seasonal(Work& w)
{
    w.spec.SMOOTHINGPARAMETER = 0.125;
    w.spec.SEASONALPOLE = 0.6;
    COMPLEXVECTOR poles, zeros, gamma, delta;
    VECTOR numerator;
    SEASONALFILTERSPEC(w.spec, poles, zeros, gamma, delta, numerator, w.denominator, w.dataBox);
    return DOSEASADJUST(w.paras, w.denominator, w.dataBox, w.trendBox, w.otherBox, w.data, w.trend, w.other, w.spec,
                        w.otherFlag);
}

// The frequency-domain filters on data that have not been detrended: the
// trend is the data less the cycle (kept in Work::third), and the residue
// the data less that trend.
bool differencingRoute(Work& w, std::int32_t family, double cutoff, std::int32_t order, double lambda)
{
    w.spec.FILTERFAMILY = family;
    w.spec.CUTOFF = cutoff;
    w.spec.FILTERORDER = order;
    w.spec.SMOOTHINGPARAMETER = lambda;
    return ALTLOWPASSFREQUENCY(w.spec, w.dataBox, w.trendBox, w.otherBox, w.thirdBox, w.data, w.trend, w.other, w.third,
                               w.alpha, w.beta, w.trendFlag, w.otherFlag);
}

const std::vector<Filter>& filters()
{
    static const std::vector<Filter> table = {
        {"polynomial OLS, degree 1", 2, ANYSHAPE, 1, false, [](Work& w) { return polynomial(w, 1, false); }},
        {"polynomial OLS, degree 4", 5, ANYSHAPE, 4, false, [](Work& w) { return polynomial(w, 4, false); }},
        {"polynomial WLS, degree 3", 4, ANYSHAPE, 3, false, [](Work& w) { return polynomial(w, 3, true); }},
        {"Henderson, span 5", 5, ANYSHAPE, 3, false, [](Work& w) { return henderson(w, 5); }},
        {"Henderson, span 13", 13, ANYSHAPE, 3, false, [](Work& w) { return henderson(w, 13); }},
        {"Henderson, span 23", 23, ANYSHAPE, 3, false, [](Work& w) { return henderson(w, 23); }},
        {"binomial, order 2", 3, ANYSHAPE, 2, false, [](Work& w) { return binomial(w, 2); }},
        {"binomial, order 12", 3, ANYSHAPE, 2, false, [](Work& w) { return binomial(w, 12); }},
        {"Hodrick-Prescott 1600", 3, ANYSHAPE, 1, true, [](Work& w) { return hodrickPrescott(w, 1600); }},
        {"Hodrick-Prescott 14400", 3, ANYSHAPE, 1, true, [](Work& w) { return hodrickPrescott(w, 14400); }},
        {"Butterworth order 2 at 30", 3, ANYSHAPE, 1, true, [](Work& w) { return butterworth(w, 2, 30); }},
        {"Butterworth order 6 at 45", 4, ANYSHAPE, 1, true, [](Work& w) { return butterworth(w, 6, 45); }},
        {"Butterworth order 12 at 90", 10, ANYSHAPE, 1, true, [](Work& w) { return butterworth(w, 12, 90); }},
        {"seasonal adjustment, quarterly", 6, {Shape::QUARTERLYWALK}, 1, false, seasonal},
        {"seasonal adjustment, monthly", 14, {Shape::MONTHLYWALK}, 1, false, seasonal},
        {"frequency domain, ideal lowpass 30", 7, ANYSHAPE, 1, true,
         [](Work& w) { return differencingRoute(w, IDEALLOWPASS, 30, 0, 0); }},
        {"frequency domain, Butterworth order 6 at 25", 3, ANYSHAPE, 1, true,
         [](Work& w) { return differencingRoute(w, BUTTERWORTH, 25, 6, 0); }},
        {"frequency domain, Hodrick-Prescott 1600", 3, ANYSHAPE, 1, true,
         [](Work& w) { return differencingRoute(w, HODRICKPRESCOTT, 0, 0, 1600); }},
    };
    return table;
}

// The lengths a filter is tried at: its shortest, a little above it, a
// sample of ordinary size and the capacity.
std::vector<std::int32_t> lengthsFor(const Filter& f)
{
    return {f.shortest, f.shortest + 1, f.shortest + 7, 97, 400, CAPACITY};
}

}  // namespace

TEST(FilterProperties, TrendAndComplementAddUpToTheData)
{
    std::mt19937 random(2718);
    for (const Filter& f : filters()) {
        for (Shape shape : f.shapes) {
            for (std::int32_t T : lengthsFor(f)) {
                SCOPED_TRACE(f.name + ", " + std::to_string(T) + " points, frequency " +
                             std::to_string(frequencyOf(shape)));
                Work w(randomSeries(random, T, frequencyOf(shape)), frequencyOf(shape));
                ASSERT_TRUE(f.apply(w));
                ASSERT_EQ(w.trendBox.NOPUNCT, T);
                ASSERT_EQ(w.otherBox.NOPUNCT, T);
                for (std::int32_t t = 0; t < T; ++t) {
                    const double d = w.data[t];
                    const double x = w.trend[t];
                    const double c = w.other[t];
                    ASSERT_TRUE(std::isfinite(x) && std::isfinite(c)) << t;
                    if (x >= d / 2 && x <= 2 * d) {
                        ASSERT_EQ(x + c, d) << t;
                    } else {
                        ASSERT_LE(std::abs(x + c - d), EPS * std::max({std::abs(d), std::abs(x), std::abs(c)})) << t;
                    }
                }
            }
        }
    }
}

TEST(FilterProperties, OnePointTooFewIsRefusedAndChangesNothing)
{
    std::mt19937 random(31415);
    for (const Filter& f : filters()) {
        for (Shape shape : f.shapes) {
            SCOPED_TRACE(f.name + ", frequency " + std::to_string(frequencyOf(shape)));
            const std::int32_t T = f.shortest - 1;
            Work w(randomSeries(random, T, frequencyOf(shape)), frequencyOf(shape));
            const LONGVECTOR before = w.data;
            EXPECT_FALSE(f.apply(w));
            EXPECT_TRUE(w.outputsUntouched());
            for (std::int32_t t = -2; t <= MAXARRAY; ++t) ASSERT_EQ(w.data[t], before[t]) << t;
        }
    }
}

TEST(FilterProperties, LinesAndPolynomialsAreAllTrend)
{
    std::mt19937 random(1618);
    std::uniform_int_distribution<int> integer(-40, 40);
    std::uniform_real_distribution<double> coefficient(-1, 1);
    for (const Filter& f : filters()) {
        for (std::int32_t T : lengthsFor(f)) {
            // Integer lines: their twofold differences vanish exactly. Then
            // polynomials of each degree the filter passes, with random
            // coefficients on the scale t / T.
            std::vector<std::vector<double>> series;
            std::vector<double> line;
            const int a = integer(random);
            const int b = integer(random);
            for (std::int32_t t = 0; t < T; ++t) line.push_back(a + b * static_cast<double>(t));
            series.push_back(line);
            for (std::int32_t degree = 2; degree <= f.polynomialDegree; ++degree) {
                std::vector<double> beta;
                for (std::int32_t k = 0; k <= degree; ++k) beta.push_back(100 * coefficient(random));
                std::vector<double> p;
                for (std::int32_t t = 0; t < T; ++t) {
                    double value = 0;
                    for (std::int32_t k = degree; k >= 0; --k)
                        value = value * t / T + beta[static_cast<std::size_t>(k)];
                    p.push_back(value);
                }
                series.push_back(p);
            }
            for (std::size_t k = 0; k < series.size(); ++k) {
                const std::vector<double>& y = series[k];
                SCOPED_TRACE(f.name + ", " + std::to_string(T) + " points, series " + std::to_string(k));
                Work w(y, frequencyOf(f.shapes.front()));
                ASSERT_TRUE(f.apply(w));
                double scale = 1;
                for (double v : y) scale = std::max(scale, std::abs(v));
                // The filters repeat sums over the sample (the coefficients
                // of the Fourier routes, the band solver, the orthogonal
                // polynomials): rounding grows with the sample's length.
                const double tol = (k == 0 && f.exactOnLines) ? 0 : 1e-11 * T * scale;
                // The Henderson end weights do not pass lines: the interior.
                const std::int32_t skip = f.name.rfind("Henderson", 0) == 0 ? (w.spec.FILTERSPAN - 1) / 2 : 0;
                for (std::int32_t t = skip; t < T - skip; ++t) {
                    ASSERT_LE(std::abs(w.trend[t] - y[static_cast<std::size_t>(t)]), tol) << t;
                    ASSERT_LE(std::abs(w.other[t]), tol) << t;
                }
            }
        }
    }
}

TEST(FilterProperties, BaxterKingAndChristianoFitzgeraldLeaveNoCycleInLines)
{
    std::mt19937 random(4669);
    std::uniform_int_distribution<int> integer(-40, 40);
    for (std::int32_t T : {3, 4, 25, 26, 97, 400, CAPACITY}) {
        for (std::int32_t frequency : {ANNUAL, QUARTERLY, MONTHLY}) {
            SCOPED_TRACE(std::to_string(T) + " points, frequency " + std::to_string(frequency));
            std::vector<double> y;
            const int a = integer(random);
            const int b = integer(random);
            for (std::int32_t t = 0; t < T; ++t) y.push_back(a + b * static_cast<double>(t));
            double scale = 1;
            for (double v : y) scale = std::max(scale, std::abs(v));

            // Baxter-King of span 25 (M = 12): the adjusted weights sum to
            // zero and are symmetric, so a line has no cycle where the span
            // fits, and the ends are 0.
            Work bk(y, frequency);
            bk.spec.FILTERSPAN = 25;
            bk.spec.FILTERTYPE = BANDPASS;
            bk.spec.LOWERCUT = 360.0 / 32;
            bk.spec.UPPERCUT = 360.0 / 6;
            APPLYBAXTERKINGFILTER(bk.dataBox, bk.otherBox, bk.spec, bk.data, bk.other);
            for (std::int32_t t = 0; t < T; ++t) ASSERT_LE(std::abs(bk.other[t]), 1e-12 * scale) << t;

            // Christiano-Fitzgerald: the line through the end years is the
            // series itself, so residue and cycle vanish.
            if (frequency != ANNUAL && T < 2 * frequency) continue;
            Work cf(y, frequency);
            cf.spec.FILTERTYPE = BANDPASS;
            cf.spec.LOWERCUT = 360.0 / 32;
            cf.spec.UPPERCUT = 360.0 / 6;
            bool cycle = false;
            APPLYCHRISTFITZFILTER(cf.spec, cf.dataBox, cf.otherBox, cf.thirdBox, cf.data, cf.other, cf.third, cycle);
            EXPECT_TRUE(cycle);
            for (std::int32_t t = 0; t < T; ++t) {
                ASSERT_LE(std::abs(cf.third[t]), 1e-9 * scale) << t;
                ASSERT_LE(std::abs(cf.other[t]), 1e-9 * T * scale) << t;
            }
        }
    }
}
