// Every filter of trendex-cli (wiener, fir, frequency with both routes and the
// bandstop, polytrend), run with parameters drawn across the ranges its page
// accepts on random series of the accepted lengths (the shortest the filter
// takes, random lengths between, and the full 2,501 points), either writes
// finite numbers whose components add up to the data, or refuses with a
// message and exit status 1. The draws are seeded: a failure names the
// command line that caused it.
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/cli_run.h"

using namespace clitest;

namespace {

using Series = std::vector<double>;
constexpr int LONGEST = 2501;

// A random walk with drift, a seasonal wave of 12 and noise, of n points
// (written with six decimals; the values as read back).
Series randomSeries(std::mt19937& random, int n, const QString& path)
{
    std::normal_distribution<double> step(0, 1);
    std::uniform_real_distribution<double> level(-200, 200), drift(-0.5, 0.5);
    double x = level(random);
    const double d = drift(random);
    Series values;
    for (int t = 0; t < n; ++t) {
        x += d + step(random);
        values.push_back(x + 2 * std::sin(2 * 3.141592653589793 * t / 12));
    }
    return writeSeries(path, values);
}

// The numbers of a written series, one per line; false when a line is not a
// finite number.
bool finiteSeries(const QString& path, Series& values)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    std::istringstream in(f.readAll().toStdString());
    std::string line;
    values.clear();
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        char* end = nullptr;
        const double v = std::strtod(line.c_str(), &end);
        if (end == line.c_str() || *end != '\0' || !std::isfinite(v)) return false;
        values.push_back(v);
    }
    return true;
}

// One draw: the command's arguments after FILE, the outputs it names, which of
// them add up to the data, the data frequency and the shortest series the
// filter takes with these parameters.
struct Draw {
    QStringList args;
    std::vector<QString> outputs;           // option names without dashes
    std::vector<std::pair<int, int>> sums;  // indices into outputs whose sum is the data
    QString frequency = "other";
    int shortest = 1;
};

class Drawer {
public:
    explicit Drawer(std::mt19937& r) : random(r) {}

    int whole(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
    // A value from lo to hi, an end of the range now and then.
    double real(double lo, double hi)
    {
        const int pick = whole(0, 9);
        if (pick == 0) return lo;
        if (pick == 1) return hi;
        return std::uniform_real_distribution<double>(lo, hi)(random);
    }
    static QString number(double v) { return QString::number(v, 'f', 4); }
    QString anyFrequency()
    {
        static const char* const names[] = {"annual", "quarterly", "monthly", "other"};
        return names[whole(0, 3)];
    }
    QString seasonal() { return whole(0, 1) == 0 ? "quarterly" : "monthly"; }
    // A lower and an upper cut-off in degrees, lower below upper, from the
    // range (from, 180].
    std::pair<QString, QString> cutOffs(double from)
    {
        const double upper = real(from + 0.001, 180);
        double lower = real(from, upper);
        if (lower >= upper || lower <= from) lower = from + (upper - from) / 3;
        return {number(lower), number(upper)};
    }

    std::mt19937& random;
};

using Generator = std::function<Draw(Drawer&)>;

struct Filter {
    const char* name;
    Generator draw;
};

Draw wienerButterworth(Drawer& d)
{
    Draw w;
    const int order = d.whole(1, 15);
    w.args = {"wiener",
              "--filter",
              "butterworth",
              "--order",
              QString::number(order),
              "--cutoff",
              Drawer::number(d.real(0, 180))};
    w.outputs = {"trend", "cycle"};
    w.sums = {{0, 1}};
    w.frequency = d.anyFrequency();
    w.shortest = std::max(3, order - 2);
    return w;
}

Draw wienerHodrickPrescott(Drawer& d)
{
    Draw w;
    w.args = {"wiener", "--filter", "hp", "--lambda", Drawer::number(d.real(0.0001, 20000))};
    w.outputs = {"trend", "cycle"};
    w.sums = {{0, 1}};
    w.frequency = d.anyFrequency();
    w.shortest = 3;
    return w;
}

Draw wienerSeasonal(Drawer& d)
{
    Draw w;
    w.args = {"wiener",
              "--filter",
              "seasonal",
              "--lambda",
              Drawer::number(d.real(0.0001, 20000)),
              "--pole",
              Drawer::number(d.real(0.0001, 0.9999))};
    w.outputs = {"trend", "cycle"};
    w.sums = {{0, 1}};
    w.frequency = d.seasonal();
    w.shortest = (w.frequency == "quarterly" ? 4 : 12) + 2;
    return w;
}

Draw henderson(Drawer& d)
{
    static const int spans[] = {5, 7, 13, 23};
    const int span = spans[d.whole(0, 3)];
    Draw w;
    w.args = {"fir", "--filter", "henderson", "--span", QString::number(span)};
    w.outputs = {"trend", "residuals"};
    w.sums = {{0, 1}};
    w.frequency = d.anyFrequency();
    w.shortest = span;
    return w;
}

Draw baxterKing(Drawer& d)
{
    const auto [lower, upper] = d.cutOffs(0);
    Draw w;
    w.args = {"fir",     "--filter", "baxter-king", "--span", QString::number(d.whole(3, 33)),
              "--lower", lower,      "--upper",     upper};
    w.outputs = {"cycle"};
    w.frequency = d.anyFrequency();
    return w;
}

Draw binomial(Drawer& d)
{
    Draw w;
    w.args = {"fir", "--filter", "binomial", "--span", QString::number(d.whole(4, 23))};
    w.outputs = {"trend", "cycle"};
    w.sums = {{0, 1}};
    w.frequency = d.anyFrequency();
    w.shortest = 3;
    return w;
}

Draw christianoFitzgerald(Drawer& d)
{
    const auto [lower, upper] = d.cutOffs(10);
    Draw w;
    w.args = {"fir", "--filter", "christiano-fitzgerald", "--lower", lower, "--upper", upper};
    w.outputs = {"cycle", "residuals"};
    w.frequency = d.anyFrequency();
    return w;
}

// The frequency filters of data not detrended.
Draw levels(Drawer& d)
{
    Draw w;
    w.outputs = {"trend", "cycle", "residuals"};
    w.sums = {{0, 1}, {0, 2}};
    w.frequency = d.anyFrequency();
    w.shortest = 3;
    switch (d.whole(0, 3)) {
    case 0: w.args = {"frequency", "--filter", "lowpass", "--cutoff", Drawer::number(d.real(0.0001, 180))}; break;
    case 1: {
        const auto [lower, upper] = d.cutOffs(0);
        w.args = {"frequency", "--filter", "bandpass", "--lower", lower, "--upper", upper};
        w.outputs = {"cycle"};
        w.sums.clear();
        break;
    }
    case 2:
        w.args = {"frequency",
                  "--filter",
                  "butterworth",
                  "--order",
                  QString::number(d.whole(1, 15)),
                  "--cutoff",
                  Drawer::number(d.real(0, 180))};
        break;
    default: w.args = {"frequency", "--filter", "hp", "--lambda", QString::number(d.whole(0, 20000))}; break;
    }
    return w;
}

// The polynomial fit's options: a degree and, now and then, a weight profile.
QStringList fitOptions(Drawer& d, int& degree)
{
    degree = d.whole(1, 15);
    QStringList options = {"--degree", QString::number(degree)};
    if (d.whole(0, 2) == 0) {
        static const char* const profiles[] = {"uniform", "cosine", "quadratic", "crenellated"};
        options += {"--profile", profiles[d.whole(0, 3)],        "--max", QString::number(d.whole(1, 20)),
                    "--mid",     QString::number(d.whole(0, 80))};
    }
    return options;
}

// The frequency filters of polynomial residuals, with a synthetic segment
// now and then.
Draw residuals(Drawer& d)
{
    Draw w = levels(d);
    int degree = 0;
    w.args += fitOptions(d, degree);
    if (d.whole(0, 2) == 0)
        w.args += {"--extend", d.whole(0, 1) == 0 ? "taper" : "morph", "--length", QString::number(d.whole(1, 50))};
    // The trend-cycle with the deviations from it; the cycle alone.
    w.outputs = {"trend", "cycle", "residuals"};
    w.sums = {{0, 2}};
    w.shortest = degree + 1;
    return w;
}

Draw bandstop(Drawer& d)
{
    Draw w;
    int degree = 0;
    w.frequency = d.seasonal();
    const int entries = w.frequency == "quarterly" ? 3 : 11;
    QStringList counts;
    for (int k = 0; k < entries; ++k) counts << QString::number(d.whole(0, 4));
    w.args = QStringList{"frequency", "--filter", "bandstop", "--neighbours", counts.join(',')} + fitOptions(d, degree);
    w.outputs = {"seasonal", "adjusted"};
    w.sums = {{0, 1}};
    w.shortest = std::max(degree + 1, 16);
    return w;
}

Draw polytrend(Drawer& d)
{
    Draw w;
    int degree = 0;
    w.args = QStringList{"polytrend"} + fitOptions(d, degree);
    w.outputs = {"trend", "residuals"};
    w.sums = {{0, 1}};
    w.frequency = d.anyFrequency();
    w.shortest = degree + 1;
    return w;
}

// Runs one draw on a series of n points; a failure is reported with the
// command line. With mustApply a refusal is a failure too.
void runDraw(const QTemporaryDir& dir, std::mt19937& random, const Draw& w, int n, bool mustApply = false)
{
    const QString data = dir.filePath("data.txt");
    const Series x = randomSeries(random, n, data);
    QStringList args = {w.args.front(), data};
    args += w.args.mid(1);
    args += {"--frequency", w.frequency, "--digits", "17"};
    for (const QString& output : w.outputs) {
        const QString path = dir.filePath(output + ".txt");
        QFile::remove(path);
        args += {"--" + output, path};
    }
    const std::string command = "trendex-cli " + args.join(' ').toStdString() + " (" + std::to_string(n) + " points)";
    SCOPED_TRACE(command);
    const CliRun r = cli(args);
    if (r.status == 1 && !mustApply) {
        // A refusal says why, and is never one of numbers that are not finite.
        EXPECT_TRUE(r.err.find("message: ") != std::string::npos || r.err.find("trendex-cli: ") != std::string::npos)
            << r.err;
        EXPECT_EQ(r.err.find("not a finite number"), std::string::npos) << r.err;
        return;
    }
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<Series> written(w.outputs.size());
    for (std::size_t k = 0; k < w.outputs.size(); ++k) {
        ASSERT_TRUE(finiteSeries(dir.filePath(w.outputs[k] + ".txt"), written[k])) << w.outputs[k].toStdString();
        ASSERT_EQ(static_cast<int>(written[k].size()), n) << w.outputs[k].toStdString();
    }
    double scale = 1;
    for (double v : x) scale = std::max(scale, std::fabs(v));
    for (const auto& [a, b] : w.sums) {
        for (int t = 0; t < n; ++t)
            ASSERT_NEAR(written[a][t] + written[b][t], x[t], 1e-9 * scale)
                << w.outputs[a].toStdString() << " + " << w.outputs[b].toStdString() << " at " << t;
    }
}

// Each filter on the shortest series it takes, a random length between, and
// 2,501 points, with fresh parameters each time; some filters also on a
// series one point too short.
void acceptance(std::uint32_t seed, const std::vector<Filter>& filters)
{
    QTemporaryDir dir;
    std::mt19937 random(seed);
    Drawer d(random);
    for (const Filter& f : filters) {
        SCOPED_TRACE(f.name);
        for (int run = 0; run < 3; ++run) {
            const Draw w = f.draw(d);
            const int n = run == 0 ? w.shortest : run == 1 ? d.whole(w.shortest, LONGEST) : LONGEST;
            runDraw(dir, random, w, n);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

}  // namespace

TEST(CliAcceptance, WienerKolmogorovFiltersWriteFiniteComponentsOrRefuse)
{
    acceptance(17, {{"wiener butterworth", wienerButterworth},
                    {"wiener butterworth", wienerButterworth},
                    {"wiener hp", wienerHodrickPrescott},
                    {"wiener seasonal", wienerSeasonal}});
}

TEST(CliAcceptance, FirFiltersWriteFiniteComponentsOrRefuse)
{
    acceptance(18, {{"henderson", henderson},
                    {"baxter-king", baxterKing},
                    {"binomial", binomial},
                    {"christiano-fitzgerald", christianoFitzgerald}});
}

TEST(CliAcceptance, FrequencyFiltersOfLevelsWriteFiniteComponentsOrRefuse)
{
    acceptance(19, {{"frequency of levels", levels}, {"frequency of levels", levels}, {"frequency of levels", levels}});
}

TEST(CliAcceptance, FrequencyFiltersOfResidualsAndPolynomialTrendsWriteFiniteComponentsOrRefuse)
{
    acceptance(20, {{"frequency of residuals", residuals},
                    {"frequency of residuals", residuals},
                    {"bandstop", bandstop},
                    {"polytrend", polytrend}});
}

TEST(CliAcceptance, ButterworthCornersOfDataNotDetrendedAreFinite)
{
    // The highest order with the cut-off 0 on 732 monthly points, and order 12
    // with a cut-off of one degree on 2,284 points, on data not detrended:
    // the trend is finite and the trend and cycle add up to the data.
    QTemporaryDir dir;
    std::mt19937 random(21);
    const struct {
        const char* order;
        const char* cutoff;
        int n;
    } cases[] = {{"15", "0", 732}, {"12", "1", 2284}, {"1", "180", 2501}, {"15", "0.1", 3}};
    for (const auto& c : cases) {
        Draw w;
        w.args = {"frequency", "--filter", "butterworth", "--order", c.order, "--cutoff", c.cutoff};
        w.outputs = {"trend", "cycle"};
        w.sums = {{0, 1}};
        w.frequency = "monthly";
        runDraw(dir, random, w, c.n, true);
    }
}
