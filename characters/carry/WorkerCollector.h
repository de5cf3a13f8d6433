#pragma once
// Where a stolen worker is carried (above the head, at the skin model's steal slot). Until workers can be
// stolen it never holds one.

#include "characters/carry/ItemStorageVXT.h"
#include "platform/content/TypeRegistry.h"

class WorkerCollector : public platform::RegisteredComponent<WorkerCollector, ItemStorageVXT> {
  public:
    bool HasCollectedWorker() const { return false; }
};
