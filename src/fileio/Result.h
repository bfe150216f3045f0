#pragma once
// A value or the reason there is none: the one way the program, its tools and its file code report
// a failure that the caller must tell someone about. Result<void> carries no value, only success or
// the reason for failure.

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace fileio {

struct Failure {
    std::string message;
};

template <typename T = void>
class Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Failure failure) : state_(std::move(failure)) {}

    bool Ok() const { return std::holds_alternative<T>(state_); }
    T& Value() {
        assert(Ok());
        return std::get<T>(state_);
    }
    const T& Value() const {
        assert(Ok());
        return std::get<T>(state_);
    }
    const std::string& Error() const {
        assert(!Ok());
        return std::get<Failure>(state_).message;
    }

private:
    std::variant<T, Failure> state_;
};

template <>
class Result<void> {
public:
    Result() = default;
    Result(Failure failure) : failure_(std::move(failure)), ok_(false) {}

    bool Ok() const { return ok_; }
    const std::string& Error() const {
        assert(!ok_);
        return failure_.message;
    }

private:
    Failure failure_;
    bool ok_ = true;
};

using Status = Result<void>;

}  // namespace fileio
