#include "apps/manifest_patcher/AndroidXmlDocument.h"

namespace manifest {

AndroidXmlDocument::AndroidXmlDocument(const std::filesystem::path& path)
    : platform::XmlDocument(path), m_Path(path) {
    // Edits write "android:" attributes in the Android namespace; with the prefix bound to another address
    // they would go out without that namespace, and the build would ship a manifest Android ignores.
    for (const auto& [prefix, uri] : NamespaceDeclarations()) {
        if (prefix == "android" && uri != AndroidXmlNamespace)
            throw platform::XmlError(path.string() + ": the prefix \"android\" is bound to \"" + uri +
                                     "\" instead of the Android namespace \"" + AndroidXmlNamespace +
                                     "\"; the manifest is left unchanged");
    }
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
