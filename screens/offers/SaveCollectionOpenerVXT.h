#pragma once
// Opens the skin-collection popup each time the player's best bought worker rises: once the worker whose
// purchase (or theft, or grant) raised it has sat down in the player's house, and no other popup is open.
// A rise whose worker leaves the house before it sits down opens nothing.
//
// Lifetime: a component of the persistent first scene; each world load takes the world's best worker as
// the mark to rise above.

#include <memory>

#include "economy/datas/WorkerDataVXT.h"
#include "platform/content/TypeRegistry.h"

class SaveCollectionOpenerVXT : public platform::RegisteredComponent<SaveCollectionOpenerVXT> {
  public:
    // The Index the next rise must pass (-1 until a world is played), and the record waiting to sit down.
    int HighestIndex() const { return highest_; }
    const std::shared_ptr<WorkerDataVXT>& Waiting() const { return waiting_; }

  protected:
    void Start() override;
    void Update() override;

  private:
    void OnBought(WorkerDataVXT* record);
    void TakeMark();

    int highest_ = -1;
    std::shared_ptr<WorkerDataVXT> waiting_;
};
