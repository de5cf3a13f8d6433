/*
 * Edits a copy of a screen template's JSON tree before the screen is built from it. Apply copies
 * the tree, lets MatchCanvas add a component to the root and PressScaleButtons retype buttons at
 * every depth, then wraps the result in a new Prefab with the same content path, leaving the
 * source template unchanged.
 */
#include "screens/ScreenKit.h"

#include "platform/content/Json.h"

namespace {

void PressScaleButtons(platform::Json& node) {
    if (auto components = node.find("components"); components != node.end() && components->is_array())
        for (auto& component : *components)
            if (component.value("type", "") == "Button") component["type"] = "ButtonScale";
    // Buttons can sit at any depth, so each child gets the same pass.
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (auto& child : *children) PressScaleButtons(child);
}

void MatchCanvas(platform::Json& root) {
    auto components = root.find("components");
    if (components == root.end() || !components->is_array()) return;
    const platform::Json* scaler = nullptr;
    for (const auto& component : *components) {
        const std::string type = component.value("type", "");
        // A template that brings its own AutoMatchCanvas keeps it, wherever it stands in the list.
        if (type == "AutoMatchCanvas") return;
        if (type == "CanvasScaler") scaler = &component;
    }
    if (!scaler) return;
    // The scaler's own default reference resolution when the template names none.
    platform::Json width = 1080;
    platform::Json height = 1920;
    if (auto fields = scaler->find("fields"); fields != scaler->end() && fields->is_object()) {
        if (auto r = fields->find("referenceResolution"); r != fields->end()) {
            // The resolution may be written as [1080, 1920] or as an object with x and y; an
            // object missing one of them keeps the default for that side.
            if (r->is_array() && r->size() == 2) {
                width = (*r)[0];
                height = (*r)[1];
            } else if (r->is_object()) {
                width = r->value("x", width);
                height = r->value("y", height);
            }
        }
    }
    // Width and height are copies by now, which matters because growing the array can move the
    // element that scaler points to.
    components->push_back(
        {{"type", "AutoMatchCanvas"}, {"fields", {{"defaultWidth", width}, {"defaultHeight", height}}}});
}

}  // namespace

std::shared_ptr<platform::Prefab> ScreenKit::Apply(const std::shared_ptr<platform::Prefab>& screenTemplate) {
    if (!screenTemplate) return nullptr;
    platform::Json tree = screenTemplate->tree();
    MatchCanvas(tree);
    PressScaleButtons(tree);
    return std::make_shared<platform::Prefab>(screenTemplate->contentPath(), std::move(tree));
}
