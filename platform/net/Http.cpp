// The web client: one HttpSystem per runtime owns a worker thread that drives libcurl's multi interface.
// Sections: [shared state] what the main thread and the worker hand each other under one lock;
// [worker] the transfer loop; [system] the main-thread side (requests, hand-over, owners); [Http] the API.

#include "platform/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Guard.h"
#include "platform/core/Handle.h"
#include "platform/core/Runtime.h"
#include "platform/net/Url.h"

namespace platform {

namespace {

// [shared state] ------------------------------------------------------------------------------------------

struct NewRequest {
    uint64_t id = 0;
    std::string url;
    HttpRequestOptions options;
    bool file = false;  // a file:// address the caller allowed
};

struct Answer {
    uint64_t id = 0;
    HttpResponse response;
};

// One lock covers every field. onWire goes up once when HttpSystem::Start queues a request and
// comes down once for it: in Deliver, in Worker::Stop, or in HttpSystem::Cancel while the request
// is still in the inbox. A second decrement would let WaitUntilAnswered return early.
struct Shared {
    std::mutex mutex;
    std::condition_variable answered;  // signalled when onWire drops to 0
    std::vector<NewRequest> inbox;     // not yet taken by the worker
    std::vector<uint64_t> cancels;     // taken requests to stop
    std::vector<Answer> outbox;        // waiting for the next frame's hand-over
    size_t onWire = 0;                 // requests given to the worker and not yet answered or stopped
    bool stop = false;
};

bool IsWebScheme(const std::string& scheme) {
    return scheme == "http" || scheme == "https";
}

HttpResponse Failure(HttpResult result, std::string error) {
    HttpResponse r;
    r.result = result;
    r.error = std::move(error);
    return r;
}

HttpResponse ReadFile(const std::string& url) {
    const std::optional<std::string> path = Url::FilePath(url);
    if (!path) return Failure(HttpResult::InvalidAddress, "not a local file address");
    std::error_code ec;
    if (!std::filesystem::exists(*path, ec)) return Failure(HttpResult::FileError, "no such file");
    if (!std::filesystem::is_regular_file(*path, ec)) return Failure(HttpResult::FileError, "not a file");
    std::ifstream in(*path, std::ios::binary);
    if (!in) return Failure(HttpResult::FileError, "the file cannot be read");
    std::ostringstream text;
    // An empty file inserts nothing and just sets failbit on the string stream, so it still yields
    // status 200 with an empty body.
    text << in.rdbuf();
    HttpResponse r;
    r.result = HttpResult::Answered;
    r.status = 200;
    r.body = text.str();
    return r;
}

// [worker] ------------------------------------------------------------------------------------------------

struct Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    std::string body;
    double timeLimit = 0.0;
    // libcurl holds pointers to this buffer and to the Transfer itself, so the object must stay at
    // one address until Release has cleaned up the handle.
    char error[CURL_ERROR_SIZE] = {};
};

// A body may arrive in many pieces, so each is appended. Returning a count other than the one
// given makes libcurl abort the transfer.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    static_cast<Transfer*>(user)->body.append(data, size * count);
    return size * count;
}

// Runs on the worker thread, which alone drives multi_ and touches active_, so neither needs the
// lock. While it runs, the main thread limits itself to curl_multi_wakeup.
class Worker {
  public:
    Worker(Shared& shared, CURLM* multi) : shared_(shared), multi_(multi) {}

    void Run() {
        std::vector<NewRequest> taken;
        std::vector<uint64_t> cancels;
        for (;;) {
            {
                std::lock_guard lock(shared_.mutex);
                if (shared_.stop) break;
                taken.swap(shared_.inbox);
                cancels.swap(shared_.cancels);
            }
            // Taken before cancelled: a cancel always names a request the worker has already seen.
            for (NewRequest& r : taken) Start(r);
            // The next swap hands this vector to the main thread as the new inbox; a request left
            // in it would be started twice.
            taken.clear();
            for (uint64_t id : cancels) Stop(id);
            cancels.clear();
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            // The handle and result are read out of msg before Finish runs, because msg does not
            // survive the removal of its handle.
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left))
                if (msg->msg == CURLMSG_DONE) Finish(msg->easy_handle, msg->data.result);
            // Sleeps until there is socket activity, a libcurl timer is due, a wakeup arrives or
            // 1000 ms pass. A wakeup sent between the swap and this call is remembered and ends
            // the sleep at once.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        for (auto& [id, t] : active_) Release(*t);
        active_.clear();
    }

  private:
    void Start(NewRequest& r) {
        if (r.file) {
            Deliver(r.id, ReadFile(r.url));
            return;
        }
        auto t = std::make_unique<Transfer>();
        t->id = r.id;
        t->timeLimit = r.options.timeLimitSeconds;
        t->easy = curl_easy_init();
        if (!t->easy) {
            Deliver(r.id, Failure(HttpResult::ConnectionError, "the web client could not start a request"));
            return;
        }
        // libcurl reads 0 as no limit of its own, so the result is kept at 1 or more: 0.001 s
        // gives 1 ms, 10 s gives 10000.
        const long limitMs = std::max(1L, static_cast<long>(t->timeLimit * 1000.0));
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        // A 302 therefore reaches the caller as Answered with status 302, for which Succeeded is
        // false.
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limitMs);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limitMs);
        curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(e, CURLOPT_USERAGENT, "ZOV Game");
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
        if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
            curl_easy_cleanup(e);
            Deliver(r.id, Failure(HttpResult::ConnectionError, "the web client could not start a request"));
            return;
        }
        active_.emplace(r.id, std::move(t));
    }

    // An active transfer will get no answer after this, so the count is lowered here. For one no
    // longer active, Deliver has already lowered it, and the early return avoids doing so twice.
    void Stop(uint64_t id) {
        auto it = active_.find(id);
        if (it == active_.end()) return;  // answered already; the main thread ignores that answer
        Release(*it->second);
        active_.erase(it);
        std::lock_guard lock(shared_.mutex);
        Unwire();
    }

    // Turns a finished handle into a response. The response must be complete before Release and
    // erase, since the body, time limit and error text live in the Transfer that erase destroys.
    void Finish(CURL* easy, CURLcode code) {
        Transfer* t = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &t);
        if (!t) return;
        HttpResponse r;
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            r.result = HttpResult::Answered;
            r.status = static_cast<int>(status);
            r.body = std::move(t->body);
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            std::ostringstream text;
            text << "no answer within " << t->timeLimit << " s";
            r = Failure(HttpResult::TimedOut, text.str());
        } else if (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_URL_MALFORMAT) {
            r = Failure(HttpResult::InvalidAddress, curl_easy_strerror(code));
        } else {
            r = Failure(HttpResult::ConnectionError, t->error[0] ? t->error : curl_easy_strerror(code));
        }
        const uint64_t id = t->id;
        Release(*t);
        active_.erase(id);
        Deliver(id, std::move(r));
    }

    void Release(Transfer& t) {
        curl_multi_remove_handle(multi_, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }

    // The answer is queued and the count lowered under one lock, so a waiter that sees onWire at 0
    // also finds the answer in the outbox.
    void Deliver(uint64_t id, HttpResponse response) {
        std::lock_guard lock(shared_.mutex);
        shared_.outbox.push_back(Answer{id, std::move(response)});
        Unwire();
    }

    // Under the lock.
    void Unwire() {
        if (shared_.onWire > 0) --shared_.onWire;
        if (shared_.onWire == 0) shared_.answered.notify_all();
    }

    Shared& shared_;
    CURLM* multi_;
    std::unordered_map<uint64_t, std::unique_ptr<Transfer>> active_;
};

}  // namespace

// [system] ------------------------------------------------------------------------------------------------

class HttpSystem final : public FrameSystem {
  public:
    // curl_global_init is needed once per process, while each runtime may have its own HttpSystem.
    // If multi_ ends up null, Start answers with ConnectionError and makes no thread.
    HttpSystem() {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_ = curl_multi_init();
    }

    // The order matters: stop is set first, the wakeup ends a sleep of up to 1000 ms, and the join
    // makes sure the worker no longer uses multi_ when it is cleaned up.
    ~HttpSystem() override {
        {
            std::lock_guard lock(shared_.mutex);
            shared_.stop = true;
        }
        if (multi_) curl_multi_wakeup(multi_);
        if (worker_.joinable()) worker_.join();
        if (multi_) curl_multi_cleanup(multi_);
        // Nothing is called for what was still in flight: the runtime and its objects are going.
    }

    static HttpSystem& Get() {
        Runtime& runtime = Runtime::Current();
        if (auto* s = runtime.GetSystem<HttpSystem>()) return *s;
        return runtime.AddSystem(std::make_unique<HttpSystem>());
    }

    // Ids start at 1 and are not reused within a system, so a late answer cannot be matched to
    // another request.
    std::shared_ptr<HttpRequest> Start(std::string_view url, Http::Callback done, const Object* owner,
                                       const HttpRequestOptions& options) {
        auto request = std::make_shared<HttpRequest>(++lastId_);
        pending_.emplace(request->id(),
                         Waiting{request, std::move(done), Handle<Object>(owner), owner != nullptr});
        HttpRequestOptions checked = options;
        // NaN passes through std::clamp unchanged, so it is replaced by the default first. 0
        // becomes 0.001, 5000 becomes 600 and NaN becomes 10.
        checked.timeLimitSeconds = std::isnan(options.timeLimitSeconds)
                                       ? HttpRequestOptions{}.timeLimitSeconds
                                       : std::clamp(options.timeLimitSeconds, 0.001, 600.0);
        const std::optional<UrlParts> parts = Url::Parse(url);
        const bool web = parts && IsWebScheme(parts->scheme) && !parts->host.empty();
        const bool file = parts && parts->scheme == "file" && checked.allowFile;
        std::lock_guard lock(shared_.mutex);
        if (!web && !file) {
            // Refused addresses also go through the outbox, so the callback runs from a later
            // PollInput and not inside Get. They leave onWire alone because the worker does not
            // see them.
            shared_.outbox.push_back(
                Answer{request->id(), Failure(HttpResult::InvalidAddress, "not an http or https address")});
            return request;
        }
        if (!multi_) {
            shared_.outbox.push_back(Answer{
                request->id(), Failure(HttpResult::ConnectionError, "the web client could not start")});
            return request;
        }
        shared_.inbox.push_back(NewRequest{request->id(), std::string(url), checked, file});
        ++shared_.onWire;
        // The thread starts with the first request that needs it. It blocks on the mutex until
        // this method returns, and stays joinable until the destructor, so a second one is not
        // made.
        if (!worker_.joinable()) worker_ = std::thread([this] { Worker(shared_, multi_).Run(); });
        curl_multi_wakeup(multi_);
        return request;
    }

    // Dropping the pending_ entry is what silences the request: PollInput skips an answer whose id
    // is not there. The rest spares work, by taking the request out of the inbox or by telling the
    // worker to stop it.
    void Cancel(uint64_t id) {
        if (pending_.erase(id) == 0) return;
        std::lock_guard lock(shared_.mutex);
        auto queued = std::find_if(shared_.inbox.begin(), shared_.inbox.end(),
                                   [id](const NewRequest& r) { return r.id == id; });
        if (queued != shared_.inbox.end()) {
            shared_.inbox.erase(queued);
            if (shared_.onWire > 0) --shared_.onWire;
            if (shared_.onWire == 0) shared_.answered.notify_all();
            return;
        }
        shared_.cancels.push_back(id);
        if (multi_) curl_multi_wakeup(multi_);
    }

    size_t Pending() const { return pending_.size(); }

    // The predicate is tested before sleeping, so a limit of 0 or less is a plain check. Callbacks
    // do not run here; they wait for PollInput.
    bool WaitUntilAnswered(double realSeconds) {
        std::unique_lock lock(shared_.mutex);
        return shared_.answered.wait_for(lock, std::chrono::duration<double>(std::max(0.0, realSeconds)),
                                         [this] { return shared_.onWire == 0; });
    }

    // Hands over answers, then drops requests whose owner is gone. The swap keeps callbacks
    // outside the lock: one that calls Http::Get or Http::Cancel takes the same mutex and would
    // deadlock if it were still held.
    void PollInput() override {
        {
            std::lock_guard lock(shared_.mutex);
            handOver_.swap(shared_.outbox);
        }
        for (Answer& a : handOver_) {
            auto it = pending_.find(a.id);
            if (it == pending_.end()) continue;  // cancelled
            // Moved out and erased before any outside code runs, since a callback may start or
            // cancel requests and so change pending_.
            Waiting p = std::move(it->second);
            pending_.erase(it);
            if (p.hasOwner && !p.owner.Get()) continue;
            p.request->response_ = std::move(a.response);
            p.request->Complete();
            if (p.done) Guarded("web request completion", [&] { p.done(p.request->response()); });
        }
        handOver_.clear();
        // Owners that went while their request was out: stop the transfer, call nothing.
        for (auto it = pending_.begin(); it != pending_.end();) {
            const uint64_t id = it->first;
            const bool gone = it->second.hasOwner && !it->second.owner.Get();
            // Cancel erases this entry, which invalidates its iterator and no other, so the step
            // comes first.
            ++it;
            if (gone) Cancel(id);
        }
    }

  private:
    struct Waiting {
        std::shared_ptr<HttpRequest> request;
        Http::Callback done;
        Handle<Object> owner;
        // Tells a request made without an owner from one whose owner was destroyed; owner.Get()
        // alone gives null for both.
        bool hasOwner = false;
    };

    Shared shared_;
    CURLM* multi_ = nullptr;
    std::thread worker_;
    uint64_t lastId_ = 0;
    std::unordered_map<uint64_t, Waiting> pending_;
    std::vector<Answer> handOver_;
};

// [Http] --------------------------------------------------------------------------------------------------

std::shared_ptr<HttpRequest> Http::Get(std::string_view url, Callback done, const Object* owner,
                                       const HttpRequestOptions& options) {
    return HttpSystem::Get().Start(url, std::move(done), owner, options);
}

void Http::Cancel(const std::shared_ptr<HttpRequest>& request) {
    if (!request || !Runtime::TryCurrent()) return;
    if (auto* s = Runtime::Current().GetSystem<HttpSystem>()) s->Cancel(request->id());
}

size_t Http::Pending() {
    if (!Runtime::TryCurrent()) return 0;
    const auto* s = Runtime::Current().GetSystem<HttpSystem>();
    return s ? s->Pending() : 0;
}

bool Http::WaitUntilAnswered(double realSeconds) {
    // With no runtime or no system nothing was sent, so there is nothing to wait for.
    if (!Runtime::TryCurrent()) return true;
    auto* s = Runtime::Current().GetSystem<HttpSystem>();
    return s ? s->WaitUntilAnswered(realSeconds) : true;
}

}  // namespace platform
