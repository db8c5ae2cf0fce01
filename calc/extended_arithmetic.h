#pragma once

// Extended's arithmetic over a chosen 128-bit integer type. Extended's operators use UInt128;
// the others are here so that tests and the benchmark can hold the native and the portable
// forms side by side in one program. Each gives the same results as Extended's operators.

#include "extended.h"
#include "uint128.h"

namespace vrel {

template <typename Wide>
struct ExtendedArithmetic {
    static Extended add(const Extended& a, const Extended& b);
    static Extended multiply(const Extended& a, const Extended& b);
    // Throws as divide(a, b) does for a zero b.
    static Extended divide(const Extended& a, const Extended& b);
};

extern template struct ExtendedArithmetic<PortableUInt128>;
#if defined(VREL_HAVE_NATIVE_UINT128)
extern template struct ExtendedArithmetic<NativeUInt128>;
#endif

}  // namespace vrel
