// Field descriptions of the drawing components and the material record, so scenes, templates and clones
// carry them. Sprites and meshes are shared assets set by code.

#include "platform/content/TypeRegistry.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettingsSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace platform {

// A struct and not a set of free functions, because Renderer names it as a friend; that is what
// lets the code below take the address of the private materials_.
struct RenderContentTypes {
    // Adds the fields that the renderer types inherit and hands the builder back, so the derived
    // type's own fields chain on after them. A new field in Renderer that content should carry
    // belongs here, once, and not in each component's list.
    template <class T>
    static TypeBuilder<T> RendererFields(TypeBuilder<T> b) {
        // The matching owned_ flags are left out. Renderer::materials() fills in missing flags as
        // false, so slots set through this field count as shared and are copied before the
        // renderer edits them.
        return b.Field("sharedMaterials", &Renderer::materials_)
            .Field("sortingLayerID", &Renderer::sortingLayerID)
            .Field("sortingOrder", &Renderer::sortingOrder)
            .Field("castShadows", &Renderer::castShadows);
    }

    static bool Register() {
        auto& r = TypeRegistry::Instance();
        r.Value<MaterialFloat>("MaterialFloat")
            .Field("name", &MaterialFloat::name)
            .Field("value", &MaterialFloat::value);
        r.Value<MaterialColor>("MaterialColor")
            .Field("name", &MaterialColor::name)
            .Field("value", &MaterialColor::value);
        r.Value<MaterialVector>("MaterialVector")
            .Field("name", &MaterialVector::name)
            .Field("value", &MaterialVector::value);
        // The registered name differs from the C++ name, Material::Offset; the string and the
        // member pointers are separate, so one can change without the other.
        r.Value<Material::Offset>("MaterialTextureOffset")
            .Field("name", &Material::Offset::name)
            .Field("value", &Material::Offset::value);
        r.Record<Material>("Material")
            .Field("color", &Material::color_)
            .Field("floats", &Material::floats_)
            .Field("colors", &Material::colors_)
            .Field("vectors", &Material::vectors_)
            .Field("textureOffsets", &Material::offsets_)
            .Field("keywords", &Material::keywords_)
            .Field("renderQueue", &Material::renderQueue_);
        // The mesh pointer is not listed. A renderer rebuilt from these fields with primitive set
        // to Mesh draws nothing until code assigns a mesh, since drawnMesh() then returns null.
        RendererFields(r.Component<MeshRenderer>("MeshRenderer"))
            .Field("primitive", &MeshRenderer::primitive);
        RendererFields(r.Component<SpriteRenderer>("SpriteRenderer"))
            .Field("color", &SpriteRenderer::color)
            .Field("flipX", &SpriteRenderer::flipX)
            .Field("flipY", &SpriteRenderer::flipY)
            .Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit)
            .Field("billboard", &SpriteRenderer::billboard);
        RendererFields(r.Component<LineRenderer>("LineRenderer"))
            .Field("positions", &LineRenderer::positions_)
            .Field("startWidth", &LineRenderer::startWidth)
            .Field("endWidth", &LineRenderer::endWidth)
            .Field("widthMultiplier", &LineRenderer::widthMultiplier)
            .Field("startColor", &LineRenderer::startColor)
            .Field("endColor", &LineRenderer::endColor)
            .Field("loop", &LineRenderer::loop)
            .Field("useWorldSpace", &LineRenderer::useWorldSpace);
        // Only settings are listed here. The recorded points that SceneDrawList draws are not,
        // unlike the line's positions above.
        RendererFields(r.Component<TrailRenderer>("TrailRenderer"))
            .Field("time", &TrailRenderer::time)
            .Field("startWidth", &TrailRenderer::startWidth)
            .Field("endWidth", &TrailRenderer::endWidth)
            .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
            .Field("startColor", &TrailRenderer::startColor)
            .Field("endColor", &TrailRenderer::endColor)
            .Field("emitting", &TrailRenderer::emitting);
        // Living particles, the cycle time and the playing flags are run-time state and are not
        // listed. A system rebuilt from these fields starts with none of them, and Start() plays
        // it when playOnAwake is set.
        RendererFields(r.Component<ParticleSystem>("ParticleSystem"))
            .Field("duration", &ParticleSystem::duration)
            .Field("loop", &ParticleSystem::loop)
            .Field("playOnAwake", &ParticleSystem::playOnAwake)
            .Field("startLifetime", &ParticleSystem::startLifetime)
            .Field("startSpeed", &ParticleSystem::startSpeed)
            .Field("startSize", &ParticleSystem::startSize)
            .Field("startColor", &ParticleSystem::startColor)
            .Field("gravityModifier", &ParticleSystem::gravityModifier)
            .Field("rateOverTime", &ParticleSystem::rateOverTime)
            .Field("maxParticles", &ParticleSystem::maxParticles)
            .Field("drawMode", &ParticleSystem::drawMode);
        r.Component<Light>("Light").Field("color", &Light::color).Field("intensity", &Light::intensity);
        r.Component<RenderSettingsSource>("RenderSettingsSource")
            .Field("skyColor", &RenderSettingsSource::skyColor)
            .Field("ambientLight", &RenderSettingsSource::ambientLight);
        // The result carries no information; it exists so that a constant's initializer can make
        // the call.
        return true;
    }
};

namespace {
// Registration runs as this constant is initialized, with no explicit call, so the registry must
// be usable during static initialization. If this code is linked from a static library, the linker
// must keep its object file or these types are not registered.
[[maybe_unused]] const bool registered = RenderContentTypes::Register();
}

}  // namespace platform
