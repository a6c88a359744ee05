#!/usr/bin/env python3
"""Benchmarks of the Python module trendex beside statsmodels' filters.

Each case times repeated calls in this one process and prints one line
    NAME median X us  statsmodels median Y us  ratio Y/X  (target)
on random walks made once before the timing. The import of trendex is timed
in fresh interpreters. Run with the interpreter the module was built for,
from the source tree:
    PYTHONPATH=build/py/python /usr/bin/python3 bench/bench_python.py
(without PYTHONPATH the script looks for the module in build/*/python).

Memory. Both libraries take fresh memory for every call (outputs, factors,
scratch), and glibc returns large freed blocks to the kernel between calls;
where a page fault is dear (on the project's virtual machines one costs tens
of microseconds) those faults, not the arithmetic, make most of a call's time
for either library. The script therefore runs with glibc keeping freed
memory for reuse (MALLOC_TRIM_THRESHOLD_ and MALLOC_MMAP_THRESHOLD_, set by
re-running itself, for both libraries alike) and says so on its first line;
--default-allocator measures with glibc's defaults instead.
"""
import glob
import importlib.util
import os
import statistics
import subprocess
import sys
import time
import warnings

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def find_trendex():
    if importlib.util.find_spec("trendex") is not None:
        return os.environ.get("PYTHONPATH", "")
    for candidate in sorted(glob.glob(os.path.join(ROOT, "build", "*", "python"))):
        if os.path.isdir(os.path.join(candidate, "trendex")):
            sys.path.insert(0, candidate)
            return candidate
    sys.exit("trendex is not built: build the target trendex_python (see docs/python.md) or set PYTHONPATH")


def median_us(call, runs, budget=20.0):
    """The median time of one call in microseconds, over `runs` calls (fewer when
    they would take longer than `budget` seconds), after one call to warm up."""
    call()
    times = []
    started = time.perf_counter()
    for _ in range(runs):
        t0 = time.perf_counter()
        call()
        times.append(time.perf_counter() - t0)
        if time.perf_counter() - started > budget and len(times) >= 3:
            break
    return statistics.median(times) * 1e6, len(times)


def report(name, ours, theirs, target):
    (x, n), (y, m) = ours, theirs
    print(f"{name:<52} median {x:12.1f} us  statsmodels median {y:12.1f} us  ratio {y / x:8.1f}"
          f"  ({n} and {m} runs; target: {target})", flush=True)


def import_time_us(module, path, runs=7):
    code = f"import time; t = time.perf_counter(); import {module}; print((time.perf_counter() - t) * 1e6)"
    env = dict(os.environ, PYTHONPATH=path)
    times = []
    for _ in range(runs):
        out = subprocess.run([sys.executable, "-c", code], env=env, capture_output=True, text=True, check=True)
        times.append(float(out.stdout))
    return statistics.median(times), runs


KEEP_MEMORY = {"MALLOC_TRIM_THRESHOLD_": "1073741824", "MALLOC_MMAP_THRESHOLD_": "1073741824"}


def keep_freed_memory():
    """Re-runs the script with glibc keeping freed memory, unless it does already
    or --default-allocator asks for glibc's defaults."""
    if "--default-allocator" in sys.argv:
        print("allocator: glibc's defaults", flush=True)
        return
    if all(os.environ.get(k) == v for k, v in KEEP_MEMORY.items()):
        print("allocator: glibc keeps freed memory for reuse (both libraries alike)", flush=True)
        return
    os.execve(sys.executable, [sys.executable, *sys.argv], dict(os.environ, **KEEP_MEMORY))


def main():
    keep_freed_memory()
    path = find_trendex()
    import numpy as np
    import trendex
    from statsmodels.tsa.filters.bk_filter import bkfilter
    from statsmodels.tsa.filters.cf_filter import cffilter
    from statsmodels.tsa.filters.hp_filter import hpfilter

    rng = np.random.default_rng(2501)
    walk = {n: np.cumsum(rng.normal(size=n)) for n in (20000, 100000)}

    y = walk[100000]
    report("python hp filter of 100000 points",
           median_us(lambda: trendex.hp_filter(y, lamb=1600), 200),
           median_us(lambda: hpfilter(y, lamb=1600), 15),
           "at least 100 times faster than statsmodels' hpfilter")

    y = walk[20000]

    def statsmodels_cf():
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")
            cffilter(y, low=6, high=32, drift=True)

    report("python christiano-fitzgerald filter of 20000 points",
           median_us(lambda: trendex.cf_filter(y, low=6, high=32), 200),
           median_us(statsmodels_cf, 5, budget=60.0),
           "at least 100 times faster than statsmodels' cffilter")

    y = walk[100000]
    report("python baxter-king filter of 100000 points",
           median_us(lambda: trendex.bk_filter(y, low=6, high=32, K=12), 200),
           median_us(lambda: bkfilter(y, low=6, high=32, K=12), 50),
           "at least 3 times faster than statsmodels' bkfilter")

    report("python import trendex",
           import_time_us("trendex", path),
           import_time_us("statsmodels.tsa.filters.api", path),
           "under 200 ms (200000 us), in a fresh interpreter")


if __name__ == "__main__":
    main()
