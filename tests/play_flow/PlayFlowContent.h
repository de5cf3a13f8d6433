#pragma once
// Content roots of the play-flow tests: the records made for them, and a root whose skin list is of the
// wrong type and whose world list is missing.

#include <filesystem>

inline std::filesystem::path PlayFlowTestContent(const char* folder = "fixtures") {
    return std::filesystem::path(ZOV_CONTENT_DIR).parent_path() / "tests" / "play_flow" / folder;
}
