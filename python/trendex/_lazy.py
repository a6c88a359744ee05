"""NumPy and the compiled engine (trendex._core, which needs NumPy), loaded
at the first computation rather than by `import trendex`: importing the
package stays a matter of milliseconds whatever NumPy's own import costs."""
import importlib


class LazyModule:
    """A module imported when one of its attributes is first read; each
    attribute read is then kept on this object, so later reads cost no more
    than a module's."""

    def __init__(self, name):
        self.__dict__["_lazy_name"] = name

    def __getattr__(self, attribute):
        value = getattr(importlib.import_module(self.__dict__["_lazy_name"]), attribute)
        self.__dict__[attribute] = value
        return value


np = LazyModule("numpy")
core = LazyModule("trendex._core")
