/*
 * Holds the map that AreaRecords objects fill before the generator runs.
 */
#include "area_registry.h"

namespace quillmere::declarations {

std::map<std::string, DeclareArea>& registeredAreas() {
  // Created on first call, so registration works in any initialisation order.
  static std::map<std::string, DeclareArea> areas;
  return areas;
}

}  // namespace quillmere::declarations
