#pragma once
// The offline banner: from 5.5 s of game time on, a probe fetches a public page about once a second and the
// banner shows exactly while the last probe could not reach the server at all (a time-out counts; an error
// page does not). The banner takes no input and pauses nothing; the first probe that connects hides it.
//
// A probe: fetch the page, wait timeDelay seconds of game time, wait for the answer, then show or hide.
// So a pause stalls the probe in its wait and the banner keeps its state. The page comes from the service
// setting "network.probe_url" at creation (ServiceSettings.h); empty or absent, there is no probe.

#include <memory>
#include <string>

#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/net/Http.h"

class NoInternetGUI : public platform::RegisteredComponent<NoInternetGUI> {
  public:
    static constexpr float kFirstProbeTime = 5.5f;  // game seconds before the first probe

    platform::Handle<platform::GameObject> popup;  // the banner
    float timeDelay = 1.0f;                        // game seconds each probe waits at least
    float timeLimit = 10.0f;    // real seconds a probe may take before it counts as offline
    bool isRequesting = false;  // a probe is running
    std::string url;            // the page probed; empty: no probe

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    platform::Routine Probe();
    std::shared_ptr<platform::HttpRequest> request_;
};
