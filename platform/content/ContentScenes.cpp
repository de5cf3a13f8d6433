/*
 * Makes scene files loadable by name. Registration only lists the files and stores one builder per
 * name; the JSON is read when that builder runs, then checked as a whole and built.
 */
#include "platform/content/ContentScenes.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/content/ContentError.h"
#include "platform/content/ObjectTree.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {

void BuildContentScene(const std::string& name) {
    const std::string path = "scenes/" + name;
    const std::string file = path + ".json";
    const nlohmann::json doc = Resources::ReadContentFile(path);
    if (!doc.is_object() || !doc.contains("objects"))
        throw ContentError(file, "objects", "a scene file is {\"objects\": [...]}");
    const nlohmann::json& objects = doc["objects"];
    if (!objects.is_array()) throw ContentError(file, "objects", "expected a list of object trees");
    std::vector<detail::TreeRoot> roots;
    // Each root points into doc, so doc has to outlive both calls below. The text is the root's
    // place in the file, "objects[2]" for the third.
    for (size_t i = 0; i < objects.size(); ++i)
        roots.push_back({&objects[i], "objects[" + std::to_string(i) + "]"});
    // Check everything before the first object exists: a bad file builds nothing.
    detail::CheckTrees(file, roots);
    detail::BuildTrees(file, roots, nullptr);
}

std::vector<std::string> RegisterContentScenes() {
    std::vector<std::string> names;
    const std::filesystem::path dir = Resources::ContentRoot() / "scenes";
    std::error_code ec;
    // The error_code overloads report through ec instead of throwing: with no scenes directory the
    // loop never starts, the error is logged and the result is empty. Subdirectories aren't
    // entered.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& p = it->path();
        if (p.extension() != ".json" || !it->is_regular_file(ec)) continue;
        names.push_back(p.stem().string());
    }
    if (ec) Log::Error("Content scenes couldn't be listed in '" + dir.string() + "': " + ec.message());
    std::sort(names.begin(), names.end());
    Runtime& rt = Runtime::Current();
    // The name is captured by copy because the builder outlives this loop and the local list.
    for (const std::string& name : names) rt.RegisterScene(name, [name] { BuildContentScene(name); });
    return names;
}

}  // namespace platform
