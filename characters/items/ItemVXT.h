#pragma once
// A pooled item the player can pick up and carry: its record, how it sits lying free, held in the hand and
// stacked in the backpack, its highlight effect and looping animation, and the attachments that act when
// the held item is used on the boss. Items stay pooled objects; carriers hold them by handle and re-parent
// them.

#include <memory>
#include <vector>

#include "characters/animation/AnimationTypes.h"
#include "characters/items/IHomingJumper.h"
#include "characters/items/ItemAttachmentVXT.h"
#include "characters/items/MovingCTransformVXT.h"
#include "framework/common/TransformConfigs.h"
#include "framework/pool/RecyclableObject.h"
#include "platform/content/InterfaceRef.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "play_flow/datas/ItemDataVXT.h"
#include "ui_framework/animation/LoopingAnim.h"

class ItemVXT : public platform::RegisteredComponent<ItemVXT, ZOVExtension::RecyclableObject> {
  public:
    // How a character holds it (drives the animator's carry type).
    ::CarryType CarryType = ::CarryType::None;
    std::shared_ptr<ItemDataVXT> Data;
    platform::Handle<MovingCTransformVXT> Mover;
    // The homing jump of the backpack's animated collect.
    platform::InterfaceRef<IHomingJumper> Jumper;
    bool Replace = false;  // not read
    platform::Handle<platform::GameObject> effect;
    TransformConfigs freeConfig;
    TransformConfigs holdConfig;
    // x and z of the position, the angles and the scale; the stack gives the height.
    TransformConfigs backPackConfig;
    platform::Handle<ZOVExtension::Animation::LoopingAnim> animator;
    std::vector<platform::Handle<ItemAttachmentVXT>> attachments;

    // None when no jumper is set or it does not implement the jump.
    IHomingJumper* HomingJumper() const;
    bool HasSameID(const ItemDataVXT* record) const { return Data && record && Data->HasSameID(record); }
    bool HasSameID(std::string_view id) const { return Data && Data->HasSameID(id); }

    // Shows or hides the highlight effect (a missing effect is skipped).
    void ToggleEffect(bool on);
    // Stops the looping animation when there is one.
    void StopAnimation();
    // Under anchor with the free placement.
    void Free(platform::Transform* anchor);
    // Loose in the world under the gameplay manager: at position + the free position, free angles as world
    // angles, free scale.
    void Free(const platform::Vector3& position);
    // Under parent with the hand placement.
    void BeHold(platform::Transform* parent);
    // Under parent at its origin, unrotated, unit scale.
    void ResetTransform(platform::Transform* parent);
    void SetConfig(const TransformConfigs& configs);
    // Every attachment, in list order; nothing without attachments.
    void Attack(BossVXT* boss);
};
