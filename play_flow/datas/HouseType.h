#pragma once
// Who owns a house of the world: nobody yet, the player, or a rival bot. The houses belong to the economy;
// the world manager counts them by kind.

enum class HouseType { Empty = 0, Player = 1, Bot = 2 };
