#pragma once
// The pooled screen button of a world-anchored button point: it follows the point on screen and raises
// OnClick when tapped. A trigger button (isTrigger, the stand-on ad rings) takes no taps: the player's
// standing in the area does its work.

#include <functional>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "ui_framework/follower/TransformFollowerUI.h"

class FollowTransformButtonVXT
    : public platform::RegisteredComponent<FollowTransformButtonVXT, ZOVExtension::GUI::TransformFollowerUI> {
  public:
    template <class T>
    static platform::TypeBuilder<T> RegisterFields(platform::TypeBuilder<T> builder) {
        TransformFollowerUI::RegisterFields(builder)
            .Field("isTrigger", &FollowTransformButtonVXT::isTrigger)
            .Field("button", &FollowTransformButtonVXT::button);
        return builder;
    }

    bool isTrigger = false;
    platform::Handle<platform::Button> button;
    // Set by the point that shows the button; cleared when the button goes back to its pool, so a button
    // reused by another point never calls the one before.
    std::function<void()> OnClick;

    void OnRecycled() override;

  protected:
    void Start() override;
};
