#pragma once
// A scroll view inside another: a drag that runs along the parent's direction goes to the parent (a
// horizontal page list holding vertical lists, or the other way round); any other drag scrolls this view.
// With no scroll view above it, it behaves as a plain scroll view.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/ui/ScrollRect.h"

namespace ZOVExtension::GUI {

class NestedChildScrollRect
    : public platform::RegisteredComponent<NestedChildScrollRect, platform::ScrollRect> {
  public:
    // The scroll view on the nearest ancestor of `transform`, or none.
    static platform::ScrollRect* GetScrollParent(platform::Transform* transform);
    // Whether a drag starting with this delta belongs to the parent; false without a parent.
    bool IsPotentialParentDrag(platform::Vector2 delta) const;
    bool IsDraggingParent() const { return draggingParent_; }

    void OnInitializePotentialDrag(platform::PointerEventData& e) override;
    void OnBeginDrag(platform::PointerEventData& e) override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnEndDrag(platform::PointerEventData& e) override;

  protected:
    void Awake() override;

  private:
    platform::Handle<platform::ScrollRect> parentScroll_;
    bool draggingParent_ = false;
};

}  // namespace ZOVExtension::GUI
