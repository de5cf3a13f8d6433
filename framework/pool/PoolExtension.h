#pragma once

#include <vector>

namespace ZOVExtension {

class PoolExtension {
  public:
    // Recycles every object of the list in order (skipping empty entries), then empties the list.
    // Elements are RecyclableObject pointers or handles.
    template <class Ptr>
    static void Recyle(std::vector<Ptr>& objects) {
        for (auto& obj : objects)
            if (obj) obj->Recycle();
        objects.clear();
    }
};

}  // namespace ZOVExtension
