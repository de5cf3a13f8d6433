#pragma once
// Building UI trees in code (screen builders, tests): every node gets a RectTransform.

#include <memory>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/ui/Canvas.h"

namespace platform {

class GameObject;
class Button;
class Image;
class Text;
class Sprite;

class UIFactory {
  public:
    // A root canvas object (RectTransform + Canvas).
    static GameObject* CreateCanvas(std::string name, RenderMode mode = RenderMode::ScreenSpaceOverlay,
                                    int sortingOrder = 0);
    // A child node of `parent` (null: a root), centred at `position` with `size`.
    static GameObject* CreateNode(std::string name, GameObject* parent, Vector2 position = {},
                                  Vector2 size = {100, 100});
    // A node stretched over its parent.
    static GameObject* CreateFullNode(std::string name, GameObject* parent);
    static Image* CreateImage(std::string name, GameObject* parent, Vector2 position = {},
                              Vector2 size = {100, 100}, std::shared_ptr<Sprite> sprite = nullptr);
    static Text* CreateText(std::string name, GameObject* parent, std::string text = {},
                            Vector2 position = {}, Vector2 size = {200, 50});
    // An image that catches touches plus a button.
    static Button* CreateButton(std::string name, GameObject* parent, Vector2 position = {},
                                Vector2 size = {160, 80});
};

}  // namespace platform
