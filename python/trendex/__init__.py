"""TRENDEX: filters that separate the trend, the business cycle and the
seasonal pattern of an economic time series.

Every function takes a one-dimensional series of finite floats (a list, a
NumPy array or a pandas Series) and gives back NumPy float64 arrays of the
input's length, or pandas Series with the input's index when it was one.
Decompositions are named tuples: ``trend, cycle = trendex.hp_filter(y)``.
Band limits are periods in observations (``low=6, high=32``, as statsmodels
takes them), or radians by ``band=(lower, upper)``; lowpass cut-offs are
``period=`` (observations) or ``cutoff=`` (radians). Points a filter cannot
reach are NaN. Bad input raises ValueError saying what is accepted.

The computations are the TRENDEX engine's (C++), with the GIL released while
they run: calls on several threads run at once.

Filters: hp_filter, hp_filter_one_sided, butterworth_filter,
seasonal_adjustment, henderson_filter, bk_filter, cf_filter, binomial_filter,
frequency_filter, bandstop_filter, hamilton_filter, polynomial_trend.
Analyses: periodogram, gain, impulse_response, poles_zeros, turning_points,
compare_cycles, hamilton_regression, polynomial_coefficients, weight_profile.
Files: read_series.
"""
from ._analysis import compare_cycles, gain, impulse_response, periodogram, poles_zeros, turning_points
from ._filters import (
    bandstop_filter,
    bk_filter,
    binomial_filter,
    butterworth_filter,
    cf_filter,
    frequency_filter,
    hamilton_filter,
    hamilton_regression,
    henderson_filter,
    hp_filter,
    hp_filter_one_sided,
    polynomial_coefficients,
    polynomial_trend,
    seasonal_adjustment,
    weight_profile,
)
from ._io import read_series
from ._types import (
    AdjustedSeasonal,
    CycleComparison,
    Gain,
    HamiltonRegression,
    Periodogram,
    PolesZeros,
    TrendCycle,
    TurningPoints,
)

__version__ = "0.1"

__all__ = [
    "hp_filter",
    "hp_filter_one_sided",
    "butterworth_filter",
    "seasonal_adjustment",
    "henderson_filter",
    "bk_filter",
    "cf_filter",
    "binomial_filter",
    "frequency_filter",
    "bandstop_filter",
    "hamilton_filter",
    "hamilton_regression",
    "polynomial_trend",
    "polynomial_coefficients",
    "weight_profile",
    "periodogram",
    "gain",
    "impulse_response",
    "poles_zeros",
    "turning_points",
    "compare_cycles",
    "read_series",
    "TrendCycle",
    "AdjustedSeasonal",
    "Periodogram",
    "Gain",
    "PolesZeros",
    "TurningPoints",
    "HamiltonRegression",
    "CycleComparison",
]
