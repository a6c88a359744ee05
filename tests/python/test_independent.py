"""The filters the program's command-line tool does not run, and the
identities every filter keeps, against direct computations in NumPy."""
import numpy as np
import pytest

import trendex
from conftest import random_walk


def hp_trend_dense(y, lamb):
    n = len(y)
    D = np.diff(np.eye(n), 2, axis=0)
    return np.linalg.solve(np.eye(n) + lamb * D.T @ D, y)


@pytest.mark.parametrize("n, lamb", [(1, 1600), (2, 1600), (3, 1600), (40, 1600), (150, 14400), (60, 0)])
def test_one_sided_hp_is_the_last_point_of_each_two_sided_trend(n, lamb):
    y = random_walk(n, seed=n) + 10
    trend, cycle = trendex.hp_filter_one_sided(y, lamb=lamb)
    expected = np.array([hp_trend_dense(y[: t + 1], lamb)[-1] for t in range(n)])
    assert np.max(np.abs(trend - expected)) < 1e-9 * np.max(np.abs(y))
    assert np.array_equal(trend + cycle, y) or np.max(np.abs(trend + cycle - y)) < 1e-12 * np.max(np.abs(y))


@pytest.mark.parametrize("h, p", [(8, 4), (2, 1), (24, 12), (1, 3)])
def test_hamilton_is_the_least_squares_projection(h, p):
    n = 160
    y = random_walk(n, seed=h + p) + 100
    rows = np.arange(p - 1, n - h)
    X = np.column_stack([np.ones(len(rows))] + [y[rows - i] for i in range(p)])
    b, *_ = np.linalg.lstsq(X, y[rows + h], rcond=None)
    fitted = X @ b

    trend, cycle = trendex.hamilton_filter(y, h=h, p=p)
    first = p + h - 1
    assert np.all(np.isnan(trend[:first])) and np.all(np.isnan(cycle[:first]))
    assert np.max(np.abs(trend[first:] - fitted)) < 1e-9 * np.max(np.abs(y))
    assert np.max(np.abs(cycle[first:] - (y[first:] - fitted))) < 1e-9 * np.max(np.abs(y))

    fit = trendex.hamilton_regression(y, h=h, p=p)
    residuals = y[rows + h] - fitted
    s2 = residuals @ residuals / (len(rows) - p - 1)
    se = np.sqrt(np.diag(s2 * np.linalg.inv(X.T @ X)))
    assert fit.observations == len(rows)
    assert np.allclose(fit.coefficients, b, rtol=1e-8, atol=1e-10)
    assert np.allclose(fit.standard_errors, se, rtol=1e-8)
    assert fit.residual_variance == pytest.approx(s2, rel=1e-9)


def test_hamilton_gain_comes_from_the_fitted_weights():
    y = random_walk(120, seed=3)
    h, p = 8, 4
    b = trendex.hamilton_regression(y, h=h, p=p).coefficients
    w = np.linspace(0, np.pi, 33)
    response = 1 - sum(b[i] * np.exp(-1j * w * (h + i - 1)) for i in range(1, p + 1))
    assert np.allclose(trendex.gain("hamilton", y=y, h=h, p=p, component="cycle", frequencies=w).gain,
                       np.abs(response), atol=1e-13)
    weights = trendex.impulse_response("hamilton", y=y, h=h, p=p, component="cycle")
    assert weights[0] == 1 and np.array_equal(weights[h:], -b[1:]) and not weights[1:h].any()


def test_one_sided_weights_and_gain_are_the_last_row_of_the_trend_matrix():
    t, lamb = 30, 1600
    n = t + 1
    D = np.diff(np.eye(n), 2, axis=0)
    last_row = np.linalg.inv(np.eye(n) + lamb * D.T @ D)[-1]
    weights = trendex.impulse_response("hp_one_sided", t=t, lamb=lamb)
    assert np.allclose(weights, last_row[::-1], atol=1e-12)
    w = np.linspace(0, np.pi, 9)
    response = np.abs(np.exp(-1j * np.outer(w, np.arange(n))) @ last_row[::-1])
    assert np.allclose(trendex.gain("hp_one_sided", t=t, lamb=lamb, frequencies=w).gain, response, atol=1e-12)


@pytest.mark.parametrize("n", [2, 17, 64, 1000])
def test_periodogram_is_the_squared_dft(n):
    y = random_walk(n, seed=n)
    freq, ordinates = trendex.periodogram(y)
    x = y - y.mean()
    assert np.allclose(freq, 2 * np.pi * np.arange(n // 2 + 1) / n, rtol=0, atol=1e-15)
    assert np.allclose(ordinates, 2 / n * np.abs(np.fft.rfft(x)) ** 2, rtol=1e-10, atol=1e-10 * np.sum(x**2))


@pytest.mark.parametrize("degree", [0, 1, 3, 6])
def test_polynomial_trend_is_least_squares(degree):
    y = random_walk(80, seed=degree)
    t = np.arange(80.0)
    expected = np.polynomial.Polynomial.fit(t, y, degree)(t)
    trend, cycle = trendex.polynomial_trend(y, degree=degree)
    assert np.allclose(trend, expected, rtol=0, atol=1e-10 * np.max(np.abs(y)))
    beta = trendex.polynomial_coefficients(y, degree=degree)
    assert np.allclose(np.polynomial.polynomial.polyval(t, beta), expected, rtol=0, atol=1e-7 * np.max(np.abs(y)))


def test_weighted_polynomial_trend_is_weighted_least_squares():
    y = random_walk(50, seed=5)
    w = np.random.default_rng(2).uniform(0.1, 3, 50)
    t = np.arange(50.0)
    X = np.vander(t / 50, 3)
    b = np.linalg.lstsq(X * np.sqrt(w)[:, None], y * np.sqrt(w), rcond=None)[0]
    assert np.allclose(trendex.polynomial_trend(y, 2, weights=w).trend, X @ b, atol=1e-10)


def test_henderson_weights_are_the_formula():
    K = 6  # span 13
    j = np.arange(-K, K + 1)
    h = ((K + 1) ** 2 - j**2) * ((K + 2) ** 2 - j**2) * ((K + 3) ** 2 - j**2) * (3 * (K + 2) ** 2 - 16 - 11 * j**2)
    h = h / h.sum()
    response = trendex.impulse_response("henderson", span=13, margin=0)
    assert np.allclose(response, h, rtol=0, atol=1e-15)
    y = random_walk(60, seed=4)
    trend = trendex.henderson_filter(y, span=13).trend
    assert np.allclose(trend[K:-K], np.convolve(y, h, mode="valid"), rtol=0, atol=1e-12 * np.max(np.abs(y)))


def test_binomial_gain_is_a_power_of_the_cosine():
    w = np.linspace(0, np.pi, 65)
    assert np.allclose(trendex.gain("binomial", span=9, frequencies=w).gain, np.cos(w / 2) ** 8, atol=1e-15)


def test_turning_points_of_a_sine_and_the_comparison_of_two_cycles():
    t = np.arange(48)
    a = np.sin(2 * np.pi * t / 16)
    b = np.where(t < 40, -a, np.nan)
    peaks, troughs = trendex.turning_points(a, window=2, min_phase=2, min_cycle=5)
    assert peaks.tolist() == [4, 20, 36] and troughs.tolist() == [12, 28, 44]
    cmp = trendex.compare_cycles([a, b])
    assert cmp.shared[0, 1] == 40 and cmp.shared[1, 1] == 40 and cmp.shared[0, 0] == 48
    assert cmp.correlations[0, 1] == pytest.approx(-1)
    assert cmp.standard_deviations[0] == pytest.approx(np.std(a, ddof=1))
    expected = [k for k in range(40) if a[k] * b[k] < 0]
    assert cmp.sign_disagreements.tolist() == expected
    assert cmp.turning_points[1].peaks.tolist() == [12, 28]
