#pragma once
// Screen shape classes the publisher helper tells apart.

namespace API {

enum class DeviceType { Normal = 0, Long = 1, Tablet = 2 };

}  // namespace API
