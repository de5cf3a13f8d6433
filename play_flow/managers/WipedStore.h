#pragma once
// After the preference store was wiped under live screens and components (the restart), every change
// event of a stored value is raised with the value the store now gives, so that everything showing one
// shows the default at once instead of what it read before.

struct WipedStore {
    // Field of view, sensitivity, view, watch count, each audio group's switch and volume, the play time
    // and the current world's money.
    static void Announce();
};
