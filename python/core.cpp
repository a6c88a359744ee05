// trendex._core: the engine's routines over NumPy arrays. This layer only
// converts: a series comes in as a one-dimensional float64 array (copied when
// it is not one already), the outputs are fresh arrays of the engine's
// making, the GIL is released while the engine computes, and a refusal
// becomes a ValueError carrying the engine's message. Defaults, periods,
// pandas and named tuples are the Python package's business (trendex/).
#include <pybind11/complex.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cmath>
#include <complex>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/compare.h"
#include "engine/delimited.h"
#include "engine/fir.h"
#include "engine/fourier.h"
#include "engine/frequency.h"
#include "engine/hamilton.h"
#include "engine/onesided.h"
#include "engine/plaintext.h"
#include "engine/polynomial.h"
#include "engine/response.h"
#include "engine/wiener.h"

namespace py = pybind11;

namespace {

// A series as the engine reads it: float64, contiguous (forcecast copies
// anything else that NumPy can turn into numbers).
using Array = py::array_t<double, py::array::c_style | py::array::forcecast>;
using Output = py::array_t<double>;

// The input checked for a single dimension; what is accepted is said.
std::span<const double> series(const Array& y, const char* what = "the series")
{
    // The check comes before the size is used, because size() of a two-dimensional array counts
    // its elements in total: a 3 x 4 table would otherwise pass for a series of 12. An empty
    // one-dimensional array passes and gives an empty span.
    if (y.ndim() != 1)
        throw py::value_error(std::string(what) +
                              " must be one-dimensional (a list, a 1-D array or a pandas Series); " + "this one has " +
                              std::to_string(y.ndim()) + " dimensions");
    // The span borrows the array's memory. It stays valid while the Array lives, so callers take
    // their arrays by reference and use the span only within the same call.
    return {y.data(), static_cast<std::size_t>(y.size())};
}

// Also a borrowed view: the Output must outlive it. Where the GIL is released the spans are made
// beforehand, so that the engine works on plain memory and no Python object is touched without the
// lock.
std::span<double> writable(Output& out) { return {out.mutable_data(), static_cast<std::size_t>(out.size())}; }

// NumPy does not initialise the elements. An array made here goes back to Python only after it has
// been filled, or after the status of the engine call that fills it has been checked.
Output fresh(std::size_t n) { return Output(static_cast<py::ssize_t>(n)); }

// Copies, so the result does not depend on the vector, which is often a temporary of the calling
// expression. It creates a Python object and therefore needs the GIL.
Output arrayOf(const std::vector<double>& values)
{
    Output out = fresh(values.size());
    std::copy(values.begin(), values.end(), out.mutable_data());
    return out;
}

// pybind11 turns the exception into a ValueError in Python. Output arrays already allocated by the
// caller are released as the stack unwinds, so a refused call never hands out half-filled results.
void check(const trendex::Status& status)
{
    if (!status.ok()) throw py::value_error(status.message());
}

// Unwraps a Result or throws its message. The value is moved out, which is why the argument must
// be an rvalue: callers give up the result with std::move or pass a temporary, and do not read it
// again.
template <typename T>
T take(trendex::Result<T>&& result)
{
    if (!result.ok()) throw py::value_error(result.status().message());
    return std::move(result).value();
}

// A count from Python: negative numbers are refused with the name of the
// parameter rather than wrapped around.
std::size_t count(long long value, const char* what)
{
    if (value < 0) throw py::value_error(std::string(what) + " must be 0 or more; it is " + std::to_string(value));
    return static_cast<std::size_t>(value);
}

// For parameters the engine holds as int. Both ends are tested before the cast, so 3000000000 is
// refused where int has 32 bits instead of turning into some other number. Unlike count, it lets
// negative values through; a parameter's own range is not tested here.
int smallInt(long long value, const char* what)
{
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw py::value_error(std::string(what) + " is out of range: " + std::to_string(value));
    return static_cast<int>(value);
}

// The spelling must match exactly: 'Trend' is refused like any other unknown word. Callers convert
// the name while they hold the GIL, so a wrong one raises before that call computes anything.
trendex::Component componentOf(const std::string& name)
{
    if (name == "trend") return trendex::Component::trend;
    if (name == "cycle") return trendex::Component::cycle;
    throw py::value_error("component must be 'trend' or 'cycle', not '" + name + "'");
}

// Runs a filter that writes two outputs of y's length, without the GIL.
template <typename Filter>
py::tuple pairFilter(const Array& y, Filter&& filter)
{
    // Whatever needs Python happens before the lock is released: the dimension check, both
    // allocations and the spans into them. The filter then sees three spans of equal length.
    const std::span<const double> in = series(y);
    Output first = fresh(in.size()), second = fresh(in.size());
    const std::span<double> a = writable(first), b = writable(second);
    // Declared outside the block so that the outcome survives it; the refusal is raised after the
    // GIL has been taken back.
    trendex::Status status;
    {
        // The destructor takes the GIL back at the closing brace, also when the filter throws. The
        // filter passed in must therefore not create, copy or read Python objects; the ones in
        // this layer capture only plain parameters and spans.
        py::gil_scoped_release release;
        status = filter(in, a, b);
    }
    check(status);
    // The tuple keeps the order in which the filter received its outputs, so the order of the
    // lambda's parameters decides what Python gets first and second.
    return py::make_tuple(first, second);
}

// ---- Wiener-Kolmogorov filters ----------------------------------------------------------

trendex::ButterworthParams butterworthParams(long long order, double cutoff)
{
    // The values are placed by position, so their order here has to follow the order of the fields
    // in the engine's struct. Only order is narrowed and range-checked; cutoff goes to the engine
    // as it came.
    return {smallInt(order, "order"), cutoff};
}

// Shared by the filter, its gain, its impulse response and its poles and zeros, so a period that
// does not fit an int is refused with the same words in all four. The fields are set by position,
// as in butterworthParams.
trendex::SeasonalParams seasonalParams(long long period, double lambda, double pole)
{
    return {smallInt(period, "period"), lambda, pole};
}

py::tuple hp(const Array& y, double lambda)
{
    const trendex::HpParams params{lambda};
    // Capturing params by reference is enough, because pairFilter calls the lambda before it
    // returns and keeps no copy.
    return pairFilter(y, [&params](std::span<const double> in, std::span<double> trend, std::span<double> cycle) {
        return trendex::hpFilter(in, params, trend, cycle);
    });
}

py::tuple butterworth(const Array& y, long long order, double cutoff)
{
    // Converted before pairFilter is entered, so an order out of range is reported ahead of a
    // series with the wrong number of dimensions.
    const trendex::ButterworthParams params = butterworthParams(order, cutoff);
    return pairFilter(y, [&params](std::span<const double> in, std::span<double> trend, std::span<double> cycle) {
        return trendex::butterworthFilter(in, params, trend, cycle);
    });
}

py::tuple seasonal(const Array& y, long long period, double lambda, double pole)
{
    const trendex::SeasonalParams params = seasonalParams(period, lambda, pole);
    // Here the pair is (adjusted, seasonal) and not trend and cycle: the first output is the
    // series after adjustment, the second the seasonal part.
    return pairFilter(y, [&params](std::span<const double> in, std::span<double> adjusted, std::span<double> seasonal) {
        return trendex::seasonalAdjustment(in, params, adjusted, seasonal);
    });
}

// A gain or an impulse response computed without the GIL.
template <typename Compute>
Output vectorOf(Compute&& compute)
{
    // The empty Status is only a placeholder, since the variable must exist before the block that
    // releases the GIL; the assignment from compute() replaces it. The same pattern returns
    // wherever a Result is produced without the lock.
    trendex::Result<std::vector<double>> result = trendex::Status();
    {
        py::gil_scoped_release release;
        // compute runs without the GIL and must keep to plain values and spans. Its vector becomes
        // a NumPy array only after the block, when the lock is held again.
        result = compute();
    }
    return arrayOf(take(std::move(result)));
}

Output hpGain(const Array& omegas, double lambda)
{
    // The span is taken here, outside the lambda, because series may throw and reads a Python
    // object; inside vectorOf the GIL is already released. The result has whatever length the
    // engine returns.
    const std::span<const double> f = series(omegas, "the frequencies");
    return vectorOf([&] { return trendex::hpGain(f, trendex::HpParams{lambda}); });
}

Output butterworthGain(const Array& omegas, long long order, double cutoff)
{
    const std::span<const double> f = series(omegas, "the frequencies");
    // Parameters are converted before the lambda for the same reason as the span: a refused order
    // then never reaches the part that runs without the GIL.
    const trendex::ButterworthParams params = butterworthParams(order, cutoff);
    return vectorOf([&] { return trendex::butterworthGain(f, params); });
}

Output seasonalGain(const Array& omegas, long long period, double lambda, double pole)
{
    const std::span<const double> f = series(omegas, "the frequencies");
    const trendex::SeasonalParams params = seasonalParams(period, lambda, pole);
    return vectorOf([&] { return trendex::seasonalGain(f, params); });
}

// Python passes a plain flag where the engine has an enumeration; true asks for the coefficients,
// false for the response.
trendex::ImpulseKind impulseKind(bool coefficients)
{
    return coefficients ? trendex::ImpulseKind::coefficients : trendex::ImpulseKind::response;
}

Output hpImpulse(long long length, long long point, double lambda, bool coefficients)
{
    // Negative lengths and points are stopped by count. Whether the point lies within the length
    // is not tested here; a refusal by the engine comes back through vectorOf as a ValueError.
    const std::size_t n = count(length, "length"), k = count(point, "point");
    return vectorOf([&] { return trendex::hpImpulse(n, k, trendex::HpParams{lambda}, impulseKind(coefficients)); });
}

Output butterworthImpulse(long long length, long long point, long long order, double cutoff, bool coefficients)
{
    const std::size_t n = count(length, "length"), k = count(point, "point");
    const trendex::ButterworthParams params = butterworthParams(order, cutoff);
    return vectorOf([&] { return trendex::butterworthImpulse(n, k, params, impulseKind(coefficients)); });
}

Output seasonalImpulse(long long length, long long point, long long period, double lambda, double pole,
                       bool coefficients)
{
    // Three conversions may refuse, in this order: length, point, then period. A call with several
    // bad arguments names the first of them.
    const std::size_t n = count(length, "length"), k = count(point, "point");
    const trendex::SeasonalParams params = seasonalParams(period, lambda, pole);
    return vectorOf([&] { return trendex::seasonalImpulse(n, k, params, impulseKind(coefficients)); });
}

// Common end of the three pole-zero functions. The two members are converted by pybind11's own
// type casters and not by arrayOf, so they do not arrive as the float64 arrays that other
// functions return.
py::tuple polesZeros(trendex::Result<trendex::PolesAndZeros>&& result)
{
    const trendex::PolesAndZeros pz = take(std::move(result));
    return py::make_tuple(pz.poles, pz.zeros);
}

// Works from parameters alone, without a series, and keeps the GIL for the whole call, as do the
// other two pole-zero functions.
py::tuple hpPolesZeros(double lambda) { return polesZeros(trendex::hpPolesAndZeros(trendex::HpParams{lambda})); }

py::tuple butterworthPolesZeros(long long order, double cutoff)
{
    return polesZeros(trendex::butterworthPolesAndZeros(butterworthParams(order, cutoff)));
}

py::tuple seasonalPolesZeros(long long period, double lambda, double pole)
{
    return polesZeros(trendex::seasonalPolesAndZeros(seasonalParams(period, lambda, pole)));
}

// ---- one-sided Hodrick-Prescott -------------------------------------------------

py::tuple hpOneSided(const Array& y, double lambda)
{
    // lambda is a plain double and is captured by value. It goes to the engine directly, without
    // the HpParams wrapper that the two-sided filter uses.
    return pairFilter(y, [lambda](std::span<const double> in, std::span<double> trend, std::span<double> cycle) {
        return trendex::hpFilterOneSided(in, lambda, trend, cycle);
    });
}

Output hpOneSidedWeights(long long t, double lambda)
{
    // t is a count of type size_t for the engine, so a negative one is refused here under the name
    // "the point of time t".
    const std::size_t point = count(t, "the point of time t");
    trendex::Result<std::vector<double>> result = trendex::Status();
    {
        py::gil_scoped_release release;
        result = trendex::hpOneSidedWeights(point, lambda);
    }
    return arrayOf(take(std::move(result)));
}

py::tuple hpOneSidedResponse(long long t, double lambda, const std::string& component, const Array& omegas)
{
    // The conversions that can refuse stand ahead of the allocations: the point, the component
    // name and the shape of the frequencies. A misspelt component thus costs no work.
    const std::size_t point = count(t, "the point of time t");
    const trendex::Component which = componentOf(component);
    const std::span<const double> w = series(omegas, "the frequencies");
    // One gain and one phase per frequency: 200 frequencies give two arrays of 200, whatever t is.
    Output gain = fresh(w.size()), phase = fresh(w.size());
    const std::span<double> g = writable(gain), p = writable(phase);
    trendex::Status status;
    {
        py::gil_scoped_release release;
        status = trendex::hpOneSidedResponse(point, lambda, which, w, g, p);
    }
    check(status);
    return py::make_tuple(gain, phase);
}

py::tuple causalResponse(const Array& weights, const Array& omegas)
{
    const std::span<const double> w = series(weights, "the weights");
    const std::span<const double> f = series(omegas, "the frequencies");
    // The outputs follow the frequencies and not the weights: 5 weights at 100 frequencies give
    // two arrays of 100.
    Output gain = fresh(f.size()), phase = fresh(f.size());
    // Runs with the GIL held, unlike hpOneSidedResponse. check throws before the tuple is built,
    // so a refusal returns neither array.
    check(trendex::causalResponse(w, f, writable(gain), writable(phase)));
    return py::make_tuple(gain, phase);
}

// ---- FIR filters -------------------------------------------------------------------

py::tuple henderson(const Array& y, long long span)
{
    // The parameter struct is built from the checked count, so a negative span is refused before
    // the series is looked at. What else a span must satisfy is left to the engine's status.
    const trendex::HendersonParams params{count(span, "span")};
    return pairFilter(y, [&params](std::span<const double> in, std::span<double> trend, std::span<double> cycle) {
        return trendex::hendersonFilter(in, params, trend, cycle);
    });
}

// The inner braces build the engine's parameter struct from the single count. The weights are
// computed with the GIL held.
Output hendersonWeights(long long span) { return arrayOf(take(trendex::hendersonWeights({count(span, "span")}))); }

Output musgraveWeights(long long span, long long available)
{
    // C++ leaves open which argument is evaluated first, so when both numbers are negative the
    // message may name either one.
    return arrayOf(take(trendex::musgraveWeights({count(span, "span")}, count(available, "available"))));
}

trendex::BaxterKingParams baxterKingParams(long long span, double lower, double upper)
{
    // Starts from the engine's own defaults and sets fields by name, so the order of the
    // assignments does not matter and a field that is not named here keeps its default.
    trendex::BaxterKingParams params;
    params.span = count(span, "span");
    params.lower = lower;
    params.upper = upper;
    return params;
}

Output baxterKing(const Array& y, long long span, double lower, double upper)
{
    const trendex::BaxterKingParams params = baxterKingParams(span, lower, upper);
    const std::span<const double> in = series(y);
    // This filter has a single output, the cycle, so the steps of pairFilter are written out for
    // one array: allocate and take the span under the lock, compute without it, then check. The
    // output is as long as the input.
    Output cycle = fresh(in.size());
    const std::span<double> out = writable(cycle);
    trendex::Status status;
    {
        py::gil_scoped_release release;
        status = trendex::baxterKingFilter(in, params, out);
    }
    check(status);
    return cycle;
}

Output baxterKingWeights(long long span, double lower, double upper)
{
    // Goes through the same parameter function as the filter, so equal arguments describe the same
    // filter in both calls.
    return arrayOf(take(trendex::baxterKingWeights(baxterKingParams(span, lower, upper))));
}

trendex::ChristianoFitzgeraldParams cfParams(double lower, double upper, long long yearLength)
{
    trendex::ChristianoFitzgeraldParams params;
    params.lower = lower;
    params.upper = upper;
    // The message uses the Python spelling year_length, which is the name the caller typed, and
    // not the engine's yearLength.
    params.yearLength = count(yearLength, "year_length");
    return params;
}

py::tuple christianoFitzgerald(const Array& y, double lower, double upper, long long yearLength)
{
    const trendex::ChristianoFitzgeraldParams params = cfParams(lower, upper, yearLength);
    // The first output is the detrended series, not a trend; the cycle is second.
    return pairFilter(y, [&params](std::span<const double> in, std::span<double> detrended, std::span<double> cycle) {
        return trendex::christianoFitzgeraldFilter(in, params, detrended, cycle);
    });
}

Output christianoFitzgeraldImpulse(double lower, double upper, long long yearLength, long long length, long long point)
{
    // length and point are counts, and a negative value in either is refused before the engine is
    // called. The impulse response is computed with the GIL held.
    return arrayOf(take(trendex::christianoFitzgeraldImpulseResponse(cfParams(lower, upper, yearLength),
                                                                     count(length, "length"), count(point, "point"))));
}

py::tuple binomial(const Array& y, long long order, long long yearLength)
{
    trendex::BinomialParams params;
    // order and year_length are both refused when negative, order first. The struct outlives the
    // lambda below, which holds a reference to it.
    params.order = count(order, "order");
    params.yearLength = count(yearLength, "year_length");
    return pairFilter(y, [&params](std::span<const double> in, std::span<double> trend, std::span<double> cycle) {
        return trendex::binomialFilter(in, params, trend, cycle);
    });
}

Output binomialWeights(long long order)
{
    // Only the order is set; yearLength keeps the engine's default, as the Python signature of the
    // weights offers no year length.
    trendex::BinomialParams params;
    params.order = count(order, "order");
    return arrayOf(take(trendex::binomialWeights(params)));
}

Output symmetricGains(const Array& weights, const Array& omegas)
{
    const std::span<const double> w = series(weights, "the weights");
    const std::span<const double> f = series(omegas, "the frequencies");
    // A NaN or infinite frequency is refused here, before the output is allocated. The weights get
    // no such test in this function. An empty list of frequencies passes the loop and asks the
    // engine for an empty result.
    for (const double value : f)
        if (!std::isfinite(value)) throw py::value_error("the frequencies must be finite numbers (radians)");
    Output gains = fresh(f.size());
    check(trendex::symmetricGains(w, f, writable(gains)));
    return gains;
}

Output symmetricImpulse(const Array& weights, long long margin)
{
    // The engine returns a plain vector here and not a Result, so there is no status to check; the
    // refusals this layer can make are weights that are not one-dimensional and a negative margin.
    return arrayOf(trendex::symmetricImpulseResponse(series(weights, "the weights"), count(margin, "margin")));
}

// ---- Hamilton --------------------------------------------------------------------------

trendex::HamiltonParams hamiltonParams(long long h, long long p)
{
    // By position again: horizon first, lags second. Negative values pass smallInt, which tests
    // only the range of int.
    return {smallInt(h, "the horizon h"), smallInt(p, "the number of lags p")};
}

py::tuple hamilton(const Array& y, long long h, long long p)
{
    const trendex::HamiltonParams params = hamiltonParams(h, p);
    return pairFilter(y, [&params](std::span<const double> in, std::span<double> trend, std::span<double> cycle) {
        return trendex::hamiltonFilter(in, params, trend, cycle);
    });
}

py::tuple hamiltonDefaults(long long perYear)
{
    // The pair comes back as (horizon, lags), the order in which hamilton takes h and p.
    const trendex::HamiltonParams params = take(trendex::hamiltonDefaults(smallInt(perYear, "periods per year")));
    return py::make_tuple(params.horizon, params.lags);
}

py::dict hamiltonRegression(const Array& y, long long h, long long p, const std::string& errors)
{
    // The kind starts as classical, so the tests below have to act only on 'newey-west' and on
    // unknown words. An unknown word is refused before the series is read.
    trendex::StandardErrors kind = trendex::StandardErrors::classical;
    if (errors == "newey-west")
        kind = trendex::StandardErrors::neweyWest;
    else if (errors != "classical")
        throw py::value_error("errors must be 'classical' or 'newey-west', not '" + errors + "'");
    const trendex::HamiltonParams params = hamiltonParams(h, p);
    const std::span<const double> in = series(y);
    // The regression is held in C++ objects while the GIL is released; the dict and its arrays are
    // built only after the lock is back.
    trendex::Result<trendex::HamiltonRegression> result = trendex::Status();
    {
        py::gil_scoped_release release;
        result = trendex::hamiltonRegression(in, params, kind);
    }
    const trendex::HamiltonRegression regression = take(std::move(result));
    py::dict out;
    // arrayOf copies both vectors, so the dict does not refer to the local regression, which ends
    // with this call.
    out["coefficients"] = arrayOf(regression.coefficients);
    out["standard_errors"] = arrayOf(regression.standardErrors);
    out["residual_variance"] = regression.residualVariance;
    out["observations"] = regression.observations;
    return out;
}

// The regression of the given coefficients b0 .. bp as a filter: weights on
// y(s - j), j = 0 .. h + p - 1.
Output hamiltonWeights(const Array& coefficients, long long h, long long p, const std::string& component)
{
    // Rebuilds just enough of a regression for the engine to turn into weights: the parameters and
    // the coefficients. The other fields, such as the standard errors, keep their initial values.
    trendex::HamiltonRegression regression;
    regression.params = hamiltonParams(h, p);
    const std::span<const double> b = series(coefficients, "the coefficients");
    // With p = 4 there must be 5 coefficients, b0 to b4. The tests for less than 1 come first, so
    // a negative p never reaches the cast to an unsigned type, and adding 1 after the cast cannot
    // overflow an int.
    if (regression.params.horizon < 1 || regression.params.lags < 1 ||
        b.size() != static_cast<std::size_t>(regression.params.lags) + 1)
        throw py::value_error("h and p must be at least 1, with p + 1 coefficients");
    regression.coefficients.assign(b.begin(), b.end());
    // hamiltonWeights returns a plain vector without a status, so the checks above are the ones
    // that raise. The component name is converted last and can still refuse.
    return arrayOf(trendex::hamiltonWeights(regression, componentOf(component)));
}

// ---- polynomial trends ------------------------------------------------------------------

py::tuple polynomialTrend(const Array& y, long long degree, const Array& weights)
{
    // The degree is narrowed before the arrays are looked at. The length of the weights is not
    // compared with that of the series here; such a refusal would come from the engine's status.
    const int q = smallInt(degree, "degree");
    const std::span<const double> in = series(y);
    const std::span<const double> w = series(weights, "the weights");
    Output trend = fresh(in.size()), residuals = fresh(in.size());
    const std::span<double> t = writable(trend), r = writable(residuals);
    // Filled by the engine as a by-product of the fit and needed only to derive the power
    // coefficients below, still without the GIL.
    trendex::OrthogonalPolynomial polynomial;
    trendex::Status status;
    std::vector<double> beta;
    {
        py::gil_scoped_release release;
        status = trendex::polynomialTrend(in, q, w, t, r, &polynomial);
        // The power coefficients are an extra. If they cannot be formed, beta stays empty and
        // Python receives an empty third array, while the trend and the residuals are returned as
        // usual; only the fit's own status raises.
        if (status.ok()) {
            auto coefficients = trendex::powerCoefficients(polynomial);
            if (coefficients.ok()) beta = std::move(coefficients).value();
        }
    }
    check(status);
    return py::make_tuple(trend, residuals, arrayOf(beta));
}

Output weightProfile(const std::string& profile, double minWeight, double maxWeight, double middlePercent,
                     long long length)
{
    // Python's short names stand for the engine's profiles; 'cosine' means cosineBell. Matching is
    // exact, and an unknown name is refused before the length is converted.
    trendex::WeightProfileParams params;
    if (profile == "uniform")
        params.profile = trendex::WeightProfile::uniform;
    else if (profile == "cosine")
        params.profile = trendex::WeightProfile::cosineBell;
    else if (profile == "quadratic")
        params.profile = trendex::WeightProfile::quadratic;
    else if (profile == "crenellated")
        params.profile = trendex::WeightProfile::crenellated;
    else
        throw py::value_error("profile must be 'uniform', 'cosine', 'quadratic' or 'crenellated', not '" + profile +
                              "'");
    // The three numbers are passed on for whichever profile was named, 'uniform' included, so it
    // is the engine that decides which of them count.
    params.minWeight = minWeight;
    params.maxWeight = maxWeight;
    params.middlePercent = middlePercent;
    return arrayOf(take(trendex::weightProfile(params, count(length, "length"))));
}

// ---- frequency-domain filters -------------------------------------------------------------

trendex::FrequencyFilterParams frequencyParams(const std::string& kind, double cutoff, double lower, double upper,
                                               long long order, double lambda, long long yearLength)
{
    // The fields are filled whatever the kind. A negative order or year_length is therefore
    // refused even for 'lowpass', so callers must pass acceptable values for parameters that their
    // kind may not use.
    trendex::FrequencyFilterParams params;
    if (kind == "lowpass")
        params.family = trendex::FrequencyFamily::idealLowpass;
    else if (kind == "bandpass")
        params.family = trendex::FrequencyFamily::idealBandpass;
    else if (kind == "butterworth")
        params.family = trendex::FrequencyFamily::butterworth;
    else if (kind == "hp")
        params.family = trendex::FrequencyFamily::hodrickPrescott;
    else
        throw py::value_error("kind must be 'lowpass', 'bandpass', 'butterworth' or 'hp', not '" + kind + "'");
    params.cutoff = cutoff;
    params.lower = lower;
    params.upper = upper;
    params.order = count(order, "order");
    params.lambda = lambda;
    params.yearLength = count(yearLength, "year_length");
    return params;
}

// (trend, cycle): without a degree (negative) the twofold-differencing route;
// with one the polynomial trend's residuals are filtered, the cycle is their
// filtered component and the trend the polynomial plus the cycle.
py::tuple frequencyFilter(const Array& y, const std::string& kind, double cutoff, double lower, double upper,
                          long long order, double lambda, long long yearLength, long long degree, const Array& weights)
{
    const trendex::FrequencyFilterParams params =
        frequencyParams(kind, cutoff, lower, upper, order, lambda, yearLength);
    // On this route the weights are not looked at, not even for their number of dimensions. Zero
    // counts as a degree: 0 takes the polynomial route and -1 the differencing one.
    if (degree < 0) {
        return pairFilter(y, [&params](std::span<const double> in, std::span<double> trend, std::span<double> cycle) {
            return trendex::twofoldDifferencingFilter(in, params, trend, cycle);
        });
    }
    const int q = smallInt(degree, "degree");
    const std::span<const double> in = series(y);
    const std::span<const double> w = series(weights, "the weights");
    // An optional lets the result be built in place inside the block without a placeholder status,
    // and still live on after the lock is taken back.
    std::optional<trendex::Result<trendex::PolynomialFrequencyParts>> parts;
    {
        py::gil_scoped_release release;
        parts.emplace(trendex::polynomialFrequencyFilter(in, q, w, params));
    }
    // parts holds a value at this point: emplace either filled it or threw, and a throw would have
    // left the function. A refusal inside the Result becomes a ValueError here.
    const trendex::PolynomialFrequencyParts made = take(std::move(*parts));
    return py::make_tuple(arrayOf(made.trend), arrayOf(made.cycle));
}

// (adjusted, seasonal): the seasonal bandstop of a polynomial trend's residuals.
py::tuple bandstop(const Array& y, long long period, long long degree, const Array& weights,
                   const std::vector<long long>& neighbours)
{
    trendex::BandstopParams params;
    params.yearLength = count(period, "period");
    // The list was converted to C++ integers by pybind11 before the call. Its entries are added in
    // order, and the first negative one stops the call.
    for (const long long n : neighbours) params.neighbours.push_back(count(n, "each neighbour count"));
    const int q = smallInt(degree, "degree");
    const std::span<const double> w = series(weights, "the weights");
    // Capturing by reference covers the weights' span, the degree and the parameters, which live
    // until pairFilter returns. The series itself is checked inside pairFilter, after the weights.
    return pairFilter(y, [&](std::span<const double> in, std::span<double> adjusted, std::span<double> seasonal) {
        return trendex::bandstopFilter(in, q, w, params, adjusted, seasonal);
    });
}

// ---- the periodogram ----------------------------------------------------------------------

py::tuple periodogram(const Array& y, bool removeMean)
{
    const std::span<const double> in = series(y);
    // Frequencies 0 to n / 2 with the division rounded down: both 120 and 121 values give 61
    // ordinates.
    const std::size_t half = in.size() / 2 + 1;
    Output frequencies = fresh(half), ordinates = fresh(half);
    const std::span<double> f = writable(frequencies), o = writable(ordinates);
    trendex::Status status;
    {
        py::gil_scoped_release release;
        status = trendex::periodogram(in, o, {.removeMean = removeMean});
        // The frequencies are filled even when the engine has refused the series; check then
        // throws and both arrays are dropped. The loop writes through a span and needs no lock.
        // Entry j of one array belongs to entry j of the other.
        for (std::size_t j = 0; j < half; ++j) f[j] = trendex::fourierFrequency(j, in.size());
    }
    check(status);
    return py::make_tuple(frequencies, ordinates);
}

// ---- turning points and comparisons ------------------------------------------------------

trendex::DatingRule ruleOf(long long window, long long minPhase, long long minCycle)
{
    // Positional once more: window, shortest phase, shortest cycle. The messages carry the Python
    // names min_phase and min_cycle.
    return {smallInt(window, "window"), smallInt(minPhase, "min_phase"), smallInt(minCycle, "min_cycle")};
}

py::tuple datingDefaults(long long perYear)
{
    const trendex::DatingRule rule = take(trendex::datingDefaults(smallInt(perYear, "periods per year")));
    // Same order as the arguments of turning_points and compare_cycles, so the tuple can be
    // unpacked straight into them.
    return py::make_tuple(rule.window, rule.minPhase, rule.minCycle);
}

// The peaks and the troughs, each as an array of positions.
py::tuple splitTurns(const std::vector<trendex::TurningPoint>& points)
{
    std::vector<py::ssize_t> peaks, troughs;
    // Whatever is not a peak goes to the troughs. Each array keeps the order in which the engine
    // listed the points.
    for (const trendex::TurningPoint& p : points)
        (p.turn == trendex::Turn::peak ? peaks : troughs).push_back(static_cast<py::ssize_t>(p.index));
    // Built from a count and a pointer with no owner, a pybind11 array copies the data, so the
    // local vectors may end here.
    return py::make_tuple(py::array_t<py::ssize_t>(static_cast<py::ssize_t>(peaks.size()), peaks.data()),
                          py::array_t<py::ssize_t>(static_cast<py::ssize_t>(troughs.size()), troughs.data()));
}

py::tuple turningPoints(const Array& cycle, long long window, long long minPhase, long long minCycle)
{
    // The rule is converted before the cycle is looked at, so a window out of range is reported
    // first.
    const trendex::DatingRule rule = ruleOf(window, minPhase, minCycle);
    const std::span<const double> in = series(cycle, "the cycle");
    trendex::Result<std::vector<trendex::TurningPoint>> result = trendex::Status();
    {
        py::gil_scoped_release release;
        result = trendex::turningPoints(in, rule);
    }
    return splitTurns(take(std::move(result)));
}

py::dict compareCycles(const std::vector<Array>& cycles, long long window, long long minPhase, long long minCycle)
{
    const trendex::DatingRule rule = ruleOf(window, minPhase, minCycle);
    std::vector<std::span<const double>> spans;
    spans.reserve(cycles.size());
    // The spans point into the arrays held by the argument vector, which lives for the whole call.
    // Equal length is not tested here. The message says "each cycle", without the position of the
    // one that was refused.
    for (const Array& c : cycles) spans.push_back(series(c, "each cycle"));
    trendex::Result<trendex::CycleComparison> result = trendex::Status();
    {
        py::gil_scoped_release release;
        result = trendex::compareCycles(spans, rule);
    }
    const trendex::CycleComparison comparison = take(std::move(result));
    const std::size_t m = cycles.size();
    // Both matrices are m x m and start with undefined elements. The diagonal loop and the
    // mirrored pairs fill them, so the pairs must cover each combination of two different cycles.
    py::array_t<double> correlation({static_cast<py::ssize_t>(m), static_cast<py::ssize_t>(m)});
    py::array_t<py::ssize_t> shared({static_cast<py::ssize_t>(m), static_cast<py::ssize_t>(m)});
    // Unchecked access skips bounds tests, so every index used below has to be smaller than m.
    auto r = correlation.mutable_unchecked<2>();
    auto s = shared.mutable_unchecked<2>();
    for (std::size_t i = 0; i < m; ++i) {
        const auto ii = static_cast<py::ssize_t>(i);
        // The engine's pairs are used for two different cycles, so the diagonal is set here:
        // correlation 1, and as the shared count the number of points at which the cycle itself is
        // defined.
        r(ii, ii) = 1;
        s(ii, ii) = static_cast<py::ssize_t>(comparison.defined[i]);
    }
    for (const trendex::CyclePair& pair : comparison.pairs) {
        const auto a = static_cast<py::ssize_t>(pair.first), b = static_cast<py::ssize_t>(pair.second);
        // Written on both sides of the diagonal: for the pair (0, 2) with correlation 0.8, both
        // r(0, 2) and r(2, 0) become 0.8.
        r(a, b) = r(b, a) = pair.correlation;
        s(a, b) = s(b, a) = static_cast<py::ssize_t>(pair.shared);
    }
    py::list turns;
    // One (peaks, troughs) tuple per cycle, in the order of the engine's list.
    for (const auto& points : comparison.turningPoints) turns.append(splitTurns(points));
    // The counts are converted element by element to ssize_t, the integer type of the NumPy array
    // made from them below.
    std::vector<py::ssize_t> disagreements(comparison.signDisagreements.begin(), comparison.signDisagreements.end());
    py::dict out;
    out["standard_deviations"] = arrayOf(comparison.standardDeviations);
    out["correlations"] = correlation;
    out["shared"] = shared;
    out["sign_disagreements"] =
        py::array_t<py::ssize_t>(static_cast<py::ssize_t>(disagreements.size()), disagreements.data());
    out["turning_points"] = turns;
    return out;
}

// ---- delimited files ----------------------------------------------------------------------

const char* frequencyName(trendex::Frequency frequency)
{
    // There is no default, so a new enumerator can draw a warning at build time; a value not named
    // here would reach Python as "other".
    switch (frequency) {
    case trendex::Frequency::annual: return "annual";
    case trendex::Frequency::quarterly: return "quarterly";
    case trendex::Frequency::monthly: return "monthly";
    case trendex::Frequency::other: break;
    }
    return "other";
}

py::dict readDelimited(const std::string& path, const std::string& column)
{
    trendex::Result<trendex::DelimitedSeries> result = trendex::Status();
    {
        py::gil_scoped_release release;
        result = trendex::readDelimitedFile(path, column);
    }
    // A file that cannot be read is an OSError in Python, as for Python's own open; other
    // refusals, such as one about the contents, go through take and become a ValueError.
    if (!result.ok() && result.status().code() == trendex::ErrorCode::cannotRead) {
        PyErr_SetString(PyExc_OSError, result.status().message().c_str());
        // error_already_set picks up the Python error set on the line before, so the two belong
        // together and need the GIL, which is held again here.
        throw py::error_already_set();
    }
    const trendex::DelimitedSeries read = take(std::move(result));
    py::list dates;
    // Dates leave as plain (year, month, day) tuples, so this layer needs no date type of
    // Python's.
    for (const trendex::DateStamp& d : read.dates) dates.append(py::make_tuple(d.year, d.month, d.day));
    py::dict out;
    out["name"] = read.name;
    out["values"] = arrayOf(read.values);
    out["frequency"] = frequencyName(read.frequency);
    out["start_year"] = read.startYear;
    out["start_period"] = read.startPeriod;
    out["dated"] = read.form != trendex::DateForm::none;
    out["dates"] = dates;
    out["date_header"] = read.dateHeader;
    out["columns"] = read.columns;
    return out;
}

// The file at path by the program's reader: a delimited table (looksDelimited)
// as readDelimited reads it, any other text as the plain layouts read it.
py::dict readSeries(const std::string& path, const std::string& column, bool join)
{
    // The text is read first because the layout is judged by its contents, not by the name of the
    // file.
    trendex::Result<std::string> text = trendex::Status();
    {
        py::gil_scoped_release release;
        text = trendex::readTextFile(path);
    }
    // Any failure to read the text is an OSError here, whatever its code, since nothing has been
    // parsed yet.
    if (!text.ok()) {
        PyErr_SetString(PyExc_OSError, text.status().message().c_str());
        throw py::error_already_set();
    }
    if (trendex::looksDelimited(text.value())) {
        // The table is read again from path by readDelimited instead of being parsed from the text
        // in hand, so the file is opened twice. Errors of that second reading are raised by
        // readDelimited.
        py::dict out = readDelimited(path, column);
        out["layout"] = "delimited";
        return out;
    }
    // A column name has no meaning for a plain file and is refused instead of being ignored.
    if (!column.empty()) throw py::value_error("column applies to delimited files; " + path + " is a plain data file");
    trendex::Result<trendex::PlainSeries> result = trendex::Status();
    {
        py::gil_scoped_release release;
        // The reader works on the text held by the local Result, which outlives the block, so no
        // Python object is needed while the GIL is released.
        result = trendex::readPlainText(text.value(), join);
    }
    const trendex::PlainSeries read = take(std::move(result));
    // Indexed by the numeric value of the engine's layout, so the names must stay in the order of
    // that enumeration, and a layout added there needs a name here.
    static const char* const LAYOUTS[] = {"univariate", "indexed", "joined"};
    py::dict out;
    // Same keys as the dict of readDelimited, with neutral values where a plain file has nothing
    // to say, so callers can treat both layouts alike.
    out["name"] = std::string();
    out["values"] = arrayOf(read.values);
    out["frequency"] = "other";
    out["start_year"] = 0;
    out["start_period"] = 0;
    out["dated"] = false;
    out["dates"] = py::list();
    out["date_header"] = std::string();
    out["columns"] = py::list();
    out["layout"] = LAYOUTS[static_cast<int>(read.layout)];
    return out;
}

}  // namespace

// The name _core must agree with the file name of the built extension, or Python cannot import it.
PYBIND11_MODULE(_core, m)
{
    m.doc() = "The TRENDEX engine over NumPy arrays (use the functions of the trendex package).";
    using namespace pybind11::literals;
    // The names given here are the keywords Python callers may use, so renaming one breaks them.
    // "lamb" stands in for lambda, which is a reserved word in Python. No argument has a default,
    // so each must be passed.
    m.def("hp", &hp, "y"_a, "lamb"_a);
    m.def("butterworth", &butterworth, "y"_a, "order"_a, "cutoff"_a);
    m.def("seasonal", &seasonal, "y"_a, "period"_a, "lamb"_a, "pole"_a);
    m.def("hp_gain", &hpGain, "omegas"_a, "lamb"_a);
    m.def("butterworth_gain", &butterworthGain, "omegas"_a, "order"_a, "cutoff"_a);
    m.def("seasonal_gain", &seasonalGain, "omegas"_a, "period"_a, "lamb"_a, "pole"_a);
    m.def("hp_impulse", &hpImpulse, "length"_a, "point"_a, "lamb"_a, "coefficients"_a);
    m.def("butterworth_impulse", &butterworthImpulse, "length"_a, "point"_a, "order"_a, "cutoff"_a, "coefficients"_a);
    m.def("seasonal_impulse", &seasonalImpulse, "length"_a, "point"_a, "period"_a, "lamb"_a, "pole"_a,
          "coefficients"_a);
    m.def("hp_poles_zeros", &hpPolesZeros, "lamb"_a);
    m.def("butterworth_poles_zeros", &butterworthPolesZeros, "order"_a, "cutoff"_a);
    m.def("seasonal_poles_zeros", &seasonalPolesZeros, "period"_a, "lamb"_a, "pole"_a);
    m.def("hp_one_sided", &hpOneSided, "y"_a, "lamb"_a);
    m.def("hp_one_sided_weights", &hpOneSidedWeights, "t"_a, "lamb"_a);
    m.def("hp_one_sided_response", &hpOneSidedResponse, "t"_a, "lamb"_a, "component"_a, "omegas"_a);
    m.def("causal_response", &causalResponse, "weights"_a, "omegas"_a);
    m.def("henderson", &henderson, "y"_a, "span"_a);
    m.def("henderson_weights", &hendersonWeights, "span"_a);
    m.def("musgrave_weights", &musgraveWeights, "span"_a, "available"_a);
    m.def("baxter_king", &baxterKing, "y"_a, "span"_a, "lower"_a, "upper"_a);
    m.def("baxter_king_weights", &baxterKingWeights, "span"_a, "lower"_a, "upper"_a);
    m.def("christiano_fitzgerald", &christianoFitzgerald, "y"_a, "lower"_a, "upper"_a, "year_length"_a);
    m.def("christiano_fitzgerald_impulse", &christianoFitzgeraldImpulse, "lower"_a, "upper"_a, "year_length"_a,
          "length"_a, "point"_a);
    m.def("binomial", &binomial, "y"_a, "order"_a, "year_length"_a);
    m.def("binomial_weights", &binomialWeights, "order"_a);
    m.def("symmetric_gains", &symmetricGains, "weights"_a, "omegas"_a);
    m.def("symmetric_impulse", &symmetricImpulse, "weights"_a, "margin"_a);
    m.def("hamilton", &hamilton, "y"_a, "h"_a, "p"_a);
    m.def("hamilton_defaults", &hamiltonDefaults, "per_year"_a);
    m.def("hamilton_regression", &hamiltonRegression, "y"_a, "h"_a, "p"_a, "errors"_a);
    m.def("hamilton_weights", &hamiltonWeights, "coefficients"_a, "h"_a, "p"_a, "component"_a);
    m.def("polynomial_trend", &polynomialTrend, "y"_a, "degree"_a, "weights"_a);
    m.def("weight_profile", &weightProfile, "profile"_a, "min_weight"_a, "max_weight"_a, "middle_percent"_a,
          "length"_a);
    m.def("periodogram", &periodogram, "y"_a, "remove_mean"_a);
    // The long argument list is bound by position to the C++ parameters: the names must stay in
    // the order of frequencyFilter's signature, or a keyword would deliver its value to the wrong
    // one.
    m.def("frequency_filter", &frequencyFilter, "y"_a, "kind"_a, "cutoff"_a, "lower"_a, "upper"_a, "order"_a, "lamb"_a,
          "year_length"_a, "degree"_a, "weights"_a);
    m.def("bandstop", &bandstop, "y"_a, "period"_a, "degree"_a, "weights"_a, "neighbours"_a);
    m.def("dating_defaults", &datingDefaults, "per_year"_a);
    m.def("turning_points", &turningPoints, "cycle"_a, "window"_a, "min_phase"_a, "min_cycle"_a);
    m.def("compare_cycles", &compareCycles, "cycles"_a, "window"_a, "min_phase"_a, "min_cycle"_a);
    m.def("read_delimited", &readDelimited, "path"_a, "column"_a);
    m.def("read_series", &readSeries, "path"_a, "column"_a, "join"_a);
}
