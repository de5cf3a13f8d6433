#pragma once
// HTTP GET for the game (libcurl's multi interface on a worker thread of the current runtime).
//
//   auto request = Http::Get("https://example.com/", [](const HttpResponse& r) { ... }, this);
//   co_await WaitForAsync(request);   // or poll request->isDone()
//
// Contract:
// - Get returns at once. The answer is handed over on the main thread at the start of a later frame (the
//   input phase): the request's isDone flips, its `completed` event fires, then the callback runs, guarded.
// - With an owner, nothing is called once the owner is destroyed, and its transfer is stopped. Cancel and
//   the end of the runtime stop a request the same way.
// - Every request has a time limit (real seconds, connection included); running out is TimedOut.
// - http and https only (plus file:// when the options allow it); redirects are not followed; TLS
//   certificates and host names are verified; loopback addresses never go through a proxy.
// - Nothing is logged here: the caller decides what to say, and addresses may carry keys.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Object.h"

namespace platform {

enum class HttpResult {
    Answered,         // the server answered; `status` says how (any status, 404 and 500 included)
    ConnectionError,  // the server was not reached: name not found, refused, no route, TLS failure, cut off
    TimedOut,         // the time limit ran out first
    InvalidAddress,   // not an address this client fetches (scheme, form)
    FileError,        // a file:// address: no such file, or it cannot be read
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    int status = 0;     // the HTTP status when answered (200 for a file read), else 0
    std::string body;   // the answer's body
    std::string error;  // why it failed, in words (no address); empty when answered

    // Answered with a 2xx status.
    bool Succeeded() const { return result == HttpResult::Answered && status >= 200 && status < 300; }
    // The server could not be reached at all (a time-out counts).
    bool IsConnectionError() const {
        return result == HttpResult::ConnectionError || result == HttpResult::TimedOut;
    }
};

struct HttpRequestOptions {
    double timeLimitSeconds = 10.0;  // real seconds for the whole request; clamped to [0.001, 600]
    bool allowFile = false;          // also read file:// addresses (see Url::FilePath for the rules)
};

class HttpRequest final : public AsyncOperation {
  public:
    explicit HttpRequest(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    // Valid once isDone(); a cancelled request stays not done.
    const HttpResponse& response() const { return response_; }

  private:
    friend class HttpSystem;
    uint64_t id_;
    HttpResponse response_;
};

class Http {
  public:
    using Callback = std::function<void(const HttpResponse&)>;

    // Starts a GET on the current runtime. `done` (optional) runs with the answer unless `owner` (optional)
    // is gone by then. An address that cannot be fetched is answered InvalidAddress the same way.
    static std::shared_ptr<HttpRequest> Get(std::string_view url, Callback done = {},
                                            const Object* owner = nullptr,
                                            const HttpRequestOptions& options = {});
    // Stops a request: nothing is called for it and it never completes. Safe on a finished request.
    static void Cancel(const std::shared_ptr<HttpRequest>& request);
    // Requests of the current runtime not handed over yet.
    static size_t Pending();
    // Blocks the calling (main) thread until every request of the current runtime has its answer waiting
    // for the next frame, or `realSeconds` pass; true when none is left on the wire. For tests and tools
    // that step a manual clock faster than the network answers.
    static bool WaitUntilAnswered(double realSeconds);
};

}  // namespace platform
