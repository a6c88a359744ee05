// The engine's series transforms: worked values, exact results on integer
// polynomials up to a million points (where the arithmetic is exact), in
// place against a separate output, the end-year line against the least-squares
// reference, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/transforms.h"
#include "tests/support/reference/least_squares.h"

using trendex::ErrorCode;

namespace {

using Vector = std::vector<double>;
using SpanForm = trendex::Status (*)(std::span<const double>, std::span<double>);
using ValueForm = trendex::Result<Vector> (*)(std::span<const double>);

const double NaN = std::numeric_limits<double>::quiet_NaN();
// Successive differences are 3, 5, 7, 9 and their differences 2, 2, 2, so the expected values can
// be checked by eye.
const Vector SQUARES = {1, 4, 9, 16, 25};

// One transform in its two forms: spanForm writes into storage the caller supplies, valueForm
// returns a new vector. The output of either has the input's length minus fewer, which a caller of
// spanForm must allow for.
struct Transform {
    const char* name;
    SpanForm spanForm;
    ValueForm valueForm;
    std::size_t fewer;  // points lost
};

// Each function name appears twice on purpose: the pointer type of the member selects the
// overload. A transform added here is also covered by the in-place test.
const Transform TRANSFORMS[] = {
    {"mean adjustment", trendex::meanAdjust, trendex::meanAdjust, 0},
    {"differences", trendex::differences, trendex::differences, 1},
    {"second differences", trendex::secondDifferences, trendex::secondDifferences, 2},
    {"central differences", trendex::centralDifferences, trendex::centralDifferences, 0},
    {"logarithms", trendex::logarithms, trendex::logarithms, 0},
    {"anti-logarithms", trendex::antilogarithms, trendex::antilogarithms, 0},
};

}  // namespace

TEST(Transforms, WorkedValues)
{
    // The mean is 15 / 3 = 5.
    EXPECT_EQ(trendex::meanAdjust(Vector{2, 4, 9}).value(), (Vector{-3, -1, 4}));
    EXPECT_EQ(trendex::differences(SQUARES).value(), (Vector{3, 5, 7, 9}));
    EXPECT_EQ(trendex::secondDifferences(SQUARES).value(), (Vector{2, 2, 2}));
    // The sign is opposite to that of the second difference: at the second point 2 * 4 - 9 - 1 =
    // -2.
    EXPECT_EQ(trendex::centralDifferences(SQUARES).value(), (Vector{-2, -2, -2, -2, -2}));
    // 2 y[t] - y[t + 1] - y[t - 1] from the values before the pass; the ends
    // copy their neighbours.
    EXPECT_EQ(trendex::centralDifferences(Vector{0, 1, 0, 3, 1, 5}).value(), (Vector{2, 2, -4, 5, -6, -6}));
    EXPECT_EQ(trendex::logarithms(Vector{1, std::exp(2.0)}).value()[0], 0);
    EXPECT_NEAR(trendex::logarithms(Vector{1, std::exp(2.0)}).value()[1], 2, 1e-15);
    // The exponential of -800 is too small for a double and becomes 0. That is accepted, whereas a
    // result too large is refused.
    EXPECT_EQ(trendex::antilogarithms(Vector{0, -800}).value(), (Vector{1, 0}));
    // The shortest series each accepts.
    EXPECT_EQ(trendex::differences(Vector{4, 6}).value(), (Vector{2}));
    // 4 - 2 * 3 + 1 = -1, the one value that three points allow.
    EXPECT_EQ(trendex::secondDifferences(Vector{1, 3, 4}).value(), (Vector{-1}));
    // Only the middle point has two neighbours, 2 * 3 - 4 - 1 = 1, and both ends copy it.
    EXPECT_EQ(trendex::centralDifferences(Vector{1, 3, 4}).value(), (Vector{1, 1, 1}));
    EXPECT_EQ(trendex::meanAdjust(Vector{7}).value(), (Vector{0}));
}

TEST(Transforms, ExactOnIntegerPolynomialsOfAMillionPoints)
{
    // y = 3 t^2 + 2 t + 1 stays below 2^53: every difference is exact.
    const std::size_t n = 1000000;
    Vector y(n);
    for (std::size_t t = 0; t < n; ++t) {
        // The largest value is about 3e12, which a 64-bit integer holds exactly, so the conversion
        // to double is the only floating-point step and loses nothing.
        const auto i = static_cast<std::int64_t>(t);
        y[t] = static_cast<double>(3 * i * i + 2 * i + 1);
    }
    const Vector first = trendex::differences(y).value();
    const Vector second = trendex::secondDifferences(y).value();
    const Vector central = trendex::centralDifferences(y).value();
    ASSERT_EQ(first.size(), n - 1);
    ASSERT_EQ(second.size(), n - 2);
    ASSERT_EQ(central.size(), n);
    // y[t + 1] - y[t] = 3(2t + 1) + 2 = 6t + 5, for example 6 - 1 = 5 at t = 0. ASSERT stops at
    // the first wrong point instead of reporting up to a million.
    for (std::size_t t = 0; t + 1 < n; ++t) ASSERT_EQ(first[t], 6.0 * static_cast<double>(t) + 5) << t;
    for (double v : second) ASSERT_EQ(v, 6);
    // The central form is minus the second difference, hence -6; the ends agree because they copy
    // neighbours that are -6 too.
    for (double v : central) ASSERT_EQ(v, -6);

    // The mean of a mean-adjusted random walk is 0 to rounding, by an
    // independent long double sum.
    std::mt19937_64 generator(1);
    std::normal_distribution<double> step;
    Vector walk(n);
    double level = 1000;
    for (double& v : walk) v = level += step(generator);
    const Vector adjusted = trendex::meanAdjust(walk).value();
    long double sum = 0, original = 0;
    for (std::size_t t = 0; t < n; ++t) {
        sum += adjusted[t];
        original += walk[t];
    }
    // The tolerance is relative to the level of about 1000 at which the walk starts.
    EXPECT_NEAR(static_cast<double>(sum / n), 0, 1e-12 * 1000);
    // A zero mean alone would also be met by a series of zeros. Taking the adjusted value from the
    // original at one point must give back the mean that was removed.
    EXPECT_NEAR(walk[12345] - adjusted[12345], static_cast<double>(original / n), 1e-10);
}

TEST(Transforms, InPlaceGivesWhatASeparateOutputGets)
{
    // A positive random walk of a thousand points, small enough for
    // anti-logarithms.
    std::mt19937_64 generator(2);
    std::normal_distribution<double> step;
    // Steps of standard deviation 0.1 move the walk by about 0.1 * sqrt(1000), or 3, over its
    // length. It stays near 50, well above 0 for the logarithms and well below the 709 or so at
    // which exponentials overflow.
    Vector y(1000);
    double level = 50;
    for (double& v : y) v = level += 0.1 * step(generator);
    for (const Transform& transform : TRANSFORMS) {
        SCOPED_TRACE(transform.name);
        const Vector separate = transform.valueForm(y).value();
        Vector inPlace = y;
        // The output is the front of the input's own storage, shortened by the points lost. A pass
        // must therefore read each value before overwriting it; central differences, for instance,
        // still need the old y[t - 1] after position t - 1 has been written.
        ASSERT_TRUE(transform.spanForm(inPlace, std::span<double>(inPlace).first(y.size() - transform.fewer)).ok());
        // Drops the tail beyond the output, which is not part of the result, so that the lengths
        // agree.
        inPlace.resize(y.size() - transform.fewer);
        EXPECT_EQ(inPlace, separate);
    }
}

TEST(Transforms, RefusalsSayWhatIsAcceptedAndWriteNothing)
{
    struct Case {
        const char* what;
        SpanForm transform;
        Vector y;
        // Length of the output handed over. It is the right length except in the size-mismatch
        // case, so that the other cases are refused for the reason they name.
        std::size_t outputs;
        ErrorCode code;
        std::string message;
    };
    // The largest double is about 1.8e308, so big itself is finite but big - (-big) = 2e308
    // overflows to inf. The central case reaches 2 * big + big at point 2 in the same way.
    const double big = 1e308;
    const std::vector<Case> cases = {
        {"no points to adjust",
         trendex::meanAdjust,
         {},
         0,
         ErrorCode::tooShort,
         "The mean adjustment needs a series of at least 1 point; this one has 0"},
        {"one point has no difference",
         trendex::differences,
         {5},
         0,
         ErrorCode::tooShort,
         "The first-difference transform needs a series of at least 2 points; this one has 1"},
        {"two points have no second difference",
         trendex::secondDifferences,
         {5, 6},
         0,
         ErrorCode::tooShort,
         "The second-difference transform needs a series of at least 3 points; this one has 2"},
        {"two points have no central difference",
         trendex::centralDifferences,
         {5, 6},
         2,
         ErrorCode::tooShort,
         "The centralised-difference transform needs a series of at least 3 points; this one has 2"},
        {"not a number",
         trendex::logarithms,
         {1, NaN, 3},
         3,
         ErrorCode::notFinite,
         "Point 2 of the series is not a finite number (nan): The logarithm transform takes finite values only"},
        {"logarithm of zero",
         trendex::logarithms,
         {1, 2, 0, 4},
         4,
         ErrorCode::outOfRange,
         "Point 3 of the series is zero or negative (0): logarithms take positive values only"},
        {"logarithm of a negative value",
         trendex::logarithms,
         {-0.5},
         1,
         ErrorCode::outOfRange,
         "Point 1 of the series is zero or negative (-0.5): logarithms take positive values only"},
        {"exponential beyond double precision",
         trendex::antilogarithms,
         {1, 709.5, 710, 2},
         4,
         ErrorCode::outOfRange,
         "The anti-logarithms of this series exceed double precision (point 3 would be inf)"},
        {"difference beyond double precision",
         trendex::differences,
         {-big, big},
         1,
         ErrorCode::outOfRange,
         "The first differences of this series exceed double precision (point 1 would be inf)"},
        {"central difference beyond double precision",
         trendex::centralDifferences,
         {0, big, -big},
         3,
         ErrorCode::outOfRange,
         "The centralised second differences of this series exceed double precision (point 2 would be inf)"},
        {"output of the wrong length",
         trendex::differences,
         {1, 2, 3, 4},
         4,
         ErrorCode::sizeMismatch,
         "The output must hold 3 points; it holds 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Filled with -5 to show any write. Several cases fail only at point 2 or 3, so this also
        // proves that no earlier result is left behind when a later point is refused.
        Vector out(c.outputs, -5);
        const trendex::Status status = c.transform(c.y, out);
        EXPECT_EQ(status.code(), c.code);
        EXPECT_EQ(status.message(), c.message);
        EXPECT_EQ(out, Vector(c.outputs, -5));
    }
    // Exponentials overflow just above 709.78, so 709.7 is still accepted while the 710 in the
    // table is not.
    EXPECT_TRUE(trendex::antilogarithms(Vector{709.7}).ok());
}

TEST(EndYearLine, AgreesWithTheLeastSquaresLineThroughTheEnds)
{
    struct Case {
        std::size_t n;
        int perYear;
        // The expected q is perYear, but at most half the series so that the two ends never
        // overlap: 15 points at 12 a year give 15 / 2 = 7, and 3 points at 4 a year give 1.
        std::size_t q;  // the points taken from each end
    };
    const std::vector<Case> cases = {{2, 1, 1},   {10, 1, 1}, {10, 4, 4},       {60, 12, 12},
                                     {15, 12, 7}, {3, 4, 1},  {1000000, 12, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " points, " + std::to_string(c.perYear) + " a year");
        // Seeding with the length gives each case the same noise on every run.
        std::mt19937 generator(static_cast<unsigned>(c.n));
        std::uniform_real_distribution<double> noise(-1, 1);
        Vector y(c.n);
        for (std::size_t t = 0; t < c.n; ++t) y[t] = 3 - 0.25 * static_cast<double>(t) + noise(generator);
        const auto line = trendex::endYearLine(y, c.perYear);
        ASSERT_TRUE(line.ok()) << line.status().message();

        Vector x, ends;
        for (std::size_t t = 0; t < c.n; ++t) {
            // Since q is at most n / 2, the subtraction cannot wrap below zero and no point is
            // taken twice. For n = 15 and q = 7 only t = 7 is left out.
            if (t < c.q || t >= c.n - c.q) {
                // The points keep their original times, so the gap in the middle stays in the
                // regression; renumbering them would change the slope.
                x.push_back(static_cast<double>(t));
                ends.push_back(y[t]);
            }
        }
        const reference::LeastSquaresFit qr = reference::leastSquaresPolynomial(x, ends, Vector(x.size(), 1.0), 1);
        EXPECT_NEAR(line->intercept, static_cast<double>(qr.powers[0]), 1e-10);
        // The slope is multiplied by t, which reaches a million here, so its tolerance is tighter
        // than the intercept's.
        EXPECT_NEAR(line->slope, static_cast<double>(qr.powers[1]), 1e-13);
    }

    // Refusals.
    EXPECT_EQ(trendex::endYearLine(Vector{5}, 1).status().message(),
              "The end-year line needs a series of at least 2 points; this one has 1");
    EXPECT_EQ(trendex::endYearLine(Vector{5, 6}, 0).status().message(),
              "The number of observations in a year must be 1 or more; it is 0");
    // With one observation a year only the first and last points enter the line, yet a NaN between
    // them is still refused: the whole series is checked.
    EXPECT_EQ(trendex::endYearLine(Vector{5, NaN, 6}, 1).status().code(), ErrorCode::notFinite);
}
