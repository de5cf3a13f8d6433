#pragma once
// Bad content data: names the file (relative to the content root) and, when known, the field path inside
// it ("components[1].fields.target"). Thrown inside the loaders only; the public entry points catch it,
// log it once and return none (or fail the scene load).

#include <stdexcept>
#include <string>

namespace platform {

class ContentError : public std::runtime_error {
  public:
    ContentError(std::string file, std::string field, const std::string& message)
        : std::runtime_error(Describe(file, field, message)),
          file_(std::move(file)),
          field_(std::move(field)) {}

    const std::string& file() const { return file_; }
    const std::string& field() const { return field_; }

  private:
    static std::string Describe(const std::string& file, const std::string& field,
                                const std::string& message) {
        std::string text = "Content file '" + file + "'";
        if (!field.empty()) text += ", field '" + field + "'";
        return text + ": " + message;
    }

    std::string file_;
    std::string field_;
};

}  // namespace platform
