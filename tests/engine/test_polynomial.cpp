// Polynomial trends and weight profiles of the engine, checked against the
// tests' own least-squares reference (Householder QR in long double, in the
// Chebyshev basis), worked values and closed forms, from the shortest series
// a degree allows to a million points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "engine/polynomial.h"
#include "tests/support/reference/least_squares.h"

using trendex::ErrorCode;
using trendex::OrthogonalPolynomial;
using trendex::WeightProfile;
using trendex::WeightProfileParams;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

// A random walk about 100 with a little noise, made from a fixed seed.
std::vector<double> randomWalk(std::size_t n, unsigned seed)
{
    // The draws of std::normal_distribution may differ between standard libraries, so the tests
    // compare with a second fit of the same data and never with stored numbers.
    std::mt19937_64 generator(seed);
    std::normal_distribution<double> step;
    std::vector<double> y(n);
    double level = 100;
    for (double& v : y) {
        level += step(generator);
        // The noise is added to the point alone and not to level, so it does not build up along
        // the walk. Each point uses two draws.
        v = level + 0.3 * step(generator);
    }
    return y;
}

// The largest magnitude in y, by which the tolerances are made relative. It is 0 for an empty or
// all-zero series, which would leave no tolerance at all.
double scaleOf(const std::vector<double>& y)
{
    double s = 0;
    for (double v : y) s = std::max(s, std::fabs(v));
    return s;
}

// Takes the value without looking at the status, so it is meant only for parameters that
// weightProfile accepts; refusals are tested on the status form instead.
std::vector<double> profile(WeightProfile kind, std::size_t n, double lo, double hi, double mid)
{
    return trendex::weightProfile({kind, lo, hi, mid}, n).value();
}

// The recurrence fit against the reference, with the identities every trend
// keeps: residuals == y - trend exactly, the ordinate at t gives the trend
// back, and the polynomial off the sample agrees with the reference's.
void expectAgreement(const std::vector<double>& y, const std::vector<double>& w, int degree, double tolerance)
{
    const std::size_t n = y.size();
    std::vector<double> trend(n), residuals(n);
    OrthogonalPolynomial p;
    // A failed ASSERT leaves only this helper, which is why it returns void. A caller that loops
    // over cases goes on to the next one.
    ASSERT_TRUE(trendex::polynomialTrend(y, degree, w, trend, residuals, &p).ok());
    ASSERT_EQ(p.degree(), degree);
    // Both recurrence vectors are indexed from 0 to degree + 1, one element beyond the
    // gamma[degree] and delta[degree] that an evaluation reads.
    ASSERT_EQ(p.gamma.size(), static_cast<std::size_t>(degree) + 2);
    ASSERT_EQ(p.delta.size(), static_cast<std::size_t>(degree) + 2);

    // An empty w means equal weights to the engine, but the reference is handed its weights
    // explicitly, so ones are filled in.
    const reference::LeastSquaresFit qr =
        reference::leastSquaresPolynomial(y, w.empty() ? std::vector<double>(n, 1.0) : w, degree);
    const double scale = scaleOf(y);
    // The ordinate is checked at some 5000 points of a long series: a million points give a step
    // of 200, while fewer than 10000 give 1 and so every point.
    const std::size_t step = std::max<std::size_t>(1, n / 5000);
    for (std::size_t t = 0; t < n; ++t) {
        ASSERT_NEAR(trend[t], qr.fitted[t], tolerance * scale) << "t " << t;
        // Compared without a tolerance: the residual must be the rounded difference from the very
        // trend value returned, not a result of separate arithmetic.
        ASSERT_EQ(residuals[t], y[t] - trend[t]) << "t " << t;
        if (t % step == 0) {
            ASSERT_NEAR(trendex::polynomialOrdinate(p, static_cast<double>(t)), trend[t], tolerance * scale) << t;
        }
    }
    // Between the points and a little beyond the ends.
    const double last = static_cast<double>(n - 1);
    for (double t : {-1.5, 0.25, last / 3 + 0.5, last + 2.25}) {
        const double want = static_cast<double>(qr.at(t));
        // A polynomial of high degree can grow far beyond the data outside the sample, so the
        // tolerance follows the wanted value there when that is larger than the scale of y.
        EXPECT_NEAR(trendex::polynomialOrdinate(p, t), want, tolerance * std::max(scale, std::fabs(want))) << t;
    }
}

}  // namespace

TEST(PolynomialTrend, AgreesWithTheQrReferenceFromTheShortestSeries)
{
    struct Case {
        std::size_t n;
        int degree;
        const char* weights;  // "ols", "random", "cosine", "quadratic", "castle with zeros"
    };
    // The first three cases have degree n - 1, where the polynomial passes through every point and
    // no degree of freedom is left. The others raise the degree, vary the weights or lengthen the
    // series.
    const std::vector<Case> cases = {
        {1, 0, "ols"},         {2, 1, "ols"},           {5, 4, "ols"},
        {5, 2, "random"},      {21, 5, "random"},       {300, 10, "cosine"},
        {2501, 15, "ols"},     {2501, 15, "quadratic"}, {2501, 3, "castle with zeros"},
        {100000, 4, "random"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " points, degree " + std::to_string(c.degree) + ", " + c.weights);
        // The seed depends on length and degree only, so the two cases of 2501 points and degree
        // 15 fit the same data and differ in their weights alone.
        const std::vector<double> y = randomWalk(c.n, static_cast<unsigned>(c.n + c.degree));
        // Stays empty for "ols", which asks for the unweighted fit.
        std::vector<double> w;
        const std::string kind = c.weights;
        if (kind == "random") {
            // A fixed seed makes the weights repeatable, and the lower bound of 0.5 keeps every
            // point in the fit.
            std::mt19937 generator(7);
            std::uniform_real_distribution<double> weight(0.5, 4);
            for (std::size_t t = 0; t < c.n; ++t) w.push_back(weight(generator));
        } else if (kind == "cosine") {
            w = profile(WeightProfile::cosineBell, c.n, 1, 6, 30);
        } else if (kind == "quadratic") {
            w = profile(WeightProfile::quadratic, c.n, 1, 9, 0);
        } else if (kind == "castle with zeros") {
            // A minimum of 0 over the middle half leaves the fit resting on the two ends. The
            // trend is still defined at the points of weight 0, and expectAgreement compares it
            // there as well.
            w = profile(WeightProfile::crenellated, c.n, 0, 5, 50);
        }
        expectAgreement(y, w, c.degree, 1e-13);
    }
}

TEST(PolynomialTrend, AMillionPoints)
{
    const std::size_t n = 1000000;
    const std::vector<double> y = randomWalk(n, 11);
    for (int degree = 1; degree <= 3; ++degree) {
        SCOPED_TRACE(degree);
        expectAgreement(y, {}, degree, 1e-14);
    }

    // A cubic is reproduced, and trend + residuals gives the data back to
    // rounding.
    std::vector<double> cubic(n);
    for (std::size_t t = 0; t < n; ++t) {
        // Scaling t into [0, 1) keeps the cubic between about -0.4 and 5. In t itself the cube
        // would reach 1e18, and the absolute tolerances below would mean little.
        const double s = static_cast<double>(t) / static_cast<double>(n);
        cubic[t] = 5 - 40 * s + 90 * s * s - 55 * s * s * s;
    }
    const auto split = trendex::polynomialTrend(cubic, 3);
    ASSERT_TRUE(split.ok());
    for (std::size_t t = 0; t < n; ++t) {
        ASSERT_NEAR(split->trend[t], cubic[t], 1e-12) << t;
        // Much tighter than the check on the trend: 8e-15 is about nine units in the last place of
        // a value near 5. An error in the trend must be cancelled by the cycle.
        ASSERT_NEAR(split->trend[t] + split->cycle[t], cubic[t], 1e-15 * 8) << t;
    }
}

TEST(PolynomialTrend, ResidualsMayOverwriteTheData)
{
    std::vector<double> y = randomWalk(500, 3);
    // The copy is needed because the call below passes y both as the data and as the output for
    // the residuals, after which the data are gone.
    const std::vector<double> original = y;
    std::vector<double> trend(500);
    ASSERT_TRUE(trendex::polynomialTrend(y, 4, {}, trend, y).ok());
    const auto separate = trendex::polynomialTrend(original, 4);
    ASSERT_TRUE(separate.ok());
    // Both vectors are compared for exact equality, so writing over the data must not change a
    // single bit of the result. That holds only if no point of y is read after its residual has
    // replaced it.
    EXPECT_EQ(trend, separate->trend);
    EXPECT_EQ(y, separate->cycle);
}

TEST(PolynomialFit, UnequalAndRepeatedAbscissae)
{
    // Abscissae out of order, some repeated, some of weight 0: the fit is the
    // weighted least-squares polynomial all the same.
    std::mt19937 generator(5);
    std::uniform_real_distribution<double> uniform(-3, 7);
    std::vector<double> x, y, w;
    for (int i = 0; i < 60; ++i) {
        // Nine of the 60 points, i = 0, 7, ..., 56, share the abscissa 2.5. Their ordinates differ
        // by the noise, so no polynomial can pass through them all.
        const double xi = i % 7 == 0 ? 2.5 : uniform(generator);
        x.push_back(xi);
        y.push_back(std::sin(xi) * 4 + uniform(generator) * 0.1);
        // Six points, i = 0, 11, ..., 55, get weight 0 and the others 1, 2 or 3. Point 0 is a
        // repeated abscissa and of weight 0 at once.
        w.push_back(i % 11 == 0 ? 0 : 1 + (i % 3));
    }
    for (int degree : {0, 1, 4, 8}) {
        SCOPED_TRACE(degree);
        const auto fit = trendex::fitPolynomial(x, y, w, degree);
        ASSERT_TRUE(fit.ok()) << fit.status().message();
        const reference::LeastSquaresFit qr = reference::leastSquaresPolynomial(x, y, w, degree);
        for (std::size_t i = 0; i < x.size(); ++i) {
            // Points of weight 0 are compared too: they do not shape the fit but still receive a
            // fitted value. The tolerance is absolute, scaled by the sine's amplitude of 4.
            EXPECT_NEAR(fit->fitted[i], qr.fitted[i], 1e-12 * 4) << i;
            EXPECT_NEAR(trendex::polynomialOrdinate(fit->polynomial, x[i]), fit->fitted[i], 1e-12 * 4) << i;
        }
    }
}

TEST(PolynomialFit, PowerCoefficients)
{
    // A recurrence made by hand: gamma[1] = 1, gamma[2] = 2, delta[2] = 0.5
    // give phi[1] = t - 1 and phi[2] = (t - 2)(t - 1) - 0.5 = t^2 - 3t + 1.5,
    // so 1 + 2 phi[1] + 3 phi[2] = 3.5 - 7t + 3t^2.
    const OrthogonalPolynomial made{{1, 2, 3}, {0, 1, 2, 0}, {0, 0, 0.5, 0}};
    EXPECT_EQ(trendex::powerCoefficients(made).value(), (std::vector<double>{3.5, -7, 3}));
    // At t = 2, phi[1] = 1 and phi[2] = 4 - 6 + 1.5 = -0.5, so 1 + 2 - 1.5 = 1.5. At t = -1 they
    // are -2 and 5.5, so 1 - 4 + 16.5 = 13.5.
    EXPECT_EQ(trendex::polynomialOrdinate(made, 2), 1.5);
    EXPECT_EQ(trendex::polynomialOrdinate(made, -1), 13.5);
    // A constant needs no recurrence, so empty gamma and delta are accepted at degree 0.
    const OrthogonalPolynomial constant{{4}, {}, {}};
    EXPECT_EQ(trendex::polynomialOrdinate(constant, 1e6), 4);
    EXPECT_EQ(trendex::powerCoefficients(constant).value(), (std::vector<double>{4}));

    // Fits of random data give the reference's power coefficients.
    const std::vector<double> y = randomWalk(40, 9);
    for (int degree = 0; degree <= 6; ++degree) {
        OrthogonalPolynomial p;
        std::vector<double> trend(40), residuals(40);
        ASSERT_TRUE(trendex::polynomialTrend(y, degree, {}, trend, residuals, &p).ok());
        const std::vector<double> beta = trendex::powerCoefficients(p).value();
        const reference::LeastSquaresFit qr =
            reference::leastSquaresPolynomial(y, std::vector<double>(40, 1.0), degree);
        ASSERT_EQ(beta.size(), static_cast<std::size_t>(degree) + 1);
        for (int i = 0; i <= degree; ++i) {
            const double want = static_cast<double>(qr.powers[static_cast<std::size_t>(i)]);
            // The tolerance is relative to each coefficient, since those of high powers of t are
            // tiny: an absolute one would let them be wrong altogether.
            EXPECT_NEAR(beta[static_cast<std::size_t>(i)], want, 1e-10 * std::fabs(want)) << degree << " " << i;
        }
    }

    // Recurrences too short for their degree.
    std::vector<double> beta(3, -7);
    // Three alphas make degree 2, which needs gamma[2], but gamma ends at index 1. The ordinate is
    // a plain double with no status to carry a refusal, so NaN stands for it.
    EXPECT_TRUE(std::isnan(trendex::polynomialOrdinate(OrthogonalPolynomial{{1, 2, 3}, {0, 1}, {0, 0, 0}}, 1)));
    EXPECT_TRUE(std::isnan(trendex::polynomialOrdinate(OrthogonalPolynomial{}, 1)));
    const trendex::Status shortGamma = trendex::powerCoefficients(
        std::vector<double>{1, 2, 3}, std::vector<double>{0, 1}, std::vector<double>{0, 0, 0}, beta);
    EXPECT_EQ(shortGamma.code(), ErrorCode::sizeMismatch);
    EXPECT_EQ(shortGamma.message(),
              "A polynomial of degree 2 needs gamma[1 .. 2] and delta[2 .. 2]: at least 3 elements each");
    // The refusal must come before the first write: beta keeps its filler of -7.
    EXPECT_EQ(beta, std::vector<double>(3, -7));
    EXPECT_FALSE(trendex::powerCoefficients(OrthogonalPolynomial{}).ok());
}

TEST(PolynomialTrend, RefusalsSayWhatIsAcceptedAndWriteNothing)
{
    const std::vector<double> five = {1, 2, 4, 8, 16};
    std::vector<double> nan5 = five;
    // Index 1 is point 2 in the message: the refusals count points, weights and abscissae from 1.
    nan5[1] = NaN;
    struct Case {
        const char* what;
        std::vector<double> y;
        int degree;
        std::vector<double> weights;
        // The size given to both output vectors. It equals the length of y except in the case that
        // tests outputs which are too short.
        std::size_t outputs;
        ErrorCode code;
        std::string message;
    };
    // Each case breaks one rule so that the message expected is unambiguous. A degree d needs d +
    // 1 points, and points of weight 0 do not count towards them: {1, 0, 0, 0, 1} offers two where
    // degree 2 needs three.
    const std::vector<Case> cases = {
        {"negative degree",
         five,
         -1,
         {},
         5,
         ErrorCode::outOfRange,
         "The degree of a polynomial must be 0 or more; it is -1"},
        {"too short",
         {1, 2, 3},
         3,
         {},
         3,
         ErrorCode::tooShort,
         "A polynomial trend of degree 3 needs a series of at least 4 points; this one has 3"},
        {"no data",
         {},
         0,
         {},
         0,
         ErrorCode::tooShort,
         "A polynomial trend of degree 0 needs a series of at least 1 point; this one has 0"},
        {"not a number",
         nan5,
         1,
         {},
         5,
         ErrorCode::notFinite,
         "Point 2 of the series is not a finite number (nan): A polynomial trend of degree 1 takes finite values "
         "only"},
        {"weights too few",
         five,
         1,
         {1, 1, 1, 1},
         5,
         ErrorCode::sizeMismatch,
         "The weights must number as many as the points of the series (5); there are 4"},
        {"negative weight",
         five,
         1,
         {1, 1, -1, 1, 1},
         5,
         ErrorCode::outOfRange,
         "Weight 3 is negative (-1): the weights of a least-squares fit must be finite and not negative"},
        {"infinite weight",
         five,
         1,
         {INF, 1, 1, 1, 1},
         5,
         ErrorCode::notFinite,
         "Weight 1 is not a finite number (inf): the weights of a least-squares fit must be finite and not "
         "negative"},
        {"too few positive weights",
         five,
         2,
         {1, 0, 0, 0, 1},
         5,
         ErrorCode::tooShort,
         "A polynomial of degree 2 needs at least 3 points of positive weight; these weights have 2"},
        {"outputs too short",
         five,
         1,
         {},
         4,
         ErrorCode::sizeMismatch,
         "Each output must hold 5 points, as the series does; one holds 4"},
        {"recurrence overflows",
         std::vector<double>(2501, 1.0),
         54,
         {},
         2501,
         ErrorCode::outOfRange,
         "A polynomial of degree 54 cannot be fitted to these 2501 points in double precision: the orthogonal "
         "polynomials of the fit overflow or vanish; take a lower degree"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> trend(c.outputs, -3), residuals(c.outputs, -3);
        // The fillers -3 and 42 differ from anything a fit would leave behind, so any write before
        // a refusal shows up below.
        OrthogonalPolynomial p{{42}, {42}, {42}};
        const trendex::Status status = trendex::polynomialTrend(c.y, c.degree, c.weights, trend, residuals, &p);
        EXPECT_EQ(status.code(), c.code);
        EXPECT_EQ(status.message(), c.message);
        // This must hold for the overflow as well, which comes from the recurrence and not from a
        // malformed argument, so results may reach the caller's vectors only once the fit is known
        // to succeed.
        EXPECT_EQ(trend, std::vector<double>(c.outputs, -3));
        EXPECT_EQ(residuals, std::vector<double>(c.outputs, -3));
        EXPECT_EQ(p.alpha, std::vector<double>{42});
        // The value form takes no output vectors, so the case of short outputs has no counterpart
        // there and is left out.
        if (c.outputs == c.y.size()) {
            EXPECT_EQ(trendex::polynomialTrend(c.y, c.degree, c.weights).status().message(), c.message)
                << "the value form";
        }
    }
    // One degree lower than the overflow is a fit.
    EXPECT_TRUE(trendex::polynomialTrend(std::vector<double>(2501, 1.0), 53).ok());

    // The general fit's own refusals: its abscissae.
    const std::vector<double> y = {1, 2, 3, 4, 5};
    std::vector<double> fitted(5, -3);
    OrthogonalPolynomial p;
    // The weights are left empty and the degree is 2, so three distinct abscissae are needed. The
    // first case has five points but only the abscissae 0 and 1.
    const struct {
        std::vector<double> x;
        ErrorCode code;
        const char* message;
    } abscissae[] = {
        {{0, 0, 1, 1, 1},
         ErrorCode::tooShort,
         "A polynomial of degree 2 needs at least 3 distinct abscissae of positive weight; these have 2"},
        {{0, NaN, 1, 2, 3},
         ErrorCode::notFinite,
         "Abscissa 2 is not a finite number (nan): a polynomial fit takes finite abscissae only"},
        {{0, 1, 2, 3},
         ErrorCode::sizeMismatch,
         "The abscissae must number as many as the points of the series (5); there are 4"},
    };
    for (const auto& c : abscissae) {
        const trendex::Status status = trendex::fitPolynomial(c.x, y, {}, 2, fitted, p);
        EXPECT_EQ(status.code(), c.code);
        EXPECT_EQ(status.message(), c.message);
        EXPECT_EQ(fitted, std::vector<double>(5, -3));
    }
    // Repeated abscissae count once: with weight on only two of them, a line.
    EXPECT_TRUE(
        trendex::fitPolynomial(std::vector<double>{0, 0, 1, 1, 1}, y, std::vector<double>{1, 1, 0, 0, 2}, 1).ok());
}

TEST(WeightProfiles, WorkedValues)
{
    struct Case {
        WeightProfile kind;
        std::size_t n;
        double mid;
        std::vector<double> expected;
    };
    // The end length c is the last index of the end, not its number of points: 10 div 4 = 2 gives
    // three high weights on each side, at 0, 1 and 2. For the bell on two points c = 1, and the
    // pass s = 1 writes v(1) = 1 over the maximum that s = 0 gave both.
    const std::vector<Case> cases = {
        // No middle segment: the end length is n div 4.
        {WeightProfile::crenellated, 10, 0, {5, 5, 5, 1, 1, 1, 1, 5, 5, 5}},
        // 20 per cent of 11 points: (0.8)(11)/2 = 4.4, so 4.
        {WeightProfile::crenellated, 11, 20, {5, 5, 5, 5, 5, 1, 5, 5, 5, 5, 5}},
        // 8 points without a middle: c = 4; the bell 1 + 4 (1 + cos(pi s / 4)) / 2.
        // The last pass, s = 4, gives the two middle points v(4) = 1.
        {WeightProfile::cosineBell,
         8,
         0,
         {5, 1 + 2 * (1 + std::cos(std::numbers::pi / 4)), 3, 1, 1, 3, 1 + 2 * (1 + std::cos(std::numbers::pi / 4)),
          5}},
        // 9 points without a middle: the parabola 1 + 4 ((s - 4) / 4)^2.
        {WeightProfile::quadratic, 9, 0, {5, 3.25, 2, 1.25, 1, 1.25, 2, 3.25, 5}},
        // The ends of a very short sample: one point, and two that get v(1).
        {WeightProfile::crenellated, 1, 0, {5}},
        {WeightProfile::cosineBell, 2, 0, {1, 1}},
        {WeightProfile::uniform, 4, 0, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        const std::vector<double> w = profile(c.kind, c.n, 1, 5, c.mid);
        ASSERT_EQ(w.size(), c.expected.size());
        for (std::size_t t = 0; t < c.n; ++t) EXPECT_NEAR(w[t], c.expected[t], 1e-15) << c.n << " " << t;
    }

    // The end length rounds halves to even: 25.5 gives 26, 24.5 gives 24.
    const std::vector<double> w102 = profile(WeightProfile::crenellated, 102, 1, 5, 50);
    // The ends take 0.5 * 102 / 2 = 25.5 points each, rounded to 26, and point 26 still belongs to
    // the end. Cutting the fraction off would already give 1 here.
    EXPECT_EQ(w102[26], 5);
    EXPECT_EQ(w102[27], 1);
    const std::vector<double> w98 = profile(WeightProfile::crenellated, 98, 1, 5, 50);
    // 0.5 * 98 / 2 = 24.5 goes down to 24. Rounding halves up would give 25 and make point 25
    // high, so the two sizes together pin the rule.
    EXPECT_EQ(w98[24], 5);
    EXPECT_EQ(w98[25], 1);
}

TEST(WeightProfiles, AMillionPointsFollowTheirClosedForms)
{
    const std::size_t n = 1000000;
    const double last = static_cast<double>(n - 1);
    // 20 per cent in the middle: c = round(0.8 n / 2) = 400000.
    const std::vector<double> bell = profile(WeightProfile::cosineBell, n, 2, 10, 20);
    const std::vector<double> parabola = profile(WeightProfile::quadratic, n, 2, 10, 0);
    const std::vector<double> castle = profile(WeightProfile::crenellated, n, 2, 10, 0);
    // Only the first half is compared with the closed forms, at every 997th point; the mirror
    // check further down carries the result over to the second half.
    for (std::size_t s = 0; s < n / 2; s += 997) {
        const double ds = static_cast<double>(s);
        // The bell 2 + 8 (1 + cos(pi s / c)) / 2 written with the half-angle identity as 2 + 8
        // cos^2(pi s / (2c)), hence 800000 for c = 400000. Past c the weight stays at the minimum.
        const double wantBell = s > 400000 ? 2 : 2 + 8 * std::pow(std::cos(std::numbers::pi * ds / 800000), 2);
        EXPECT_NEAR(bell[s], wantBell, 1e-12) << s;
        // With an even n the centre, 499999.5, falls between two points, so neither of them
        // reaches the minimum of 2 exactly.
        const double half = last / 2;
        EXPECT_NEAR(parabola[s], 2 + 8 * std::pow((ds - half) / half, 2), 1e-12) << s;
        EXPECT_EQ(castle[s], s <= 250000 ? 10 : 2) << s;
    }
    for (const std::vector<double>* w : {&bell, &parabola, &castle}) {
        // The symmetry is exact and not merely close, so a point and its mirror image must get the
        // same computed value.
        for (std::size_t s = 0; s < n; ++s) ASSERT_EQ((*w)[s], (*w)[n - 1 - s]) << s;
    }
    // The ends of the ramps: at s = c the bell's term (1 + cos(pi)) / 2 is 0, which leaves the
    // minimum itself, while the crenellated end is still high at c = 250000 and drops one point
    // later.
    EXPECT_EQ(bell[400000], 2);
    EXPECT_EQ(castle[250000], 10);
    EXPECT_EQ(castle[250001], 2);
}

TEST(WeightProfiles, RefusalsLeaveTheWeightsAlone)
{
    const struct {
        // The fields stand in the order kind, minimum, maximum and middle segment in per cent.
        WeightProfileParams params;
        std::size_t n;
        ErrorCode code;
        const char* message;
    } cases[] = {
        {{WeightProfile::cosineBell, -1, 5, 0},
         10,
         ErrorCode::outOfRange,
         "The minimum weight must be a finite number, 0 or more; it is -1"},
        {{WeightProfile::quadratic, 1, NaN, 0},
         10,
         ErrorCode::outOfRange,
         "The maximum weight must be a finite number, 0 or more; it is nan"},
        {{WeightProfile::crenellated, 1, 5, 120},
         10,
         ErrorCode::outOfRange,
         "The middle segment (per cent of the sample) must lie between 0 and 100; it is 120"},
        {{WeightProfile::uniform, 1, 1, 0},
         0,
         ErrorCode::tooShort,
         "A weight profile needs at least 1 point; this one has 0"},
    };
    for (const auto& c : cases) {
        // The size of w tells weightProfile the number of points, so the case of no points is
        // simply an empty vector, for which the last comparison holds trivially.
        std::vector<double> w(c.n, -8);
        const trendex::Status status = trendex::weightProfile(c.params, w);
        EXPECT_EQ(status.code(), c.code);
        EXPECT_EQ(status.message(), c.message);
        EXPECT_EQ(w, std::vector<double>(c.n, -8));
    }
    // The uniform profile reads no other field.
    EXPECT_EQ(trendex::weightProfile({WeightProfile::uniform, -1, NaN, 500}, 3).value(), std::vector<double>(3, 1.0));
}
