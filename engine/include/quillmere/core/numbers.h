#pragma once

#include <cmath>

namespace quillmere {

// A computed figure that is not finite (a division by a zero rate) becomes 0.
inline double finiteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

}  // namespace quillmere
