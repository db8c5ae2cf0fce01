#pragma once

#include <cstdint>

#include <boost/multiprecision/cpp_bin_float.hpp>

namespace vrel {

// A number in the x86 80-bit extended format: 64-bit significand, each addition, multiplication
// and division rounded to nearest with ties to even, never narrowed to double. It is emulated
// in software so that every compiler and CPU gives the same digits; native long double is 64-bit
// on some targets and 128-bit on others.
//
// Boost 1.74 rounds an addition wrongly when the two exponents differ by exactly 65 (fixed in
// 1.75). No formula here adds values that far apart: the terms are integers up to 2^31 divided by
// divisors of at most 42, plus small bases, so the exponent gap stays under 40.
class Extended {
  public:
    Extended() = default;
    explicit Extended(std::int32_t value) : value_(value) {}

    friend Extended operator+(const Extended& a, const Extended& b) {
        return Extended(a.value_ + b.value_);
    }
    friend Extended operator*(const Extended& a, const Extended& b) {
        return Extended(a.value_ * b.value_);
    }

    // a / b. If b is zero, throws Failure::invalidOperation() when a is zero too, else
    // Failure::divisionByZero().
    friend Extended divide(const Extended& a, const Extended& b);

    // The value truncated toward zero. Throws Failure::invalidOperation() if the truncated value
    // lies outside [-2^63, 2^63 - 1]; -0.5 gives 0.
    std::int64_t truncateToInt64() const;

    bool isZero() const { return value_.is_zero(); }

  private:
    using Value = boost::multiprecision::cpp_bin_float_double_extended;
    explicit Extended(Value value) : value_(std::move(value)) {}
    Value value_;
};

}  // namespace vrel
