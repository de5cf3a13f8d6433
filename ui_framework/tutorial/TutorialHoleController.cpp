/*
 * Inverts a rectangle test to answer raycasts: a point inside the hole misses the graphic. Each
 * query also overwrites IsInTutorialZone, which is static and therefore shared by all instances;
 * an inactive filter resets it to false.
 */
#include "ui_framework/tutorial/TutorialHoleController.h"

#include "platform/ui/RectTransformUtility.h"

ZOV_REGISTER_COMPONENT(TutorialHoleController, "TutorialHoleController")
    .Field("rect", &TutorialHoleController::rect);

void TutorialHoleController::Awake() {
    if (!rect) rect = GetComponent<platform::RectTransform>();
}

bool TutorialHoleController::IsRaycastLocationValid(platform::Vector2 sp,
                                                    const platform::Camera* eventCamera) {
    bool valid = true;
    if (isActiveAndEnabled()) {
        const platform::RectTransform* hole = rect.Get();
        // Covers a query made before Awake has filled the handle, or after its target has gone.
        if (!hole) hole = GetComponent<platform::RectTransform>();
        valid =
            !(hole && platform::RectTransformUtility::RectangleContainsScreenPoint(hole, sp, eventCamera));
    }
    IsInTutorialZone = !valid;
    return valid;
}
