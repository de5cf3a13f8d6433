/*
 * Interns property names: the first request for a name appends it to a process-wide table, and its
 * index there is the id that PropertyName maps back.
 */
#include "platform/render/Shader.h"

#include <unordered_map>
#include <vector>

namespace platform {

namespace {

struct PropertyIds {
    std::unordered_map<std::string, int> byName;
    std::vector<std::string> names;
};

PropertyIds& Ids() {
    // Built on first use, so static initialisers elsewhere can already ask for ids.
    static PropertyIds ids;
    return ids;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    PropertyIds& ids = Ids();
    const std::string key(name);
    if (auto it = ids.byName.find(key); it != ids.byName.end()) return it->second;
    // Taken before the push: with two names stored, the third gets 2.
    const int id = static_cast<int>(ids.names.size());
    ids.names.push_back(key);
    ids.byName.emplace(key, id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    static const std::string none;
    const PropertyIds& ids = Ids();
    if (id < 0 || static_cast<size_t>(id) >= ids.names.size()) return none;
    return ids.names[static_cast<size_t>(id)];
}

}  // namespace platform
