#pragma once
// Holds the templates and the content folder of a replacement done while authoring; the built game does
// nothing with it.

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace ZOVExtension {

class TemplateReplacer : public platform::Component {
  public:
    std::vector<platform::Handle<platform::GameObject>> templates;
    std::string templateFolder;
};

}  // namespace ZOVExtension
