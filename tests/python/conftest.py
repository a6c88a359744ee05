"""Shared fixtures of the Python module's tests: random walks, the example
file, and trendex-cli (the program's own command-line tool) run on it."""
import os
import pathlib
import subprocess

import numpy as np
import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]
FIXTURE = ROOT / "docs" / "data" / "gdp-quarterly-2000.csv"


def random_walk(n, seed=0):
    return np.cumsum(np.random.default_rng(seed).normal(size=n))


@pytest.fixture
def walk():
    return random_walk(200, seed=1)


@pytest.fixture(scope="session")
def fixture_values():
    """The example file's values, read independently of trendex."""
    lines = FIXTURE.read_text().splitlines()[1:]
    return np.array([float(line.split(",")[1]) for line in lines])


# The example is quarterly from 2000Q1: trendex-cli is told so on the plain file.
QUARTERLY = ("--frequency", "quarterly", "--start", "2000Q1")


@pytest.fixture(scope="module")
def gdp():
    """The example file as the module reads it: a pandas Series with a quarterly index."""
    pytest.importorskip("pandas")
    import trendex

    return trendex.read_series(FIXTURE)


@pytest.fixture
def plain(tmp_path, fixture_values):
    """The example's values as the program reads a series: one number a line."""
    path = tmp_path / "gdp.txt"
    path.write_text("".join(f"{v!r}\n" for v in fixture_values))
    return path


def close_within(ours, program, relative):
    """ours (anything array-like) equals the program's array to relative x its largest value."""
    ours = np.asarray(ours, dtype=float)
    assert ours.shape == program.shape
    assert np.max(np.abs(ours - program)) <= relative


class Cli:
    """trendex-cli run on the example file, its outputs read back as arrays."""

    def __init__(self, executable, scratch):
        self.executable = executable
        self.scratch = scratch

    def run(self, *args, file=FIXTURE, digits=True):
        exact = ["--digits", "17"] if digits else []
        result = subprocess.run(
            [self.executable, args[0], str(file), *args[1:], *exact],
            capture_output=True,
            text=True,
            cwd=self.scratch,
            timeout=120,
        )
        assert result.returncode == 0, f"trendex-cli {' '.join(args)}: {result.stderr}"
        return result.stdout

    def series(self, *args, output, file=FIXTURE):
        """The values the command writes to --OUTPUT, one a line."""
        path = self.scratch / f"{output}.txt"
        self.run(*args, f"--{output}", str(path), file=file)
        return np.loadtxt(path, ndmin=1)

    def columns(self, *args, output, file=FIXTURE):
        """The two columns the command writes to --OUTPUT (a gain, a spectrum, an impulse response)."""
        path = self.scratch / f"{output}.txt"
        self.run(*args, f"--{output}", str(path), file=file)
        table = np.loadtxt(path, ndmin=2)
        return table[:, 0], table[:, 1]


@pytest.fixture
def cli(tmp_path):
    executable = os.environ.get("TRENDEX_CLI", "")
    if not executable or not os.access(executable, os.X_OK):
        pytest.skip("trendex-cli not found: set TRENDEX_CLI to the program built in a full build (scripts/test does)")
    return Cli(executable, tmp_path)
