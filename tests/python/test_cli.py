"""Every function on the example series against the program's own
trendex-cli, which writes what the program's pages compute with 17
significant digits. The series goes to the program as a plain file of
numbers with its frequency given; to the module as the pandas Series that
read_series makes of the CSV, so that the defaults a quarterly index implies
(year length 4 for the ends of the binomial and Christiano-Fitzgerald filters,
lambda 1600) are what the program uses too."""
import math

import numpy as np
import pytest

import trendex
from conftest import QUARTERLY, close_within

pd = pytest.importorskip("pandas")

DEGREES = math.pi / 180
# Periods 6 to 32 are 60 and 11.25 degrees.
BAND = ("--lower", "11.25", "--upper", "60")


def close(ours, program, scale):
    close_within(ours, program, 1e-12 * scale)


def test_read_series_reads_the_example_as_the_program_does(cli, plain, gdp, fixture_values):
    described = dict(line.split(": ", 1) for line in cli.run("describe", *QUARTERLY, file=plain, digits=False).splitlines())
    assert int(described["points"]) == len(gdp) == 60
    assert float(described["mean"]) == pytest.approx(gdp.mean(), rel=1e-9)
    assert np.array_equal(gdp.to_numpy(), fixture_values)
    assert isinstance(gdp.index, pd.PeriodIndex) and gdp.index.freqstr.startswith("Q")
    assert str(gdp.index[0]) == "2000Q1" and gdp.name == "GDP"


COMPONENTS = [
    # (command and options, {cli output: component of the module's result}, the module's call)
    (("fir", "--filter", "henderson", "--span", "13"), {"trend": "trend", "residuals": "cycle"},
     lambda y: trendex.henderson_filter(y, span=13)),
    (("fir", "--filter", "henderson", "--span", "23"), {"trend": "trend"},
     lambda y: trendex.henderson_filter(y, span=23)),
    (("fir", "--filter", "binomial", "--span", "9"), {"trend": "trend", "cycle": "cycle"},
     lambda y: trendex.binomial_filter(y, span=9)),
    (("fir", "--filter", "christiano-fitzgerald", *BAND), {"cycle": None},
     lambda y: trendex.cf_filter(y, low=6, high=32)),
    (("wiener", "--filter", "hp", "--lambda", "1600"), {"trend": "trend", "cycle": "cycle"},
     lambda y: trendex.hp_filter(y)),
    (("wiener", "--filter", "butterworth", "--order", "6", "--cutoff", "30"), {"trend": "trend", "cycle": "cycle"},
     lambda y: trendex.butterworth_filter(y, order=6, period=12)),
    (("wiener", "--filter", "seasonal"), {"trend": "adjusted", "cycle": "seasonal"},
     lambda y: trendex.seasonal_adjustment(y)),
    (("polytrend", "--degree", "3"), {"trend": "trend", "residuals": "cycle"},
     lambda y: trendex.polynomial_trend(y, degree=3)),
    (("polytrend", "--degree", "4", "--profile", "cosine", "--max", "4", "--min", "1", "--mid", "0"),
     {"trend": "trend", "residuals": "cycle"},
     lambda y: trendex.polynomial_trend(y, degree=4, profile="cosine", max_weight=4)),
    (("polytrend", "--degree", "2", "--profile", "crenellated", "--max", "3", "--min", "1", "--mid", "50"),
     {"trend": "trend"},
     lambda y: trendex.polynomial_trend(y, degree=2, profile="crenellated", max_weight=3)),
]


@pytest.mark.parametrize("command, outputs, call", COMPONENTS, ids=lambda c: " ".join(c) if isinstance(c, tuple) else "")
def test_components_are_the_programs(cli, plain, gdp, command, outputs, call):
    result = call(gdp)
    scale = np.max(np.abs(gdp.to_numpy()))
    for output, field in outputs.items():
        program = cli.series(*command, *QUARTERLY, output=output, file=plain)
        component = result if field is None else getattr(result, field)
        assert isinstance(component, pd.Series) and component.index.equals(gdp.index)
        close(component.to_numpy(), program, scale)


def test_baxter_king_cycle_is_the_programs_where_it_reaches(cli, plain, gdp):
    program = cli.series("fir", "--filter", "baxter-king", "--span", "25", *BAND, *QUARTERLY, output="cycle", file=plain)
    cycle = trendex.bk_filter(gdp, low=6, high=32, K=12).to_numpy()
    # The program shows zeros at the 12 points of each end; the module NaN.
    assert np.all(program[:12] == 0) and np.all(program[-12:] == 0)
    assert np.all(np.isnan(cycle[:12])) and np.all(np.isnan(cycle[-12:]))
    close(cycle[12:-12], program[12:-12], np.max(np.abs(program)))


GAINS = [
    (("fir", "--filter", "henderson", "--span", "13"), dict(name="henderson", span=13)),
    (("fir", "--filter", "baxter-king", "--span", "25", *BAND), dict(name="bk", low=6, high=32, K=12)),
    (("fir", "--filter", "binomial", "--span", "9"), dict(name="binomial", span=9)),
    (("wiener", "--filter", "hp", "--lambda", "1600"), dict(name="hp", lamb=1600)),
    (("wiener", "--filter", "butterworth", "--order", "6", "--cutoff", "30"),
     dict(name="butterworth", order=6, cutoff=30 * DEGREES)),
    (("wiener", "--filter", "seasonal"), dict(name="seasonal", period=4)),
]


@pytest.mark.parametrize("command, params", GAINS, ids=lambda c: c["name"] if isinstance(c, dict) else "")
def test_gains_are_the_programs(cli, plain, command, params):
    frequencies, program = cli.columns(*command, *QUARTERLY, output="gain", file=plain)
    params = dict(params)
    result = trendex.gain(params.pop("name"), frequencies=frequencies, **params)
    assert np.array_equal(result.frequencies, frequencies)
    close(result.gain, program, 1.0)


IMPULSES = [
    (("fir", "--filter", "henderson", "--span", "13"), dict(name="henderson", span=13)),
    (("fir", "--filter", "baxter-king", "--span", "25", *BAND), dict(name="bk", low=6, high=32, K=12)),
    (("fir", "--filter", "binomial", "--span", "9"), dict(name="binomial", span=9)),
    (("fir", "--filter", "christiano-fitzgerald", *BAND, "--width", "40", "--point", "3"),
     dict(name="cf", low=6, high=32, length=40, point=3)),
    (("wiener", "--filter", "hp", "--lambda", "1600", "--span", "15", "--point", "7"),
     dict(name="hp", lamb=1600, length=15, point=7)),
    (("wiener", "--filter", "butterworth", "--order", "6", "--cutoff", "30", "--span", "30", "--point", "4"),
     dict(name="butterworth", order=6, period=12, length=30, point=4)),
    (("wiener", "--filter", "butterworth", "--order", "6", "--cutoff", "30", "--span", "30", "--point", "4",
      "--coefficients"), dict(name="butterworth", order=6, period=12, length=30, point=4, coefficients=True)),
    (("wiener", "--filter", "seasonal", "--span", "20", "--point", "19"),
     dict(name="seasonal", period=4, length=20, point=19)),
]


@pytest.mark.parametrize("command, params", IMPULSES, ids=lambda c: c["name"] if isinstance(c, dict) else "")
def test_impulse_responses_are_the_programs(cli, plain, command, params):
    index, program = cli.columns(*command, *QUARTERLY, output="impulse", file=plain)
    params = dict(params)
    response = trendex.impulse_response(params.pop("name"), **params)
    assert np.array_equal(index, np.arange(len(program)))
    close(response, program, np.max(np.abs(program)))


POLES = [
    (("wiener", "--filter", "hp", "--lambda", "1600"), dict(name="hp", lamb=1600)),
    (("wiener", "--filter", "butterworth", "--order", "5", "--cutoff", "40"),
     dict(name="butterworth", order=5, cutoff=40 * DEGREES)),
    (("wiener", "--filter", "seasonal"), dict(name="seasonal", period=4)),
]


@pytest.mark.parametrize("command, params", POLES, ids=lambda c: c["name"] if isinstance(c, dict) else "")
def test_poles_and_zeros_are_the_programs(cli, plain, command, params):
    lines = cli.run(*command, *QUARTERLY, "--poles", file=plain).splitlines()
    program = {"pole": [], "zero": []}
    for line in lines:
        kind, re, im = line.replace(":", "").split()
        program[kind].append(complex(float(re), float(im)))
    params = dict(params)
    poles, zeros = trendex.poles_zeros(params.pop("name"), **params)
    for ours, theirs in ((poles, program["pole"]), (zeros, program["zero"])):
        assert len(ours) == len(theirs)
        assert np.max(np.abs(np.asarray(ours) - np.asarray(theirs)), initial=0) < 1e-12


def test_periodogram_is_the_programs(cli, plain, gdp):
    frequencies, program = cli.columns("periodogram", *QUARTERLY, output="out", file=plain)
    result = trendex.periodogram(gdp)
    assert np.array_equal(result.frequencies, frequencies)
    close(result.ordinates, program, np.max(program))
