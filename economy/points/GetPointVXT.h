#pragma once
// A map point where the player earns something for a rewarded ad: walking into its trigger (a collider
// tagged "Player") while it is activated opens the gift popup with what the point offers; the popup runs
// the ad, and an earned one calls Get. The kinds say what is offered and what Get grants.

#include <memory>
#include <string>

#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/ui/Sprite.h"
#include "world_objects/trigger/PlayerTriggerVXT.h"

class GetPointVXT : public PlayerTriggerVXT {
  public:
    // The point's visible object.
    platform::Handle<platform::GameObject> main;
    // Where the shown model is made.
    platform::Handle<platform::Transform> modelParent;
    bool IsActivated = false;

    virtual int Price() const { return 0; }
    virtual std::string ID() const { return {}; }
    virtual std::string Name() const { return {}; }
    virtual std::string Description() const { return {}; }
    virtual std::shared_ptr<platform::Sprite> Avatar() const { return nullptr; }
    virtual void Init() { IsActivated = true; }
    // The popup's ad was earned.
    virtual void Get() {}

    void OnPlayerEnter(PlayerVXT* player) override;

    template <class T>
    static platform::TypeBuilder<T> RegisterFields(platform::TypeBuilder<T> builder) {
        builder.Field("main", &GetPointVXT::main)
            .Field("modelParent", &GetPointVXT::modelParent)
            .Field("IsActivated", &GetPointVXT::IsActivated);
        return builder;
    }

  protected:
    void Start() override { Init(); }
    // The model template made under modelParent with unit scale (a plain copy, not pooled).
    platform::GameObject* MakeModel(const std::shared_ptr<platform::Prefab>& templ);
};
