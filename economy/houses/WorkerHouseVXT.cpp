#include "economy/houses/WorkerHouseVXT.h"

ZOV_REGISTER_COMPONENT(WorkerHouseVXT, "WorkerHouseVXT")
    .Field("StartPoint", &WorkerHouseVXT::startPoint)
    .Field("StealPoint", &WorkerHouseVXT::stealPoint)
    .Field("boosterParent", &WorkerHouseVXT::boosterParent);
