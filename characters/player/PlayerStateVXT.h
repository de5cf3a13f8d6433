#pragma once
// A placeholder for the player's states; it holds nothing.

class PlayerStateVXT {};
