"""The named tuples the functions of trendex return.

Each is a plain ``collections.namedtuple`` registered under the module name
``trendex``, so that results pickle (for multiprocessing and Dask) and unpack
like ordinary tuples: ``trend, cycle = trendex.hp_filter(y)``.
"""
from collections import namedtuple

TrendCycle = namedtuple("TrendCycle", ["trend", "cycle"], module="trendex")
TrendCycle.__doc__ = "A split of a series y into trend + cycle."

AdjustedSeasonal = namedtuple("AdjustedSeasonal", ["adjusted", "seasonal"], module="trendex")
AdjustedSeasonal.__doc__ = "A split of a series y into the seasonally adjusted series + the seasonal component."

Periodogram = namedtuple("Periodogram", ["frequencies", "ordinates"], module="trendex")
Periodogram.__doc__ = "Periodogram ordinates at the Fourier frequencies 2 pi j / T (radians), j = 0 .. T // 2."

Gain = namedtuple("Gain", ["frequencies", "gain"], module="trendex")
Gain.__doc__ = "The gain of a filter at frequencies in radians from 0 to pi."

PolesZeros = namedtuple("PolesZeros", ["poles", "zeros"], module="trendex")
PolesZeros.__doc__ = "The poles and zeros of a filter (complex arrays), as the pole-zero diagram draws them."

TurningPoints = namedtuple("TurningPoints", ["peaks", "troughs"], module="trendex")
TurningPoints.__doc__ = "The peaks and troughs of a cycle: positions (arrays) or, for a pandas Series, index labels."

HamiltonRegression = namedtuple(
    "HamiltonRegression", ["coefficients", "standard_errors", "residual_variance", "observations"], module="trendex"
)
HamiltonRegression.__doc__ = (
    "The fitted regression y(t+h) = b0 + b1 y(t) + ... + bp y(t-p+1) + v(t+h): "
    "coefficients b0 .. bp, their standard errors, s^2 and the number of observations."
)

CycleComparison = namedtuple(
    "CycleComparison",
    ["standard_deviations", "correlations", "shared", "sign_disagreements", "turning_points"],
    module="trendex",
)
CycleComparison.__doc__ = (
    "Several cycles of one series compared: each one's standard deviation, the matrix of correlations and "
    "of the points two cycles share, the points where some two disagree in sign, and each one's turning points."
)
