#pragma once
// Picks the colour of a worker's name label; indexes the application manager's quality colour list.

#include <cstdint>

enum class WorkerQuality : int32_t { Normal = 0, Gold = 1, Diamond = 2 };
