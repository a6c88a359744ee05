"""read_series on the program's plain layouts and on delimited files: the values,
the index the dates give, and refusals of files that would give part of a series."""
import pathlib

import numpy as np
import pandas as pd
import pytest

import trendex

DATA = pathlib.Path(__file__).resolve().parents[1] / "data"


def test_a_plain_file_with_a_header_and_exponent_notation(tmp_path):
    plain = tmp_path / "residuals.txt"
    plain.write_text("Residuals of a regression\n1.2345e-05\n-3.5E-06\n 2500\n\n")
    series = trendex.read_series(plain)
    assert isinstance(series, pd.Series)
    assert isinstance(series.index, pd.RangeIndex)
    assert series.tolist() == [1.2345e-05, -3.5e-06, 2500.0]


def test_the_plain_layouts():
    nile = trendex.read_series(DATA / "nile-flow-annual-1871.txt")
    from_csv = trendex.read_series(DATA / "delimited" / "nile-annual.csv")
    # The same river, two files: the plain file's first values are the CSV's.
    np.testing.assert_array_equal(nile.to_numpy()[: len(from_csv)], from_csv.to_numpy())


def test_indexed_and_joined_plain_files(tmp_path):
    indexed = tmp_path / "indexed.txt"
    indexed.write_text("1990 5.3\n1991 5.9\n1992 6.1\n")
    assert trendex.read_series(indexed).tolist() == [5.3, 5.9, 6.1]
    joined = tmp_path / "joined.txt"
    joined.write_text("1 2 3\n4 5\n")
    with pytest.raises(ValueError, match="Line 1 of the file holds 3 numbers"):
        trendex.read_series(joined)
    assert trendex.read_series(joined, join=True).tolist() == [1, 2, 3, 4, 5]


def test_a_plain_file_cut_short_is_refused(tmp_path):
    cut = tmp_path / "cut.txt"
    cut.write_text("1\n2\n3\n4\n5\n6\nnotes\n7\n")
    with pytest.raises(ValueError, match="Line 7"):
        trendex.read_series(cut)
    with pytest.raises(ValueError, match="delimited"):
        trendex.read_series(DATA / "nile-flow-annual-1871.txt", column="x")


def test_a_central_bank_csv_gives_a_quarterly_period_index():
    gdp = trendex.read_series(DATA / "delimited" / "gdpc1-quarterly.csv")
    assert gdp.name == "GDPC1"
    assert gdp.index[0] == pd.Period("1947Q1", freq="Q")
    assert gdp.index.freqstr.startswith("Q")
    assert gdp.iloc[0] == 2182.681
    with pytest.raises(ValueError, match="Line 4 of the file has no value for GDPC1"):
        trendex.read_series(DATA / "delimited" / "gdpc1-missing.csv")


def test_a_tsv_of_quarters_and_a_monthly_csv():
    tsv = trendex.read_series(DATA / "delimited" / "gdp-quarters-1947.tsv")
    assert len(tsv) == 6 and tsv.index[0] == pd.Period("1947Q1", freq="Q")
    monthly = trendex.read_series(DATA / "delimited" / "unrate-monthly-1947.csv")
    assert len(monthly) == 5 and monthly.index[0] == pd.Period("1947-01", freq="M")
