#include "engine/fir.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/fft.h"
#include "engine/fourier.h"
#include "engine/frequency.h"
#include "engine/transforms.h"

namespace trendex {

namespace {

constexpr double PI = std::numbers::pi;

// Whether two stretches of memory share an element.
bool overlaps(std::span<const double> a, std::span<const double> b)
{
    if (a.empty() || b.empty()) return false;
    const std::less<const double*> before;
    return before(a.data(), b.data() + b.size()) && before(b.data(), a.data() + a.size());
}

// The input itself, or a copy of it in `store` when it shares memory with an
// output that is written before the input has been read through.
std::span<const double> readable(std::span<const double> y, std::vector<double>& store, std::span<double> out1,
                                 std::span<double> out2 = {})
{
    if (!overlaps(y, out1) && !overlaps(y, out2)) return y;
    store.assign(y.begin(), y.end());
    return store;
}

Status checkOddSpan(std::size_t span, std::size_t shortest, const char* what)
{
    if (span % 2 == 1 && span >= shortest) return {};
    return {ErrorCode::outOfRange, std::string("The span of ") + what + " must be an odd number of " +
                                       std::to_string(shortest) + " or more; it is " + std::to_string(span)};
}

Status checkHenderson(const HendersonParams& params) { return checkOddSpan(params.span, 1, "the Henderson filter"); }

Status checkFinite(double value, const char* what)
{
    if (std::isfinite(value)) return {};
    return {ErrorCode::notFinite, std::string(what) + " must be a finite number"};
}

Status checkFiniteWeights(std::span<const double> w)
{
    for (std::size_t j = 0; j < w.size(); ++j)
        if (!std::isfinite(w[j]))
            return {ErrorCode::notFinite, "Weight " + std::to_string(j) + " of the filter is not a finite number"};
    return {};
}

// The Henderson weights h[0 .. K]. Each bracket is a whole number, exact in
// double precision for every span below 5.7E7.
std::vector<double> hendersonOf(std::size_t K)
{
    const double k = static_cast<double>(K);
    const double K1 = (k + 1) * (k + 1);
    const double K2 = (k + 2) * (k + 2);
    const double K3 = (k + 3) * (k + 3);
    std::vector<double> h(K + 1);
    for (std::size_t j = 0; j <= K; ++j) {
        const double jj = static_cast<double>(j) * static_cast<double>(j);
        h[j] = (K1 - jj) * (K2 - jj) * (K3 - jj) * (3 * K2 - 16 - 11 * jj);
    }
    double sum = h[0];
    for (std::size_t j = 1; j <= K; ++j) sum += 2 * h[j];
    for (double& v : h) v /= sum;
    return h;
}

// The end weights of span 5 for R = 3, 4 and 5 observations.
constexpr std::size_t tableSpan = 5;
constexpr std::size_t firstTableR = 3;
constexpr double spanFiveEnds[3][5] = {
    {-0.18357, 0.36713, 0.81643, 0, 0},
    {-0.03671, 0.29371, 0.52273, 0.22023, 0},
    {-0.07343, 0.29371, 0.55944, 0.29371, -0.07343},
};

// Musgrave's end weights u[0 .. R - 1] from the Henderson weights h of the
// span, R in 1 .. span.
std::vector<double> musgraveOf(std::span<const double> h, std::size_t span, std::size_t R)
{
    std::vector<double> u(R);
    if (span == tableSpan && R >= firstTableR) {
        std::copy_n(spanFiveEnds[R - firstTableR], R, u.begin());
        return u;
    }
    const std::size_t K = (span - 1) / 2;
    // The symmetric filter in window order: W(k) = h[|k - (K + 1)|], k = 1 .. span.
    auto W = [&](std::size_t k) { return h[k > K + 1 ? k - (K + 1) : K + 1 - k]; };

    const double ratio = musgraveRatio(span);
    const double D = 4 / (ratio * PI * ratio);
    // The weights of the missing observations W(R + 1 .. span), spread evenly
    // (even) and along a line about the centre c of the present ones (moment).
    const double c = static_cast<double>(R + 1) * 0.5;
    double even = 0;
    double moment = 0;
    for (std::size_t i = R + 1; i <= span; ++i) {
        even += W(i);
        moment += (static_cast<double>(i) - c) * W(i);
    }
    const double r = static_cast<double>(R);
    even /= r;
    const double cube = r * (r - 1) * (r + 1);
    const double denominator = 1 + D * cube / 12;
    for (std::size_t k = 1; k <= R; ++k)
        u[k - 1] = W(k) + even + moment * (static_cast<double>(k) - c) * D / denominator;
    return u;
}

// out[t] := w[0] y[t] + sum_{j=1..K} w[j] (y[t + j] + y[t - j]) for t = K ..
// T - 1 - K. The points are taken a block at a time and the lags in the
// inner loop over the block, so that neighbouring points are summed side by
// side while each one adds its terms in the order of j.
void applySymmetric(std::span<const double> y, std::span<const double> w, std::span<double> out)
{
    const std::size_t T = y.size();
    const std::size_t K = w.size() - 1;
    if (T < 2 * K + 1) return;
    constexpr std::size_t block = 512;
    const double* x = y.data();
    double* o = out.data();
    for (std::size_t first = K; first + K < T; first += block) {
        const std::size_t n = std::min(block, T - K - first);
        const double* centre = x + first;
        double* dst = o + first;
        const double w0 = w[0];
        for (std::size_t i = 0; i < n; ++i) dst[i] = w0 * centre[i];
        for (std::size_t j = 1; j <= K; ++j) {
            const double wj = w[j];
            const double* ahead = centre + j;
            const double* behind = centre - j;
            for (std::size_t i = 0; i < n; ++i) dst[i] += wj * (ahead[i] + behind[i]);
        }
    }
}

// symmetricFilter with the checks named for `what`.
Status filterInterior(std::span<const double> y, std::span<const double> w, std::span<double> out,
                      const std::string& what)
{
    if (w.empty()) return {ErrorCode::tooShort, what + " needs at least one weight"};
    if (Status s = checkFiniteWeights(w); !s) return s;
    const std::size_t K = w.size() - 1;
    if (Status s = checkSeries(y, 2 * K + 1, what); !s) return s;
    if (Status s = checkOutputs(y.size(), out); !s) return s;
    std::vector<double> store;
    const std::span<const double> x = readable(y, store, out);
    applySymmetric(x, w, out);
    const double none = std::nan("");
    const std::size_t T = y.size();
    for (std::size_t t = 0; t < K; ++t) {
        out[t] = none;
        out[T - 1 - t] = none;
    }
    return {};
}

std::string terms(std::size_t span) { return " of " + std::to_string(span) + " terms"; }

// The band of a filter: 0 <= lower <= upper <= pi.
Status checkBand(double lower, double upper)
{
    if (Status s = checkRange(lower, 0, PI, "The lower cut-off (radians)"); !s) return s;
    if (Status s = checkRange(upper, 0, PI, "The upper cut-off (radians)"); !s) return s;
    if (lower > upper) return {ErrorCode::outOfRange, "The lower cut-off must not lie above the upper cut-off"};
    return {};
}

Status checkYearLength(std::size_t yearLength)
{
    if (yearLength >= 1) return {};
    return {ErrorCode::outOfRange, "A year must hold at least one observation; it holds 0"};
}

const char* const christianoFitzgerald = "The Christiano-Fitzgerald filter";

// b[j] := the ideal bandpass weight of lag j, j < b.size() (idealBandpassWeights).
void fillIdealBandpass(double lower, double upper, std::span<double> b);

}  // namespace

// ---- Weights -----------------------------------------------------------------

Result<std::vector<double>> hendersonWeights(const HendersonParams& params)
{
    if (Status s = checkHenderson(params); !s) return s;
    return hendersonOf((params.span - 1) / 2);
}

double musgraveRatio(std::size_t span)
{
    struct SpanRatio {
        std::size_t span;
        double ratio;
    };
    static constexpr SpanRatio ratios[] = {{5, 0.001}, {7, 4.5}, {9, 1.0}, {13, 3.5}, {23, 4.5}};
    auto distance = [span](std::size_t s) { return s > span ? s - span : span - s; };
    const SpanRatio* best = &ratios[0];
    for (const SpanRatio& r : ratios)
        if (distance(r.span) < distance(best->span)) best = &r;
    return best->ratio;
}

Result<std::vector<double>> musgraveWeights(const HendersonParams& params, std::size_t available)
{
    if (Status s = checkHenderson(params); !s) return s;
    if (available < 1 || available > params.span) {
        return Status(ErrorCode::outOfRange, "The number of observations available to a Henderson filter" +
                                                 terms(params.span) + " must lie between 1 and " +
                                                 std::to_string(params.span) + "; it is " + std::to_string(available));
    }
    const std::vector<double> h = hendersonOf((params.span - 1) / 2);
    return musgraveOf(h, params.span, available);
}

Result<std::vector<double>> binomialWeights(const BinomialParams& params)
{
    const std::size_t N = params.order;
    if (N % 2 != 0) {
        return Status(ErrorCode::outOfRange,
                      "The order of the binomial filter must be an even number; it is " + std::to_string(N));
    }
    const std::size_t K = N / 2;
    std::vector<double> w(K + 1);
    // Up to this order the binomial coefficients C(N, K + j) are finite: they
    // are made from the outermost, C(N, N) = 1, and scaled by 2^-N exactly.
    constexpr std::size_t widestExact = 1000;
    if (N <= widestExact) {
        w[K] = 1;
        for (std::size_t J = 1; J <= K; ++J)
            w[K - J] = static_cast<double>(N - J + 1) * w[K - J + 1] / static_cast<double>(J);
        const int exponent = -static_cast<int>(N);
        for (double& v : w) v = std::ldexp(v, exponent);
        return w;
    }
    // Beyond it, from the centre: C(2K, K) / 4^K = prod_{i=1..K} (2i - 1) / (2i),
    // and w[j] = w[j - 1] (K - j + 1) / (K + j); the outer weights fall to 0.
    double centre = 1;
    for (std::size_t i = 1; i <= K; ++i) centre *= static_cast<double>(2 * i - 1) / static_cast<double>(2 * i);
    w[0] = centre;
    for (std::size_t j = 1; j <= K; ++j) w[j] = w[j - 1] * static_cast<double>(K - j + 1) / static_cast<double>(K + j);
    return w;
}

Result<std::vector<double>> truncatedLowpassWeights(double cutoff, std::size_t span, bool adjust)
{
    if (span < 1) return Status(ErrorCode::outOfRange, "The span of a truncated filter must be 1 or more; it is 0");
    if (Status s = checkFinite(cutoff, "The cut-off"); !s) return s;
    const std::size_t K = (span - 1) / 2;
    std::vector<double> w(K + 1);
    w[0] = cutoff / PI;
    double sum = w[0];
    for (std::size_t j = 1; j <= K; ++j) {
        const double dj = static_cast<double>(j);
        w[j] = std::sin(dj * cutoff) / (dj * PI);
        sum += 2 * w[j];
    }
    if (adjust) {
        const double raise = (1 - sum) / static_cast<double>(span);
        for (double& v : w) v += raise;
    }
    return w;
}

Result<std::vector<double>> baxterKingWeights(const BaxterKingParams& params)
{
    if (params.span < 1)
        return Status(ErrorCode::outOfRange, "The span of a truncated filter must be 1 or more; it is 0");
    if (Status s = checkFinite(params.lower, "The cut-off"); !s) return s;
    if (Status s = checkFinite(params.upper, "The cut-off"); !s) return s;
    // The differences of the two lowpass sets are the bandpass weights
    // themselves, formed directly; the two adjustments differ by minus the
    // sum of those over the span, divided by the span.
    const std::size_t K = (params.span - 1) / 2;
    std::vector<double> w = idealBandpassWeights(params.lower, params.upper, K + 1).value();
    if (params.adjust) {
        double sum = w[0];
        for (std::size_t j = 1; j <= K; ++j) sum += 2 * w[j];
        const double lower = -sum / static_cast<double>(params.span);
        for (double& v : w) v += lower;
    }
    return w;
}

Result<std::vector<double>> idealBandpassWeights(double lower, double upper, std::size_t lags)
{
    if (Status s = checkFinite(lower, "The lower cut-off"); !s) return s;
    if (Status s = checkFinite(upper, "The upper cut-off"); !s) return s;
    std::vector<double> b(lags);
    fillIdealBandpass(lower, upper, b);
    return b;
}

namespace {

void fillIdealBandpass(double lower, double upper, std::span<double> b)
{
    const std::size_t lags = b.size();
    if (lags == 0) return;
    b[0] = (upper - lower) / PI;
    // sin(j upper) - sin(j lower) = 2 cos(j mid) sin(j half), mid and half
    // the centre and half-width of the band: the product keeps its digits
    // where the two sines agree in their leading ones (close cut-offs, large
    // j). cos(j mid) and sin(j half) are evaluated at every stride-th lag and
    // stepped by rotation between, within a few units of rounding of the
    // functions themselves, at a fraction of their cost.
    constexpr std::size_t stride = 32;
    const double mid = (lower + upper) / 2;
    const double half = (upper - lower) / 2;
    const double cm = std::cos(mid), sm = std::sin(mid);
    const double ch = std::cos(half), sh = std::sin(half);
    for (std::size_t first = 0; first < lags; first += stride) {
        const double angle = static_cast<double>(first);
        double cosM = std::cos(angle * mid), sinM = std::sin(angle * mid);
        double cosH = std::cos(angle * half), sinH = std::sin(angle * half);
        const std::size_t last = std::min(lags, first + stride);
        for (std::size_t j = first; j < last; ++j) {
            if (j > first) {
                const double nextM = sinM * cm + cosM * sm;
                cosM = cosM * cm - sinM * sm;
                sinM = nextM;
                const double nextH = sinH * ch + cosH * sh;
                cosH = cosH * ch - sinH * sh;
                sinH = nextH;
            }
            if (j > 0) b[j] = 2 * cosM * sinH / (static_cast<double>(j) * PI);
        }
    }
}

}  // namespace

// ---- Gains --------------------------------------------------------------------

double symmetricGain(std::span<const double> w, double omega)
{
    if (w.empty()) return 0;
    double sum = 0;
    for (std::size_t j = 1; j < w.size(); ++j) sum += w[j] * std::cos(static_cast<double>(j) * omega);
    return w[0] + 2 * sum;
}

Status symmetricGains(std::span<const double> w, std::span<const double> omegas, std::span<double> gains)
{
    if (gains.size() != omegas.size()) {
        return {ErrorCode::sizeMismatch,
                "The gains must hold " + std::to_string(omegas.size()) + " values, one for each frequency"};
    }
    for (std::size_t i = 0; i < omegas.size(); ++i) gains[i] = symmetricGain(w, omegas[i]);
    return {};
}

std::vector<double> symmetricGains(std::span<const double> w, std::size_t intervals)
{
    std::vector<double> gains(intervals + 1);
    for (std::size_t i = 0; i <= intervals; ++i) {
        const double omega = intervals == 0 ? 0 : static_cast<double>(i) * PI / static_cast<double>(intervals);
        gains[i] = symmetricGain(w, omega);
    }
    return gains;
}

// ---- Impulse responses ---------------------------------------------------------

void placeImpulseResponse(std::span<const double> w, std::ptrdiff_t point, std::span<double> out)
{
    for (std::size_t t = 0; t < out.size(); ++t) {
        std::size_t lag = 0;
        if (point < 0) {
            lag = t + static_cast<std::size_t>(-(point + 1)) + 1;
        } else {
            const auto p = static_cast<std::size_t>(point);
            lag = t >= p ? t - p : p - t;
        }
        out[t] = lag < w.size() ? w[lag] : 0;
    }
}

std::vector<double> symmetricImpulseResponse(std::span<const double> w, std::size_t margin)
{
    if (w.empty()) return std::vector<double>(2 * margin, 0.0);
    const std::size_t K = w.size() - 1;
    std::vector<double> out(2 * K + 1 + 2 * margin);
    placeImpulseResponse(w, static_cast<std::ptrdiff_t>(K + margin), out);
    return out;
}

// ---- Filters --------------------------------------------------------------------

Status symmetricFilter(std::span<const double> y, std::span<const double> w, std::span<double> out)
{
    return filterInterior(y, w, out, "A symmetric filter" + terms(w.empty() ? 0 : 2 * w.size() - 1));
}

Status hendersonFilter(std::span<const double> y, const HendersonParams& params, std::span<double> trend,
                       std::span<double> residue)
{
    if (Status s = checkHenderson(params); !s) return s;
    const std::size_t span = params.span;
    if (Status s = checkSeries(y, span, "The Henderson filter" + terms(span)); !s) return s;
    const std::size_t T = y.size();
    if (Status s = checkOutputs(T, trend, residue); !s) return s;
    if (overlaps(trend, residue)) {
        return {ErrorCode::sizeMismatch, "The trend and the residue must be held in two separate outputs"};
    }
    std::vector<double> store;
    const std::span<const double> x = readable(y, store, trend, residue);

    const std::size_t K = (span - 1) / 2;
    const std::vector<double> h = hendersonOf(K);
    applySymmetric(x, h, trend);

    // The end weights for R observations serve one point at each end: t =
    // R - K - 1 at the beginning, in mirror image, and t = T + K - R at the end.
    for (std::size_t R = K + 1; R <= 2 * K; ++R) {
        const std::vector<double> u = musgraveOf(h, span, R);
        double first = 0;
        for (std::size_t J = 1; J <= R; ++J) first += x[J - 1] * u[R - J];
        trend[R - K - 1] = first;

        const std::size_t t = T + K - R;
        double last = 0;
        for (std::size_t J = 1; J <= R; ++J) last += u[J - 1] * x[t - K + J - 1];
        trend[t] = last;
    }
    for (std::size_t t = 0; t < T; ++t) residue[t] = x[t] - trend[t];
    return {};
}

Result<TrendCycle> hendersonFilter(std::span<const double> y, const HendersonParams& params)
{
    return intoPair<TrendCycle>(y.size(), [&](std::span<double> trend, std::span<double> residue) {
        return hendersonFilter(y, params, trend, residue);
    });
}

std::size_t baxterKingReach(const BaxterKingParams& params) { return params.span == 0 ? 0 : (params.span - 1) / 2; }

Status baxterKingFilter(std::span<const double> y, const BaxterKingParams& params, std::span<double> cycle)
{
    if (params.span < 3) {
        return {ErrorCode::outOfRange,
                "The span of the Baxter-King filter must be 3 or more; it is " + std::to_string(params.span)};
    }
    if (Status s = checkBand(params.lower, params.upper); !s) return s;
    const Result<std::vector<double>> w = baxterKingWeights(params);
    if (!w) return w.status();
    return filterInterior(y, w.value(), cycle, "The Baxter-King filter" + terms(params.span));
}

Result<std::vector<double>> baxterKingFilter(std::span<const double> y, const BaxterKingParams& params)
{
    std::vector<double> cycle(y.size());
    if (Status s = baxterKingFilter(y, params, cycle); !s) return s;
    return cycle;
}

Status binomialFilter(std::span<const double> y, const BinomialParams& params, std::span<double> trend,
                      std::span<double> cycle)
{
    if (Status s = checkYearLength(params.yearLength); !s) return s;
    if (Status s = checkSeries(y, 3, "The binomial filter"); !s) return s;
    const std::size_t T = y.size();
    if (Status s = checkOutputs(T, trend, cycle); !s) return s;
    if (overlaps(trend, cycle)) {
        return {ErrorCode::sizeMismatch, "The trend and the cycle must be held in two separate outputs"};
    }

    // The twofold-differencing route of the frequency-domain filters with the
    // binomial gain.
    FrequencyFilterParams binomial;
    binomial.family = FrequencyFamily::binomial;
    binomial.order = params.order;
    binomial.yearLength = params.yearLength;
    return twofoldDifferencingFilter(y, binomial, trend, cycle);
}

Result<TrendCycle> binomialFilter(std::span<const double> y, const BinomialParams& params)
{
    return intoPair<TrendCycle>(y.size(), [&](std::span<double> trend, std::span<double> cycle) {
        return binomialFilter(y, params, trend, cycle);
    });
}

Status christianoFitzgeraldFilter(std::span<const double> y, const ChristianoFitzgeraldParams& params,
                                  std::span<double> detrended, std::span<double> cycle)
{
    FftWorkspace workspace;
    return christianoFitzgeraldFilter(y, params, detrended, cycle, workspace);
}

Status christianoFitzgeraldFilter(std::span<const double> y, const ChristianoFitzgeraldParams& params,
                                  std::span<double> detrended, std::span<double> cycle, FftWorkspace& workspace)
{
    if (Status s = checkBand(params.lower, params.upper); !s) return s;
    if (Status s = checkYearLength(params.yearLength); !s) return s;
    if (Status s = checkSeries(y, 2, christianoFitzgerald); !s) return s;
    const std::size_t T = y.size();
    if (Status s = checkOutputs(T, detrended, cycle); !s) return s;
    if (overlaps(detrended, cycle)) {
        return {ErrorCode::sizeMismatch, "The detrended series and the cycle must be held in two separate outputs"};
    }

    // The line takes at most half the series from each end, whatever the year.
    const std::size_t year = std::min(params.yearLength, T);
    const Result<StraightLine> fitted = endYearLine(y, static_cast<int>(std::min<std::size_t>(year, INT_MAX)));
    if (!fitted) return fitted.status();
    const StraightLine& line = fitted.value();
    auto detrend = [&](std::size_t t) { return y[t] - static_cast<double>(t) * line.slope - line.intercept; };
    // Values near the largest double may leave a line that does not fit.
    for (std::size_t t = 0; t < T; ++t) {
        if (!std::isfinite(detrend(t))) {
            return {ErrorCode::notFinite,
                    std::string(christianoFitzgerald) + " cannot remove the end-year line: the values are too large"};
        }
    }
    // Each detrended value needs only its own observation, so the input may
    // be the detrended output; the weights are made in the cycle's output
    // (the product reads them through before it writes the cycle), after the
    // last read of the input, so it may be the cycle as well.
    for (std::size_t t = 0; t < T; ++t) detrended[t] = detrend(t);
    fillIdealBandpass(params.lower, params.upper, cycle);
    return symmetricToeplitzProduct(cycle, detrended, cycle, workspace);
}

Result<DetrendedCycle> christianoFitzgeraldFilter(std::span<const double> y, const ChristianoFitzgeraldParams& params)
{
    std::vector<double> detrended(y.size()), cycle(y.size());
    if (Status s = christianoFitzgeraldFilter(y, params, detrended, cycle); !s) return s;
    return DetrendedCycle{std::move(detrended), std::move(cycle)};
}

Result<std::vector<double>> christianoFitzgeraldImpulseResponse(const ChristianoFitzgeraldParams& params,
                                                                std::size_t length, std::size_t point)
{
    if (Status s = checkBand(params.lower, params.upper); !s) return s;
    if (length < 1) {
        return Status(ErrorCode::outOfRange, "The impulse response needs a length of 1 or more; it is 0");
    }
    if (point >= length) {
        return Status(ErrorCode::outOfRange, "The impulse point must lie between 0 and " + std::to_string(length - 1) +
                                                 "; it is " + std::to_string(point));
    }
    const std::vector<double> B = idealBandpassWeights(params.lower, params.upper, length).value();
    std::vector<double> out(length);
    placeImpulseResponse(B, static_cast<std::ptrdiff_t>(point), out);
    return out;
}

}  // namespace trendex
