#pragma once

// The Woodcutting engine the Vale Totems chop model reuses (axes, success
// values, the roll rate and the axe resolver). Fletching code names it only
// through this alias, so moving Woodcutting to another namespace is this one
// line.
#include "quillmere/woodcutting/data.h"
#include "quillmere/woodcutting/rates.h"

namespace quillmere::fletching {
namespace woodcutting = ::quillmere;
}  // namespace quillmere::fletching
