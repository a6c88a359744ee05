#include "engine/fourier.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/series.h"

namespace trendex {

namespace {

std::string count(std::size_t n) { return std::to_string(n); }

Status sizeRefusal(const std::string& what, std::size_t wanted, std::size_t given)
{
    return {ErrorCode::sizeMismatch, what + " must hold " + count(wanted) + " values; it holds " + count(given)};
}

// The coefficient pair of a band routine: both spans of upper + 1 values.
Status checkPair(std::size_t upper, std::size_t alpha, std::size_t beta)
{
    if (alpha == 0 || alpha - 1 != upper) return sizeRefusal("The cosine coefficients", upper + 1, alpha);
    if (beta != upper + 1) return sizeRefusal("The sine coefficients", upper + 1, beta);
    return {};
}

// cos(t w) and sin(t w) for t = 0, 1, 2, ... in turn: each step rotates the
// pair by w, (c, s) <- (c cos w - s sin w, s cos w + c sin w), and every
// seedSteps steps the pair is evaluated afresh from the angle t w, formed and
// reduced to a turn in extended precision (in double, t w would already be
// off by up to half a unit of its last place), so that the rounding of the
// rotations never accumulates over more than seedSteps steps. Far cheaper
// than a cosine and a sine per term, and within a few units of rounding of
// the exact values.
class AngleStepper {
public:
    static constexpr std::size_t seedSteps = 64;
    double c = 1;
    double s = 0;

    explicit AngleStepper(double omega) : omega_(omega), cosw_(std::cos(omega)), sinw_(std::sin(omega)) {}

    // Moves to the angle t w, t being one more than the last.
    void next(std::size_t t)
    {
        if (t % seedSteps == 0) {
            constexpr long double turn = 2 * std::numbers::pi_v<long double>;
            const long double angle = static_cast<long double>(t) * static_cast<long double>(omega_);
            const auto reduced = static_cast<double>(angle - turn * std::nearbyint(angle / turn));
            c = std::cos(reduced);
            s = std::sin(reduced);
            return;
        }
        const double cNext = c * cosw_ - s * sinw_;
        s = s * cosw_ + c * sinw_;
        c = cNext;
    }

private:
    double omega_;
    double cosw_;
    double sinw_;
};

// Frequencies whose cosines and sines are exact: 0 and pi.
bool exactAngle(double omega) { return omega == 0 || omega == std::numbers::pi; }

// The transform value X[j] of a real series of T points from X[0 .. T/2].
Complex spectrumAt(const std::vector<Complex>& X, std::size_t j, std::size_t T)
{
    const std::size_t r = j % T;
    return 2 * r <= T ? X[r] : std::conj(X[T - r]);
}

}  // namespace

namespace {

// 2 pi / n: j times it is omega_j.
double fourierStep(std::size_t n) { return 2 * std::numbers::pi / static_cast<double>(n); }

double fourierFrequency(std::size_t j, std::size_t n, double step)
{
    if (2 * j == n) return std::numbers::pi;
    return static_cast<double>(j) * step;
}

}  // namespace

double fourierFrequency(std::size_t j, std::size_t n) { return fourierFrequency(j, n, fourierStep(n)); }

// ---- the periodogram ---------------------------------------------------------

Status periodogramOrdinates(std::span<const Complex> spectrum, std::size_t n, std::span<double> ordinates)
{
    if (n < 1) return {ErrorCode::tooShort, "A periodogram needs a series of at least 1 point"};
    const std::size_t half = n / 2 + 1;
    if (spectrum.size() != half) return sizeRefusal("The transform", half, spectrum.size());
    if (ordinates.size() != half) return sizeRefusal("The ordinates", half, ordinates.size());
    for (std::size_t j = 0; j < half; ++j) {
        if (!std::isfinite(spectrum[j].real()) || !std::isfinite(spectrum[j].imag())) {
            return {ErrorCode::notFinite, "Value " + count(j + 1) +
                                              " of the transform is not a finite number: the periodogram "
                                              "takes finite values only"};
        }
    }
    const double scale = 2.0 / static_cast<double>(n);
    for (std::size_t j = 0; j < half; ++j) {
        const double re = spectrum[j].real();
        const double im = spectrum[j].imag();
        ordinates[j] = scale * (re * re + im * im);
    }
    return {};
}

Status periodogram(std::span<const double> y, std::span<double> ordinates, PeriodogramParams params)
{
    if (Status s = checkSeries(y, 2, "The periodogram"); !s.ok()) return s;
    const std::size_t T = y.size();
    if (ordinates.size() != T / 2 + 1) return sizeRefusal("The ordinates", T / 2 + 1, ordinates.size());

    double mean = 0;
    if (params.removeMean) {
        for (double v : y) mean += v;
        mean /= static_cast<double>(T);
    }
    // One buffer for the transform and the scratch of its plan.
    const RealFftPlan plan(T);
    ComplexBuffer work(plan.spectrumSize() + plan.scratchSize());
    const std::span<Complex> X = work.span().first(plan.spectrumSize());
    plan.forwardUnchecked(y, X, mean, work.span().subspan(plan.spectrumSize()));
    return periodogramOrdinates(X, T, ordinates);
}

Result<Periodogram> periodogram(std::span<const double> y, PeriodogramParams params)
{
    Periodogram p;
    p.ordinate.resize(y.size() / 2 + 1);
    if (Status s = periodogram(y, p.ordinate, params); !s.ok()) return s;
    const std::size_t T = y.size();
    p.frequency.resize(p.ordinate.size());
    const double step = fourierStep(T);
    for (std::size_t j = 0; j < p.frequency.size(); ++j) {
        p.frequency[j] = fourierFrequency(j, T, step);
        if (j > 0 && 2 * j < T) p.largestInterior = std::max(p.largestInterior, p.ordinate[j]);
    }
    return p;
}

// ---- coefficient sets and synthesis ----------------------------------------------

Status fourierCoefficients(std::span<const double> y, FourierBand band, std::span<double> alpha, std::span<double> beta)
{
    if (Status s = checkSeries(y, 1, "A Fourier coefficient set"); !s.ok()) return s;
    if (Status s = checkPair(band.upper, alpha.size(), beta.size()); !s.ok()) return s;

    const std::size_t T = y.size();
    const RealFftPlan plan(T);
    std::vector<Complex> X(plan.spectrumSize());
    plan.forwardUnchecked(y, X);

    std::fill(alpha.begin(), alpha.end(), 0.0);
    std::fill(beta.begin(), beta.end(), 0.0);
    if (band.lower == 0) alpha[0] = X[0].real() / static_cast<double>(T);
    const double scale = 2.0 / static_cast<double>(T);
    for (std::size_t j = std::max<std::size_t>(band.lower, 1); j <= band.upper; ++j) {
        const Complex Xj = spectrumAt(X, j, T);
        alpha[j] = scale * Xj.real();
        beta[j] = -scale * Xj.imag();
    }
    // At the Nyquist frequency of an even sample the cosine counts once, not
    // twice, and the sine vanishes.
    const std::size_t nyquist = T / 2;
    if (T % 2 == 0 && band.lower <= nyquist && nyquist <= band.upper) {
        alpha[nyquist] /= 2;
        beta[nyquist] = 0;
    }
    return {};
}

Result<FourierCoefficients> fourierCoefficients(std::span<const double> y, FourierBand band)
{
    FourierCoefficients c;
    c.alpha.resize(band.upper + 1);
    c.beta.resize(band.upper + 1);
    if (Status s = fourierCoefficients(y, band, c.alpha, c.beta); !s.ok()) return s;
    return c;
}

Status fourierSynthesis(std::span<const double> alpha, std::span<const double> beta, FourierBand band,
                        std::span<double> x)
{
    if (x.empty()) return {ErrorCode::tooShort, "A Fourier synthesis needs at least 1 point to make"};
    if (Status s = checkPair(band.upper, alpha.size(), beta.size()); !s.ok()) return s;
    if (Status s = checkSeries(alpha, 0, "A Fourier synthesis"); !s.ok()) return s;
    if (Status s = checkSeries(beta, 0, "A Fourier synthesis"); !s.ok()) return s;

    // alpha cos(theta) + beta sin(theta) = Re((alpha - i beta) e^(i theta)):
    // the real part of a transform, which is the transform of the Hermitian
    // part of the spectrum. Frequency j lands on r = j mod T; r and T - r share
    // the halves of c = alpha - i beta, 0 and T/2 take its real part.
    const std::size_t T = x.size();
    const RealFftPlan plan(T);
    std::vector<Complex> H(plan.spectrumSize());
    for (std::size_t j = band.lower; j <= band.upper; ++j) {
        const std::size_t r = j % T;
        const Complex c{alpha[j], j == 0 ? 0.0 : -beta[j]};
        if (r == 0 || 2 * r == T) {
            H[r] += c.real();
        } else if (2 * r < T) {
            H[r] += 0.5 * c;
        } else {
            H[T - r] += 0.5 * std::conj(c);
        }
    }
    ComplexBuffer scratch(plan.scratchSize());
    plan.backwardUnchecked(std::span<Complex>(H), x, scratch.span());
    return {};
}

Result<std::vector<double>> fourierSynthesis(std::span<const double> alpha, std::span<const double> beta,
                                             FourierBand band, std::size_t T)
{
    std::vector<double> x(T);
    if (Status s = fourierSynthesis(alpha, beta, band, x); !s.ok()) return s;
    return x;
}

// ---- sums at chosen frequencies -------------------------------------------------

Status frequencyCoefficients(std::span<const double> y, std::span<const double> omegas, std::span<double> alpha,
                             std::span<double> beta)
{
    if (Status s = checkSeries(y, 1, "Sums at chosen frequencies"); !s.ok()) return s;
    if (Status s = checkSeries(omegas, 0, "Sums at chosen frequencies"); !s.ok()) return s;
    const std::size_t P = omegas.size();
    if (alpha.size() != P) return sizeRefusal("The cosine coefficients", P, alpha.size());
    if (beta.size() != P) return sizeRefusal("The sine coefficients", P, beta.size());

    const std::size_t T = y.size();
    const double scale = 2.0 / static_cast<double>(T);
    std::size_t J = 0;
    while (J < P) {
        const double w = omegas[J];
        if (exactAngle(w)) {
            double sum = 0;
            if (w == 0) {
                for (double v : y) sum += v;
            } else {
                for (std::size_t t = 0; t < T; ++t) sum += (t % 2 == 0) ? y[t] : -y[t];
            }
            alpha[J] = scale * sum;
            beta[J] = 0;
            ++J;
        } else if (J + 1 < P && !exactAngle(omegas[J + 1])) {
            // Two frequencies stepped together, so that their rotations overlap.
            AngleStepper u(w);
            AngleStepper v(omegas[J + 1]);
            double cu = 0, su = 0, cv = 0, sv = 0;
            for (std::size_t t = 0; t < T; ++t) {
                const double yt = y[t];
                cu += yt * u.c;
                su += yt * u.s;
                cv += yt * v.c;
                sv += yt * v.s;
                u.next(t + 1);
                v.next(t + 1);
            }
            alpha[J] = scale * cu;
            beta[J] = scale * su;
            alpha[J + 1] = scale * cv;
            beta[J + 1] = scale * sv;
            J += 2;
        } else {
            AngleStepper u(w);
            double cu = 0, su = 0;
            for (std::size_t t = 0; t < T; ++t) {
                cu += y[t] * u.c;
                su += y[t] * u.s;
                u.next(t + 1);
            }
            alpha[J] = scale * cu;
            beta[J] = scale * su;
            ++J;
        }
    }
    return {};
}

Result<double> nyquistCoefficient(std::span<const double> y)
{
    if (Status s = checkSeries(y, 1, "The coefficient at the Nyquist frequency"); !s.ok()) return s;
    double alternating = 0;
    for (std::size_t t = 0; t < y.size(); ++t) alternating += (t % 2 == 0) ? y[t] : -y[t];
    return alternating / static_cast<double>(y.size());
}

Status frequencySynthesis(std::span<const double> omegas, std::span<const double> alpha, std::span<const double> beta,
                          std::span<double> x)
{
    if (x.empty()) return {ErrorCode::tooShort, "A synthesis needs at least 1 point to make"};
    if (Status s = checkSeries(omegas, 0, "A synthesis at chosen frequencies"); !s.ok()) return s;
    const std::size_t P = omegas.size();
    if (alpha.size() != P) return sizeRefusal("The cosine coefficients", P, alpha.size());
    if (beta.size() != P) return sizeRefusal("The sine coefficients", P, beta.size());
    if (Status s = checkSeries(alpha, 0, "A synthesis at chosen frequencies"); !s.ok()) return s;
    if (Status s = checkSeries(beta, 0, "A synthesis at chosen frequencies"); !s.ok()) return s;

    // Frequency by frequency (two stepped together), each term added to every
    // instant in turn: the sum at each t is still taken in the order given.
    const std::size_t T = x.size();
    std::fill(x.begin(), x.end(), 0.0);
    std::size_t J = 0;
    while (J < P) {
        const double w = omegas[J];
        const double au = alpha[J], bu = beta[J];
        if (exactAngle(w)) {
            if (w == 0) {
                for (std::size_t t = 0; t < T; ++t) x[t] += au;
            } else {
                for (std::size_t t = 0; t < T; ++t) x[t] += (t % 2 == 0) ? au : -au;
            }
            ++J;
        } else if (J + 1 < P && !exactAngle(omegas[J + 1])) {
            const double av = alpha[J + 1], bv = beta[J + 1];
            AngleStepper u(w);
            AngleStepper v(omegas[J + 1]);
            for (std::size_t t = 0; t < T; ++t) {
                double xt = x[t];
                xt += au * u.c + bu * u.s;
                xt += av * v.c + bv * v.s;
                x[t] = xt;
                u.next(t + 1);
                v.next(t + 1);
            }
            J += 2;
        } else {
            AngleStepper u(w);
            for (std::size_t t = 0; t < T; ++t) {
                x[t] += au * u.c + bu * u.s;
                u.next(t + 1);
            }
            ++J;
        }
    }
    return {};
}

}  // namespace trendex
