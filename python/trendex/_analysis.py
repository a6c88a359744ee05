"""What describes a series or a filter: the periodogram, gains, impulse
responses, poles and zeros, turning points and the comparison of cycles."""
from . import _convert
from ._lazy import core as _core
from ._lazy import np
from ._convert import as_series, cutoff_of, real, whole
from ._filters import _hamilton_params, _hp_lambda, _odd_span, _seasonal_period, _bk_K
from ._types import CycleComparison, Gain, Periodogram, PolesZeros, TurningPoints


def periodogram(y, remove_mean=True):
    """The periodogram of a series at its Fourier frequencies.

    I(omega_j) = (2 / T) |sum_t x_t e^{-i omega_j t}|^2, omega_j = 2 pi j / T,
    j = 0 .. T // 2, x = y less its mean (remove_mean) or y itself. One real FFT:
    O(T log T) for any T.

    Parameters
    ----------
    y : 1-D sequence of finite floats, at least 2 points.

    Returns
    -------
    Periodogram(frequencies, ordinates): arrays of T // 2 + 1 values (radians, 0 to pi).

    Example
    -------
    >>> import numpy as np, trendex
    >>> t = np.arange(64)
    >>> freq, ordinates = trendex.periodogram(np.cos(2 * np.pi * 8 * t / 64))
    >>> int(np.argmax(ordinates)), round(float(ordinates[8]), 9)   # I = T/2 at the cosine's frequency
    (8, 32.0)
    """
    s = as_series(y)
    return Periodogram(*_core.periodogram(s.values, bool(remove_mean)))


# ---- filters by name ------------------------------------------------------------

_ALIASES = {
    "hodrick_prescott": "hp",
    "hp_one_sided": "hp_one_sided",
    "one_sided_hp": "hp_one_sided",
    "baxter_king": "bk",
    "christiano_fitzgerald": "cf",
    "seasonal_adjustment": "seasonal",
}


def _filter_name(name):
    if not isinstance(name, str):
        raise ValueError(f"the filter's name must be a string; it is {name!r}")
    key = name.strip().lower().replace("-", "_").replace(" ", "_")
    if key.endswith("_filter"):
        key = key[: -len("_filter")]
    return _ALIASES.get(key, key)


def _lookup(table, name, what):
    key = _filter_name(name)
    if key not in table:
        raise ValueError(f"{what} is available for {', '.join(sorted(table))}; not for {name!r}")
    return table[key]


def _band(low, high, band):
    return _convert.band(low, high, band)


def _hamilton_coefficients(y, h, p):
    s = as_series(y)
    h, p = _hamilton_params(h, p, s)
    fit = _core.hamilton_regression(s.values, h, p, "classical")
    return fit["coefficients"], h, p


def _binomial_weights(span):
    return _core.binomial_weights(_odd_span(span, "span (the binomial filter's terms)") - 1)


def _bk_weights(low, high, K, band):
    lower, upper = _band(low, high, band)
    return _core.baxter_king_weights(2 * _bk_K(K) + 1, lower, upper)


def _henderson_weights(span):
    return _core.henderson_weights(_odd_span(span, "span (the Henderson filter's terms)"))


def _real_lambda(lamb):
    return _hp_lambda(lamb, _convert.Series(None))


# Each gain takes the frequencies and the filter's parameters.
def _gain_hp(w, lamb=1600):
    return _core.hp_gain(w, _real_lambda(lamb))


def _gain_hp_one_sided(w, t, lamb=1600, component="trend"):
    return _core.hp_one_sided_response(whole(t, "t (the point of time)", 0), _real_lambda(lamb), component, w)[0]


def _gain_butterworth(w, order, cutoff=None, period=None):
    return _core.butterworth_gain(w, whole(order, "order", 1), cutoff_of(cutoff, period))


def _gain_seasonal(w, period, lamb=0.125, pole=0.6):
    period = _seasonal_period(period, _convert.Series(None))
    return _core.seasonal_gain(w, period, real(lamb, "lamb", 0.0), real(pole, "pole", -1.0, 1.0))


def _gain_henderson(w, span=13):
    return _core.symmetric_gains(_henderson_weights(span), w)


def _gain_bk(w, low=6, high=32, K=12, band=None):
    return _core.symmetric_gains(_bk_weights(low, high, K, band), w)


def _gain_binomial(w, span):
    return _core.symmetric_gains(_binomial_weights(span), w)


def _gain_hamilton(w, y, h=None, p=None, component="trend"):
    b, h, p = _hamilton_coefficients(y, h, p)
    return _core.causal_response(_core.hamilton_weights(b, h, p, component), w)[0]


def _gain_cf(w, **_):
    raise ValueError(
        "the Christiano-Fitzgerald filter has no gain: its weights change from point to point "
        "(see impulse_response('cf', length=..., point=...))"
    )


_GAINS = {
    "hp": _gain_hp,
    "hp_one_sided": _gain_hp_one_sided,
    "butterworth": _gain_butterworth,
    "seasonal": _gain_seasonal,
    "henderson": _gain_henderson,
    "bk": _gain_bk,
    "binomial": _gain_binomial,
    "hamilton": _gain_hamilton,
    "cf": _gain_cf,
}


def gain(name, *, n=512, frequencies=None, **params):
    """The gain of a filter, by name, at n frequencies from 0 to pi (or at those given).

    |W(omega)| of the filter's weights or transfer function: "hp" 1 / (1 + lamb (2 sin(omega/2))^4);
    "butterworth" 1 / (1 + (tan(omega/2) / tan(cutoff/2))^(2 order)); "seasonal" the seasonal
    filter's; "henderson", "bk", "binomial" w_0 + 2 sum_j w_j cos(j omega); "hp_one_sided"
    (at the point of time t) and "hamilton" (from the regression fitted to y) |sum_j w_j e^{-i omega j}|.

    Parameters, by filter (as the filter functions take them):
      hp: lamb=1600; hp_one_sided: t, lamb=1600, component="trend";
      butterworth: order, cutoff= (radians) or period=; seasonal: period, lamb=0.125, pole=0.6;
      henderson: span=13; bk: low=6, high=32, K=12 (or band=); binomial: span;
      hamilton: y, h=8, p=4, component="trend" (or "cycle").
    The Christiano-Fitzgerald filter has none (its weights vary with the point).

    Returns
    -------
    Gain(frequencies, gain).

    Example
    -------
    >>> import numpy as np, trendex
    >>> freq, g = trendex.gain("henderson", span=13, n=5)
    >>> round(float(g[0]), 12)   # the weights sum to one
    1.0
    """
    handler = _lookup(_GAINS, name, "gain")
    w = _convert.frequencies(n, frequencies)
    return Gain(w, np.asarray(handler(w, **params)))


def _impulse_symmetric(weights, margin):
    return _core.symmetric_impulse(weights, whole(margin, "margin", 0))


def _impulse_henderson(span=13, margin=6):
    return _impulse_symmetric(_henderson_weights(span), margin)


def _impulse_bk(low=6, high=32, K=12, band=None, margin=6):
    return _impulse_symmetric(_bk_weights(low, high, K, band), margin)


def _impulse_binomial(span, margin=6):
    return _impulse_symmetric(_binomial_weights(span), margin)


def _impulse_cf(length, point, low=6, high=32, band=None):
    lower, upper = _band(low, high, band)
    return _core.christiano_fitzgerald_impulse(
        lower, upper, 1, whole(length, "length", 1), whole(point, "point", 0)
    )


def _impulse_hp(length, point, lamb=1600, coefficients=False):
    return _core.hp_impulse(whole(length, "length", 1), whole(point, "point", 0), _real_lambda(lamb),
                            bool(coefficients))


def _impulse_butterworth(length, point, order, cutoff=None, period=None, coefficients=False):
    return _core.butterworth_impulse(whole(length, "length", 1), whole(point, "point", 0), whole(order, "order", 1),
                                     cutoff_of(cutoff, period), bool(coefficients))


def _impulse_seasonal(length, point, period, lamb=0.125, pole=0.6, coefficients=False):
    period = _seasonal_period(period, _convert.Series(None))
    return _core.seasonal_impulse(whole(length, "length", 1), whole(point, "point", 0), period,
                                  real(lamb, "lamb", 0.0), real(pole, "pole", -1.0, 1.0), bool(coefficients))


def _impulse_hp_one_sided(t, lamb=1600):
    return _core.hp_one_sided_weights(whole(t, "t (the point of time)", 0), _real_lambda(lamb))


def _impulse_hamilton(y, h=None, p=None, component="trend"):
    b, h, p = _hamilton_coefficients(y, h, p)
    return _core.hamilton_weights(b, h, p, component)


_IMPULSES = {
    "hp": _impulse_hp,
    "hp_one_sided": _impulse_hp_one_sided,
    "butterworth": _impulse_butterworth,
    "seasonal": _impulse_seasonal,
    "henderson": _impulse_henderson,
    "bk": _impulse_bk,
    "binomial": _impulse_binomial,
    "cf": _impulse_cf,
    "hamilton": _impulse_hamilton,
}


def impulse_response(name, **params):
    """The impulse response of a filter, by name.

    The symmetric filters ("henderson", "bk", "binomial"): their 2K + 1 weights
    w_K .. w_0 .. w_K with `margin` zeros on either side (default 6), as the program
    plots them. The finite-sample filters of a sample of `length` points ("hp",
    "butterworth", "seasonal" and "cf"): the filter's output for a unit impulse at
    `point` (column `point` of the filter matrix Psi), or with coefficients=True the
    weights that make the estimate at `point` (row `point`; "cf" gives its weights
    B_{|t - point|}). The causal ones: "hp_one_sided" the weights w_j on y_{t-j} of the
    trend at t; "hamilton" the weights on y_{s-j} of the regression fitted to y.

    Parameters, by filter: as for gain, plus length and point (hp, butterworth,
    seasonal, cf), coefficients=False (hp, butterworth, seasonal), margin=6
    (henderson, bk, binomial).

    Example
    -------
    >>> import numpy as np, trendex
    >>> r = trendex.impulse_response("henderson", span=5, margin=0)
    >>> len(r), round(float(r.sum()), 12)
    (5, 1.0)
    """
    handler = _lookup(_IMPULSES, name, "impulse_response")
    return np.asarray(handler(**params))


def _poles_hp(lamb=1600):
    return _core.hp_poles_zeros(_real_lambda(lamb))


def _poles_butterworth(order, cutoff=None, period=None):
    return _core.butterworth_poles_zeros(whole(order, "order", 1), cutoff_of(cutoff, period))


def _poles_seasonal(period, lamb=0.125, pole=0.6):
    period = _seasonal_period(period, _convert.Series(None))
    return _core.seasonal_poles_zeros(period, real(lamb, "lamb", 0.0), real(pole, "pole", -1.0, 1.0))


_POLES = {"hp": _poles_hp, "butterworth": _poles_butterworth, "seasonal": _poles_seasonal}


def poles_zeros(name, **params):
    """The poles and zeros of a Wiener-Kolmogorov filter, as the pole-zero diagram draws them.

    "hp": the two poles, roots of z^2 + mu1 z + mu2 from the factor 1 + mu1 z + mu2 z^2 of
    1 + lamb (1 - z)^2 (1 - 1/z)^2, no zeros; "butterworth": the n poles of the bilinear
    transform of the analogue prototype and n zeros at -1; "seasonal": s - 1 poles and the
    s - 1 zeros at the s-th roots of unity other than 1.

    Parameters, by filter: hp: lamb=1600; butterworth: order, cutoff= or period=;
    seasonal: period, lamb=0.125, pole=0.6.

    Returns
    -------
    PolesZeros(poles, zeros): complex arrays.

    Example
    -------
    >>> import numpy as np, trendex
    >>> poles, zeros = trendex.poles_zeros("hp", lamb=1600)
    >>> np.round(poles, 6).tolist(), len(zeros)
    ([(0.888545+0.099653j), (0.888545-0.099653j)], 0)
    """
    handler = _lookup(_POLES, name, "poles_zeros")
    poles, zeros = handler(**params)
    return PolesZeros(np.asarray(poles, dtype=complex), np.asarray(zeros, dtype=complex))


# ---- turning points -------------------------------------------------------------


def _rule(per_year, window, min_phase, min_cycle):
    defaults = _core.dating_defaults(per_year if per_year in (1, 4, 12) else 4)
    window = defaults[0] if window is None else whole(window, "window", 1)
    min_phase = defaults[1] if min_phase is None else whole(min_phase, "min_phase", 1)
    min_cycle = defaults[2] if min_cycle is None else whole(min_cycle, "min_cycle", 1)
    return window, min_phase, min_cycle


def _turns(series, peaks, troughs):
    if series.index is None:
        return TurningPoints(peaks, troughs)
    return TurningPoints(series.index[peaks], series.index[troughs])


def turning_points(cycle, window=None, min_phase=None, min_cycle=None):
    """The peaks and troughs of a cycle, dated by a rule in the spirit of Bry-Boschan and Harding-Pagan.

    A peak at t: c_t > c_s for t - window <= s < t and c_t >= c_s for t < s <= t + window
    (troughs alike); peaks and troughs then alternate, every phase lasts at least
    min_phase points and every cycle at least min_cycle. NaN points (a filter's
    unreached ends) split the cycle into stretches dated separately.

    Parameters
    ----------
    cycle : 1-D sequence of floats (NaN allowed, no infinity).
    window, min_phase, min_cycle : by default the usual rule of the data's frequency
        (quarterly 2, 2, 5; monthly 5, 6, 15; annual 1, 1, 2); quarterly for arrays.

    Returns
    -------
    TurningPoints(peaks, troughs): positions, or index labels for a pandas Series.

    Example
    -------
    >>> import numpy as np, trendex
    >>> c = np.sin(2 * np.pi * np.arange(40) / 20)
    >>> peaks, troughs = trendex.turning_points(c)
    >>> peaks.tolist(), troughs.tolist()
    ([5, 25], [15, 35])
    """
    s = as_series(cycle, "the cycle")
    peaks, troughs = _core.turning_points(s.values, *_rule(s.per_year, window, min_phase, min_cycle))
    return _turns(s, peaks, troughs)


def compare_cycles(cycles, window=None, min_phase=None, min_cycle=None):
    """Several cycles of one series compared (the points a cycle does not reach are NaN).

    Each cycle's standard deviation over its points (divided by n - 1); Pearson's
    correlation of every pair over the points both reach; the points where some two
    cycles have opposite signs; each cycle's turning points (see turning_points).

    Parameters
    ----------
    cycles : a list of cycles of one length (arrays or pandas Series), a dict of them,
        or a pandas DataFrame whose columns are the cycles.

    Returns
    -------
    CycleComparison(standard_deviations, correlations, shared, sign_disagreements,
    turning_points): correlations and shared (the points two cycles both reach) are
    m x m arrays; turning_points a list of TurningPoints.

    Example
    -------
    >>> import numpy as np, trendex
    >>> y = np.cumsum(np.random.default_rng(0).normal(size=120))
    >>> cmp = trendex.compare_cycles([trendex.hp_filter_one_sided(y).cycle, trendex.bk_filter(y)])
    >>> cmp.correlations.shape, int(cmp.shared[0, 1])
    ((2, 2), 96)
    """
    if _convert.is_pandas(cycles) and getattr(cycles, "ndim", 1) == 2:
        items = [cycles[c] for c in cycles.columns]
    elif isinstance(cycles, dict):
        items = list(cycles.values())
    else:
        items = list(cycles)
    if not items:
        raise ValueError("compare_cycles needs at least one cycle")
    series = [as_series(c, "each cycle") for c in items]
    first = series[0]
    result = _core.compare_cycles([s.values for s in series], *_rule(first.per_year, window, min_phase, min_cycle))
    turns = [_turns(s, peaks, troughs) for s, (peaks, troughs) in zip(series, result["turning_points"])]
    disagreements = result["sign_disagreements"]
    if first.index is not None:
        disagreements = first.index[disagreements]
    return CycleComparison(
        result["standard_deviations"], result["correlations"], result["shared"], disagreements, turns
    )


__all__ = ["periodogram", "gain", "impulse_response", "poles_zeros", "turning_points", "compare_cycles"]
