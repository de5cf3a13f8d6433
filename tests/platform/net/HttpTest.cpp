/*
 * Runs the HTTP client against a local server and checks what callers get back, when, and on which
 * thread. A request is answered in the background in real time, but its callback waits for a later
 * frame, so tests alternate between stepping the runtime and waiting for the network. Other tests
 * cover answers that must be dropped because the owner or request is gone, and which addresses are
 * accepted. The URL tests at the end need neither server nor runtime.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/core/GameObject.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "tests/platform/core/RuntimeFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace platform::testing {
namespace {

class HttpTest : public RuntimeTest {
  protected:
    HttpTest() {
        server.Route("/ok", 200, "hello");
        server.Route("/missing", 404, "gone");
        server.Route("/broken", 500, "oops");
        server.Silent("/hang");
    }

    // Steps frames until every request is handed over (the network answers in real time, the manual clock
    // would otherwise run far ahead of it).
    void Settle(int frames = 3) {
        // With three rounds, the first wait lets the answer arrive, the second step at the latest
        // hands it over, and the third leaves a spare frame.
        for (int i = 0; i < frames; ++i) {
            rt.Step();
            Http::WaitUntilAnswered(5.0);
        }
    }

    // The answer to one GET, taken through the callback.
    std::optional<HttpResponse> Fetch(const std::string& url, HttpRequestOptions options = {}) {
        // Stays empty if the callback never ran, which is why callers assert on it before reading
        // a field.
        std::optional<HttpResponse> got;
        Http::Get(
            url, [&](const HttpResponse& r) { got = r; }, nullptr, options);
        Settle();
        return got;
    }

    tests::LocalHttpServer server;
};

TEST_F(HttpTest, AnswersCarryStatusAndBodyWhateverTheStatus) {
    struct Case {
        const char* path;
        int status;
        const char* body;
        bool succeeded;
    };
    for (const Case& c : {Case{"/ok", 200, "hello", true}, Case{"/missing", 404, "gone", false},
                          Case{"/broken", 500, "oops", false}}) {
        SCOPED_TRACE(c.path);
        const auto r = Fetch(server.Url(c.path));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->result, HttpResult::Answered);
        EXPECT_EQ(r->status, c.status);
        EXPECT_EQ(r->body, c.body);
        EXPECT_EQ(r->Succeeded(), c.succeeded);
        EXPECT_FALSE(r->IsConnectionError()) << "an error page still reached the server";
    }
}

TEST_F(HttpTest, RefusedAndSilentServersAreConnectionErrors) {
    const auto refused =
        Fetch("http://127.0.0.1:" + std::to_string(tests::LocalHttpServer::ClosedPort()) + "/");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->result, HttpResult::ConnectionError);
    EXPECT_TRUE(refused->IsConnectionError());
    EXPECT_FALSE(refused->error.empty());

    HttpRequestOptions quick;
    // Real seconds, and well under the 5 that Settle waits, so the timeout is reported before
    // Settle gives up.
    quick.timeLimitSeconds = 0.3;
    const auto silent = Fetch(server.Url("/hang"), quick);
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->result, HttpResult::TimedOut);
    EXPECT_TRUE(silent->IsConnectionError());
}

TEST_F(HttpTest, CompletesOnTheMainThreadAtAFrameStart) {
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id calledOn;
    int calls = 0;
    auto request = Http::Get(server.Url("/ok"), [&](const HttpResponse& r) {
        ++calls;
        calledOn = std::this_thread::get_id();
        EXPECT_EQ(rt.phase(), FramePhase::Input);
        EXPECT_EQ(r.body, "hello");
    });
    // Waiting only lets the transfer finish. It must not run the callback, because game code
    // expects that inside a frame.
    ASSERT_TRUE(Http::WaitUntilAnswered(5.0));
    EXPECT_EQ(calls, 0) << "answered, but only handed over by a frame";
    EXPECT_FALSE(request->isDone());
    rt.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledOn, main);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->response().status, 200);
    // Further frames must not hand the same answer over again.
    Settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Http::Pending(), 0u);
}

// Sends its requests in its first frame and destroys its own object in the same frame, so that the answers
// can only be handed over after it is gone.
class ShortLivedRequester final : public Component {
  public:
    std::function<void()> send;

  protected:
    void Update() override {
        // Cleared after the call so that another Update could not send twice.
        if (send) send();
        send = nullptr;
        Destroy(gameObject());
    }
};

TEST_F(HttpTest, NothingIsCalledOnceTheOwnerOrTheRequestIsGone) {
    int calls = 0;
    // Returns the request handle so that the test can still query it after the owner is destroyed.
    // The locals captured by reference stay valid because send runs during the Step below, before
    // this lambda returns.
    const auto sendFromShortLivedOwner = [&](const char* path) {
        std::shared_ptr<HttpRequest> request;
        auto* requester = GameObject::Create("Requester")->AddComponent<ShortLivedRequester>();
        requester->send = [&, requester, path] {
            request = Http::Get(
                server.Url(path), [&](const HttpResponse&) { ++calls; }, requester);
        };
        rt.Step();  // sent, and the owner destroyed at the end of this frame
        return request;
    };
    // Answered while its owner was still there, handed over after it went.
    auto answered = sendFromShortLivedOwner("/ok");
    ASSERT_TRUE(Http::WaitUntilAnswered(5.0));
    // The frame that would hand the answer over; with the owner gone it has to drop it.
    rt.Step();
    // Never answered: its transfer is stopped once the owner is gone.
    auto hanging = sendFromShortLivedOwner("/hang");
    // Gives the runtime a frame to notice the missing owner. Without the stop, the wait below
    // would run out, as this route never answers.
    rt.Step();
    EXPECT_TRUE(Http::WaitUntilAnswered(1.0)) << "the hanging transfer was stopped, not left on the wire";
    auto cancelled = Http::Get(server.Url("/ok"), [&](const HttpResponse&) { ++calls; });
    Http::Cancel(cancelled);
    Settle(5);
    EXPECT_EQ(calls, 0);
    // A dropped request never counts as done; only an answer that was handed over does.
    EXPECT_FALSE(answered->isDone());
    EXPECT_FALSE(hanging->isDone());
    EXPECT_FALSE(cancelled->isDone());
    EXPECT_EQ(Http::Pending(), 0u);
}

TEST_F(HttpTest, OnlyWebAddressesUnlessFilesAreAllowed) {
    const auto dir = std::filesystem::temp_directory_path() / "zov-http-test";
    std::filesystem::create_directories(dir / "sub");
    // The unnamed stream is destroyed at the end of this statement, so the file is closed and
    // flushed before it is read.
    std::ofstream(dir / "sub" / "a b.json") << "{\"x\": 1}";

    // Even an address that is never sent anywhere is answered through the callback, so a caller
    // has one place to handle failure.
    for (const char* url : {"ftp://127.0.0.1/", "gopher://127.0.0.1/", "not an address", "https:///nohost"}) {
        SCOPED_TRACE(url);
        const auto r = Fetch(url);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->result, HttpResult::InvalidAddress);
    }
    const std::string file = "file://" + (dir / "sub").string() + "/a%20b.json";
    const auto refused = Fetch(file);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->result, HttpResult::InvalidAddress) << "files only when the caller allows them";

    HttpRequestOptions files;
    files.allowFile = true;
    const auto read = Fetch(file, files);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->result, HttpResult::Answered);
    // A file has no status of its own; a successful read reports 200 so that it looks like a web
    // answer.
    EXPECT_EQ(read->status, 200);
    EXPECT_EQ(read->body, "{\"x\": 1}");
    const auto missing = Fetch("file://" + dir.string() + "/none.json", files);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->result, HttpResult::FileError);
    // Decoded, this climbs out of sub and back to the file that exists, so the refusal comes from
    // the dots and not from a missing file.
    const auto climbing = Fetch("file://" + (dir / "sub").string() + "/%2E%2E/sub/a%20b.json", files);
    ASSERT_TRUE(climbing);
    EXPECT_EQ(climbing->result, HttpResult::InvalidAddress);
    std::filesystem::remove_all(dir);
}

TEST(UrlTest, PartsLoopbackAndEncoding) {
    // Scheme and host are lowercased, while user, port and fragment stay out of the fields checked
    // here. The path keeps its escapes until someone decodes it.
    const auto parts = Url::Parse("HTTPS://user@Sheets.Example.com:8443/v4/a%20b?key=k#top");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->scheme, "https");
    EXPECT_EQ(parts->host, "sheets.example.com");
    EXPECT_EQ(parts->path, "/v4/a%20b");
    EXPECT_EQ(parts->query, "key=k");
    EXPECT_EQ(Url::Parse("http://[::1]:80/")->host, "::1");
    EXPECT_FALSE(Url::Parse("http://exa mple.com/"));
    EXPECT_FALSE(Url::Parse("example.com/path"));

    // The whole 127.x.x.x range is loopback, not just 127.0.0.1.
    for (const char* host : {"localhost", "127.0.0.1", "127.1.2.3", "::1"})
        EXPECT_TRUE(Url::IsLoopbackHost(host)) << host;
    for (const char* host :
         {"127.0.0.1.example.com", "127.0.0", "128.0.0.1", "localhost.example.com", "0.0.0.0"})
        EXPECT_FALSE(Url::IsLoopbackHost(host)) << host;

    // The slash is escaped too, so the text fits in a single path segment. The last letter is two
    // bytes in UTF-8, hence two escapes.
    EXPECT_EQ(Url::Encode("Sheet 1/a&b=c?é"), "Sheet%201%2Fa%26b%3Dc%3F%C3%A9");
    EXPECT_EQ(Url::Decode("Sheet%201%2F"), "Sheet 1/");
    // A cut-off or non-hex escape yields no value instead of being passed through.
    EXPECT_FALSE(Url::Decode("bad%2"));
    EXPECT_FALSE(Url::Decode("bad%zz"));
    EXPECT_EQ(Url::FilePath("file:///tmp/a%20b/c.json"), "/tmp/a b/c.json");
    EXPECT_EQ(Url::FilePath("file://localhost/tmp/c"), "/tmp/c");
    // An escaped slash would turn into a separator once decoded, and an escaped zero byte would
    // cut the path short in C file calls.
    for (const char* url : {"file://other/tmp/c", "file:///tmp/../etc/passwd", "file:///tmp/%2e%2e/x",
                            "file:///tmp/a%2Fb", "file:///tmp/a%00b", "file:///tmp/c?x=1", "https://h/p"})
        EXPECT_FALSE(Url::FilePath(url)) << url;
}

}  // namespace
}  // namespace platform::testing
