#pragma once
// Base of data records (skins, worlds, worker lists, boosters, configurations). Records are loaded from
// content/ by Resources and shared: every reference to the same record resolves to the same object. Treat
// a loaded record as read-only data; changing it changes it for every holder.

#include <string>

#include "platform/core/Object.h"

namespace platform {

class ScriptableObject : public Object {
  public:
    ~ScriptableObject() override = default;

    // The content path it was loaded from ("Datas/_List/Skins", or "Datas/Items#Sword" for one record of a
    // file holding several); empty for records made in code.
    const std::string& contentPath() const { return contentPath_; }

  private:
    friend class Resources;
    std::string contentPath_;
};

}  // namespace platform
