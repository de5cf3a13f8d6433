#pragma once
// A pooled row showing one record and its index. Rows keep nothing else between spawns, so SetData (or
// RefreshView) must draw the whole row.

#include <memory>

#include "framework/pool/RecyclableObject.h"

namespace ZOVExtension::GUI {

template <class T>
class ItemView : public RecyclableObject {
  public:
    const std::shared_ptr<T>& HoldingData() const { return holdingData; }
    int Index() const { return index; }

    virtual void SetData(std::shared_ptr<T> data, int idx) {
        holdingData = std::move(data);
        index = idx;
        RefreshView();
    }
    virtual void RefreshView() {}

  private:
    std::shared_ptr<T> holdingData;
    int index = 0;
};

}  // namespace ZOVExtension::GUI
