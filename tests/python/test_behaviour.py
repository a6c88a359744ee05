"""What the module promises beyond the numbers: pandas in and out, the
defaults a pandas index implies, refusals with what is accepted, threads,
pickling, and an import that loads no pandas."""
import concurrent.futures
import pickle
import subprocess
import sys

import numpy as np
import pytest

import trendex
from conftest import FIXTURE, random_walk

pd = pytest.importorskip("pandas")


def quarterly(n=80, seed=0):
    return pd.Series(random_walk(n, seed) + 100, index=pd.period_range("1990Q1", periods=n, freq="Q"), name="gdp")


CALLS = [
    (lambda y: trendex.hp_filter(y), ("trend", "cycle")),
    (lambda y: trendex.hp_filter_one_sided(y), ("trend", "cycle")),
    (lambda y: trendex.butterworth_filter(y, order=4, period=20), ("trend", "cycle")),
    (lambda y: trendex.seasonal_adjustment(y, period=4), ("adjusted", "seasonal")),
    (lambda y: trendex.henderson_filter(y), ("trend", "cycle")),
    (lambda y: trendex.binomial_filter(y, span=9, year_length=4), ("trend", "cycle")),
    (lambda y: trendex.hamilton_filter(y), ("trend", "cycle")),
    (lambda y: trendex.polynomial_trend(y, degree=2), ("trend", "cycle")),
    (lambda y: (trendex.bk_filter(y),), ("cycle",)),
    (lambda y: (trendex.cf_filter(y, year_length=4),), ("cycle",)),
]


@pytest.mark.parametrize("call, names", CALLS, ids=lambda c: "-".join(c) if isinstance(c, tuple) else "")
def test_a_series_in_gives_named_series_out_and_arrays_give_arrays(call, names):
    y = quarterly()
    for component, name in zip(call(y), names):
        assert isinstance(component, pd.Series)
        assert component.name == name and component.index.equals(y.index)
    # the same numbers from a plain array with the defaults the index implied
    for component, array in zip(call(y), call(y.to_numpy())):
        assert type(array) is np.ndarray and array.dtype == np.float64
        assert np.array_equal(component.to_numpy(), array, equal_nan=True)


@pytest.mark.parametrize(
    "index, lamb",
    [
        (pd.period_range("2000Q1", periods=40, freq="Q"), 1600),
        (pd.date_range("2000-01-01", periods=40, freq="QS"), 1600),
        (pd.date_range("2000-01-31", periods=40, freq="M"), 14400),
        (pd.period_range("2000-01", periods=40, freq="M"), 14400),
        (pd.date_range("1950-01-01", periods=40, freq="AS"), 100),
        (pd.period_range("1950", periods=40, freq="A"), 100),
        (pd.date_range("2000-01-03", periods=40, freq="D"), 1600),
        (pd.RangeIndex(40), 1600),
    ],
)
def test_hp_lambda_follows_the_frequency_of_the_index(index, lamb):
    y = pd.Series(random_walk(40, 3), index=index)
    assert np.array_equal(trendex.hp_filter(y).trend.to_numpy(), trendex.hp_filter(y.to_numpy(), lamb=lamb).trend)


def test_monthly_defaults_of_hamilton_and_seasonal_adjustment():
    y = pd.Series(random_walk(120, 4), index=pd.period_range("2000-01", periods=120, freq="M"))
    trend, _ = trendex.hamilton_filter(y)
    assert np.array_equal(trend.to_numpy(), trendex.hamilton_filter(y.to_numpy(), h=24, p=12).trend, equal_nan=True)
    adjusted, _ = trendex.seasonal_adjustment(y)
    assert np.array_equal(adjusted.to_numpy(), trendex.seasonal_adjustment(y.to_numpy(), period=12).adjusted)
    binomial, _ = trendex.binomial_filter(y, span=9)
    assert np.array_equal(binomial.to_numpy(), trendex.binomial_filter(y.to_numpy(), span=9, year_length=12).trend)
    assert not np.array_equal(binomial.to_numpy(), trendex.binomial_filter(y.to_numpy(), span=9).trend)


def test_nan_only_where_the_filter_cannot_reach():
    y = random_walk(50, 2)
    assert np.isnan(trendex.bk_filter(y, K=5)).sum() == 10
    assert np.isnan(trendex.hamilton_filter(y, h=2, p=1).cycle).sum() == 2
    for call, _ in CALLS[:8]:
        for component in call(y):
            if component is not None and call is not CALLS[6][0]:
                assert np.all(np.isfinite(component))


NOT_FINITE = [np.nan, np.inf, -np.inf]
REFUSALS = [
    # (the call, words the message must hold)
    (lambda: trendex.hp_filter([1.0, 2.0]), "at least 3"),
    (lambda: trendex.hp_filter(np.ones((5, 2))), "one-dimensional"),
    (lambda: trendex.hp_filter(5.0), "one-dimensional"),
    (lambda: trendex.hp_filter(["a", "b", "c"]), "finite numbers"),
    (lambda: trendex.hp_filter(np.arange(10.0), lamb=-1), "lamb"),
    (lambda: trendex.hp_filter_one_sided(np.arange(10.0), lamb=np.nan), "lamb"),
    (lambda: trendex.butterworth_filter(np.arange(10.0), order=1, period=8), "order must be at least 2"),
    (lambda: trendex.butterworth_filter(np.arange(10.0), order=4), "cutoff"),
    (lambda: trendex.butterworth_filter(np.arange(10.0), order=4, cutoff=4.0), "cutoff"),
    (lambda: trendex.butterworth_filter(np.arange(10.0), order=4, cutoff=1.0, period=6), "not both"),
    (lambda: trendex.seasonal_adjustment(np.arange(30.0)), "period must be 4"),
    (lambda: trendex.seasonal_adjustment(np.arange(30.0), period=5), "period must be 4"),
    (lambda: trendex.seasonal_adjustment(np.arange(30.0), period=4, pole=1.0), "pole"),
    (lambda: trendex.seasonal_adjustment(np.arange(5.0), period=4), "at least"),
    (lambda: trendex.henderson_filter(np.arange(30.0), span=12), "odd"),
    (lambda: trendex.henderson_filter(np.arange(10.0), span=13), "at least 13"),
    (lambda: trendex.bk_filter(np.arange(20.0), K=12), "at least 25"),
    (lambda: trendex.bk_filter(np.arange(40.0), low=32, high=6), "high"),
    (lambda: trendex.bk_filter(np.arange(40.0), low=1), "low"),
    (lambda: trendex.bk_filter(np.arange(40.0), K=0), "K"),
    (lambda: trendex.bk_filter(np.arange(40.0), band=(1.0, 0.5)), "band"),
    (lambda: trendex.cf_filter([1.0]), "at least 2"),
    (lambda: trendex.cf_filter(np.arange(40.0), year_length=0), "year_length"),
    (lambda: trendex.binomial_filter(np.arange(40.0), span=8), "odd"),
    (lambda: trendex.hamilton_filter(np.arange(10.0) ** 2), "at least 17"),
    (lambda: trendex.hamilton_filter(np.ones(40)), "collinear"),
    (lambda: trendex.hamilton_filter(np.arange(40.0), h=0), "h"),
    (lambda: trendex.hamilton_filter(np.arange(40.0), p=2.5), "whole number"),
    (lambda: trendex.polynomial_trend(np.arange(3.0), degree=3), "at least 4"),
    (lambda: trendex.polynomial_trend(np.arange(10.0), degree=2, weights=np.ones(9)), "one weight per point"),
    (lambda: trendex.polynomial_trend(np.arange(10.0), degree=2, profile="bell"), "profile"),
    (lambda: trendex.periodogram([1.0]), "at least 2"),
    (lambda: trendex.gain("cf"), "no gain"),
    (lambda: trendex.gain("kalman"), "gain is available for"),
    (lambda: trendex.gain("henderson", n=1), "n"),
    (lambda: trendex.impulse_response("hp", length=10, point=10), "point"),
    (lambda: trendex.poles_zeros("henderson", span=13), "available for"),
    (lambda: trendex.turning_points([1.0, np.inf, 2.0]), "finite"),
    (lambda: trendex.compare_cycles([np.zeros(5), np.zeros(6)]), "as many points"),
    (lambda: trendex.read_series(FIXTURE, column="GNP"), "GDP"),
]


@pytest.mark.parametrize("call, words", REFUSALS, ids=lambda c: c if isinstance(c, str) else "")
def test_refusals_say_what_is_accepted(call, words):
    with pytest.raises(ValueError) as refused:
        call()
    assert words in str(refused.value)


FILTERS = [
    trendex.hp_filter,
    trendex.hp_filter_one_sided,
    lambda y: trendex.butterworth_filter(y, order=6, period=12),
    lambda y: trendex.seasonal_adjustment(y, period=4),
    trendex.henderson_filter,
    trendex.bk_filter,
    trendex.cf_filter,
    lambda y: trendex.binomial_filter(y, span=9),
    trendex.hamilton_filter,
    lambda y: trendex.polynomial_trend(y, degree=2),
    trendex.periodogram,
]


@pytest.mark.parametrize("bad", NOT_FINITE)
@pytest.mark.parametrize("call", FILTERS)
def test_a_value_that_is_not_finite_is_refused_by_its_point(call, bad):
    y = random_walk(60, 1)
    y[17] = bad
    with pytest.raises(ValueError, match="Point 18 .*finite"):
        call(y)
    with pytest.raises(ValueError, match="Point 18 .*finite"):
        call(pd.Series(y))


def test_read_series_refusals_name_the_file_or_the_line(tmp_path):
    with pytest.raises(OSError):
        trendex.read_series(tmp_path / "absent.csv")
    broken = tmp_path / "broken.csv"
    broken.write_text("date,GDP\n2000-01-01,1.5\n2000-04-01,oops\n2000-07-01,2.5\n")
    with pytest.raises(ValueError, match="Line 3"):
        trendex.read_series(broken)


def test_read_series_indexes_and_frequencies(tmp_path):
    monthly = tmp_path / "m.csv"
    monthly.write_text("date,INDPRO,CPI\n1959-01,21.9,29.0\n1959-02,22.3,29.1\n1959-03,22.7,29.2\n")
    series = trendex.read_series(monthly, column=2)
    assert series.name == "CPI" and series.index.freqstr == "M" and str(series.index[0]) == "1959-01"
    stamped = trendex.read_series(monthly, column="INDPRO", index="datetime")
    assert isinstance(stamped.index, pd.DatetimeIndex) and str(stamped.index[2].date()) == "1959-03-01"
    with pytest.raises(ValueError, match="INDPRO"):
        trendex.read_series(monthly)


def run_all(y):
    return [
        trendex.hp_filter(y),
        trendex.hp_filter_one_sided(y),
        trendex.bk_filter(y),
        trendex.cf_filter(y),
        trendex.henderson_filter(y),
        trendex.hamilton_filter(y),
        trendex.seasonal_adjustment(y, period=4),
        trendex.periodogram(y),
    ]


def test_threads_give_the_results_of_calls_one_after_another():
    inputs = [random_walk(n, seed=n) for n in (300, 5000, 1000, 20000, 777, 4096, 60, 12345)]
    serial = [run_all(y) for y in inputs]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        threaded = list(pool.map(run_all, inputs * 2))
    for k, results in enumerate(threaded):
        expected = serial[k % len(inputs)]
        for got, want in zip(results, expected):
            for x, z in zip(got, want) if isinstance(want, tuple) else [(got, want)]:
                assert np.array_equal(x, z, equal_nan=True)


def test_results_pickle():
    y = quarterly(60)
    results = [
        trendex.hp_filter(y),
        trendex.seasonal_adjustment(y.to_numpy(), period=4),
        trendex.periodogram(y),
        trendex.gain("hp"),
        trendex.poles_zeros("butterworth", order=3, period=10),
        trendex.turning_points(trendex.bk_filter(y)),
        trendex.hamilton_regression(y),
        trendex.compare_cycles([trendex.bk_filter(y), trendex.cf_filter(y)]),
    ]
    for result in results:
        back = pickle.loads(pickle.dumps(result))
        assert type(back) is type(result) and back._fields == result._fields
        for x, z in zip(back, result):
            if isinstance(z, list):
                continue
            if isinstance(z, (pd.Series, pd.Index)):
                assert z.equals(x)
            else:
                assert np.array_equal(np.asarray(x), np.asarray(z), equal_nan=True)


def test_import_loads_neither_numpy_nor_pandas_and_a_call_no_pandas():
    # NumPy and the engine come with the first computation; pandas only with
    # a pandas input or read_series.
    code = (
        "import sys, trendex; print('numpy' in sys.modules, 'pandas' in sys.modules); "
        "trendex.hp_filter([1.0, 2.0, 4.0, 3.0]); print('numpy' in sys.modules, 'pandas' in sys.modules)"
    )
    out = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, check=True).stdout
    assert out.split() == ["False", "False", "True", "False"]


def test_lists_integers_strided_and_big_endian_arrays_are_taken_as_float64():
    base = np.arange(60) % 7 + np.arange(60) // 3
    expected = trendex.hp_filter(base.astype(np.float64)).trend
    wide = np.zeros(120)
    wide[::2] = base
    for y in (base.tolist(), base, wide[::2], base.astype(">f8"), base.astype(np.float32), pd.DataFrame({"y": base})):
        assert np.array_equal(np.asarray(trendex.hp_filter(y).trend), expected)
    assert np.array_equal(wide[::2], base)  # the input is never written
