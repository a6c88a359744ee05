/*
 * Fits polynomials by weighted least squares, evaluates them, converts them to powers of t and
 * builds weight profiles for such fits. The fits check their input, then run one recurrence that
 * builds orthogonal polynomials degree by degree and yields the coefficients alpha, gamma and
 * delta. These three arrays are the common currency: polynomialOrdinate and powerCoefficients need
 * nothing else. The fits and the conversion work in local storage and copy out at the end, so a
 * refusal leaves the caller's outputs as they were.
 */
#include "engine/polynomial.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>

namespace trendex {

namespace {

std::string degreeText(int degree) { return "A polynomial of degree " + std::to_string(degree); }

// Has to come before degree + 1 is converted to std::size_t, where a negative degree would turn
// into a huge count.
Status checkDegree(int degree)
{
    if (degree < 0) {
        return {ErrorCode::outOfRange, "The degree of a polynomial must be 0 or more; it is " + std::to_string(degree)};
    }
    return {};
}

// Empty weights (ordinary least squares) or n of them, each acceptable.
Status checkWeightsOf(std::size_t n, std::span<const double> weights, int degree)
{
    if (weights.empty()) return {};
    if (weights.size() != n) {
        return {ErrorCode::sizeMismatch, "The weights must number as many as the points of the series (" +
                                             std::to_string(n) + "); there are " + std::to_string(weights.size())};
    }
    return checkPolynomialWeights(weights, degree);
}

Status checkOutputLength(std::span<double> out, std::size_t n)
{
    if (out.size() != n) {
        return {ErrorCode::sizeMismatch, "Each output must hold " + std::to_string(n) +
                                             " points, as the series does; one holds " + std::to_string(out.size())};
    }
    return {};
}

Status cannotForm(int degree, std::size_t n)
{
    return {ErrorCode::outOfRange, degreeText(degree) + " cannot be fitted to these " + std::to_string(n) +
                                       " points in double precision: the orthogonal polynomials of the fit overflow "
                                       "or vanish; take a lower degree"};
}

// A compensated sum: the rounding error of every addition, found exactly by
// Knuth's two-sum, is gathered apart and added at the end.
class CompensatedSum {
public:
    // With a sum of 1e16, adding 1 leaves total at 1e16 and back at 0, and the lost 1 goes into
    // compensation_. The order of operations is essential: under floating-point options that allow
    // reassociation the correction would simplify to zero.
    void add(double v)
    {
        const double total = sum_ + v;
        const double back = total - sum_;
        compensation_ += (sum_ - (total - back)) + (v - back);
        sum_ = total;
    }
    double value() const { return sum_ + compensation_; }

private:
    double sum_ = 0;
    double compensation_ = 0;
};

// Three sums over t = 0 .. n - 1 formed together: term(t, a, b, c) adds the
// terms of point t to a, b and c. Within blocks of BLOCK points the sums are
// plain (as fast as a plain loop), and the block totals are added with
// compensation, so that a sum of a million terms is about as accurate as one
// of a block (a plain sum loses some 1e-11 of the trend's scale at degree 3 on
// a million points, this one a few units of rounding).
constexpr std::size_t BLOCK = 64;
template <typename Term>
void threeSums(std::size_t n, CompensatedSum& first, CompensatedSum& second, CompensatedSum& third, Term term)
{
    // The last block may be short: 130 points give blocks of 64, 64 and 2.
    for (std::size_t start = 0; start < n; start += BLOCK) {
        const std::size_t end = std::min(n, start + BLOCK);
        double a = 0, b = 0, c = 0;
        for (std::size_t t = start; t < end; ++t) term(t, a, b, c);
        first.add(a);
        second.add(b);
        third.add(c);
    }
}

// The recurrence of Forsythe's method. x(t) gives the abscissa of point t,
// w(t) its weight; the fitted values go into `fit`, the parameters into
// `out`, only when every denominator is positive and every result finite.
template <typename Abscissa, typename Weight>
Status recurrence(std::size_t n, Abscissa x, std::span<const double> y, Weight w, int q, std::vector<double>& fit,
                  OrthogonalPolynomial& out)
{
    const std::size_t terms = static_cast<std::size_t>(q) + 1;
    // gamma is used from index 1 and delta from index 2, matching the subscripts of the
    // recurrence; the entries below stay 0.
    std::vector<double> alpha(terms, 0.0), gamma(terms + 1, 0.0), delta(terms + 1, 0.0);
    std::vector<double> phi(n), phiLag(n);
    fit.assign(n, 0.0);

    // Degree 0: the first polynomial is the constant 1, so its squared norm is the sum of the
    // weights, alpha[0] the weighted mean of y and gamma[1] the weighted mean of x.
    CompensatedSum sumY, sumX, sumW;
    threeSums(n, sumY, sumX, sumW, [&](std::size_t t, double& a, double& b, double& c) {
        a += w(t) * y[t];
        b += w(t) * x(t);
        c += w(t);
    });
    double denominator = sumW.value();
    // Written as a negated comparison so that a NaN, for which every comparison is false, is
    // refused too.
    if (!(denominator > 0) || !std::isfinite(denominator)) return cannotForm(q, n);
    alpha[0] = sumY.value() / denominator;
    gamma[1] = sumX.value() / denominator;
    double lagDenominator = denominator;

    for (std::size_t t = 0; t < n; ++t) {
        phiLag[t] = 1;
        phi[t] = x(t) - gamma[1];
        fit[t] = alpha[0];
    }

    // On entry phi holds the polynomial of degree k at each point and phiLag that of degree k - 1.
    // For x = 0, 1, 2, y = 1, 3, 5 and unit weights, alpha[0] = 3 and gamma[1] = 1, so phi is -1,
    // 0, 1; the numerator 4 over the norm 2 gives alpha[1] = 2, and the fit becomes 1, 3, 5.
    for (std::size_t k = 1; k < terms; ++k) {
        CompensatedSum numerator, norm, centre;
        threeSums(n, numerator, norm, centre, [&](std::size_t t, double& a, double& b, double& c) {
            const double pw = phi[t] * w(t);
            a += pw * y[t];
            b += phi[t] * pw;
            c += phi[t] * pw * x(t);
        });
        denominator = norm.value();
        if (!(denominator > 0) || !std::isfinite(denominator)) return cannotForm(q, n);
        // Projecting y itself, not the residual so far, is enough because phi is orthogonal to the
        // polynomials of lower degree under the same weights. Earlier coefficients therefore need
        // no change when a degree is added.
        alpha[k] = numerator.value() / denominator;
        gamma[k + 1] = centre.value() / denominator;
        // The ratio of this squared norm to the previous one is what keeps the next polynomial
        // orthogonal to the one of degree k - 1; gamma[k + 1] does the same for degree k.
        delta[k + 1] = denominator / lagDenominator;
        lagDenominator = denominator;
        // The order matters: the fit takes phi before it is advanced, and the old value is saved
        // to become the lag of the next round. Points of weight 0 take part here as well, so they
        // get a fitted value without having influenced the coefficients.
        for (std::size_t t = 0; t < n; ++t) {
            fit[t] += alpha[k] * phi[t];
            const double previous = phi[t];
            phi[t] = (x(t) - gamma[k + 1]) * phi[t] - delta[k + 1] * phiLag[t];
            phiLag[t] = previous;
        }
    }

    auto finite = [](const std::vector<double>& v) {
        return std::all_of(v.begin(), v.end(), [](double e) { return std::isfinite(e); });
    };
    // Positive finite denominators do not rule out overflow in the coefficients or the fitted
    // values, so these are tested before anything is moved into out.
    if (!finite(alpha) || !finite(gamma) || !finite(delta) || !finite(fit)) return cannotForm(q, n);
    out.alpha = std::move(alpha);
    out.gamma = std::move(gamma);
    out.delta = std::move(delta);
    return {};
}

// Runs the recurrence with unit weights when none are given.
template <typename Abscissa>
Status fitWithWeights(std::size_t n, Abscissa x, std::span<const double> y, std::span<const double> weights, int q,
                      std::vector<double>& fit, OrthogonalPolynomial& out)
{
    if (weights.empty())
        return recurrence(
            n, x, y, [](std::size_t) { return 1.0; }, q, fit, out);
    return recurrence(
        n, x, y, [weights](std::size_t t) { return weights[t]; }, q, fit, out);
}

// Halves go to the even neighbour, whatever the rounding mode.
double roundHalfEven(double v)
{
    const double below = std::floor(v);
    const double fraction = v - below;
    if (fraction < 0.5) return below;
    if (fraction > 0.5) return below + 1;
    // An exact half: 2.5 has below = 2, which is even, and gives 2; 3.5 has below = 3 and gives 4.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

Status checkWeight(double value, std::string_view what)
{
    if (!std::isfinite(value) || value < 0) {
        return {ErrorCode::outOfRange,
                std::string(what) + " must be a finite number, 0 or more; it is " + numberInMessage(value)};
    }
    return {};
}

}  // namespace

Status checkPolynomialWeights(std::span<const double> weights, int degree)
{
    if (Status status = checkDegree(degree); !status.ok()) return status;
    std::size_t positive = 0;
    for (std::size_t t = 0; t < weights.size(); ++t) {
        const double v = weights[t];
        if (!std::isfinite(v)) {
            return {ErrorCode::notFinite, "Weight " + std::to_string(t + 1) + " is not a finite number (" +
                                              numberInMessage(v) +
                                              "): the weights of a least-squares fit must be finite and not negative"};
        }
        if (v < 0) {
            return {ErrorCode::outOfRange, "Weight " + std::to_string(t + 1) + " is negative (" + numberInMessage(v) +
                                               "): the weights of a least-squares fit must be finite and not negative"};
        }
        // Zero is an acceptable weight, but such a point does not help to determine the
        // polynomial, so only the positive ones are counted.
        if (v > 0) ++positive;
    }
    if (positive < static_cast<std::size_t>(degree) + 1) {
        // The 1LL widens the sum, which in int would overflow at the largest degree.
        return {ErrorCode::tooShort, degreeText(degree) + " needs at least " + std::to_string(degree + 1LL) +
                                         " points of positive weight; these weights have " + std::to_string(positive)};
    }
    return {};
}

Status fitPolynomial(std::span<const double> x, std::span<const double> y, std::span<const double> weights, int degree,
                     std::span<double> fitted, OrthogonalPolynomial& polynomial)
{
    if (Status status = checkDegree(degree); !status.ok()) return status;
    const std::size_t terms = static_cast<std::size_t>(degree) + 1;
    if (Status status = checkSeries(y, terms, "A polynomial fit of degree " + std::to_string(degree)); !status.ok())
        return status;
    const std::size_t n = y.size();
    if (x.size() != n) {
        return {ErrorCode::sizeMismatch, "The abscissae must number as many as the points of the series (" +
                                             std::to_string(n) + "); there are " + std::to_string(x.size())};
    }
    for (std::size_t t = 0; t < n; ++t) {
        if (!std::isfinite(x[t])) {
            return {ErrorCode::notFinite, "Abscissa " + std::to_string(t + 1) + " is not a finite number (" +
                                              numberInMessage(x[t]) +
                                              "): a polynomial fit takes finite abscissae only"};
        }
    }
    if (Status status = checkWeightsOf(n, weights, degree); !status.ok()) return status;
    // A polynomial of degree q is fixed by q + 1 distinct abscissae.
    std::vector<double> abscissae;
    // Points of weight 0 put no condition on the fit and are left out of the count. Sorting comes
    // first because std::unique removes only neighbouring duplicates. Abscissae 1, 1, 2 leave two
    // distinct values, enough for a line but not for a parabola.
    abscissae.reserve(n);
    for (std::size_t t = 0; t < n; ++t)
        if (weights.empty() || weights[t] > 0) abscissae.push_back(x[t]);
    std::sort(abscissae.begin(), abscissae.end());
    const auto distinct = static_cast<std::size_t>(std::unique(abscissae.begin(), abscissae.end()) - abscissae.begin());
    if (distinct < terms) {
        return {ErrorCode::tooShort, degreeText(degree) + " needs at least " + std::to_string(terms) +
                                         " distinct abscissae of positive weight; these have " +
                                         std::to_string(distinct)};
    }
    if (Status status = checkOutputLength(fitted, n); !status.ok()) return status;

    // The fit is built apart from fitted, so x, y and the weights have been read for the last time
    // before the first output is written.
    std::vector<double> fit;
    OrthogonalPolynomial result;
    Status status = fitWithWeights(
        n, [x](std::size_t t) { return x[t]; }, y, weights, degree, fit, result);
    if (!status.ok()) return status;
    std::copy(fit.begin(), fit.end(), fitted.begin());
    polynomial = std::move(result);
    return {};
}

Result<PolynomialFit> fitPolynomial(std::span<const double> x, std::span<const double> y,
                                    std::span<const double> weights, int degree)
{
    PolynomialFit fit;
    // Sized from y, so the length check of the call below is met by construction.
    fit.fitted.resize(y.size());
    Status status = fitPolynomial(x, y, weights, degree, fit.fitted, fit.polynomial);
    if (!status.ok()) return status;
    return fit;
}

Status polynomialTrend(std::span<const double> y, int degree, std::span<const double> weights, std::span<double> trend,
                       std::span<double> residuals, OrthogonalPolynomial* polynomial)
{
    // The abscissae are the point numbers 0 .. n - 1, distinct by nature. Unlike fitPolynomial,
    // this needs no count of distinct values: enough points of positive weight will do.
    if (Status status = checkDegree(degree); !status.ok()) return status;
    if (Status status = checkSeries(y, static_cast<std::size_t>(degree) + 1,
                                    "A polynomial trend of degree " + std::to_string(degree));
        !status.ok())
        return status;
    const std::size_t n = y.size();
    if (Status status = checkWeightsOf(n, weights, degree); !status.ok()) return status;
    if (Status status = checkOutputLength(trend, n); !status.ok()) return status;
    if (Status status = checkOutputLength(residuals, n); !status.ok()) return status;

    std::vector<double> fit;
    OrthogonalPolynomial result;
    Status status = fitWithWeights(
        n, [](std::size_t t) { return static_cast<double>(t); }, y, weights, degree, fit, result);
    if (!status.ok()) return status;
    for (std::size_t t = 0; t < n; ++t) {
        // The residual first: either output may be y itself.
        const double residual = y[t] - fit[t];
        trend[t] = fit[t];
        residuals[t] = residual;
    }
    // The coefficients are optional; a null pointer means that the caller wants the trend and
    // residuals only.
    if (polynomial != nullptr) *polynomial = std::move(result);
    return {};
}

Result<TrendCycle> polynomialTrend(std::span<const double> y, int degree, std::span<const double> weights)
{
    return intoPair<TrendCycle>(y.size(), [&](std::span<double> trend, std::span<double> residuals) {
        return polynomialTrend(y, degree, weights, trend, residuals);
    });
}

// Evaluates the sum of alpha[k] times the polynomial of degree k without forming those
// polynomials, by running the recurrence backwards from the highest degree (Clenshaw's scheme).
// Arrays too short for the degree give NaN, as there is no status to return. With alpha = {3, 2},
// gamma[1] = 1 and t = 3 the result is 3 + (3 - 1) * 2 = 7.
double polynomialOrdinate(std::span<const double> alpha, std::span<const double> gamma, std::span<const double> delta,
                          double t)
{
    if (alpha.empty()) return std::numeric_limits<double>::quiet_NaN();
    const std::size_t q = alpha.size() - 1;
    // A constant uses neither gamma nor delta, so they may be empty; the length test comes after
    // this.
    if (q == 0) return alpha[0];
    if (gamma.size() < q + 1 || delta.size() < q + 1) return std::numeric_limits<double>::quiet_NaN();
    // d[j + 2] and d[j + 1] of the backward recurrence.
    double d2 = alpha[q];
    double d1 = alpha[q - 1] + (t - gamma[q]) * d2;
    // The test precedes the decrement, so the body runs for j = q - 2 down to 0, and not at all
    // for q = 1, where d1 is already the answer.
    for (std::size_t j = q - 1; j-- > 0;) {
        const double d0 = alpha[j] + (t - gamma[j + 1]) * d1 - delta[j + 2] * d2;
        d2 = d1;
        d1 = d0;
    }
    return d1;
}

double polynomialOrdinate(const OrthogonalPolynomial& polynomial, double t)
{
    return polynomialOrdinate(polynomial.alpha, polynomial.gamma, polynomial.delta, t);
}

// Expands each orthogonal polynomial into powers of t and gathers alpha[k] times its coefficients
// in b. For alpha = {3, 2} and gamma[1] = 1, the polynomial of degree 1 is t - 1, so b[0] = 3 - 2
// = 1 and b[1] = 2, that is 1 + 2t.
Status powerCoefficients(std::span<const double> alpha, std::span<const double> gamma, std::span<const double> delta,
                         std::span<double> beta)
{
    if (alpha.empty()) return {ErrorCode::sizeMismatch, "A polynomial needs at least one coefficient alpha[0]"};
    const std::size_t q = alpha.size() - 1;
    if (q >= 1 && (gamma.size() < q + 1 || delta.size() < q + 1)) {
        return {ErrorCode::sizeMismatch, "A polynomial of degree " + std::to_string(q) + " needs gamma[1 .. " +
                                             std::to_string(q) + "] and delta[2 .. " + std::to_string(q) +
                                             "]: at least " + std::to_string(q + 1) + " elements each"};
    }
    if (beta.size() != q + 1) {
        return {ErrorCode::sizeMismatch, "The power coefficients of a polynomial of degree " + std::to_string(q) +
                                             " fill " + std::to_string(q + 1) + " elements; the output holds " +
                                             std::to_string(beta.size())};
    }
    // phi[i + 1] and lag[i] hold the coefficients of t^i in phi[k] and
    // phi[k - 1]; phi[0] stands for t^-1 and stays 0.
    std::vector<double> phi(q + 3, 0.0), lag(q + 2, 0.0), b(q + 1, 0.0);
    b[0] = alpha[0];
    if (q >= 1) {
        phi[1] = -gamma[1];
        phi[2] = 1;
        lag[0] = 1;
    }
    for (std::size_t k = 1; k <= q; ++k) {
        b[k] = 0;
        // Downwards, so that phi[i - 1] still belongs to phi[k] when it is
        // read. The last round needs no phi[q + 1].
        for (std::size_t i = k + 1; i-- > 0;) {
            b[i] = b[i] + phi[i + 1] * alpha[k];
            // Besides saving work, this keeps the last round away from gamma[q + 1] and delta[q +
            // 1], which the length check above does not demand.
            if (k == q) continue;
            // The coefficient of t^i in the next polynomial: phi[i] comes from the multiplication
            // by t, which shifts each power up by one, and the other two terms from gamma and
            // delta.
            const double next = phi[i] - phi[i + 1] * gamma[k + 1] - lag[i] * delta[k + 1];
            lag[i] = phi[i + 1];
            phi[i + 1] = next;
        }
        // Each polynomial has leading coefficient 1. In the last round this writes phi[q + 2],
        // hence the q + 3 elements of phi.
        phi[k + 2] = 1;
        // The lag now holds the polynomial of degree k, which has no term in t^(k + 1).
        lag[k + 1] = 0;
    }
    std::copy(b.begin(), b.end(), beta.begin());
    return {};
}

Result<std::vector<double>> powerCoefficients(const OrthogonalPolynomial& polynomial)
{
    std::vector<double> beta(polynomial.alpha.empty() ? 0 : polynomial.alpha.size());
    Status status = powerCoefficients(polynomial.alpha, polynomial.gamma, polynomial.delta, beta);
    if (!status.ok()) return status;
    return beta;
}

// Fills the weights symmetrically, as a function of the distance s to the nearer end: the highest
// weight is maxWeight at the ends for the usual case of a maximum above the minimum, and beyond
// the end length c the weight is minWeight. The uniform profile returns early and ignores the
// other parameters.
Status weightProfile(const WeightProfileParams& params, std::span<double> weights)
{
    const std::size_t T = weights.size();
    if (T == 0) return {ErrorCode::tooShort, "A weight profile needs at least 1 point; this one has 0"};
    if (params.profile == WeightProfile::uniform) {
        std::fill(weights.begin(), weights.end(), 1.0);
        return {};
    }
    if (Status status = checkWeight(params.minWeight, "The minimum weight"); !status.ok()) return status;
    if (Status status = checkWeight(params.maxWeight, "The maximum weight"); !status.ok()) return status;
    if (Status status = checkRange(params.middlePercent, 0, 100, "The middle segment (per cent of the sample)");
        !status.ok())
        return status;

    const double minW = params.minWeight;
    const double maxW = params.maxWeight;
    const double mid = params.middlePercent;
    const double dT = static_cast<double>(T);
    // The end length c.
    double c = 0;
    if (mid > 0) {
        // What the middle segment leaves is shared between the two ends: 100 points with 20 per
        // cent in the middle give c = 40. At 100 per cent c is 0.
        c = roundHalfEven((1 - mid / 100) * dT * 0.5);
    } else {
        // Without a middle segment the division is in integers: 10 points give c = 2 for the
        // crenellated profile and 5 for the others.
        c = static_cast<double>(params.profile == WeightProfile::crenellated ? T / 4 : T / 2);
    }

    // The parabola through maxW at 0 and at z2 with its minimum minW at z1.
    const double z1 = mid > 0 ? c : (dT - 1) * 0.5;
    const double z2 = mid > 0 ? 2.0 * c : dT - 1;
    // z1 is 0 for a single point without a middle segment, or when c rounds to 0. The determinant
    // would then divide by zero, so a and b are made 0 and weightOf returns maxW in place of the
    // parabola.
    const bool parabola = z1 > 0;
    const double det = parabola ? 1 / ((z2 * z1 - z2 * z2) * z1) : 0;
    // With 5 points, no middle segment, minW = 0 and maxW = 1, z1 = 2 and z2 = 4 give det = -1/16,
    // a = 0.25 and b = -1. The weights are then 1, 0.25, 0, 0.25, 1.
    const double a = (minW - maxW) * z2 * det;
    const double b = -z2 * a;

    auto weightOf = [&](double s) {
        // The comparison is strict, so distance c itself still belongs to the end: a crenellated
        // profile of 8 points has c = 2 and keeps three points at maxW on each side.
        if (s > c) return minW;
        switch (params.profile) {
        case WeightProfile::cosineBell:
            // A zero end length leaves only the end points at the maximum.
            if (c <= 0) return maxW;
            // Half a cosine wave, from maxW at s = 0 through the mean of the two weights at c / 2
            // to minW at s = c.
            return minW + (maxW - minW) * 0.5 * (1 + std::cos(s * std::numbers::pi / c));
        case WeightProfile::quadratic:
            if (!parabola) return maxW;
            return (s * a + b) * s + maxW;
        case WeightProfile::crenellated:
        case WeightProfile::uniform: break;
        }
        return maxW;
    };
    // Each round sets a point and its mirror image. For an even T the round s = T / 2 writes the
    // two middle points again, so they hold the weight of that distance: with 8 points and no
    // middle segment the cosine bell thus reaches minW there.
    for (std::size_t s = 0; s <= T / 2 && s < T; ++s) {
        const double v = weightOf(static_cast<double>(s));
        weights[s] = v;
        weights[T - 1 - s] = v;
    }
    return {};
}

Result<std::vector<double>> weightProfile(const WeightProfileParams& params, std::size_t length)
{
    // A length of 0 is refused by the call below.
    std::vector<double> weights(length);
    Status status = weightProfile(params, weights);
    if (!status.ok()) return status;
    return weights;
}

}  // namespace trendex
