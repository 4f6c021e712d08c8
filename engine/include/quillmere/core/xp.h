#pragma once

#include <array>
#include <cstdint>

namespace quillmere {

inline constexpr int MIN_LEVEL = 1;
inline constexpr int MAX_LEVEL = 99;

// The lowest and highest experience any input or stored value may hold.
inline constexpr int XP_INPUT_MIN = 0;
inline constexpr int XP_INPUT_MAX = 200000000;

// Entry L is the experience at which level L is reached; entry 0 exists only
// so that the index equals the level.
using ExperienceTable = std::array<std::int64_t, MAX_LEVEL + 1>;

const ExperienceTable& experienceTable();

// The level is floored and clamped to 1..MAX_LEVEL; NaN counts as level 1.
std::int64_t xpForLevel(double level);

// Highest level whose table entry is at most xp; 1 for anything below 83
// (NaN included), MAX_LEVEL from 13,034,431 up.
int levelForXp(double xp);

}  // namespace quillmere
