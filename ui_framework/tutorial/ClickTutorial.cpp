#include "ui_framework/tutorial/ClickTutorial.h"

#include <string>

#include "framework/manager/ZOVEManager.h"
#include "framework/pool/PoolObjects.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"

ZOV_CONTENT_REGISTRAR(ClickTutorial) =
    ZOVExtension::RecyclableObject::RegisterFields(
        platform::TypeRegistry::Instance().Component<ClickTutorial>("ClickTutorial"))
        .Field("root", &ClickTutorial::root)
        .Field("mask", &ClickTutorial::mask)
        .Field("handAnim", &ClickTutorial::handAnim);

namespace {

std::string Text(platform::Vector2 v) {
    return platform::Format("({:.2f}, {:.2f})", v.x, v.y);
}

std::string Text(platform::Vector3 v) {
    return platform::Format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

bool PresentClickTutorial(const std::shared_ptr<platform::Prefab>& templ, platform::Transform* parent,
                          platform::Button* button, std::function<void()> finish) {
    ZOVExtension::PoolObjects* pool = ZOVExtension::PoolObjects::Ins();
    ZOVExtension::RecyclableObject* spawned = pool->Spawn<ZOVExtension::RecyclableObject>(templ, parent);
    if (!spawned) return false;
    auto* hint = dynamic_cast<ClickTutorial*>(spawned);
    if (!hint) {
        platform::Log::Error("The click hint's template has no ClickTutorial on its root");
        spawned->Recycle();
        return false;
    }
    hint->Show(button, std::move(finish));
    return true;
}

// The framework's pause counter sits below the UI layer and reaches the hint through this presenter.
[[maybe_unused]] const bool kClickTutorialPresenterInstalled =
    (ZOVExtension::ZOVEManager::SetClickTutorialPresenter(&PresentClickTutorial), true);

}  // namespace

void ClickTutorial::Show(platform::Button* button, std::function<void()> finish) {
    if (!button || !button->gameObject()->activeInHierarchy()) {
        // Nothing to point at: end at once but still report, so the pause taken for the hint is released.
        if (finish) platform::Guarded("click hint finish", finish);
        Recycle();
        return;
    }
    if (platform::RectTransform* r = root.Get()) {
        r->transform()->SetLocalScale(platform::Vector3::One());
        r->Stretch();
        const platform::Vector2 offsetMin =
            r->anchoredPosition() -
            platform::Vector2(r->sizeDelta().x * r->pivot.x, r->sizeDelta().y * r->pivot.y);
        platform::Log::Debug("Root: " + Text(offsetMin));
    }

    currentButton = button;
    onFinish = std::move(finish);
    showing = true;
    button->onClick.AddListener(this, [this] { FinishTutorial(); });
    if (auto* hand = handAnim.Get()) hand->Play();

    platform::Log::Debug("Tutorial for " + button->gameObject()->name() + ": ");

    auto* buttonRect = button->GetComponent<platform::RectTransform>();
    platform::RectTransform* m = mask.Get();
    if (buttonRect && m) {
        // The cut-out takes the button's real size (a stretched button's size delta is not its size) and is
        // centred on it whatever the two pivots are.
        const platform::Rect size = buttonRect->rect();
        m->SetSizeDelta({size.width, size.height});
        m->pivot = {0.5f, 0.5f};
        const platform::Vector3 center = buttonRect->WorldCenter();
        platform::Log::Debug("Button Position: " + Text(center));
        m->SetWorldPosition(center);
        platform::Log::Debug("Mask Position: " + Text(m->WorldCenter()));
    }
}

void ClickTutorial::FinishTutorial() {
    if (!showing) return;
    showing = false;
    std::function<void()> finish = std::exchange(onFinish, nullptr);
    platform::Button* button = currentButton.Get();
    currentButton.Reset();
    if (button) button->onClick.RemoveListener(this);
    // Guarded: a failing finish action must not leave the overlay up over a paused game.
    if (finish) platform::Guarded("click hint finish", finish);
    Recycle();
}

void ClickTutorial::OnDisable() {
    RecyclableObject::OnDisable();
    FinishTutorial();
}

void ClickTutorial::LateUpdate() {
    // The button went away under the hint (its screen closed): nothing could end the hint any more.
    if (!showing) return;
    platform::Button* button = currentButton.Get();
    if (!button || !button->gameObject()->activeInHierarchy()) {
        FinishTutorial();
        return;
    }
    // A button that moves (one following a world object) keeps the cut-out over it: the shade around it
    // would otherwise take the press, and the paused game could never be released.
    const auto* buttonRect = button->GetComponent<platform::RectTransform>();
    platform::RectTransform* m = mask.Get();
    if (buttonRect && m) m->SetWorldPosition(buttonRect->WorldCenter());
}
