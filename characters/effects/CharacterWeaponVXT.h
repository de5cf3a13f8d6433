#pragma once
// A box that lists what can be hit inside it.

#include <vector>

#include "characters/effects/EffectGroupVXT.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

class CharacterWeaponVXT : public platform::RegisteredComponent<CharacterWeaponVXT> {
  public:
    platform::Handle<platform::BoxCollider> box;
    platform::Handle<EffectGroupVXT> effect;

    // Every collider overlapping the box (all layers), in hit order, that carries a T: the interactable
    // objects of the world, named by the layer that defines them.
    template <class T>
    std::vector<T*> OverlapseAttack() const {
        std::vector<T*> out;
        for (platform::Collider* c : OverlapBox())
            if (T* t = c->gameObject()->GetComponent<T>()) out.push_back(t);
        return out;
    }

  protected:
    void Awake() override;

  private:
    std::vector<platform::Collider*> OverlapBox() const;
};
