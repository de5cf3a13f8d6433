#include "apps/manifest_patcher/AndroidXmlDocument.h"

namespace manifest {

AndroidXmlDocument::AndroidXmlDocument(const std::filesystem::path& path)
    : platform::XmlDocument(path), m_Path(path) {
    BindNamespace("android", AndroidXmlNamespace);
}

std::filesystem::path AndroidXmlDocument::Save() {
    return SaveAs(m_Path);
}

std::filesystem::path AndroidXmlDocument::SaveAs(const std::filesystem::path& path) {
    platform::XmlDocument::Save(path);
    return path;
}

}  // namespace manifest
