/*
 * Sets a button's text and animates its ring from empty to full, running an end step on
 * completion. Starting, stopping, finishing and recycling all empty the ring, so a pooled button
 * comes back without leftover fill.
 */
#include "screens/world_buttons/TextButtonVXT.h"

#include "platform/tween/Tween.h"

ZOV_CONTENT_REGISTRAR(TextButtonVXT) = TextButtonVXT::RegisterFields(
    platform::TypeRegistry::Instance().Component<TextButtonVXT>("TextButtonVXT"));

void TextButtonVXT::SetContent(const std::string& content) {
    if (platform::Text* text = contentText.Get()) text->SetText(content);
}

void TextButtonVXT::FillAdsCountDown(std::function<void()> end) {
    // The old ring is killed first, so its end step cannot run alongside the new one.
    tweener.Kill();
    ResetFill();
    platform::Handle<TextButtonVXT> self(this);
    tweener = platform::Tween::To([] { return 0.0f; },
                                  [self](float fill) {
                                      if (TextButtonVXT* b = self.Get())
                                          if (platform::Image* ring = b->aroundAds.Get())
                                              ring->SetFillAmount(fill);
                                  },
                                  1.0f, kRingSeconds, this)
                  .OnComplete([self, end = std::move(end)] {
                      // The ring is emptied before the end step, so a step that starts another
                      // ring is not undone by this reset.
                      if (TextButtonVXT* b = self.Get()) b->ResetFill();
                      if (end) end();
                  });
}

void TextButtonVXT::StopFill() {
    // Kill before reset, or the tween could write the fill again.
    tweener.Kill();
    ResetFill();
}

void TextButtonVXT::ResetFill() {
    if (platform::Image* ring = aroundAds.Get()) ring->SetFillAmount(0.0f);
}

// Reads 0 when no ring image is assigned.
float TextButtonVXT::Fill() const {
    const platform::Image* ring = aroundAds.Get();
    return ring ? ring->fillAmount() : 0.0f;
}

void TextButtonVXT::OnRecycled() {
    FollowTransformButtonVXT::OnRecycled();
    StopFill();
}
