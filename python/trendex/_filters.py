"""The filters: each checks its parameters, hands the series to the engine
(trendex._core) and gives back what the caller gave: arrays for arrays, pandas
Series with the input's index for a pandas Series."""
import math

from . import _convert
from ._lazy import core as _core
from ._convert import as_series, cutoff_of, real, whole
from ._types import AdjustedSeasonal, HamiltonRegression, TrendCycle

# The conventional Hodrick-Prescott lambda by the number of observations a
# year: 1600 for quarterly data (Hodrick and Prescott), 14400 for monthly and
# 100 for annual data (Backus and Kehoe; Ravn and Uhlig's 6.25 is the other
# common annual choice: pass lamb=6.25).
HP_LAMBDA = {4: 1600.0, 12: 14400.0, 1: 100.0}
HP_LARGEST_LAMBDA = 1e12


def _pair(series, values, first, second, kind=TrendCycle):
    a, b = values
    return kind(series.out(a, first), series.out(b, second))


def _hp_lambda(lamb, series):
    if lamb is None:
        return HP_LAMBDA.get(series.per_year, 1600.0)
    return real(lamb, "lamb (the smoothing parameter)", 0.0, HP_LARGEST_LAMBDA)


def _year_length(year_length, series):
    if year_length is None:
        return series.per_year or 1
    return whole(year_length, "year_length (the observations in a year)", 1)


def hp_filter(y, lamb=None):
    """The Hodrick-Prescott filter of a finite sample: trend and cycle.

    trend = argmin_x  sum_t (y_t - x_t)^2 + lamb sum_t (x_{t+1} - 2 x_t + x_{t-1})^2,
    that is trend = (I + lamb Q Q')^-1 y with Q' the twofold differences, and
    cycle = y - trend. The same filter as statsmodels' ``hpfilter``, solved as a
    banded system in O(T).

    Parameters
    ----------
    y : 1-D sequence of finite floats (list, NumPy array, pandas Series), at least 3 points.
    lamb : the smoothing parameter, 0 to 1e12. By default 1600; for a pandas Series
        with a quarterly, monthly or annual index 1600, 14400 or 100.

    Returns
    -------
    TrendCycle(trend, cycle): arrays, or pandas Series named "trend" and "cycle".

    Example
    -------
    >>> import numpy as np, trendex
    >>> trend, cycle = trendex.hp_filter(np.arange(10.0) ** 2, lamb=1600)
    >>> bool(np.allclose(trend + cycle, np.arange(10.0) ** 2))
    True
    """
    s = as_series(y)
    lamb = _hp_lambda(lamb, s)
    return _pair(s, _core.hp(s.values, lamb), "trend", "cycle")


def hp_filter_one_sided(y, lamb=None):
    """The one-sided (real-time) Hodrick-Prescott filter: trend and cycle.

    trend_t = the last point of the two-sided Hodrick-Prescott trend of y_0 .. y_t,
    the estimate a forecaster has at t; cycle = y - trend. O(T) by the Kalman
    filter of the state-space model behind the two-sided filter.

    Parameters
    ----------
    y : 1-D sequence of finite floats, at least 1 point.
    lamb : the smoothing parameter, 0 to 1e12; defaults as for hp_filter.

    Example
    -------
    >>> import numpy as np, trendex
    >>> y = np.array([1.0, 3.0, 2.0, 5.0, 4.0, 6.0])
    >>> trend, cycle = trendex.hp_filter_one_sided(y)
    >>> bool(np.isclose(trend[-1], trendex.hp_filter(y).trend[-1]))   # the last points agree
    True
    """
    s = as_series(y)
    lamb = _hp_lambda(lamb, s)
    return _pair(s, _core.hp_one_sided(s.values, lamb), "trend", "cycle")


def butterworth_filter(y, order, cutoff=None, period=None):
    """The finite-sample Wiener-Kolmogorov Butterworth lowpass filter: trend and cycle.

    gain(omega) = 1 / (1 + (tan(omega/2) / tan(cutoff/2))^(2 order)), applied
    exactly to the finite sample (trend + cycle = y); O(T).

    Parameters
    ----------
    y : 1-D sequence of finite floats, at least 3 points.
    order : the order n, 2 to 500.
    cutoff : the cut-off frequency in radians (where the gain is 1/2), above 0, at most pi; or
    period : the cut-off as a period in observations (cutoff = 2 pi / period), at least 2.

    Example
    -------
    >>> import numpy as np, trendex
    >>> trend, cycle = trendex.butterworth_filter(np.linspace(0, 1, 40), order=6, period=12)
    >>> bool(np.allclose(cycle, 0, atol=1e-12))   # a straight line is all trend
    True
    """
    s = as_series(y)
    order = whole(order, "order", 2)
    return _pair(s, _core.butterworth(s.values, order, cutoff_of(cutoff, period)), "trend", "cycle")


def _seasonal_period(period, series):
    if period is None:
        if series.per_year in (4, 12):
            return series.per_year
        raise ValueError(
            "period must be 4 (quarterly data) or 12 (monthly data); give period= "
            "(it is read from a pandas Series with a quarterly or monthly index)"
        )
    period = whole(period, "period")
    if period not in (4, 12):
        raise ValueError(f"period must be 4 (quarterly data) or 12 (monthly data); it is {period}")
    return period


def seasonal_adjustment(y, period=None, lamb=0.125, pole=0.6):
    """Seasonal adjustment by the finite-sample Wiener-Kolmogorov seasonal filter.

    gain(omega) = |S(e^{i omega})|^2 / (|S|^2 + lamb |R|^2), S(z) = 1 + z + ... + z^(s-1),
    R(z) = 1 + pole z + ... + pole^(s-1) z^(s-1): 0 at the seasonal frequencies
    2 pi k / s, 1 at zero. Applied to the twofold differences and re-inflated;
    adjusted + seasonal = y.

    Parameters
    ----------
    y : 1-D sequence of finite floats, at least period + 2 points.
    period : 4 (quarterly) or 12 (monthly); read from a pandas Series' index when left out.
    lamb : the smoothing parameter, 0 or more (default 0.125).
    pole : the pole rho, in (-1, 1) (default 0.6); nearer 1, narrower stop bands.

    Returns
    -------
    AdjustedSeasonal(adjusted, seasonal).

    Example
    -------
    >>> import numpy as np, trendex
    >>> y = np.arange(24.0) + np.tile([1.0, -1.0, 2.0, -2.0], 6)
    >>> adjusted, seasonal = trendex.seasonal_adjustment(y, period=4)
    >>> bool(np.allclose(adjusted + seasonal, y))
    True
    """
    s = as_series(y)
    period = _seasonal_period(period, s)
    lamb = real(lamb, "lamb (the smoothing parameter)", 0.0)
    pole = real(pole, "pole", -1.0, 1.0)
    if abs(pole) >= 1:
        raise ValueError(f"pole must lie strictly between -1 and 1; it is {pole:g}")
    values = _core.seasonal(s.values, period, lamb, pole)
    return _pair(s, values, "adjusted", "seasonal", AdjustedSeasonal)


def henderson_filter(y, span=13):
    """The Henderson trend with Musgrave's end weights: trend and cycle.

    trend_t = sum_{|j|<=K} h_j y_{t+j}, K = (span - 1) / 2, the smoothest weights
    that pass cubics; at the first and last K points Musgrave's asymmetric end
    weights; cycle = y - trend. O(T span).

    Parameters
    ----------
    y : 1-D sequence of finite floats, at least span points.
    span : an odd number of terms, 3 or more (the usual 5, 7, 9, 13 or 23; default 13).

    Example
    -------
    >>> import numpy as np, trendex
    >>> t = np.arange(30.0)
    >>> trend, cycle = trendex.henderson_filter(t ** 3 / 100, span=13)
    >>> bool(np.allclose(trend[6:-6], t[6:-6] ** 3 / 100))   # cubics pass in the interior
    True
    """
    s = as_series(y)
    span = _odd_span(span, "span (the Henderson filter's terms)")
    return _pair(s, _core.henderson(s.values, span), "trend", "cycle")


def _odd_span(span, what):
    span = whole(span, what, 3)
    if span % 2 == 0:
        raise ValueError(f"{what} must be an odd number, 3 or more; it is {span}")
    return span


def _bk_K(K):
    return whole(K, "K (the lags on each side)", 1)


def bk_filter(y, low=6, high=32, K=12, *, band=None):
    """The Baxter-King bandpass filter: the cycle.

    cycle_t = sum_{|j|<=K} a_j y_{t+j}, a_j the ideal bandpass weights for periods
    low to high, truncated at K lags and shifted to sum to zero; the K points at
    each end are NaN (the weights do not reach them). Equal to statsmodels'
    ``bkfilter`` where that is defined. O(T K).

    Parameters
    ----------
    y : 1-D sequence of finite floats, at least 2 K + 1 points.
    low, high : the shortest and longest periods kept, in observations (2 <= low < high;
        high may be inf). Defaults 6 and 32 (quarterly business cycles).
    K : the lags on each side, 1 or more (default 12).
    band : (lower, upper) in radians instead of low and high (0 <= lower < upper <= pi).

    Returns
    -------
    the cycle: an array, or a pandas Series named "cycle".

    Example
    -------
    >>> import numpy as np, trendex
    >>> cycle = trendex.bk_filter(np.arange(40.0), low=6, high=32, K=12)
    >>> int(np.isnan(cycle).sum()), bool(np.allclose(cycle[12:-12], 0))
    (24, True)
    """
    s = as_series(y)
    lower, upper = _convert.band(low, high, band)
    K = _bk_K(K)
    return s.out(_core.baxter_king(s.values, 2 * K + 1, lower, upper), "cycle")


def cf_filter(y, low=6, high=32, *, band=None, year_length=None):
    """The Christiano-Fitzgerald bandpass filter (full sample, asymmetric): the cycle.

    cycle_t = sum_{j=0}^{T-1} B_{|t-j|} r_j, B the ideal bandpass weights for periods
    low to high and r = y less the end-year line (the least-squares line through
    the first and the last year; for annual or undated data the line through the
    first and the last point). O(T log T).

    For undated data this is statsmodels' ``cffilter(..., drift=True)`` (its
    end-point adjustments multiply r_0 and r_{T-1}, which are 0 here).

    Parameters
    ----------
    y : 1-D sequence of finite floats, at least 2 points.
    low, high : the shortest and longest periods kept, in observations (2 <= low < high;
        high may be inf). Defaults 6 and 32.
    band : (lower, upper) in radians instead of low and high.
    year_length : the observations in a year for the end-year line; by default from a
        pandas Series' index (4, 12 or 1), else 1.

    Example
    -------
    >>> import numpy as np, trendex
    >>> cycle = trendex.cf_filter(3.0 + 0.5 * np.arange(50.0))
    >>> bool(np.allclose(cycle, 0))   # a straight line has no cycle
    True
    """
    s = as_series(y)
    lower, upper = _convert.band(low, high, band)
    _, cycle = _core.christiano_fitzgerald(s.values, lower, upper, _year_length(year_length, s))
    return s.out(cycle, "cycle")


def binomial_filter(y, span, *, year_length=None):
    """The binomial lowpass filter: trend and cycle.

    gain(omega) = cos(omega / 2)^(span - 1), the filter of span - 1 successive
    averages of two neighbours, applied in the frequency domain to the twofold
    differences and re-inflated (so the ends need no weights); cycle = y - trend.
    O(T log T).

    Parameters
    ----------
    y : 1-D sequence of finite floats, at least 3 points.
    span : the number of terms, an odd number, 3 or more (order span - 1).
    year_length : the observations in a year, whose twofold differences fill the ends;
        by default from a pandas Series' index, else 1.

    Example
    -------
    >>> import numpy as np, trendex
    >>> trend, cycle = trendex.binomial_filter(np.arange(20.0) ** 2, span=9)
    >>> bool(np.allclose(cycle, 0))   # parabolas are all trend
    True
    """
    s = as_series(y)
    span = _odd_span(span, "span (the binomial filter's terms)")
    return _pair(s, _core.binomial(s.values, span - 1, _year_length(year_length, s)), "trend", "cycle")


def _hamilton_params(h, p, series):
    if h is None or p is None:
        default_h, default_p = 8, 4
        if series is not None and series.per_year is not None:
            default_h, default_p = _core.hamilton_defaults(series.per_year)
        h = default_h if h is None else h
        p = default_p if p is None else p
    return whole(h, "h (the horizon)", 1), whole(p, "p (the number of lags)", 1)


def hamilton_filter(y, h=None, p=None):
    """The Hamilton regression filter: trend and cycle.

    y_{t+h} = b0 + b1 y_t + ... + bp y_{t-p+1} + v_{t+h} by least squares; the trend
    is the fitted value and the cycle the error v. The first p + h - 1 points have
    neither: NaN.

    Parameters
    ----------
    y : 1-D sequence of finite floats, at least 2 p + h + 1 points.
    h : the horizon, 1 or more; p : the number of lags, 1 or more. By default h = 8,
        p = 4 (quarterly data); for a pandas Series with a monthly index 24 and 12,
        annual 2 and 1.

    Example
    -------
    >>> import numpy as np, trendex
    >>> y = np.cumsum(np.random.default_rng(1).normal(size=80))
    >>> trend, cycle = trendex.hamilton_filter(y, h=8, p=4)
    >>> int(np.isnan(cycle).sum())   # p + h - 1 points have no cycle
    11
    """
    s = as_series(y)
    h, p = _hamilton_params(h, p, s)
    return _pair(s, _core.hamilton(s.values, h, p), "trend", "cycle")


def hamilton_regression(y, h=None, p=None, errors="classical"):
    """The Hamilton filter's fitted regression with standard errors.

    y_{t+h} = b0 + b1 y_t + ... + bp y_{t-p+1} + v_{t+h}; errors "classical"
    (s^2 (Z'Z)^-1) or "newey-west" (with h - 1 lags, as the overlapping h-step
    errors call for).

    Returns
    -------
    HamiltonRegression(coefficients, standard_errors, residual_variance, observations).

    Example
    -------
    >>> import numpy as np, trendex
    >>> y = np.cumsum(np.random.default_rng(1).normal(size=80))
    >>> fit = trendex.hamilton_regression(y, h=8, p=4)
    >>> fit.coefficients.shape, fit.observations
    ((5,), 69)
    """
    s = as_series(y)
    h, p = _hamilton_params(h, p, s)
    fit = _core.hamilton_regression(s.values, h, p, errors)
    return HamiltonRegression(
        fit["coefficients"], fit["standard_errors"], fit["residual_variance"], fit["observations"]
    )


PROFILES = ("uniform", "cosine", "quadratic", "crenellated")


def weight_profile(length, profile="cosine", max_weight=1.0, min_weight=1.0, middle_percent=None):
    """The U-shaped weights that make a weighted polynomial trend pass through the
    midst of the data at both ends.

    w(s) = max_weight at the two ends falling to min_weight on a middle segment of
    middle_percent of the sample, by a cosine bell (min + (max - min)(1 + cos(pi s / c)) / 2),
    a parabola, or two levels (crenellated).

    Parameters
    ----------
    length : the number of points.
    profile : "uniform", "cosine", "quadratic" or "crenellated".
    max_weight, min_weight : the weights at the ends and in the middle, finite, 0 or more.
    middle_percent : 0 to 100; by default 0 (50 for the crenellated profile).

    Example
    -------
    >>> import trendex
    >>> trendex.weight_profile(8, "crenellated", max_weight=4.0).tolist()
    [4.0, 4.0, 4.0, 1.0, 1.0, 4.0, 4.0, 4.0]
    """
    length = whole(length, "length", 1)
    if profile not in PROFILES:
        raise ValueError(f"profile must be one of {', '.join(PROFILES)}; it is {profile!r}")
    if middle_percent is None:
        middle_percent = 50.0 if profile == "crenellated" else 0.0
    return _core.weight_profile(
        profile,
        real(min_weight, "min_weight"),
        real(max_weight, "max_weight"),
        real(middle_percent, "middle_percent"),
        length,
    )


def _weights(s, weights, profile, max_weight, min_weight, middle_percent):
    """The weights of a polynomial trend of the series s: given, by a profile, or none (ordinary least squares)."""
    if weights is not None and profile is not None:
        raise ValueError("give weights= or profile=, not both")
    if profile is not None:
        return weight_profile(len(s.values), profile, max_weight, min_weight, middle_percent)
    if weights is not None:
        w = as_series(weights, "weights").values
        if len(w) != len(s.values):
            raise ValueError(f"weights must hold one weight per point ({len(s.values)}); they hold {len(w)}")
        return w
    return as_series([], "weights").values


def _polynomial(y, degree, weights, profile, max_weight, min_weight, middle_percent):
    s = as_series(y)
    degree = whole(degree, "degree", 0)
    w = _weights(s, weights, profile, max_weight, min_weight, middle_percent)
    return s, _core.polynomial_trend(s.values, degree, w)


def polynomial_trend(y, degree, profile=None, *, weights=None, max_weight=1.0, min_weight=1.0, middle_percent=None):
    """A polynomial trend in time by ordinary or weighted least squares.

    trend_t = b0 + b1 t + ... + bq t^q (t = 0 .. T - 1) minimising
    sum_t w_t (y_t - trend_t)^2; cycle = y - trend (the residuals). Fitted through
    orthogonal polynomials (Forsythe's recurrence), no normal equations.

    Parameters
    ----------
    y : 1-D sequence of finite floats, at least degree + 1 points.
    degree : 0 or more (the fit is refused where double precision cannot carry it).
    profile : a weight profile (see weight_profile): "uniform", "cosine", "quadratic" or
        "crenellated", with max_weight, min_weight and middle_percent; or
    weights : one weight per point (finite, 0 or more).

    Example
    -------
    >>> import numpy as np, trendex
    >>> trend, cycle = trendex.polynomial_trend(np.arange(10.0) ** 2 + 1, degree=2)
    >>> bool(np.allclose(cycle, 0))
    True
    """
    s, (trend, cycle, _) = _polynomial(y, degree, weights, profile, max_weight, min_weight, middle_percent)
    return _pair(s, (trend, cycle), "trend", "cycle")


def polynomial_coefficients(y, degree, profile=None, *, weights=None, max_weight=1.0, min_weight=1.0,
                            middle_percent=None):
    """The coefficients b0 .. bq of the polynomial trend b0 + b1 t + ... + bq t^q (t = 0 .. T - 1).

    The power form is badly conditioned for high degrees; evaluate trends with
    polynomial_trend.

    Example
    -------
    >>> import numpy as np, trendex
    >>> np.round(trendex.polynomial_coefficients(3 + 2 * np.arange(10.0), degree=1), 12).tolist()
    [3.0, 2.0]
    """
    _, (_, _, coefficients) = _polynomial(y, degree, weights, profile, max_weight, min_weight, middle_percent)
    return coefficients


__all__ = [
    "hp_filter",
    "hp_filter_one_sided",
    "butterworth_filter",
    "seasonal_adjustment",
    "henderson_filter",
    "bk_filter",
    "cf_filter",
    "binomial_filter",
    "hamilton_filter",
    "hamilton_regression",
    "polynomial_trend",
    "polynomial_coefficients",
    "weight_profile",
    "frequency_filter",
    "bandstop_filter",
]


_FREQUENCY_KINDS = ("lowpass", "bandpass", "butterworth", "hp")


def frequency_filter(y, kind, *, cutoff=None, period=None, low=6, high=32, band=None, order=6, lamb=None,
                     degree=None, profile=None, weights=None, max_weight=1.0, min_weight=1.0, middle_percent=None,
                     year_length=None):
    """A filter applied in the frequency domain, to the Fourier coefficients of the whole sample: trend and cycle.

    kind "lowpass" keeps the Fourier frequencies up to the cut-off, "bandpass" those of the
    band, "butterworth" weighs them by 1 / (1 + (tan(omega/2) / tan(cutoff/2))^(2 order)),
    "hp" by 1 / (1 + lamb (2 sin(omega/2))^4). O(T log T).

    Without degree the data keep their trend: the filter works on the twofold differences
    (their ends filled from a year before and after) and re-inflates them by dividing by
    the differences' gain (2 sin(omega/2))^2; cycle = the frequencies above the cut-off
    (for "bandpass" the band) and trend = y - cycle. A straight line or a parabola is all
    trend.

    With degree the polynomial trend of that degree is fitted first (weights as
    polynomial_trend takes them) and its residuals r filtered: cycle = the filter's
    component of r (the frequencies up to the cut-off, or the band; the mean of r
    included for "lowpass" and "bandpass"), trend = polynomial + cycle, the trend-cycle.
    What is left, y - trend, is the residue beyond the filter's band.

    Parameters
    ----------
    y : 1-D sequence of finite floats, at least 3 points (without degree) or degree + 1.
    kind : "lowpass", "bandpass", "butterworth" or "hp".
    cutoff : the cut-off of "lowpass" and "butterworth" in radians (above 0, at most pi); or
    period : the cut-off as a period in observations (cutoff = 2 pi / period), at least 2.
    low, high : the band of "bandpass" as periods (2 <= low < high, high may be inf);
        defaults 6 and 32; or band : (lower, upper) in radians.
    order : the order of "butterworth", 1 or more (default 6).
    lamb : the smoothing parameter of "hp", 0 to 1e12; defaults as for hp_filter.
    degree : the degree of a polynomial trend to take out first, 0 or more; None: none.
    profile, weights, max_weight, min_weight, middle_percent : the polynomial's weights,
        as polynomial_trend takes them (with degree only).
    year_length : the observations in a year, whose twofold differences fill the ends
        (without degree); by default from a pandas Series' index, else 1.

    Returns
    -------
    TrendCycle(trend, cycle): arrays, or pandas Series named "trend" and "cycle".

    Example
    -------
    >>> import numpy as np, trendex
    >>> t = np.arange(48.0)
    >>> y = 2 + 0.5 * t + np.cos(np.pi * t / 2)
    >>> trend, cycle = trendex.frequency_filter(y, "lowpass", period=8, year_length=4)
    >>> bool(np.allclose(cycle, np.cos(np.pi * t / 2)))   # the line is trend, the 4-point wave cycle
    True
    """
    s = as_series(y)
    if kind not in _FREQUENCY_KINDS:
        raise ValueError(f"kind must be 'lowpass', 'bandpass', 'butterworth' or 'hp'; it is {kind!r}")
    lowpass_cutoff = cutoff_of(cutoff, period) if kind in ("lowpass", "butterworth") else math.pi / 6
    lower, upper = _convert.band(low, high, band) if kind == "bandpass" else (math.pi / 16, math.pi / 3)
    order = whole(order, "order", 1) if kind == "butterworth" else 6
    lamb = _hp_lambda(lamb, s) if kind == "hp" else 1600.0
    if degree is None:
        if profile is not None or weights is not None:
            raise ValueError("profile= and weights= weigh a polynomial trend: give degree= too")
        year = _year_length(year_length, s)
        values = _core.frequency_filter(s.values, kind, lowpass_cutoff, lower, upper, order, lamb, year, -1,
                                        as_series([], "weights").values)
    else:
        degree = whole(degree, "degree", 0)
        w = _weights(s, weights, profile, max_weight, min_weight, middle_percent)
        values = _core.frequency_filter(s.values, kind, lowpass_cutoff, lower, upper, order, lamb, 1, degree, w)
    return _pair(s, values, "trend", "cycle")


def bandstop_filter(y, period=None, degree=0, neighbours=None, *, profile=None, weights=None, max_weight=1.0,
                    min_weight=1.0, middle_percent=None):
    """The seasonal bandstop: seasonal adjustment at the seasonal frequencies and their neighbours.

    The polynomial trend of the given degree is fitted (weights as polynomial_trend takes
    them) and its residuals r taken apart at the seasonal frequencies 2 pi k / period,
    k = 1 .. period div 2, each with the counts of neighbouring Fourier frequencies
    (spacing 2 pi / T) below and above it: seasonal = the sum over those frequencies w of
    a_w cos(w t) + b_w sin(w t), a_w and b_w = (2/T) sum_t r_t cos(w t), sin(w t) (at pi
    the cosine once, (1/T) sum_t (-1)^t r_t); adjusted = y - seasonal. O(T x frequencies).

    Parameters
    ----------
    y : 1-D sequence of finite floats, at least degree + 1 points.
    period : the observations in a year, 2 or more (4 quarterly, 12 monthly); read from a
        pandas Series' index when left out.
    degree : the degree of the polynomial trend, 0 or more (default 0: the mean).
    neighbours : the numbers of neighbouring frequencies, in the order below and above the
        first seasonal frequency, below and above the second, ..., ending below pi for an
        even period: period - 1 counts at most, missing ones 0. Default: none.
    profile, weights, max_weight, min_weight, middle_percent : the polynomial's weights.

    Returns
    -------
    AdjustedSeasonal(adjusted, seasonal).

    Example
    -------
    >>> import numpy as np, trendex
    >>> t = np.arange(40.0)
    >>> adjusted, seasonal = trendex.bandstop_filter(5 + np.cos(np.pi * t / 2), period=4, degree=0)
    >>> bool(np.allclose(seasonal, np.cos(np.pi * t / 2))), bool(np.allclose(adjusted, 5))
    (True, True)
    """
    s = as_series(y)
    if period is None:
        if s.per_year is None or s.per_year < 2:
            raise ValueError("period (the observations in a year, 2 or more) must be given, "
                             "or read from a pandas Series with a quarterly or monthly index")
        period = s.per_year
    period = whole(period, "period (the observations in a year)", 2)
    degree = whole(degree, "degree", 0)
    counts = [] if neighbours is None else [whole(n, "each neighbour count", 0) for n in neighbours]
    w = _weights(s, weights, profile, max_weight, min_weight, middle_percent)
    return _pair(s, _core.bandstop(s.values, period, degree, w, counts), "adjusted", "seasonal", AdjustedSeasonal)

