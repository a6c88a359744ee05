// The synthetic segments: tapered extensions at both ends and in circular
// form, the circular morph and its lengths, and the rotation of a series;
// worked values on small series, the joints that make the circular sequence
// smooth, a million points, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "engine/extension.h"

using trendex::ErrorCode;
using trendex::MorphSegment;

namespace {

constexpr double PI = std::numbers::pi;
constexpr double SENTINEL = -12345.5;

// A series without symmetries, so that a wrong mirror index shows.
std::vector<double> series(std::size_t n)
{
    std::vector<double> y(n);
    for (std::size_t t = 0; t < n; ++t) {
        const double s = static_cast<double>(t);
        y[t] = std::sin(0.37 * s) + 0.002 * s * s - 0.5 * std::cos(1.3 * s);
    }
    return y;
}

}  // namespace

TEST(EngineExtension, TaperedExtensionsWorkedValues)
{
    // y = 1, 2, 4, 8, 16 with two points at each end: the weights are
    // (1 - cos(k pi / 3)) / 2 = 1/4, 3/4 on the left, (1 + cos(k pi / 3)) / 2 =
    // 3/4, 1/4 on the right; the images mirror y[2], y[1] and y[3], y[2].
    const std::vector<double> y = {1, 2, 4, 8, 16};
    const auto out = trendex::taperedExtensions(y, 2);
    ASSERT_TRUE(out.ok()) << out.status().message();
    const std::vector<double> expected = {1, 1.5, 1, 2, 4, 8, 16, 6, 1};
    ASSERT_EQ(out->size(), expected.size());
    for (std::size_t t = 0; t < expected.size(); ++t) EXPECT_NEAR(out.value()[t], expected[t], 1e-14) << t;
}

TEST(EngineExtension, CircularTaperWorkedValuesAndItsJoints)
{
    // L = 2: weights (1 + cos(k pi / 2)) / 2 = 1/2, 0, 1/2: the end mirrored
    // about 16 (y[3] = 8 halved), 0, the start mirrored about 1 (y[1] = 2
    // halved); the first observation would follow.
    const std::vector<double> y = {1, 2, 4, 8, 16};
    const auto out = trendex::circularTaper(y, 2);
    ASSERT_TRUE(out.ok());
    const std::vector<double> expected = {1, 2, 4, 8, 16, 4, 0, 1};
    ASSERT_EQ(out->size(), expected.size());
    for (std::size_t t = 0; t < expected.size(); ++t) EXPECT_NEAR(out.value()[t], expected[t], 1e-15) << t;

    // Longer: the segment is the end's image fading out, then the start's
    // fading in, each weight as the cosine taper gives it.
    for (std::size_t L : {1u, 7u, 40u}) {
        const std::vector<double> z = series(40);
        const std::vector<double> c = trendex::circularTaper(z, L).value();
        ASSERT_EQ(c.size(), 40 + 2 * L - 1);
        for (std::size_t t = 0; t < 40; ++t) ASSERT_EQ(c[t], z[t]);
        for (std::size_t k = 1; k < 2 * L; ++k) {
            const double w = 0.5 * (1 + std::cos(static_cast<double>(k) * PI / static_cast<double>(L)));
            const double image = k < L ? z[39 - k] : k == L ? 0 : z[2 * L - k];
            ASSERT_NEAR(c[39 + k], w * image, 1e-15) << L << " " << k;
        }
    }
}

TEST(EngineExtension, MorphLengthsAreWholeEvenNumbersOfSeasons)
{
    struct Case {
        std::size_t requested, year, season, length;
    };
    const Case CASES[] = {
        {24, 12, 12, 24},  // two years: R = 2
        {40, 12, 12, 48},  // R = 3 raised to 4
        {12, 4, 4, 16},    // three years of quarters: R = 3 raised to 4
        {20, 1, 3, 18},    // no seasons: S = 20 div 6 = 3, R = 6
        {6, 1, 1, 6},      // the shortest for data without seasons
        {7, 7, 7, 14},     // a year of 7: R = 1 raised to 2
    };
    for (const Case& c : CASES) {
        const auto m = trendex::morphSegment(c.requested, c.year);
        ASSERT_TRUE(m.ok()) << c.requested << " " << c.year;
        EXPECT_EQ(m->season, c.season);
        EXPECT_EQ(m->length, c.length);
    }
    const struct {
        std::size_t requested, year;
        std::string message;
    } REFUSED[] = {
        {5, 1, "A circular morph must cover at least one season, 6 points; it asks for 5"},
        {11, 12, "A circular morph must cover at least one season, 12 points; it asks for 11"},
        {0, 4, "A circular morph must cover at least one season, 4 points; it asks for 0"},
        {10, 0, "A year must hold at least one observation; it holds 0"},
    };
    for (const auto& c : REFUSED) {
        const auto m = trendex::morphSegment(c.requested, c.year);
        EXPECT_EQ(m.status().code(), ErrorCode::outOfRange);
        EXPECT_EQ(m.status().message(), c.message);
    }
}

TEST(EngineExtension, CircularMorphTurnsTheLastSeasonIntoTheFirst)
{
    // y = 1, 2, 4, 8, 16, 32, a season of 2, four points: lambda = (1 +
    // cos(k pi / 4)) / 2 mixes the first season (1, 2) with the last (16, 32).
    const std::vector<double> y = {1, 2, 4, 8, 16, 32};
    const auto out = trendex::circularMorph(y, MorphSegment{2, 4});
    ASSERT_TRUE(out.ok());
    const double l1 = 0.5 * (1 + std::sqrt(0.5));
    const std::vector<double> expected = {1, 2, 4, 8, 16, 32, 16, (1 - l1) * 2 + l1 * 32, 8.5, l1 * 2 + (1 - l1) * 32};
    ASSERT_EQ(out->size(), expected.size());
    for (std::size_t t = 0; t < expected.size(); ++t) EXPECT_NEAR(out.value()[t], expected[t], 1e-14) << t;

    // Monthly, two years: the segment starts as the last year and ends close
    // to the first.
    const std::vector<double> z = series(100);
    const std::vector<double> m = trendex::circularMorph(z, MorphSegment{12, 24}).value();
    ASSERT_EQ(m.size(), 124u);
    EXPECT_EQ(m[100], z[88]);
    EXPECT_NEAR(m[123], z[11], 0.01 * std::fabs(z[99] - z[11]) + 1e-3);
}

TEST(EngineExtension, RotationMovesEachElementCircularly)
{
    struct Case {
        std::ptrdiff_t places;
        std::vector<double> expected;
    };
    const Case CASES[] = {{2, {4, 5, 1, 2, 3}}, {-1, {2, 3, 4, 5, 1}}, {7, {4, 5, 1, 2, 3}},
                          {0, {1, 2, 3, 4, 5}}, {5, {1, 2, 3, 4, 5}},  {-12, {3, 4, 5, 1, 2}}};
    for (const Case& c : CASES) {
        std::vector<double> x = {1, 2, 3, 4, 5};
        trendex::rotateSeries(x, c.places);
        EXPECT_EQ(x, c.expected) << c.places;
    }
    std::vector<double> none;
    trendex::rotateSeries(none, 3);
    EXPECT_TRUE(none.empty());
}

TEST(EngineExtension, AMillionPoints)
{
    const std::size_t T = 1000000, L = 100000;
    std::vector<double> y(T);
    std::uint64_t state = 3;
    for (double& v : y) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        v = static_cast<double>(state >> 11) / 4503599627370496.0;
    }
    const std::vector<double> tapered = trendex::taperedExtensions(y, L).value();
    ASSERT_EQ(tapered.size(), T + 2 * L);
    for (std::size_t t = 0; t < T; t += 997) ASSERT_EQ(tapered[L + t], y[t]);
    const double inc = PI / static_cast<double>(L + 1);
    for (std::size_t k : {0u, 1u, 50000u, 99999u}) {
        EXPECT_NEAR(tapered[k], 0.5 * (1 - std::cos(static_cast<double>(k + 1) * inc)) * y[L - k], 1e-15);
        EXPECT_NEAR(tapered[T + L + k], 0.5 * (1 + std::cos(static_cast<double>(k + 1) * inc)) * y[T - 2 - k], 1e-15);
    }

    const std::vector<double> circular = trendex::circularTaper(y, L).value();
    ASSERT_EQ(circular.size(), T + 2 * L - 1);
    EXPECT_EQ(circular[T - 1 + L], 0);
    EXPECT_NEAR(circular.back(), 0.5 * (1 + std::cos(static_cast<double>(2 * L - 1) * PI / L)) * y[1], 1e-15);

    const std::vector<double> morph = trendex::circularMorph(y, MorphSegment{12, 240000}).value();
    ASSERT_EQ(morph.size(), T + 240000);
    EXPECT_EQ(morph[T], y[T - 12]);
    const double lambda = 0.5 * (1 + std::cos(239999 * PI / 240000));
    EXPECT_NEAR(morph.back(), (1 - lambda) * y[11] + lambda * y[T - 1], 1e-15);

    std::vector<double> rotated = y;
    trendex::rotateSeries(rotated, 123457);
    for (std::size_t t = 0; t < T; t += 1009) ASSERT_EQ(rotated[(t + 123457) % T], y[t]);
}

TEST(EngineExtension, RefusalsSayWhatIsAcceptedAndLeaveTheOutputAlone)
{
    const std::vector<double> y = series(10);
    std::vector<double> gap = y;
    gap[3] = std::numeric_limits<double>::infinity();
    std::vector<double> out(30, SENTINEL);
    const std::vector<double> untouched(30, SENTINEL);

    struct Case {
        std::string name;
        trendex::Status status;
        ErrorCode code;
        std::string message;
    };
    const std::vector<Case> CASES = {
        {"taper of none", trendex::taperedExtensions(y, 0, std::span<double>(out).first(10)), ErrorCode::outOfRange,
         "Each tapered extension must be from 1 to 9 points (its mirror image needs as many observations beyond the "
         "end one); it is 0"},
        {"taper beyond the mirror", trendex::taperedExtensions(y, 10, std::span<double>(out).first(30)),
         ErrorCode::outOfRange,
         "Each tapered extension must be from 1 to 9 points (its mirror image needs as many observations beyond the "
         "end one); it is 10"},
        {"taper of one point", trendex::taperedExtensions(std::vector<double>{1.0}, 1, std::span<double>(out).first(3)),
         ErrorCode::tooShort, "A tapered extension needs a series of at least 2 points; this one has 1"},
        {"taper output", trendex::taperedExtensions(y, 3, std::span<double>(out).first(15)), ErrorCode::sizeMismatch,
         "The extended series must hold 16 points; the output holds 15"},
        {"circular beyond the series", trendex::circularTaper(y, 11, std::span<double>(out).first(30)),
         ErrorCode::outOfRange,
         "A circular tapered extension must be from 1 to 10 points (as many as the series holds, for its mirror "
         "images); it is 11"},
        {"circular not finite", trendex::circularTaper(gap, 2, std::span<double>(out).first(13)), ErrorCode::notFinite,
         "Point 4 of the series is not a finite number (inf): A tapered extension takes finite values only"},
        {"morph season beyond the series",
         trendex::circularMorph(y, MorphSegment{11, 4}, std::span<double>(out).first(14)), ErrorCode::outOfRange,
         "The season of a circular morph must be from 1 to 10 points (a season of the series); it is 11"},
        {"morph of no points", trendex::circularMorph(y, MorphSegment{2, 0}, std::span<double>(out).first(10)),
         ErrorCode::outOfRange, "A circular morph must be 1 point long or more; it is 0"},
    };
    for (const Case& c : CASES) {
        EXPECT_EQ(c.status.code(), c.code) << c.name;
        EXPECT_EQ(c.status.message(), c.message) << c.name;
    }
    EXPECT_EQ(out, untouched);

    // The extended series is held apart from the series.
    std::vector<double> shared = y;
    shared.resize(16);
    const std::span<const double> head(shared.data(), 10);
    EXPECT_EQ(trendex::taperedExtensions(head, 3, shared).code(), ErrorCode::sizeMismatch);
    // The value forms of a refused length make nothing.
    EXPECT_FALSE(trendex::taperedExtensions(y, std::numeric_limits<std::size_t>::max() / 2).ok());
    EXPECT_FALSE(trendex::circularMorph(y, MorphSegment{20, std::numeric_limits<std::size_t>::max() / 2}).ok());
}
