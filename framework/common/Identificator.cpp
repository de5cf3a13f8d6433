#include "framework/common/Identificator.h"

#include <array>
#include <cstdint>

#include "platform/core/Format.h"
#include "platform/core/Random.h"

namespace ZOVExtension {

void Identificator::ResetID() {
    std::array<uint32_t, 4> words{};
    for (auto& w : words) w = platform::Random::NextUInt();
    // Version 4 (random) and the standard variant, like any other random identifier.
    words[1] = (words[1] & 0xFFFF0FFFu) | 0x00004000u;
    words[2] = (words[2] & 0x3FFFFFFFu) | 0x80000000u;
    UniqueID = platform::Format("{:08x}{:08x}{:08x}{:08x}", words[0], words[1], words[2], words[3]);
}

}  // namespace ZOVExtension
