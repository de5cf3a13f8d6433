/*
 * Reads the type and the printable text out of a remote value's variant.
 */
#include "publisher/remote_config/RemoteValueAttribute.h"

#include "publisher/common/NumberText.h"

namespace API::RemoteConfig {

RemoteValueType TypeOf(const RemoteValue& value) {
    // The cast is right only while RemoteValueType lists its types in the variant's order: an
    // int32_t sits at index 1, which is RemoteValueType::Int.
    return static_cast<RemoteValueType>(value.index());
}

std::string ToText(const RemoteValue& value) {
    struct Visitor {
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return API::NumberText(f); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace API::RemoteConfig
