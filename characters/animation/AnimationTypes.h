#pragma once
// The values the character animators receive; each is int-backed and sent to its parameter as that int.

enum class AnimationState { Locomotion = 0, Falling = 1, ClimbLadder = 2, Dead = 3, Dance = 4 };
enum class ActionType { Attack = 0, Click = 1, Open = 2, Item = 3 };
// How a character carries what it holds (the carriers of the items use it too).
enum class CarryType { None = 0, HeadCarry = 1 };
enum class LandingType { Normal = 0, Hard = 1 };
