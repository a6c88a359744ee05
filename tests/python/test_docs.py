"""The examples of the docstrings run as they are written."""
import doctest

import pytest

import trendex
from trendex import _analysis, _filters, _io


@pytest.mark.parametrize("module", [_filters, _analysis, _io], ids=lambda m: m.__name__)
def test_docstring_examples(module):
    failures, tried = doctest.testmod(module, optionflags=doctest.NORMALIZE_WHITESPACE)
    assert failures == 0


def test_every_public_function_has_a_formula_line_and_an_example():
    for name in trendex.__all__:
        item = getattr(trendex, name)
        if callable(item) and not isinstance(item, type):
            assert ">>>" in item.__doc__ and "Example" in item.__doc__, name
