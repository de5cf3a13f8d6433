/*
 * Runs one probe at a time as a coroutine. Awake reads and checks the address, Update starts Probe
 * whenever none is running, and Probe turns the answer into the banner's visibility. isRequesting
 * is the guard between them.
 */
#include "ui_framework/canvas/NoInternetGUI.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Services.h"
#include "platform/system/Application.h"

ZOV_REGISTER_COMPONENT(NoInternetGUI, "NoInternetGUI")
    .Field("popup", &NoInternetGUI::popup)
    .Field("timeDelay", &NoInternetGUI::timeDelay)
    .Field("timeLimit", &NoInternetGUI::timeLimit);

void NoInternetGUI::Awake() {
    const auto& settings = platform::Services::Settings();
    url = settings.Get(platform::ServiceSettings::kProbeUrlKey);
    if (!url.empty() && !platform::Application::IsWebAddress(url)) {
        platform::Log::Error(std::string("Reachability probe: ") +
                             std::string(platform::ServiceSettings::kProbeUrlKey) +
                             " is not an http or https address; the probe is off");
        url.clear();
    }
}

void NoInternetGUI::Start() {
    if (platform::GameObject* banner = popup.Get()) banner->SetActive(false);
}

void NoInternetGUI::Update() {
    if (url.empty() || isRequesting || platform::Time::time() < kFirstProbeTime) return;
    StartCoroutine(Probe());
}

void NoInternetGUI::OnDisable() {
    // The routine ends with the object; the next probe starts afresh once it is back.
    platform::Http::Cancel(request_);
    request_.reset();
    // An interrupted Probe never reaches its own reset, so without this Update would start no
    // further probe.
    isRequesting = false;
}

platform::Routine NoInternetGUI::Probe() {
    isRequesting = true;
    platform::HttpRequestOptions options;
    options.timeLimitSeconds = timeLimit;
    // Sent before the wait, so both run side by side: with timeDelay 1, an answer after 0.3 s is
    // used at about 1 s, one after 3 s at about 3 s.
    request_ = platform::Http::Get(url, {}, this, options);
    co_await platform::WaitForSeconds(timeDelay);
    co_await platform::WaitUntil([this] { return request_ && request_->isDone(); });
    // Read before the reset below gives up the request that holds the response.
    const bool offline = request_->response().IsConnectionError();
    request_.reset();
    isRequesting = false;
    if (platform::GameObject* banner = popup.Get()) banner->SetActive(offline);
}
