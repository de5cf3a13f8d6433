/*
 * Registers the plain follow point and its template field with the type registry.
 */
#include "ui_framework/follower/BasicFP.h"

namespace ZOVExtension::GUI {

ZOV_CONTENT_REGISTRAR(BasicFP) =
    BasicFP::RegisterFields(platform::TypeRegistry::Instance().Component<BasicFP>("BasicFP"));

}  // namespace ZOVExtension::GUI
