#pragma once
// The publisher layer's scene marker: a singleton that does nothing at run time.

#include "framework/common/Singleton.h"

namespace API {

class OrrinPublisher : public ZOVExtension::Singleton<OrrinPublisher> {};

}  // namespace API
