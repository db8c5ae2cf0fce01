#include "extended.h"

#include "failure.h"

namespace vrel {

Extended divide(const Extended& a, const Extended& b) {
    if (b.value_.is_zero()) {
        throw a.value_.is_zero() ? Failure::invalidOperation() : Failure::divisionByZero();
    }
    return Extended(a.value_ / b.value_);
}

std::int64_t Extended::truncateToInt64() const {
    // Both bounds are exact in the format; every value in (-2^63 - 1, -2^63) needs 65 bits.
    static const Value lowest = -boost::multiprecision::ldexp(Value(1), 63);
    static const Value beyondHighest = boost::multiprecision::ldexp(Value(1), 63);
    if (!(value_ >= lowest && value_ < beyondHighest))
        throw Failure::invalidOperation();
    return boost::multiprecision::trunc(value_).convert_to<std::int64_t>();
}

}  // namespace vrel
