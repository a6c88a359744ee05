"""Reading series from delimited files (CSV, TSV, semicolon files with a
decimal comma) by the program's own reader."""
import os

from ._lazy import core as _core


def read_series(path, column=None, *, index="period", join=False):
    """A series from a data file: a delimited file, as central banks and statistical
    offices publish them, or one of the program's plain layouts.

    The program's reader. A plain file holds one number a line (after at most five
    header lines), or an index and a number a line (the index is dropped), or, with
    ``join=True``, several numbers a line read in order; exponent notation (1.2e-05)
    is a number. A plain file gives an undated series (a RangeIndex, no name).
    A delimited file has a header row, a date column (1947-01-01, 1947-01, 1947Q1,
    1947-Q1, 1947:1, 1947M01, or a plain year under a header such as "date" or
    "year") and one or more value columns; comma, semicolon (with a decimal comma)
    or tab separated; missing values (".", "NA", "#N/A", empty ...) at the start or
    the end dropped, inside the series refused.

    Parameters
    ----------
    path : the file.
    column : the value column, by its header or its number from 1; needed when the
        file has several (the refusal lists them).
    index : "period" (a PeriodIndex for quarterly, monthly and annual data) or
        "datetime" (a DatetimeIndex of the dates' first days).
    join : read a plain file whose first line of numbers holds more than two of
        them by joining the lines into one series (refused otherwise).

    Returns
    -------
    A pandas Series named after its column, indexed by its dates (a RangeIndex for
    undated data); a NumPy array when pandas is not installed.

    Raises
    ------
    OSError when the file cannot be read; ValueError (naming the line) when its
    contents do not make a series, or would make one only of a part of the file
    (text after the header of a plain file, a missing value inside the series).

    Example
    -------
    >>> import trendex
    >>> gdp = trendex.read_series("docs/data/gdp.csv")        # doctest: +SKIP
    >>> trendex.hp_filter(gdp).cycle.head()                    # doctest: +SKIP
    """
    if index not in ("period", "datetime"):
        raise ValueError(f"index must be 'period' or 'datetime'; it is {index!r}")
    if column is None:
        column = ""
    elif isinstance(column, int) and not isinstance(column, bool):
        if column < 1:
            raise ValueError(f"column numbers count from 1; it is {column}")
        column = str(column)
    elif not isinstance(column, str):
        raise ValueError(f"column must be a header (str) or a number from 1 (int); it is {column!r}")
    read = _core.read_series(os.fspath(path), column, bool(join))
    try:
        import pandas as pd
    except ImportError:
        return read["values"]
    return pd.Series(read["values"], index=_index(pd, read, index), name=read["name"] or None)


_PERIODS = {"quarterly": "Q", "monthly": "M", "annual": "A"}


def _index(pd, read, kind):
    values = read["values"]
    if not read["dated"]:
        return pd.RangeIndex(len(values))
    stamps = pd.to_datetime(
        [f"{y:04d}-{m:02d}-{d:02d}" for y, m, d in read["dates"]], format="%Y-%m-%d"
    )
    freq = _PERIODS.get(read["frequency"])
    name = read["date_header"] or None
    if kind == "period" and freq is not None:
        return stamps.to_period(_period_alias(pd, freq)).rename(name)
    index = pd.DatetimeIndex(stamps, name=name)
    if freq is not None and len(index) >= 3:
        inferred = pd.infer_freq(index)
        if inferred is not None:
            index = pd.DatetimeIndex(index, freq=inferred)
    return index


def _period_alias(pd, freq):
    # pandas 2.2 names the annual period "Y"; older versions "A".
    if freq == "A":
        try:
            pd.Period("2000", freq="Y")
            return "Y"
        except ValueError:
            return "A"
    return freq
