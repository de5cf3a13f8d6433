#pragma once
// A sub-path under "GUI/" that a screen class may declare for its resource. Nothing declares one yet.

#include <string>
#include <utility>

namespace ZOVExtension {

struct GUISubPathAttribute {
    explicit GUISubPathAttribute(std::string path) : Path(std::move(path)) {}
    std::string Path;
};

}  // namespace ZOVExtension
