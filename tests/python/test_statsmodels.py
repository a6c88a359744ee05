"""Agreement with statsmodels' filters where the mathematics coincide."""
import warnings

import numpy as np
import pytest

import trendex
from conftest import random_walk

sm_filters = pytest.importorskip("statsmodels.tsa.filters.api")


def relative(a, b):
    """The largest difference relative to the largest magnitude of b (0 when both are 0)."""
    scale = np.max(np.abs(b))
    difference = np.max(np.abs(a - b))
    return difference / scale if scale > 0 else difference


@pytest.mark.parametrize("n", [3, 10, 101, 2000])
@pytest.mark.parametrize("lamb", [0.5, 1600, 14400, 1e5])
def test_hp_filter_is_statsmodels_hpfilter(n, lamb):
    y = random_walk(n, seed=n) + 100
    sm_cycle, sm_trend = sm_filters.hpfilter(y, lamb=lamb)
    trend, cycle = trendex.hp_filter(y, lamb=lamb)
    assert relative(trend, sm_trend) < 1e-9
    # The cycle is small beside the data: measured against the data's scale.
    assert np.max(np.abs(cycle - sm_cycle)) < 1e-9 * np.max(np.abs(y))


@pytest.mark.parametrize(
    "n, low, high, K",
    [(25, 6, 32, 12), (200, 6, 32, 12), (200, 2, 8, 4), (500, 18, 96, 36), (40, 3, 1e9, 1)],
)
def test_bk_filter_is_statsmodels_bkfilter_in_the_interior(n, low, high, K):
    y = random_walk(n, seed=n + K)
    expected = sm_filters.bkfilter(y, low=low, high=high, K=K)
    cycle = trendex.bk_filter(y, low=low, high=high, K=K)
    assert np.all(np.isnan(cycle[:K])) and np.all(np.isnan(cycle[-K:]))
    assert relative(cycle[K:-K], expected) < 1e-12


def cffilter(y, low, high):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        return sm_filters.cffilter(y, low=low, high=high, drift=True)[0]


@pytest.mark.parametrize("n, low, high", [(2, 6, 32), (10, 6, 32), (203, 6, 32), (500, 2, 10), (300, 18, 96)])
def test_cf_filter_of_undated_data_is_statsmodels_cffilter_with_drift(n, low, high):
    # statsmodels removes the line through the first and the last point but
    # for its level, and adjusts the weights of those two points so that each
    # row sums to zero: on a series whose two ends are equal that is the
    # ideal filter of the whole sample, ours on the data less the whole line.
    y = random_walk(n, seed=n) + 50
    assert relative(trendex.cf_filter(y, low=low, high=high), cffilter(y, low, high)) < 1e-10


@pytest.mark.parametrize("year_length", [4, 12])
def test_cf_filter_of_dated_data_differs_by_the_filtered_difference_of_the_end_lines(year_length):
    # With quarterly or monthly data our end-year line is the least-squares
    # line through the first and the last year, statsmodels' the line through
    # the first and the last point: the cycles differ by the ideal bandpass
    # filter of the difference of the two lines.
    n, low, high = 120, 6, 32
    y = random_walk(n, seed=7) + 20
    t = np.arange(n)
    ends = np.r_[t[:year_length], t[-year_length:]]
    slope, intercept = np.polyfit(ends, y[ends], 1)
    point_line = y[0] + t * (y[-1] - y[0]) / (n - 1)
    difference = point_line - (intercept + slope * t)
    a, b = 2 * np.pi / high, 2 * np.pi / low
    j = np.arange(1, n)
    weights = np.r_[(b - a) / np.pi, (np.sin(b * j) - np.sin(a * j)) / (np.pi * j)]
    filtered = weights[np.abs(t[:, None] - t[None, :])] @ difference

    ours = trendex.cf_filter(y, low=low, high=high, year_length=year_length)
    theirs = cffilter(y, low, high)
    assert np.max(np.abs(ours - theirs)) > 1e-3  # the definitions do differ here
    assert np.max(np.abs((ours - theirs) - filtered)) < 1e-10 * np.max(np.abs(y))
    # and a pandas Series of that frequency takes the year from its index
    pd = pytest.importorskip("pandas")
    freq = "QS" if year_length == 4 else "MS"
    series = pd.Series(y, index=pd.date_range("1990-01-01", periods=n, freq=freq))
    assert np.array_equal(trendex.cf_filter(series, low=low, high=high).to_numpy(), ours)
