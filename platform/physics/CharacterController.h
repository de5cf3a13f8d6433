#pragma once
// The character capsule: always upright, moved by collide-and-slide. While disabled it is out of the
// collision world (queries do not see it) and its transform can be written directly.

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace platform {

struct ShapeContact;

enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasFlag(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

class CharacterController : public Collider {
  public:
    // Gap kept between the capsule and what it touches; sweeps stop this far short of a surface.
    static constexpr float kSkinWidth = 0.01f;
    static constexpr int kMaxSlideIterations = 4;
    // Deeper overlap than this at the end of a move is refused (the move is undone).
    static constexpr float kPenetrationTolerance = 5e-4f;

    ColliderField<float> height{this, 2.0f};  // including both caps
    ColliderField<float> radius{this, 0.5f};
    ColliderField<Vector3> center{this, Vector3::Zero()};
    // Layers whose solid (non-trigger) colliders block the capsule.
    int collisionMask = Physics::kAllLayers;

    // Moves by delta (world units), sliding along what it meets. Does nothing while disabled.
    CollisionFlags Move(const Vector3& delta);

    bool isGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }
    // The displacement of the last Move over the frame's delta time.
    Vector3 velocity() const { return velocity_; }

    // End-sphere centres of the capsule in world space, as the sweeps use them.
    void WorldCapsule(Vector3& bottom, Vector3& top, float& worldRadius) const;

    std::string TypeName() const override { return "CharacterController"; }
    ColliderShape Shape() const override;

  protected:
    void OnDisable() override;

  private:
    Vector3 Depenetrate(Vector3 base);
    // The solid colliders the capsule at base overlaps more than the tolerance.
    void PenetratingContacts(const Vector3& base, std::vector<ShapeContact>& out) const;
    // Whether the capsule at base overlaps a solid collider more than the tolerance; with already, only a
    // collider not among those contacts, or one overlapped deeper than there, counts.
    bool Penetrates(const Vector3& base, const std::vector<ShapeContact>* already = nullptr) const;
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_;
};

}  // namespace platform
