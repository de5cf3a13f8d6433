#pragma once
// Scenes from content: content/scenes/<Name>.json registered with the runtime as scene <Name>.
//
// File form: {"objects": [ ...root object trees, the template form of Prefab.h... ]}. Local ids are shared
// by the whole file, so roots may refer to each other. The file is read and checked when the scene loads;
// a file that fails (bad JSON, a missing record or type, a field of the wrong form) logs one error naming
// the file and the field, builds nothing, and the load completes as failed.

#include <string>
#include <vector>

namespace platform {

// Scans <content root>/scenes/ and registers every scene file with the current runtime. Returns the
// registered names, sorted.
std::vector<std::string> RegisterContentScenes();

// The builder behind a content scene (throws ContentError); exposed for tools and tests.
void BuildContentScene(const std::string& name);

}  // namespace platform
