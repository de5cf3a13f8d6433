/*
 * Rewrites a text from an endless coroutine; Play replaces a running one, so it begins again with
 * zero copies of the pattern.
 */
#include "ui_framework/animation/LoadingTextAnim.h"

#include "framework/extensions/StringExtension.h"

namespace ZOVExtension::Animation {

void LoadingTextAnim::Awake() {
    mainText = GetComponent<platform::Text>();
}

void LoadingTextAnim::Play() {
    routine.Stop();
    routine = StartCoroutine(IELoading());
}

void LoadingTextAnim::Stop() {
    routine.Stop();
}

platform::Routine LoadingTextAnim::IELoading() {
    for (;;) {
        // The bound is inclusive: loop = 3 gives four steps, i = 0 to 3, so with time = 0.5 a full
        // round lasts 2 seconds.
        for (int i = 0; i <= loop; ++i) {
            if (platform::Text* text = mainText.Get())
                text->SetText(prefix + StringExtension::Loop(parttern, i));
            co_await platform::WaitForSecondsRealtime(time);
        }
        // loop below 0 would skip the inner loop and spin within one frame.
        if (loop < 0) co_await platform::WaitForSecondsRealtime(time);
    }
}

}  // namespace ZOVExtension::Animation
