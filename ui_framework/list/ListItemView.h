#pragma once
// A list on a screen: spawns one pooled row (T, an ItemView<S>) per record under itemParent, hands each
// its record and index, and recycles them all before showing a new set.

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/pool/PoolObjects.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "ui_framework/list/ItemView.h"

namespace ZOVExtension::GUI {

template <class T, class S>
class ListItemView : public platform::Component {
  public:
    platform::Handle<T> itemTemplate;
    platform::Handle<platform::Transform> itemParent;

    // Any sequence of records convertible to std::shared_ptr<S>.
    template <class Z>
    void Display(const Z& datas) {
        Clear();
        int index = 0;
        for (const auto& record : datas) {
            T* row = GetItem(index);
            if (row) {
                row->SetData(std::shared_ptr<S>(record), index);
                OnItemDisplayed(row, index);
            }
            ++index;
        }
        OnDisplayed();
    }

    T* GetItem(int index) {
        if (index >= 0 && index < int(usingItems.size()))
            if (T* row = usingItems[size_t(index)].Get()) return row;
        return SpawnItem();
    }

    T* SpawnItem() {
        T* row = PoolObjects::Ins()->Spawn<T>(static_cast<RecyclableObject*>(itemTemplate.Get()), itemParent);
        if (!row) return nullptr;
        row->transform()->SetLocalScale(platform::Vector3::One());
        OnItemSpawned(row);
        usingItems.emplace_back(row);
        return row;
    }

    void AddItem(std::shared_ptr<S> data) {
        const int index = int(usingItems.size());
        if (T* row = SpawnItem()) row->SetData(std::move(data), index);
    }

    // Nothing when the row is not one of this list's rows.
    void Remove(T* item) {
        const platform::Handle<T> h(item);
        auto it = std::find(usingItems.begin(), usingItems.end(), h);
        if (!item || it == usingItems.end()) return;
        usingItems.erase(it);
        item->Recycle();
    }

    void Clear() {
        const auto rows = std::move(usingItems);
        usingItems.clear();
        for (const auto& h : rows)
            if (T* row = h.Get()) row->Recycle();
    }

    void RefreshView() {
        for (const auto& h : usingItems)
            if (T* row = h.Get()) row->RefreshView();
    }

    const std::vector<platform::Handle<T>>& UsingItems() const { return usingItems; }

  protected:
    virtual void OnDisplayed() {}
    virtual void OnItemSpawned(T* /*item*/) {}
    virtual void OnItemDisplayed(T* /*item*/, int /*index*/) {}

  private:
    std::vector<platform::Handle<T>> usingItems;
};

}  // namespace ZOVExtension::GUI
