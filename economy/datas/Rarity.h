#pragma once
// Rarity tiers of a worker: they pick its rarity label colour, its aura and its size on screen. SizeRarity
// has the same members and stands in for Rarity when a worker's Rarity is Halloween. Both index the
// application manager's rarity colour list, so the values are fixed.

#include <cstdint>

enum class Rarity : int32_t {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
    Mythic = 4,
    God = 5,
    Halloween = 6
};

enum class SizeRarity : int32_t {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
    Mythic = 4,
    God = 5,
    Halloween = 6,
};
