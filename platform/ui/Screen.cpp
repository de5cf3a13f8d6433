/*
 * Holds the display's size, density and safe area in one record shared by the whole process. The
 * getters read it and the setters overwrite parts of it; nobody is told of a change.
 */
#include "platform/ui/Screen.h"

namespace platform {
namespace {
struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 440.0f;
    Rect safe{0, 0, 1080, 1920};
};
ScreenState& State() {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return State().dpi;
}
Rect Screen::safeArea() {
    return State().safe;
}

void Screen::SetSize(int w, int h) {
    State().width = w > 0 ? w : 0;
    State().height = h > 0 ? h : 0;
    // Built from the stored sizes, so a negative width gives an area of zero width.
    State().safe = Rect{0, 0, float(State().width), float(State().height)};
}
void Screen::SetSafeArea(Rect area) {
    State().safe = area;
}
void Screen::SetDpi(float d) {
    State().dpi = d;
}
void Screen::Reset() {
    State() = ScreenState{};
}

}  // namespace platform
