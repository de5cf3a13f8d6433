#pragma once
// A world button with a label and an ad ring: a radial fill that runs from empty to full in 1 s of game
// time (so it holds while the game is paused) and then calls its end step. The ring and its end step die
// with the button when it goes back to its pool.

#include <functional>
#include <string>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/world_buttons/FollowTransformButtonVXT.h"

class TextButtonVXT : public platform::RegisteredComponent<TextButtonVXT, FollowTransformButtonVXT> {
  public:
    static constexpr float kRingSeconds = 1.0f;

    template <class T>
    static platform::TypeBuilder<T> RegisterFields(platform::TypeBuilder<T> builder) {
        FollowTransformButtonVXT::RegisterFields(builder)
            .Field("contentText", &TextButtonVXT::contentText)
            .Field("aroundAds", &TextButtonVXT::aroundAds);
        return builder;
    }

    platform::Handle<platform::Text> contentText;
    platform::Handle<platform::Image> aroundAds;  // the ring
    platform::TweenHandle tweener;                // the ring's fill

    // The label, when the button has one.
    void SetContent(const std::string& content);
    // Empties the ring and fills it again; a ring already filling is dropped first, so its end never
    // runs. When full: the ring is emptied, then end is called.
    void FillAdsCountDown(std::function<void()> end);
    // Stops a filling ring (its end never runs) and empties it.
    void StopFill();
    void ResetFill();
    float Fill() const;

    void OnRecycled() override;
};
