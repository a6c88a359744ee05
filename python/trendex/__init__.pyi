from os import PathLike
from typing import Any, Literal, Mapping, NamedTuple, Sequence

import numpy as np
import numpy.typing as npt

__version__: str

Array = npt.NDArray[np.float64]
# A series: a list or a 1-D NumPy array (arrays come back) or a pandas Series
# (Series come back, with the same index).
SeriesLike = Any
Component = Literal["trend", "cycle"]

class TrendCycle(NamedTuple):
    trend: Any
    cycle: Any

class AdjustedSeasonal(NamedTuple):
    adjusted: Any
    seasonal: Any

class Periodogram(NamedTuple):
    frequencies: Array
    ordinates: Array

class Gain(NamedTuple):
    frequencies: Array
    gain: Array

class PolesZeros(NamedTuple):
    poles: npt.NDArray[np.complex128]
    zeros: npt.NDArray[np.complex128]

class TurningPoints(NamedTuple):
    peaks: Any
    troughs: Any

class HamiltonRegression(NamedTuple):
    coefficients: Array
    standard_errors: Array
    residual_variance: float
    observations: int

class CycleComparison(NamedTuple):
    standard_deviations: Array
    correlations: Array
    shared: npt.NDArray[np.intp]
    sign_disagreements: Any
    turning_points: list[TurningPoints]

def hp_filter(y: SeriesLike, lamb: float | None = None) -> TrendCycle: ...
def hp_filter_one_sided(y: SeriesLike, lamb: float | None = None) -> TrendCycle: ...
def butterworth_filter(
    y: SeriesLike, order: int, cutoff: float | None = None, period: float | None = None
) -> TrendCycle: ...
def seasonal_adjustment(
    y: SeriesLike, period: Literal[4, 12] | None = None, lamb: float = 0.125, pole: float = 0.6
) -> AdjustedSeasonal: ...
def henderson_filter(y: SeriesLike, span: int = 13) -> TrendCycle: ...
def bk_filter(
    y: SeriesLike, low: float = 6, high: float = 32, K: int = 12, *, band: tuple[float, float] | None = None
) -> Any: ...
def cf_filter(
    y: SeriesLike,
    low: float = 6,
    high: float = 32,
    *,
    band: tuple[float, float] | None = None,
    year_length: int | None = None,
) -> Any: ...
def binomial_filter(y: SeriesLike, span: int, *, year_length: int | None = None) -> TrendCycle: ...
def frequency_filter(
    y: SeriesLike,
    kind: Literal["lowpass", "bandpass", "butterworth", "hp"],
    *,
    cutoff: float | None = None,
    period: float | None = None,
    low: float = 6,
    high: float = 32,
    band: tuple[float, float] | None = None,
    order: int = 6,
    lamb: float | None = None,
    degree: int | None = None,
    profile: Literal["uniform", "cosine", "quadratic", "crenellated"] | None = None,
    weights: SeriesLike | None = None,
    max_weight: float = 1.0,
    min_weight: float = 1.0,
    middle_percent: float | None = None,
    year_length: int | None = None,
) -> TrendCycle: ...
def bandstop_filter(
    y: SeriesLike,
    period: int | None = None,
    degree: int = 0,
    neighbours: Sequence[int] | None = None,
    *,
    profile: Literal["uniform", "cosine", "quadratic", "crenellated"] | None = None,
    weights: SeriesLike | None = None,
    max_weight: float = 1.0,
    min_weight: float = 1.0,
    middle_percent: float | None = None,
) -> AdjustedSeasonal: ...
def hamilton_filter(y: SeriesLike, h: int | None = None, p: int | None = None) -> TrendCycle: ...
def hamilton_regression(
    y: SeriesLike, h: int | None = None, p: int | None = None, errors: Literal["classical", "newey-west"] = ...
) -> HamiltonRegression: ...
def polynomial_trend(
    y: SeriesLike,
    degree: int,
    profile: Literal["uniform", "cosine", "quadratic", "crenellated"] | None = None,
    *,
    weights: SeriesLike | None = None,
    max_weight: float = 1.0,
    min_weight: float = 1.0,
    middle_percent: float | None = None,
) -> TrendCycle: ...
def polynomial_coefficients(
    y: SeriesLike,
    degree: int,
    profile: Literal["uniform", "cosine", "quadratic", "crenellated"] | None = None,
    *,
    weights: SeriesLike | None = None,
    max_weight: float = 1.0,
    min_weight: float = 1.0,
    middle_percent: float | None = None,
) -> Array: ...
def weight_profile(
    length: int,
    profile: Literal["uniform", "cosine", "quadratic", "crenellated"] = "cosine",
    max_weight: float = 1.0,
    min_weight: float = 1.0,
    middle_percent: float | None = None,
) -> Array: ...
def periodogram(y: SeriesLike, remove_mean: bool = True) -> Periodogram: ...
def gain(name: str, *, n: int = 512, frequencies: Sequence[float] | Array | None = None, **params: Any) -> Gain: ...
def impulse_response(name: str, **params: Any) -> Array: ...
def poles_zeros(name: str, **params: Any) -> PolesZeros: ...
def turning_points(
    cycle: SeriesLike, window: int | None = None, min_phase: int | None = None, min_cycle: int | None = None
) -> TurningPoints: ...
def compare_cycles(
    cycles: Sequence[SeriesLike] | Mapping[str, SeriesLike] | Any,
    window: int | None = None,
    min_phase: int | None = None,
    min_cycle: int | None = None,
) -> CycleComparison: ...
def read_series(
    path: str | PathLike[str],
    column: str | int | None = None,
    *,
    index: Literal["period", "datetime"] = "period",
    join: bool = False,
) -> Any: ...
