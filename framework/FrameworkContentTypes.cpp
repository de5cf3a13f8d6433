// Field descriptions of the framework's scene components and timer values, so scenes, templates and
// clones carry what is set on them. The self-made services (pools, the pause counter, the screen
// controller) are never placed in a scene and are not listed.

#include "framework/common/DontDestroyTag.h"
#include "framework/common/Identificator.h"
#include "framework/common/RandomCooldownTimer.h"
#include "framework/common/RandomDelayCaller.h"
#include "framework/common/TakeScreenShot.h"
#include "framework/common/ZOVLogger.h"
#include "framework/common/camera/AutoSizeCamera.h"
#include "framework/data_structures/Pair.h"
#include "framework/object_edit/LODEdit.h"
#include "framework/object_edit/MeshColliderEdit.h"
#include "framework/object_edit/ObjectsSort.h"
#include "framework/object_edit/TemplateReplacer.h"
#include "framework/ultilities/GizmosDrawR.h"
#include "platform/content/TypeRegistry.h"

namespace ZOVExtension {

namespace {

bool Register() {
    platform::TypeRegistry& r = platform::TypeRegistry::Instance();
    r.Value<RandomCooldownTimer>("RandomCooldownTimer")
        .Field("timeDelayMin", &RandomCooldownTimer::timeDelayMin)
        .Field("timeDelayMax", &RandomCooldownTimer::timeDelayMax);
    r.Value<RandomDelayCaller>("RandomDelayCaller")
        .Field("timeDelayMin", &RandomDelayCaller::timeDelayMin)
        .Field("timeDelayMax", &RandomDelayCaller::timeDelayMax);
    // Ranges of the bots' settings ({First, Second}).
    r.Value<Pair<float>>("FloatPair")
        .Field("First", &Pair<float>::First)
        .Field("Second", &Pair<float>::Second);

    r.Component<DontDestroyTag>("DontDestroyTag");
    r.Component<ZOVLogger>("ZOVLogger");
    r.Component<Identificator>("Identificator").Field("UniqueID", &Identificator::UniqueID);
    // The folder it writes to stays the code's: content never chooses where files are written.
    r.Component<TakeScreenShot>("TakeScreenShot");
    r.Component<AutoSizeCamera>("AutoSizeCamera")
        .Field("defaultScreen", &AutoSizeCamera::defaultScreen)
        .Field("matchType", &AutoSizeCamera::matchType);

    // Authoring aids: they keep their values in the built game and do nothing with them.
    r.Component<LODEdit>("LODEdit").Field("lod", &LODEdit::lod).Field("levelName", &LODEdit::levelName);
    r.Component<MeshColliderEdit>("MeshColliderEdit").Field("renderers", &MeshColliderEdit::renderers);
    r.Component<ObjectsSort>("ObjectsSort")
        .Field("sortMode", &ObjectsSort::sortMode)
        .Field("sortByX", &ObjectsSort::sortByX)
        .Field("distanceBetweenX", &ObjectsSort::distanceBetweenX)
        .Field("sortByY", &ObjectsSort::sortByY)
        .Field("distanceBetweenY", &ObjectsSort::distanceBetweenY)
        .Field("sortByZ", &ObjectsSort::sortByZ)
        .Field("distanceBetweenZ", &ObjectsSort::distanceBetweenZ);
    r.Component<TemplateReplacer>("TemplateReplacer")
        .Field("templates", &TemplateReplacer::templates)
        .Field("templateFolder", &TemplateReplacer::templateFolder);
    r.Component<GizmosDrawR>("GizmosDrawR")
        .Field("size", &GizmosDrawR::size)
        .Field("selectedSize", &GizmosDrawR::selectedSize)
        .Field("gizmosColor", &GizmosDrawR::gizmosColor)
        .Field("selectedGizmosColor", &GizmosDrawR::selectedGizmosColor)
        .Field("useWireSphere", &GizmosDrawR::useWireSphere);
    return true;
}

[[maybe_unused]] const bool kRegistered = Register();

}  // namespace

}  // namespace ZOVExtension
