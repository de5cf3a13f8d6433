#pragma once
// Base of every game record (worlds, shop items, skins, boosters, items, workers): identity and display
// fields. Records come from content and are shared: all holders see the same object.
//
// Derived record types register the base fields with their own:
//   ZOV_CONTENT_REGISTRAR(SkinDataVXT) = BaseData::RegisterFields(
//       platform::TypeRegistry::Instance().Record<SkinDataVXT>("SkinDataVXT")).Field("price", ...);

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/content/ScriptableObject.h"
#include "platform/content/TypeRegistry.h"
#include "platform/ui/Sprite.h"

namespace ZOVExtension {

class BaseData : public platform::ScriptableObject {
  public:
    ~BaseData() override;

    // Ordinal, case-sensitive comparison of IDs; false for a missing record.
    bool HasSameID(const BaseData* other) const { return other && ID == other->ID; }
    bool HasSameID(std::string_view compareID) const { return ID == compareID; }

    template <class T>
    static platform::TypeBuilder<T> RegisterFields(platform::TypeBuilder<T> builder) {
        builder.Field("ID", &BaseData::ID)
            .Field("Name", &BaseData::Name)
            .Field("Description", &BaseData::Description)
            .Field("SortPriority", &BaseData::SortPriority)
            .Field("Avatar", &BaseData::Avatar);
        return builder;
    }

    // Every stored key of a record is built from it.
    std::string ID;
    // Display name; for a world, its scene name.
    std::string Name;
    std::string Description;
    // Order hint for lists that sort records.
    int32_t SortPriority = 0;
    // Display picture; none when the record has no picture.
    std::shared_ptr<platform::Sprite> Avatar;

  protected:
    // prefix + ID in `kept`, rebuilt only when ID has changed since: for the stored keys read on every spawn
    // or every frame. The prefix is fixed, so a key of the right length that ends in ID is the key for ID.
    const std::string& KeptKey(std::string& kept, std::string_view prefix) const;
};

}  // namespace ZOVExtension
