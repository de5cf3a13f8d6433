#pragma once
// Base of everything drawn in the world: meshes, sprites, lines, trails, particles. A renderer shows its
// object while it is enabled and the object is active in the hierarchy.
//
// Materials: sharedMaterial() is the asset as assigned (shared with every other holder). material() gives
// this renderer its own instance copy on first use and returns it from then on, so per-renderer changes
// (a colour flash, a scrolling texture offset) never leak into other renderers. Assigning a shared
// material drops the instance.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"

namespace platform {

class Renderer : public Component {
  public:
    // What sort of renderer this is, so that the drawing pass tells them apart without a cast.
    enum class Kind : std::uint8_t { Mesh, Sprite, Line, Trail, Particles };
    Kind kind() const { return kind_; }

    // Enabled and on an active object: what the drawing pass shows.
    bool isVisible() const { return isActiveAndEnabled(); }

    // The first material slot (none when there is no slot).
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    // A copy into the renderer's own list, which keeps its storage: swapping between kept arrays (a
    // see-through object) allocates nothing once the list has grown.
    void SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& ms);
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>>&& ms);

    // This renderer's own copy of the first slot (made on first use; a fresh white material when the slot
    // is empty). Never null.
    Material* material();
    // Own copies of every slot.
    std::vector<Material*> materials();
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }

    // This renderer's own values drawn over its materials (MaterialPropertyBlock.h). Reading copies the
    // block into out (emptied when the renderer has none); writing copies it in. Both reuse storage.
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    // Drawing order among transparent and 2D renderers: layer order first, then order in layer.
    int sortingLayerID = 0;
    int sortingOrder = 0;
    bool castShadows = true;

  protected:
    explicit Renderer(Kind kind) : kind_(kind) {}

  private:
    // Every slot not yet this renderer's own becomes its own copy (an empty one a fresh white material).
    void OwnEverySlot();
    friend struct RenderContentTypes;
    std::vector<std::shared_ptr<Material>> materials_;
    // Per slot: whether materials_[i] is this renderer's own copy.
    std::vector<bool> owned_;
    Kind kind_;
    MaterialPropertyBlock block_;
};

}  // namespace platform

ZOV_KEEP_COMPONENT_LIST(platform::Renderer);
