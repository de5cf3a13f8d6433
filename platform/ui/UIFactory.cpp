/*
 * Assembles UI objects from steps that build on each other: CreateNode makes the object with its
 * RectTransform, images and texts add their graphic to such a node, and a button starts out as an
 * image. CreateCanvas stands apart and makes a parentless root. The functions keep no state, so a
 * tree is built by passing one call's object as the next call's parent.
 */
#include "platform/ui/UIFactory.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

GameObject* UIFactory::CreateCanvas(std::string name, RenderMode mode, int sortingOrder) {
    GameObject* go = GameObject::Create(std::move(name));
    go->AddComponent<RectTransform>();
    auto* c = go->AddComponent<Canvas>();
    c->renderMode = mode;
    c->sortingOrder = sortingOrder;
    return go;
}

GameObject* UIFactory::CreateNode(std::string name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create(std::move(name));
    // Parenting comes before the RectTransform is added and placed, so position and size are set
    // on a node already under its parent.
    if (parent) go->transform()->SetParent(parent->transform(), false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return go;
}

GameObject* UIFactory::CreateFullNode(std::string name, GameObject* parent) {
    GameObject* go = CreateNode(std::move(name), parent);
    go->GetComponent<RectTransform>()->Stretch();
    return go;
}

Image* UIFactory::CreateImage(std::string name, GameObject* parent, Vector2 position, Vector2 size,
                              std::shared_ptr<Sprite> sprite) {
    auto* img = CreateNode(std::move(name), parent, position, size)->AddComponent<Image>();
    img->SetSprite(std::move(sprite));
    return img;
}

Text* UIFactory::CreateText(std::string name, GameObject* parent, std::string text, Vector2 position,
                            Vector2 size) {
    auto* t = CreateNode(std::move(name), parent, position, size)->AddComponent<Text>();
    // Labels let raycasts through, so a tap on a button's caption lands on the button's image
    // behind it.
    t->raycastTarget = false;
    t->SetText(std::move(text));
    return t;
}

Button* UIFactory::CreateButton(std::string name, GameObject* parent, Vector2 position, Vector2 size) {
    Image* img = CreateImage(std::move(name), parent, position, size);
    return img->gameObject()->AddComponent<Button>();
}

}  // namespace platform
