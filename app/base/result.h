// What a step that can fail gives back: its value, or the message the user will read, in Spanish
// (UTF-8). It is [[nodiscard]], so that no failure can pass unseen; its calls are those of
// std::expected (has_value, value, operator*, operator->, error), which the program moves to once
// its compilers all have it.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace kvt {

// The message of a failure, for the user.
struct Failure {
  std::string message;
};

inline Failure failure(std::string message) {
  return Failure{std::move(message)};
}

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : outcome_(std::in_place_index<0>, std::move(value)) {}
  Result(Failure failed) : outcome_(std::in_place_index<1>, std::move(failed)) {}

  bool has_value() const { return outcome_.index() == 0; }
  explicit operator bool() const { return has_value(); }

  const T& value() const {
    assert(has_value());
    return std::get<0>(outcome_);
  }
  T& value() {
    assert(has_value());
    return std::get<0>(outcome_);
  }
  const T& operator*() const { return value(); }
  T& operator*() { return value(); }
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }

  // The user's message; empty for a value.
  const std::string& error() const {
    static const std::string none;
    return has_value() ? none : std::get<1>(outcome_).message;
  }

 private:
  std::variant<T, Failure> outcome_;
};

// A step that gives nothing back but may fail.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failed) : failed_(true), message_(std::move(failed.message)) {}

  bool has_value() const { return !failed_; }
  explicit operator bool() const { return has_value(); }

  // The user's message; empty for a success.
  const std::string& error() const { return message_; }

 private:
  bool failed_ = false;
  std::string message_;
};

}  // namespace kvt
