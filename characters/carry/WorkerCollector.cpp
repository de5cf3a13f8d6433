#include "characters/carry/WorkerCollector.h"

ZOV_REGISTER_COMPONENT(WorkerCollector, "WorkerCollector").Field("slot", &WorkerCollector::slot);
