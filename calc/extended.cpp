/*
 * Truncates an Extended toward zero to a signed 64-bit integer by shifting the significand's
 * fractional bits away and then applying the sign.
 */
#include "calc/extended.h"

#include <limits>

#include "calc/failure.h"

namespace vrel {
namespace {

constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

}  // namespace

std::int64_t Extended::truncateToInt64() const {
    if (isZero() || exponent_ < 0)
        return 0;
    if (exponent_ >= 63) {
        // Of the values whose exponent is 63, only -2^63 fits in a signed 64-bit integer.
        if (negative_ && exponent_ == 63 && significand_ == kLeadingBit) {
            return std::numeric_limits<std::int64_t>::min();
        }
        throw Failure::invalidOperation();
    }
    const auto magnitude = static_cast<std::int64_t>(significand_ >> (63 - exponent_));
    return negative_ ? -magnitude : magnitude;
}

}  // namespace vrel
