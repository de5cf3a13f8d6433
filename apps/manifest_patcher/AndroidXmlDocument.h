#pragma once
// An Android XML file loaded for editing, with the prefix "android" bound to the Android resource
// namespace for look-ups.

#include <filesystem>
#include <string>

#include "platform/xml/XmlDocument.h"

namespace manifest {

class AndroidXmlDocument : public platform::XmlDocument {
  public:
    static constexpr char AndroidXmlNamespace[] = "http://schemas.android.com/apk/res/android";

    // Reads the file; throws platform::XmlError, also when the file binds the prefix "android" to another
    // namespace address anywhere.
    explicit AndroidXmlDocument(const std::filesystem::path& path);

    // Writes back to the file it was read from; returns that path.
    std::filesystem::path Save();
    // Writes UTF-8 without a byte-order mark, indented; returns path. Throws platform::XmlError.
    std::filesystem::path SaveAs(const std::filesystem::path& path);

    const std::filesystem::path& Path() const { return m_Path; }

  protected:
    std::filesystem::path m_Path;
};

}  // namespace manifest
