#include "framework/datas/BaseData.h"

#include "framework/data_structures/BigNumber.h"

namespace ZOVExtension {

// Out of line so that this file, and with it the registrations below, is linked wherever a record is.
BaseData::~BaseData() = default;

const std::string& BaseData::KeptKey(std::string& kept, std::string_view prefix) const {
    if (kept.size() != prefix.size() + ID.size() || !std::string_view(kept).ends_with(ID)) {
        kept.assign(prefix);
        kept += ID;
    }
    return kept;
}

ZOV_CONTENT_REGISTRAR(BaseData) =
    BaseData::RegisterFields(platform::TypeRegistry::Instance().Record<BaseData>("BaseData"));

// Money amounts in records (default money, prices): {"baseValue": 12.5, "exponent": 1}. Readers normalise
// on copy.
ZOV_CONTENT_REGISTRAR(BigNumber) = platform::TypeRegistry::Instance()
                                       .Value<BigNumber>("BigNumber")
                                       .Field("baseValue", &BigNumber::baseValue)
                                       .Field("exponent", &BigNumber::exponent);

}  // namespace ZOVExtension
