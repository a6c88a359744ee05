"""A panel of 10,000 series filtered on a local Dask cluster of two worker
processes gives exactly the serial loop's cycles."""
import os
import pathlib
import sys

import numpy as np
import pytest

import trendex

distributed = pytest.importorskip("distributed")
da = pytest.importorskip("dask.array")
cloudpickle = pytest.importorskip("cloudpickle")


def hp_cycles(block):
    """The Hodrick-Prescott cycle of each row of a block of the panel."""
    return np.stack([trendex.hp_filter(row, lamb=1600).cycle for row in block])


def test_a_panel_on_a_local_cluster_is_the_serial_loop(monkeypatch):
    rng = np.random.default_rng(10000)
    panel = np.cumsum(rng.normal(size=(10000, 120)), axis=1) + 100
    serial = np.stack([trendex.hp_filter(row, lamb=1600).cycle for row in panel])

    # The worker processes import trendex from where this process found it,
    # and take this test's function by value (this file is no module of theirs).
    package = str(pathlib.Path(trendex.__file__).resolve().parents[1])
    monkeypatch.setenv("PYTHONPATH", os.pathsep.join([package, os.environ.get("PYTHONPATH", "")]))
    cloudpickle.register_pickle_by_value(sys.modules[__name__])
    try:
        with distributed.LocalCluster(
            n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None
        ) as cluster, distributed.Client(cluster) as client:
            blocks = da.from_array(panel, chunks=(1000, -1))
            cycles = blocks.map_blocks(hp_cycles, dtype=float).compute()
            assert len(client.scheduler_info()["workers"]) == 2
    finally:
        cloudpickle.unregister_pickle_by_value(sys.modules[__name__])
    assert np.array_equal(cycles, serial)
