"""Inputs and outputs: sequences to float64 arrays and back to pandas.

pandas is never imported here: a pandas object is recognised by the module
its type comes from, and pandas is then already loaded.
"""
import math
import sys

from ._lazy import np


class Series:
    """A checked input: its values as a float64 array, and the pandas index
    and frequency when it came as a pandas Series."""

    __slots__ = ("values", "index", "per_year")

    def __init__(self, values, index=None, per_year=None):
        self.values = values
        self.index = index
        self.per_year = per_year

    def out(self, values, name):
        """values as the caller gave the input: an array, or a pandas Series
        with the input's index and the component's name."""
        if self.index is None:
            return values
        pd = sys.modules["pandas"]
        return pd.Series(values, index=self.index, name=name)


def is_pandas(obj):
    return type(obj).__module__.split(".")[0] == "pandas"


def as_series(y, what="the series"):
    """y as a Series: one dimension of numbers (a list, a NumPy array, a
    pandas Series or a one-column DataFrame). Finite values are the engine's
    to check; it names the first point that is not."""
    index = None
    per_year = None
    if is_pandas(y):
        if getattr(y, "ndim", 1) == 2 and y.shape[1] == 1:
            y = y.iloc[:, 0]
        if getattr(y, "ndim", 1) == 1 and hasattr(y, "index"):
            index = y.index
            per_year = periods_per_year(index)
            try:
                y = y.to_numpy(dtype=np.float64, na_value=np.nan)
            except (TypeError, ValueError) as error:
                raise ValueError(f"{what} must hold numbers only: {error}") from None
    try:
        values = np.asarray(y, dtype=np.float64)
    except (TypeError, ValueError) as error:
        raise ValueError(
            f"{what} must be a one-dimensional sequence of finite numbers "
            f"(a list, a 1-D NumPy array or a pandas Series): {error}"
        ) from None
    if values.ndim != 1:
        raise ValueError(
            f"{what} must be one-dimensional (a list, a 1-D NumPy array or a pandas Series); "
            f"this input has shape {values.shape}"
        )
    return Series(np.ascontiguousarray(values), index, per_year)


def periods_per_year(index):
    """4, 12 or 1 for a quarterly, monthly or annual pandas index (by its
    frequency, or the one pandas infers from the dates); otherwise None."""
    freq = getattr(index, "freqstr", None)
    if freq is None and type(index).__name__ == "DatetimeIndex" and len(index) >= 3:
        pd = sys.modules["pandas"]
        try:
            freq = pd.infer_freq(index)
        except (TypeError, ValueError):
            freq = None
    if not freq:
        return None
    base = freq.split("-")[0].upper()
    if base[:1].isdigit():
        if not base.startswith("1") or base[1:2].isdigit():
            return None
        base = base[1:]
    if base.startswith("B"):
        base = base[1:]
    base = base.rstrip("SE") or base
    return {"Q": 4, "M": 12, "A": 1, "Y": 1}.get(base)


def whole(value, what, smallest=None):
    """value as an int (a whole float is taken), at least `smallest`."""
    if isinstance(value, (bool, np.bool_)):
        raise ValueError(f"{what} must be a whole number; it is {value!r}")
    try:
        number = int(value)
    except (TypeError, ValueError, OverflowError):
        raise ValueError(f"{what} must be a whole number; it is {value!r}") from None
    if number != value:
        raise ValueError(f"{what} must be a whole number; it is {value!r}")
    if smallest is not None and number < smallest:
        raise ValueError(f"{what} must be at least {smallest}; it is {number}")
    return number


def real(value, what, lo=-math.inf, hi=math.inf, lo_open=False):
    """value as a float within [lo, hi] (lo excluded with lo_open)."""
    try:
        number = float(value)
    except (TypeError, ValueError):
        raise ValueError(f"{what} must be a number; it is {value!r}") from None
    below = number <= lo if lo_open else number < lo
    if math.isnan(number) or below or number > hi:
        low_text = f"above {lo:g}" if lo_open else f"at least {lo:g}"
        if hi == math.inf:
            raise ValueError(f"{what} must be a finite number {low_text}; it is {number:g}")
        raise ValueError(f"{what} must be {low_text} and at most {hi:g}; it is {number:g}")
    if math.isinf(number) and hi == math.inf and lo == -math.inf:
        raise ValueError(f"{what} must be a finite number; it is {number:g}")
    return number


def band(low, high, radians):
    """The band (lower, upper) in radians from periods low < high (in
    observations, high may be infinite), or as given in radians."""
    if radians is not None:
        try:
            lower, upper = radians
        except (TypeError, ValueError):
            raise ValueError("band must be a pair (lower, upper) of frequencies in radians") from None
        lower = real(lower, "the band's lower frequency", 0.0, math.pi)
        upper = real(upper, "the band's upper frequency", 0.0, math.pi)
        if not lower < upper:
            raise ValueError(
                f"the band's lower frequency must lie below its upper one (radians, 0 to pi); "
                f"they are {lower:g} and {upper:g}"
            )
        return lower, upper
    low = real(low, "low (the shortest period kept, in observations)", 2.0)
    try:
        high = float(high)
    except (TypeError, ValueError):
        raise ValueError(f"high (the longest period kept, in observations) must be a number; it is {high!r}") from None
    if math.isnan(high) or not high > low:
        raise ValueError(
            f"high (the longest period kept) must exceed low (the shortest, at least 2 observations); "
            f"they are {high:g} and {low:g}"
        )
    return (0.0 if math.isinf(high) else 2 * math.pi / high), 2 * math.pi / low


def cutoff_of(cutoff, period, default=None):
    """A lowpass cut-off in radians from cutoff= (radians) or period= (in
    observations, at least 2), one of them."""
    if cutoff is not None and period is not None:
        raise ValueError("give the cut-off as cutoff= (radians) or as period= (observations), not both")
    if period is not None:
        period = real(period, "period (the cut-off period, in observations)", 2.0)
        return 2 * math.pi / period
    if cutoff is not None:
        return real(cutoff, "cutoff (radians)", 0.0, math.pi, lo_open=True)
    if default is None:
        raise ValueError("give the cut-off as cutoff= (radians, above 0 and at most pi) or as period= (observations)")
    return default


def frequencies(n, given):
    """The frequencies of a gain: n from 0 to pi, or those given (radians)."""
    if given is not None:
        values = np.ascontiguousarray(np.asarray(given, dtype=np.float64))
        if values.ndim != 1 or not np.all(np.isfinite(values)):
            raise ValueError("frequencies must be a one-dimensional sequence of finite numbers (radians)")
        return values
    n = whole(n, "n (the number of frequencies from 0 to pi)", 2)
    return np.linspace(0.0, math.pi, n)
