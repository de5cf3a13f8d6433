#pragma once
// Drives a list of togglers together (a house's walls and roof, a barrier and its lights), with an open and
// a close sound. Open/Close report once every member has reported.

#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "world_objects/toggler/BaseToggler.h"

class TogglerGroup : public platform::RegisteredComponent<TogglerGroup> {
  public:
    std::vector<platform::Handle<BaseToggler>> toggles;
    std::shared_ptr<platform::AudioClip> openSound;
    std::shared_ptr<platform::AudioClip> closeSound;

    void Open() { Open(nullptr); }
    // Plays openSound, opens every member in list order and calls finish once, after the last member's
    // report (at once for a group with no live member). Members gone since the scene was set up are skipped.
    void Open(std::function<void()> finish);
    void Close() { Close(nullptr); }
    void Close(std::function<void()> finish);
    // Every member's SetState in list order: no sound, no effect, no report.
    void SetState(bool state);

  private:
    void Change(bool open, std::function<void()> finish);
};
