#pragma once
// Conveyor tuning that applies while its worker record is the highest one bought (see WorkerGeneratorVXT).

#include <cstdint>

struct SpawnConfigs {
    // Divides the weights of the four records just above the expected one; above 0 (content that gives 0
    // or less is reported and read as 1). Default 1.
    float DistancePower = 1.0f;
    // Expect the worker the player's money (with what waits in the house) can buy, instead of the highest
    // bought one minus HighestOffset. Default false.
    bool UseIncome = false;
    // Places below the highest bought worker that the conveyor centres on when UseIncome is off. Default 0.
    int32_t HighestOffset = 0;
};
