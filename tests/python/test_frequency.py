"""The frequency-domain filters of the module: against the program's own
trendex-cli on the example series, against sums of a direct DFT (the
Fourier sums written out, no FFT), and their refusals."""
import math

import numpy as np
import pytest

import trendex
from conftest import QUARTERLY, close_within, random_walk

pd = pytest.importorskip("pandas")

DEGREES = math.pi / 180


def close(ours, program, scale):
    close_within(ours, program, 1e-11 * scale)


PROGRAM = [
    # (trendex-cli frequency options, {its output: the module's component}, the module's call)
    (("--filter", "lowpass", "--cutoff", "30"), {"trend": "trend", "cycle": "cycle"},
     lambda y: trendex.frequency_filter(y, "lowpass", cutoff=30 * DEGREES)),
    (("--filter", "bandpass", "--lower", "11.25", "--upper", "60"), {"cycle": "cycle"},
     lambda y: trendex.frequency_filter(y, "bandpass", low=6, high=32)),
    (("--filter", "butterworth", "--order", "4", "--cutoff", "30"), {"trend": "trend", "cycle": "cycle"},
     lambda y: trendex.frequency_filter(y, "butterworth", order=4, period=12)),
    (("--filter", "hp", "--lambda", "1600"), {"trend": "trend", "cycle": "cycle"},
     lambda y: trendex.frequency_filter(y, "hp")),
    (("--filter", "lowpass", "--cutoff", "30", "--degree", "2"), {"trend": "trend", "cycle": "cycle"},
     lambda y: trendex.frequency_filter(y, "lowpass", cutoff=30 * DEGREES, degree=2)),
    (("--filter", "bandpass", "--lower", "11.25", "--upper", "60", "--degree", "1"), {"trend": "trend", "cycle": "cycle"},
     lambda y: trendex.frequency_filter(y, "bandpass", low=6, high=32, degree=1)),
    (("--filter", "hp", "--lambda", "1600", "--degree", "3", "--profile", "cosine", "--max", "4", "--min", "1",
      "--mid", "0"), {"trend": "trend", "cycle": "cycle"},
     lambda y: trendex.frequency_filter(y, "hp", lamb=1600, degree=3, profile="cosine", max_weight=4)),
    (("--filter", "bandstop", "--degree", "1", "--neighbours", "1,2,1"), {"seasonal": "seasonal", "adjusted": "adjusted"},
     lambda y: trendex.bandstop_filter(y, degree=1, neighbours=[1, 2, 1])),
    (("--filter", "bandstop", "--degree", "2"), {"seasonal": "seasonal", "adjusted": "adjusted"},
     lambda y: trendex.bandstop_filter(y, 4, 2)),
]


@pytest.mark.parametrize("options, outputs, call", PROGRAM, ids=lambda c: " ".join(c) if isinstance(c, tuple) else "")
def test_components_are_the_programs(cli, plain, gdp, options, outputs, call):
    result = call(gdp)
    scale = np.max(np.abs(gdp.to_numpy()))
    for output, field in outputs.items():
        program = cli.series("frequency", *options, *QUARTERLY, output=output, file=plain)
        component = getattr(result, field)
        assert isinstance(component, pd.Series) and component.index.equals(gdp.index)
        assert component.name == field
        close(component.to_numpy(), program, scale)


# ---- against the Fourier sums written out -------------------------------------------------


def dft(x):
    """X_j = sum_t x_t e^(-2 pi i j t / T), every j, by the sums themselves."""
    T = len(x)
    t = np.arange(T)
    return np.exp(-2j * np.pi * np.outer(t, t) / T) @ x


def synthesis(X, factor):
    """(1/T) sum_j X_j factor_j e^(2 pi i j t / T), real."""
    T = len(X)
    t = np.arange(T)
    return np.real(np.exp(2j * np.pi * np.outer(t, t) / T) @ (X * factor)) / T


def omegas(T):
    """The Fourier frequency of each j, folded to 0 .. pi (j and T - j alike)."""
    j = np.arange(T)
    return 2 * np.pi * np.minimum(j, T - j) / T


@pytest.mark.parametrize("T", [61, 64])
def test_lowpass_of_residuals_keeps_the_fourier_frequencies_up_to_the_cutoff(T):
    y = random_walk(T, seed=T) + 0.03 * np.arange(T) ** 2
    period = T / 7  # the cut-off at the seventh Fourier frequency
    trend, cycle = trendex.frequency_filter(y, "lowpass", period=period, degree=2)
    t = np.arange(T, dtype=float)
    residuals = y - np.polyval(np.polyfit(t, y, 2), t)
    j = np.arange(T)
    kept = (np.minimum(j, T - j) <= 7).astype(float)
    expected = synthesis(dft(residuals), kept)
    assert np.max(np.abs(cycle - expected)) < 1e-11 * np.max(np.abs(y))
    assert np.max(np.abs(trend - (y - residuals + expected))) < 1e-11 * np.max(np.abs(y))


@pytest.mark.parametrize("T, year_length", [(48, 4), (61, 12), (30, 1)])
def test_hp_of_levels_re_inflates_the_filtered_twofold_differences(T, year_length):
    y = random_walk(T, seed=2 * T) + 0.5 * np.arange(T)
    lamb = 50.0
    trend, cycle = trendex.frequency_filter(y, "hp", lamb=lamb, year_length=year_length)
    # The centralised second differences, their ends filled from a year inside.
    d = np.empty(T)
    d[1:-1] = 2 * y[1:-1] - y[2:] - y[:-2]
    P = year_length if year_length <= T - 2 else 1
    d[0], d[-1] = d[P], d[T - 1 - P]
    w = omegas(T)
    u = (2 * np.sin(w / 2)) ** 2
    factor = np.zeros(T)
    nonzero = w > 0
    gain = 1 / (1 + lamb * u[nonzero] ** 2)
    factor[nonzero] = (1 - gain) / u[nonzero]
    expected = synthesis(dft(d), factor)
    assert np.max(np.abs(cycle - expected)) < 1e-10 * np.max(np.abs(y))
    assert np.max(np.abs(trend + cycle - y)) < 1e-12 * np.max(np.abs(y))


def test_bandstop_takes_out_the_seasonal_frequencies_and_their_neighbours():
    T = 48
    y = random_walk(T, seed=5) + 0.2 * np.arange(T)
    adjusted, seasonal = trendex.bandstop_filter(y, period=4, degree=1, neighbours=[1, 1, 2])
    t = np.arange(T, dtype=float)
    residuals = y - np.polyval(np.polyfit(t, y, 1), t)
    # Fourier indices: the harmonic pi/2 is j = 12 with one below and one
    # above, pi is j = 24 with two below (and their mirror images).
    chosen = {11, 12, 13, 22, 23, 24}
    j = np.arange(T)
    keep = np.array([min(k, T - k) in chosen for k in j], dtype=float)
    expected = synthesis(dft(residuals), keep)
    assert np.max(np.abs(seasonal - expected)) < 1e-11 * np.max(np.abs(y))
    assert np.max(np.abs(adjusted + seasonal - y)) < 1e-12 * np.max(np.abs(y))


# ---- refusals -----------------------------------------------------------------------------------


@pytest.mark.parametrize(
    "call, message",
    [
        (lambda y: trendex.frequency_filter(y, "highpass", period=8), "kind must be"),
        (lambda y: trendex.frequency_filter(y, "lowpass"), "give the cut-off"),
        (lambda y: trendex.frequency_filter(y, "butterworth", period=8, order=0), "order must be at least 1"),
        (lambda y: trendex.frequency_filter(y, "bandpass", low=10, high=5), "high (the longest period kept)"),
        (lambda y: trendex.frequency_filter(y, "hp", weights=np.ones(40)), "give degree="),
        (lambda y: trendex.frequency_filter(y[:2], "hp"), "at least 3 points"),
        (lambda y: trendex.frequency_filter(np.r_[y[:5], np.nan], "hp"), "not a finite number"),
        (lambda y: trendex.bandstop_filter(y, degree=1), "period"),
        (lambda y: trendex.bandstop_filter(y, 4, 1, [1, 1, 1, 1]), "neighbour"),
    ],
)
def test_refusals_say_what_is_accepted(call, message):
    y = random_walk(40, seed=9)
    with pytest.raises(ValueError) as refused:
        call(y)
    assert message in str(refused.value)
