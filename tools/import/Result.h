#pragma once
// A value or the message of why there is none. The importer reports failures this way.

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace orovia::import {

struct Failure {
    std::string message;
};

template <typename T>
class Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Failure failure) : state_(std::move(failure)) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    T& value() {
        assert(ok());
        return std::get<T>(state_);
    }
    const std::string& error() const {
        assert(!ok());
        return std::get<Failure>(state_).message;
    }

private:
    std::variant<T, Failure> state_;
};

}  // namespace orovia::import
