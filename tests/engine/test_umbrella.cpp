// The umbrella header alone is enough to use the engine: this file includes
// nothing else of the project and calls one routine of each family, each on
// a small case whose answer is known; and the umbrella names every header of
// the engine.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "engine/trendex.h"

namespace {

constexpr double PI = std::numbers::pi;

// A line 2 + 0.5 t of n points: the filters that pass straight lines give it
// back as the trend.
std::vector<double> line(std::size_t n)
{
    std::vector<double> y(n);
    for (std::size_t t = 0; t < n; ++t) y[t] = 2 + 0.5 * static_cast<double>(t);
    return y;
}

// The folder of the engine's sources, from the tests' data folder.
std::string engineFolder() { return std::string(TRENDEX_TEST_DATA) + "/../../engine"; }

}  // namespace

TEST(EngineUmbrella, NamesEveryHeaderOfTheEngine)
{
    std::ifstream umbrella(engineFolder() + "/trendex.h");
    ASSERT_TRUE(umbrella) << "engine/trendex.h not found from " << engineFolder();
    std::stringstream text;
    text << umbrella.rdbuf();
    const std::string content = text.str();
    std::set<std::string> included;
    const std::string include = "#include \"engine/";
    for (std::size_t at = content.find(include); at != std::string::npos; at = content.find(include, at + 1)) {
        const std::size_t from = at + include.size(), to = content.find('"', from);
        if (to != std::string::npos) included.insert(content.substr(from, to - from));
    }
    // Every other header of the folder, and nothing that is not there.
    std::set<std::string> headers;
    for (const auto& entry : std::filesystem::directory_iterator(engineFolder())) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".h" && name != "trendex.h") headers.insert(name);
    }
    EXPECT_GE(headers.size(), 20u);
    EXPECT_EQ(included, headers);
}

TEST(EngineUmbrella, OneRoutineOfEachFamily)
{
    using namespace trendex;
    const std::vector<double> y = line(40);

    // Wiener-Kolmogorov, one-sided HP, Hamilton: a straight line is all trend.
    const Result<TrendCycle> hp = hpFilter(y, HpParams{1600});
    ASSERT_TRUE(hp.ok());
    EXPECT_NEAR(hp->trend[17], y[17], 1e-9);
    const Result<TrendCycle> oneSided = hpFilterOneSided(y, 1600);
    ASSERT_TRUE(oneSided.ok());
    EXPECT_NEAR(oneSided->cycle[39], 0, 1e-8);
    const Result<TrendCycle> hamilton = hamiltonFilter(y, HamiltonParams{2, 1});
    ASSERT_TRUE(hamilton.ok());
    EXPECT_NEAR(hamilton->cycle[39], 0, 1e-9);

    // FIR: the Henderson filter passes a line; the binomial weights of order
    // 2 are 1/4, 1/2, 1/4.
    const Result<TrendCycle> henderson = hendersonFilter(y, HendersonParams{13});
    ASSERT_TRUE(henderson.ok());
    EXPECT_NEAR(henderson->trend[20], y[20], 1e-12);
    const Result<std::vector<double>> binomial = binomialWeights(BinomialParams{2});
    ASSERT_TRUE(binomial.ok());
    EXPECT_EQ(binomial.value(), (std::vector<double>{0.5, 0.25}));

    // FFT: the transform of a unit impulse is all ones.
    const FftPlan plan(6);
    std::vector<Complex> impulse(6), spectrum(6);
    impulse[0] = 1;
    ASSERT_TRUE(plan.forward(impulse, spectrum).ok());
    for (const Complex& z : spectrum) EXPECT_NEAR(std::abs(z - Complex{1, 0}), 0, 1e-15);

    // Banded: 2x - x(t-1) - x(t+1) with its right-hand side solved back.
    std::vector<double> rhs = {1, 0, 1};
    ASSERT_TRUE(solveToeplitzBand(std::vector<double>{2, -1}, rhs).ok());
    for (double v : rhs) EXPECT_NEAR(v, 1, 1e-15);

    // Fourier: a cosine of 5 cycles in 40 points has its periodogram peak at j = 5.
    std::vector<double> wave(40);
    for (std::size_t t = 0; t < 40; ++t) wave[t] = std::cos(2 * PI * 5 * static_cast<double>(t) / 40);
    const Result<Periodogram> spectrumOfWave = periodogram(wave);
    ASSERT_TRUE(spectrumOfWave.ok());
    EXPECT_NEAR(spectrumOfWave->ordinate[5], 20, 1e-12);  // (2/T) (T/2)^2

    // Frequency domain: the ideal lowpass of a line on the differencing route.
    FrequencyFilterParams lowpass;
    const Result<TrendCycle> frequency = twofoldDifferencingFilter(y, lowpass);
    ASSERT_TRUE(frequency.ok());
    EXPECT_NEAR(frequency->cycle[20], 0, 1e-9);

    // Polynomial trends, transforms, re-inflation, statistics.
    const Result<TrendCycle> poly = polynomialTrend(y, 1);
    ASSERT_TRUE(poly.ok());
    EXPECT_NEAR(poly->trend[39], y[39], 1e-12);
    const Result<std::vector<double>> adjusted = meanAdjust(std::vector<double>{1, 2, 6});
    ASSERT_TRUE(adjusted.ok());
    EXPECT_EQ(adjusted.value(), (std::vector<double>{-2, -1, 3}));
    const Result<std::vector<double>> levels = reinflateTwofoldDifferences(y, std::vector<double>(38, 0.0));
    ASSERT_TRUE(levels.ok());
    EXPECT_NEAR(levels.value()[30], y[30], 1e-12);
    const Result<SeriesStatistics> figures = seriesStatistics(std::vector<double>{3, -1, 4});
    ASSERT_TRUE(figures.ok());
    EXPECT_EQ(figures->minimum, -1);
    EXPECT_EQ(figures->maximum, 4);
    EXPECT_EQ(figures->mean, 2);

    // Extension: a tapered extension of 2 points at each end.
    std::vector<double> extended(40 + 4);
    EXPECT_TRUE(taperedExtensions(y, 2, extended).ok());

    // Roots: z^2 - 3z + 2 = (z - 1)(z - 2).
    const Result<std::array<Complex, 2>> quadratic = quadraticRoots(1, -3, 2);
    ASSERT_TRUE(quadratic.ok());
    EXPECT_NEAR(std::min(quadratic.value()[0].real(), quadratic.value()[1].real()), 1, 1e-15);
    EXPECT_NEAR(modulus(Complex{3, 4}), 5, 1e-15);

    // Response: a two-term average has the gain cos(omega / 2).
    std::vector<double> gain(1);
    ASSERT_TRUE(causalResponse(std::vector<double>{0.5, 0.5}, std::vector<double>{PI / 2}, gain).ok());
    EXPECT_NEAR(gain[0], std::cos(PI / 4), 1e-15);

    // Comparison of cycles and their dating.
    std::vector<double> cycle(40);
    for (std::size_t t = 0; t < 40; ++t) cycle[t] = std::sin(2 * PI * static_cast<double>(t) / 20);
    const std::array<std::span<const double>, 2> cycles = {cycle, cycle};
    const Result<CycleComparison> comparison = compareCycles(cycles, DatingRule{});
    ASSERT_TRUE(comparison.ok());
    EXPECT_EQ(comparison->pairs.size(), 1u);

    // Text: numbers and a delimited table.
    EXPECT_EQ(parseNumber("1.5").value, 1.5);
    const Result<DelimitedSeries> table = readDelimited("year,gdp\n2001,1.5\n2002,2.5\n2003,3.5\n");
    ASSERT_TRUE(table.ok()) << table.status().message();
    EXPECT_EQ(table->values, (std::vector<double>{1.5, 2.5, 3.5}));

    // The checks every routine makes, with their message.
    const Status tooShort = checkSeries(std::vector<double>{}, 1, "A test");
    EXPECT_EQ(tooShort.code(), ErrorCode::tooShort);
    EXPECT_EQ(tooShort.message(), "A test needs a series of at least 1 point; this one has 0");
}
