/*
 * Builds the placeholder ad's nodes once and then keeps them in step with the state it reads
 * through the source callback. Create() makes the canvas, stores the source, builds the nodes and
 * refreshes them. Each late step handles Esc first and then refreshes, while button taps go
 * straight to the placeholder. The nodes hold no ad state of their own: visibility and changing
 * texts are derived again on each refresh.
 */
#include "platform/services/AdsPlaceholderOverlay.h"

#include <cmath>

#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace platform {

namespace {

// The node must already have a RectTransform, as the result is used unchecked. Equal anchors pin
// the node to a point; anchors that differ on an axis stretch it there, with the size added to the
// span, so the banner's {0, 80} is the full width and 80 high.
void Anchor(GameObject* go, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position,
            Vector2 size) {
    auto* rt = go->GetComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
}

// Fills its parent and ignores raycasts, so a tap on the words reaches the button behind them.
Text* Label(GameObject* parent, const std::string& text, int size, Color color = Color::White()) {
    Text* t = UIFactory::CreateText("Label", parent, text);
    t->gameObject()->GetComponent<RectTransform>()->Stretch();
    t->fontSize = size;
    t->SetColor(color);
    t->raycastTarget = false;
    return t;
}

// The switch has no default, so a compiler that checks enum switches can point out a new screen
// without a title. Refresh() asks only while a screen is open, so the empty title is not shown.
const char* TitleOf(AdsPlaceholder::Screen s) {
    switch (s) {
        case AdsPlaceholder::Screen::Interstitial:
            return "Interstitial ad (placeholder)";
        case AdsPlaceholder::Screen::Rewarded:
            return "Rewarded ad (placeholder)";
        case AdsPlaceholder::Screen::AppOpen:
            return "App open ad (placeholder)";
        case AdsPlaceholder::Screen::None:
            break;
    }
    return "";
}

}  // namespace

AdsPlaceholderOverlay* AdsPlaceholderOverlay::Create(Source source) {
    GameObject* canvas =
        UIFactory::CreateCanvas("Ads Placeholder", RenderMode::ScreenSpaceOverlay, kSortingOrder);
    SceneManager::DontDestroyOnLoad(canvas);
    auto* overlay = canvas->AddComponent<AdsPlaceholderOverlay>();
    // Set before Refresh(), which reads the placeholder through it. Refreshing at once brings the
    // newly built nodes in line without waiting for the first late step.
    overlay->source_ = std::move(source);
    overlay->Build();
    overlay->Refresh();
    return overlay;
}

void AdsPlaceholderOverlay::Build() {
    GameObject* root = gameObject();

    // The banner first, so that a full-screen ad covers it.
    GameObject* banner = UIFactory::CreateNode(kBanner, root);
    Anchor(banner, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 80});
    banner->AddComponent<Image>()->SetColor(Color(0.15f, 0.15f, 0.15f, 0.95f));
    Label(banner, "Banner ad (placeholder)", 24, Color(0.9f, 0.9f, 0.9f, 1.0f));
    banner_ = banner;

    GameObject* panel = UIFactory::CreateFullNode(kPanel, root);
    panel->AddComponent<Image>()->SetColor(Color(0.05f, 0.05f, 0.08f, 0.92f));  // blocks the game below
    panel_ = panel;

    // The node names given here and below must match the paths in the header, such as "Full
    // Screen/Ad Body".
    Button* body = UIFactory::CreateButton("Ad Body", panel, {0, 0}, {640, 360});
    body->GetComponent<Image>()->SetColor(Color(0.25f, 0.3f, 0.45f, 1.0f));
    title_ = Label(body->gameObject(), "", 30);
    body->onClick.AddListener(this, [this] {
        // The placeholder is looked up at the moment of the tap, and a tap with none present does
        // nothing.
        if (AdsPlaceholder* p = Placeholder()) p->Click();
    });

    Button* close = UIFactory::CreateButton("Close", panel);
    Anchor(close->gameObject(), {1, 1}, {1, 1}, {1, 1}, {-24, -24}, {140, 64});
    close->GetComponent<Image>()->SetColor(Color(0.85f, 0.85f, 0.85f, 1.0f));
    Label(close->gameObject(), "Close (Esc)", 24, Color::Black());
    close->onClick.AddListener(this, [this] {
        if (AdsPlaceholder* p = Placeholder()) p->Close();
    });
    close_ = close->gameObject();

    GameObject* countdown = UIFactory::CreateNode("Countdown", panel);
    // Takes the same corner as the close button; Refresh() shows one or the other.
    Anchor(countdown, {1, 1}, {1, 1}, {1, 1}, {-24, -24}, {260, 64});
    countdownText_ = Label(countdown, "", 26);
    countdown_ = countdown;
}

void AdsPlaceholderOverlay::LateUpdate() {
    // Esc is the keyboard's close button: refused, like the button, while a reward is counting down.
    const InputSystem* input = InputSystem::TryGet();
    if (input && input->GetKeyDown(Key::Escape))
        if (AdsPlaceholder* p = Placeholder(); p && p->CanClose()) p->Close();
    // Runs after the Esc handling, so a change made by Close() shows in this same frame.
    Refresh();
}

void AdsPlaceholderOverlay::Refresh() {
    const AdsPlaceholder* p = Placeholder();
    // No placeholder counts as no screen, which hides the panel. It also means that full implies a
    // non-null p, which the block below relies on.
    const AdsPlaceholder::Screen screen = p ? p->screen() : AdsPlaceholder::Screen::None;
    const bool full = screen != AdsPlaceholder::Screen::None;
    // Nodes are held by handles and checked on every use, and SetActive is called only when the
    // state differs.
    if (GameObject* go = panel_.Get(); go && go->activeSelf() != full) go->SetActive(full);
    if (full) {
        if (Text* t = title_.Get()) t->SetText(TitleOf(screen));
        const bool canClose = p->CanClose();
        if (GameObject* go = close_.Get(); go && go->activeSelf() != canClose) go->SetActive(canClose);
        // The countdown is the close button's opposite, so being equal to canClose is the state to
        // correct. Seconds are rounded up: 4.2 left reads "5 s" and 0.3 reads "1 s", and at 0 the
        // close button takes over, so "0 s" is not shown.
        if (GameObject* go = countdown_.Get(); go && go->activeSelf() == canClose) go->SetActive(!canClose);
        if (Text* t = countdownText_.Get(); t && !canClose)
            t->SetText("Reward in " + std::to_string(static_cast<int>(std::ceil(p->CountdownLeft()))) + " s");
    }
    // Independent of the full-screen state: the banner can stay active beneath an open ad.
    const bool banner = p && p->bannerVisible;
    if (GameObject* go = banner_.Get(); go && go->activeSelf() != banner) go->SetActive(banner);
}

}  // namespace platform
