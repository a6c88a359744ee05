#include "engine/hamilton.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace trendex {

namespace {

using Real = long double;

std::string withParams(const HamiltonParams& params)
{
    return "The Hamilton filter with h = " + std::to_string(params.horizon) + " and p = " + std::to_string(params.lags);
}

Status checkInput(std::span<const double> y, const HamiltonParams& params)
{
    if (params.horizon < 1) {
        return {ErrorCode::outOfRange, "The Hamilton filter's horizon h must be a whole number of at least 1; it is " +
                                           std::to_string(params.horizon)};
    }
    if (params.lags < 1) {
        return {ErrorCode::outOfRange,
                "The Hamilton filter's number of lags p must be a whole number of at least 1; it is " +
                    std::to_string(params.lags)};
    }
    const std::size_t shortest = hamiltonShortest(params);
    if (y.size() < shortest) {
        return {ErrorCode::tooShort, withParams(params) + " needs a series of at least " + std::to_string(shortest) +
                                         " points (2p + h + 1, so that its regression has more observations than "
                                         "coefficients); this one has " +
                                         std::to_string(y.size())};
    }
    return checkSeries(y, shortest, withParams(params));
}

// The least-squares fit on centred regressors. Row r (r = 0 .. n - 1) is
// t = p - 1 + r: the regressors y(t - k), k = 0 .. p - 1, the regressand
// y(t + h). The data are first shifted by their mean c (z = y - c, exact for
// the points within a factor 2 of c), so that the sums of products below
// lose nothing to the level of the series; the regressors' cross products
// are worked out from p sums of lagged products, column k + 1 being column k
// shifted by one point: O(T p) operations for them all.
class Fit {
public:
    Fit(std::span<const double> y, const HamiltonParams& params)
        : y_(y),
          h_(static_cast<std::size_t>(params.horizon)),
          p_(static_cast<std::size_t>(params.lags)),
          n_(y.size() - p_ - h_ + 1),
          meanZ_(p_),
          l_(p_ * p_),
          d_(p_),
          b_(p_)
    {
        // Any value near the level of the data will do.
        double sum = 0;
        for (double v : y) sum += v;
        c_ = sum / static_cast<double>(y.size());
    }

    // Means, cross products, factorisation and solution; false when the
    // regressors are collinear.
    bool solve()
    {
        const std::size_t off = p_ - 1, n = n_, p = p_;
        const Real count = static_cast<Real>(n);
        // Column sums: column k holds the points off - k .. off - k + n - 1.
        std::vector<Real> sums(p);
        sums[0] = sumRows(n, [&](std::size_t r) { return static_cast<Real>(z(off + r)); });
        for (std::size_t k = 1; k < p; ++k) sums[k] = sums[k - 1] - z(off - k + n) + z(off - k);
        const Real sumY = sumRows(n, [&](std::size_t r) { return static_cast<Real>(z(off + r + h_)); });
        for (std::size_t k = 0; k < p; ++k) meanZ_[k] = sums[k] / count;
        meanZY_ = sumY / count;

        // Uncentred products: column 0 with column d, and every column with
        // the regressand.
        std::vector<Real> raw(p * p, 0.0L), cross(p, 0.0L);
        for (std::size_t d = 0; d < p; ++d) {
            raw[d] = sumRows(n, [&](std::size_t r) { return static_cast<Real>(z(off + r)) * z(off + r - d); });
        }
        for (std::size_t k = 0; k < p; ++k) {
            cross[k] = sumRows(n, [&](std::size_t r) { return static_cast<Real>(z(off + r - k)) * z(off + r + h_); });
        }
        // Column j with column j + d from column j - 1 with column j - 1 + d:
        // the point off - j + n leaves, the point off - j comes in.
        for (std::size_t j = 1; j < p; ++j) {
            for (std::size_t d = 0; j + d < p; ++d) {
                raw[j * p + d] = raw[(j - 1) * p + d] - static_cast<Real>(z(off - j + n)) * z(off - j + n - d) +
                                 static_cast<Real>(z(off - j)) * z(off - j - d);
            }
        }
        // The centred G (lower triangle, row i, column k <= i) into l_ and
        // the centred Xc'yc into b_.
        std::vector<Real>& g = l_;
        for (std::size_t i = 0; i < p; ++i) {
            for (std::size_t k = 0; k <= i; ++k) g[i * p + k] = raw[k * p + (i - k)] - sums[i] * sums[k] / count;
            b_[i] = cross[i] - sums[i] * sumY / count;
        }
        // LDL' in place: l_ holds L below the diagonal.
        for (std::size_t j = 0; j < p; ++j) {
            const Real norm = g[j * p + j];
            Real dj = norm;
            for (std::size_t k = 0; k < j; ++k) dj -= l_[j * p + k] * l_[j * p + k] * d_[k];
            if (!(norm > 0) || !(dj > 1e-14L * norm)) return false;
            d_[j] = dj;
            for (std::size_t i = j + 1; i < p; ++i) {
                Real v = g[i * p + j];
                for (std::size_t k = 0; k < j; ++k) v -= l_[i * p + k] * l_[j * p + k] * d_[k];
                l_[i * p + j] = v / dj;
            }
        }
        solveInPlace(b_);
        setConstant();

        // One refinement: b += G^-1 Xc'e, e the residuals of the fit so far;
        // Xc'e = sum_r z(t - k) e(r) - mean_k sum_r e(r). A block of residuals
        // at a time.
        std::vector<Real> correction(p, 0.0L);
        Real sumE = 0;
        constexpr std::size_t block = 256;
        Real e[block];
        for (std::size_t first = 0; first < n; first += block) {
            const std::size_t size = std::min(block, n - first);
            for (std::size_t i = 0; i < size; ++i) {
                const std::size_t t = off + first + i;
                e[i] = z(t + h_) - shiftedFit(t);
            }
            sumE += sumRows(size, [&](std::size_t i) { return e[i]; });
            for (std::size_t k = 0; k < p; ++k) {
                correction[k] += sumRows(size, [&](std::size_t i) { return e[i] * z(off + first + i - k); });
            }
        }
        for (std::size_t k = 0; k < p; ++k) correction[k] -= meanZ_[k] * sumE;
        solveInPlace(correction);
        for (std::size_t k = 0; k < p; ++k) b_[k] += correction[k];
        setConstant();
        return true;
    }

    std::size_t rows() const { return n_; }
    std::size_t lags() const { return p_; }
    const std::vector<Real>& slopes() const { return b_; }
    // b0 = mean(y(t + h)) - sum_k bk mean(y(t - k)).
    Real constant() const { return static_cast<Real>(c_) + a_ - slopeSum_ * static_cast<Real>(c_); }
    // The means of the regressors y(t - k).
    std::vector<Real> means() const
    {
        std::vector<Real> m(p_);
        for (std::size_t k = 0; k < p_; ++k) m[k] = static_cast<Real>(c_) + meanZ_[k];
        return m;
    }

    // The fitted values of every row into out (n points), in double: a sum
    // of p products of numbers of the size of the deviations from the mean,
    // added to the mean last.
    void fittedValues(std::span<double> out) const
    {
        const double a = static_cast<double>(a_);
        for (double& v : out) v = a;
        for (std::size_t k = 0; k < p_; ++k) {
            const double b = static_cast<double>(b_[k]);
            const double* zk = &y_[p_ - 1 - k];
            for (std::size_t r = 0; r < n_; ++r) out[r] += b * (zk[r] - c_);
        }
        for (double& v : out) v += c_;
    }

    // The fitted value and the regressand of row r.
    Real fitted(std::size_t r) const { return static_cast<Real>(c_) + shiftedFit(p_ - 1 + r); }
    double regressand(std::size_t r) const { return y_[p_ - 1 + r + h_]; }
    // The centred regressors of row r.
    void row(std::size_t r, std::vector<Real>& x) const
    {
        for (std::size_t k = 0; k < p_; ++k) x[k] = z(p_ - 1 + r - k) - meanZ_[k];
    }

    // v := G^-1 v.
    void solveInPlace(std::vector<Real>& v) const
    {
        for (std::size_t i = 0; i < p_; ++i)
            for (std::size_t k = 0; k < i; ++k) v[i] -= l_[i * p_ + k] * v[k];
        for (std::size_t i = 0; i < p_; ++i) v[i] /= d_[i];
        for (std::size_t i = p_; i-- > 0;)
            for (std::size_t k = i + 1; k < p_; ++k) v[i] -= l_[k * p_ + i] * v[k];
    }

private:
    double z(std::size_t i) const { return y_[i] - c_; }
    // The fit of row t in the shifted data: a + sum_k bk z(t - k).
    Real shiftedFit(std::size_t t) const
    {
        Real s = a_;
        for (std::size_t k = 0; k < p_; ++k) s += b_[k] * z(t - k);
        return s;
    }
    void setConstant()
    {
        a_ = meanZY_;
        slopeSum_ = 0;
        for (std::size_t k = 0; k < p_; ++k) {
            a_ -= b_[k] * meanZ_[k];
            slopeSum_ += b_[k];
        }
    }

    // sum_{r=0..n-1} term(r) with two accumulators, each kept in a register.
    template <typename Term>
    static Real sumRows(std::size_t n, Term term)
    {
        Real even = 0, odd = 0;
        std::size_t r = 0;
        for (; r + 1 < n; r += 2) {
            even += term(r);
            odd += term(r + 1);
        }
        if (r < n) even += term(r);
        return even + odd;
    }

    std::span<const double> y_;
    std::size_t h_, p_, n_;
    double c_ = 0;
    std::vector<Real> meanZ_;
    Real meanZY_ = 0;
    std::vector<Real> l_, d_, b_;
    Real a_ = 0, slopeSum_ = 0;
};

Status singular()
{
    return {ErrorCode::singular,
            "The Hamilton filter's regression has no unique solution: the lagged values of the series are collinear (a "
            "constant series, or a straight line with two lags or more)"};
}

}  // namespace

Result<HamiltonParams> hamiltonDefaults(int observationsPerYear)
{
    switch (observationsPerYear) {
    case 1: return HamiltonParams{2, 1};
    case 4: return HamiltonParams{8, 4};
    case 12: return HamiltonParams{24, 12};
    default:
        return Status(ErrorCode::outOfRange,
                      "The Hamilton filter has usual parameters for annual, quarterly and monthly data (1, 4 or 12 "
                      "observations a year), not for " +
                          std::to_string(observationsPerYear) + ": choose h and p");
    }
}

Status hamiltonFilter(std::span<const double> y, const HamiltonParams& params, std::span<double> trend,
                      std::span<double> cycle)
{
    if (Status s = checkInput(y, params); !s.ok()) return s;
    if (Status s = checkOutputs(y.size(), trend, cycle); !s.ok()) return s;
    Fit fit(y, params);
    if (!fit.solve()) return singular();

    const std::size_t first = hamiltonFirstDefined(params);
    fit.fittedValues(trend.subspan(first));
    for (std::size_t s = first; s < y.size(); ++s) cycle[s] = y[s] - trend[s];
    const double none = std::numeric_limits<double>::quiet_NaN();
    std::fill(trend.begin(), trend.begin() + static_cast<std::ptrdiff_t>(first), none);
    std::fill(cycle.begin(), cycle.begin() + static_cast<std::ptrdiff_t>(first), none);
    return {};
}

Result<TrendCycle> hamiltonFilter(std::span<const double> y, const HamiltonParams& params)
{
    return intoPair<TrendCycle>(y.size(), [&](std::span<double> trend, std::span<double> cycle) {
        return hamiltonFilter(y, params, trend, cycle);
    });
}

Result<HamiltonRegression> hamiltonRegression(std::span<const double> y, const HamiltonParams& params,
                                              StandardErrors errors)
{
    if (Status s = checkInput(y, params); !s.ok()) return s;
    Fit fit(y, params);
    if (!fit.solve()) return singular();
    const std::size_t n = fit.rows(), p = fit.lags();

    HamiltonRegression out;
    out.params = params;
    out.errors = errors;
    out.observations = n;
    out.coefficients.resize(p + 1);
    out.coefficients[0] = static_cast<double>(fit.constant());
    for (std::size_t k = 0; k < p; ++k) out.coefficients[k + 1] = static_cast<double>(fit.slopes()[k]);

    Real rss = 0;
    for (std::size_t r = 0; r < n; ++r) {
        const Real e = fit.regressand(r) - fit.fitted(r);
        rss += e * e;
    }
    const Real s2 = rss / static_cast<Real>(n - p - 1);
    out.residualVariance = static_cast<double>(s2);

    // The variances in the centred form: slopes V = G^-1 (...) G^-1; the
    // constant b0 = mean(y(t + h)) - m'b.
    std::vector<Real> variance(p + 1, 0.0L);
    const std::vector<Real> m = fit.means();
    if (errors == StandardErrors::classical) {
        // (G^-1)_kk from the columns of G^-1, and m'G^-1 m.
        std::vector<Real> column(p);
        for (std::size_t k = 0; k < p; ++k) {
            std::fill(column.begin(), column.end(), 0.0L);
            column[k] = 1;
            fit.solveInPlace(column);
            variance[k + 1] = s2 * column[k];
        }
        std::vector<Real> gm(m);
        fit.solveInPlace(gm);
        Real mgm = 0;
        for (std::size_t k = 0; k < p; ++k) mgm += m[k] * gm[k];
        variance[0] = s2 * (1 / static_cast<Real>(n) + mgm);
    } else {
        // psi(r) = (Z'Z)^-1 z(r) v(r), the influence of row r on the
        // coefficients: G^-1 xc(r) v(r) for the slopes and
        // (1/n - m'G^-1 xc(r)) v(r) for the constant. The diagonal of
        // sum_r psi(r) psi(r)' + sum_l (1 - l/h) sum_r (psi(r) psi(r-l)' + psi(r-l) psi(r)'),
        // from a ring of the last h rows.
        const std::size_t lagged = static_cast<std::size_t>(params.horizon) - 1, width = p + 1;
        std::vector<Real> ring((lagged + 1) * width, 0.0L);
        std::vector<Real> gx(p);
        for (std::size_t r = 0; r < n; ++r) {
            const Real v = fit.regressand(r) - fit.fitted(r);
            fit.row(r, gx);
            fit.solveInPlace(gx);
            Real* psi = &ring[(r % (lagged + 1)) * width];
            Real mgx = 0;
            for (std::size_t k = 0; k < p; ++k) {
                psi[k + 1] = gx[k] * v;
                mgx += m[k] * gx[k];
            }
            psi[0] = (1 / static_cast<Real>(n) - mgx) * v;
            for (std::size_t k = 0; k < width; ++k) variance[k] += psi[k] * psi[k];
            for (std::size_t l = 1; l <= std::min(lagged, r); ++l) {
                const Real weight = 1 - static_cast<Real>(l) / static_cast<Real>(lagged + 1);
                const Real* before = &ring[((r - l) % (lagged + 1)) * width];
                for (std::size_t k = 0; k < width; ++k) variance[k] += 2 * weight * psi[k] * before[k];
            }
        }
    }
    out.standardErrors.resize(p + 1);
    for (std::size_t k = 0; k <= p; ++k) {
        out.standardErrors[k] = static_cast<double>(std::sqrt(std::max(variance[k], 0.0L)));
    }
    return out;
}

std::vector<double> hamiltonWeights(const HamiltonRegression& regression, Component component)
{
    const std::size_t h = static_cast<std::size_t>(std::max(regression.params.horizon, 1));
    const std::size_t p = regression.coefficients.empty() ? 0 : regression.coefficients.size() - 1;
    std::vector<double> w(h + p, 0.0);
    const double sign = component == Component::trend ? 1.0 : -1.0;
    for (std::size_t i = 1; i <= p; ++i) w[h + i - 1] = sign * regression.coefficients[i];
    if (component == Component::cycle) w[0] = 1;
    return w;
}

Status hamiltonResponse(const HamiltonRegression& regression, Component component, std::span<const double> frequencies,
                        std::span<double> gain, std::span<double> phase)
{
    return causalResponse(hamiltonWeights(regression, component), frequencies, gain, phase);
}

}  // namespace trendex
