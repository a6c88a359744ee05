// Outcomes of the engine's routines. A routine that can refuse its input
// returns a Status, or a Result (a value together with its Status); the
// caller looks at it before using any output. A refusal carries an error code
// and a message in plain words that says what is accepted, and leaves every
// output span as it was.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace trendex {

enum class ErrorCode {
    ok = 0,
    tooShort,       // the series is shorter than the routine accepts
    notFinite,      // a value of the input is not a finite number
    outOfRange,     // a parameter lies outside its accepted range
    sizeMismatch,   // an output span differs in length from the one needed
    noConvergence,  // an iteration did not converge
    cannotRead,     // a file could not be opened or read
    badFormat,      // a file's contents do not make a series
    cannotWrite,    // a file could not be written
    singular,       // the data determine no unique solution (a regression's regressors are collinear)
};

class [[nodiscard]] Status {
public:
    Status() = default;  // success
    Status(ErrorCode code, std::string message) : code_(code), message_(std::move(message)) {}

    bool ok() const { return code_ == ErrorCode::ok; }
    explicit operator bool() const { return ok(); }
    ErrorCode code() const { return code_; }
    // Empty on success.
    const std::string& message() const { return message_; }

private:
    ErrorCode code_ = ErrorCode::ok;
    std::string message_;
};

// Thrown by Result::value() when the result holds a refusal: reading a value
// that was never computed is a fault of the caller, not of the data.
class BadResultAccess : public std::logic_error {
public:
    explicit BadResultAccess(const std::string& message) : std::logic_error(message) {}
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}  // a value is a success
    Result(Status status) : status_(std::move(status))
    {
        if (status_.ok()) status_ = Status(ErrorCode::outOfRange, "a result without a value");
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const Status& status() const { return status_; }

    T& value() &
    {
        check();
        return *value_;
    }
    const T& value() const&
    {
        check();
        return *value_;
    }
    // From a temporary, the value itself (moved out), so that a loop over
    // f().value() does not walk a destroyed object.
    T value() &&
    {
        check();
        return std::move(*value_);
    }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

private:
    void check() const
    {
        if (!value_) throw BadResultAccess("no value: " + status_.message());
    }

    std::optional<T> value_;
    Status status_;
};

}  // namespace trendex
