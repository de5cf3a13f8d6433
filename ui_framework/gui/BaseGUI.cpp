#include "ui_framework/gui/BaseGUI.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"

namespace ZOVExtension::GUI {

using Animation::GraphicState;

platform::Canvas* BaseGUI::MainCanvas() {
    if (!mainCanvas) mainCanvas = GetComponent<platform::Canvas>();
    return mainCanvas.Get();
}

void BaseGUI::EnsureSetUp() {
    if (setUp_) return;
    setUp_ = true;
    SetUp();
}

void BaseGUI::SetUp() {
    anim = GetComponent<Animation::GUIAnim>();
}

void BaseGUI::Open() {
    EnsureSetUp();
    gameObject()->SetActive(true);
    platform::Handle<BaseGUI> self(this);
    auto finish = [self] {
        if (BaseGUI* me = self.Get()) me->OnOpened();
    };
    if (Animation::GUIAnim* a = anim.Get())
        a->PlayAnim(GraphicState::Visible, finish);
    else
        finish();  // not supported (every template carries an animator); behave as a skipped show
}

void BaseGUI::Close() {
    EnsureSetUp();
    if (CloseCallback) {
        // Taken out before it runs: a callback that closes this same screen again must not run itself
        // over and over (endless recursion).
        const auto callback = std::exchange(CloseCallback, nullptr);
        platform::Guarded("close callback", [&] { callback(); });
    }
    CloseCallback = nullptr;  // one assigned during the callback is dropped too
    platform::Handle<BaseGUI> self(this);
    auto finish = [self] {
        if (BaseGUI* me = self.Get()) {
            me->gameObject()->SetActive(false);
            me->OnClosed();
        }
    };
    if (Animation::GUIAnim* a = anim.Get())
        a->PlayAnim(GraphicState::Hidden, finish);
    else
        finish();
}

void BaseGUI::OnClosed() {
    gameObject()->SetActive(false);
}

}  // namespace ZOVExtension::GUI
