// Field descriptions of the shop's pieces that add nothing but fields to their base.

#include "screens/shop/BodyPreviewVXT.h"
#include "screens/shop/OutfitPreviewVXT.h"

namespace {

bool Register() {
    platform::TypeRegistry& r = platform::TypeRegistry::Instance();
    r.Component<BodyPreviewVXT>("BodyPreviewVXT").Field("graphic", &BodyPreviewVXT::graphic);
    r.Component<OutfitPreviewVXT>("OutfitPreviewVXT").Field("graphic", &OutfitPreviewVXT::graphic);
    return true;
}

[[maybe_unused]] const bool kRegistered = Register();

}  // namespace
