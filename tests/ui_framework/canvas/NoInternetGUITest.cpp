#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/net/Http.h"
#include "platform/services/Services.h"
#include "tests/support/LocalHttpServer.h"
#include "ui_framework/canvas/NoInternetGUI.h"

namespace {

// The probe against a server of the test's own; every frame waits for the network so that the manual
// clock never runs ahead of an answer.
class NoInternetGUITest : public ::testing::Test {
  protected:
    NoInternetGUITest() {
        platform::Random::Seed(1234);
        server.Route("/ok", 200, "<html></html>");
        server.Route("/broken", 500, "oops");
        server.Silent("/hang");
    }
    ~NoInternetGUITest() override { platform::Services::Reset(); }

    // The probe of the first scene, with its page from the service settings.
    NoInternetGUI* MakeProbe(const std::string& url) {
        platform::Services::InstallSettings(
            platform::ServiceSettings::FromText("{\"network.probe_url\": \"" + url + "\"}", {}));
        platform::GameObject* root = platform::GameObject::Create("No Internet");
        platform::GameObject* banner = platform::GameObject::Create("Banner");
        banner->transform()->SetParent(root->transform());
        auto* probe = root->AddComponent<NoInternetGUI>();
        probe->popup = banner;
        probe->timeLimit = 0.3f;  // a silent server counts as offline within a test's patience
        return probe;
    }
    bool BannerShown(const NoInternetGUI* probe) const { return probe->popup.Get()->activeSelf(); }

    void Step() {
        rt.Step();
        platform::Http::WaitUntilAnswered(5.0);
    }
    void RunUntilTime(double seconds) {
        while (rt.time() < seconds) Step();
    }
    // Runs until the banner shows or hides; false when it did not within `seconds`.
    bool RunUntilBanner(const NoInternetGUI* probe, bool shown, double seconds) {
        const double end = rt.time() + seconds;
        while (rt.time() < end) {
            Step();
            if (BannerShown(probe) == shown) return true;
        }
        return false;
    }

    tests::LocalHttpServer server;
    platform::Runtime rt{std::make_unique<platform::ManualClock>(1.0 / 60.0)};
};

TEST_F(NoInternetGUITest, NothingIsAskedBeforeFiveAndAHalfSeconds) {
    NoInternetGUI* probe = MakeProbe(server.Url("/ok"));
    RunUntilTime(5.45);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(BannerShown(probe)) << "hidden from the first frame";
    RunUntilTime(5.6);
    EXPECT_EQ(server.Requests().size(), 1u);
    RunUntilTime(9.7);
    // One probe a second or so while the page answers at once.
    EXPECT_GE(server.Requests().size(), 4u);
    EXPECT_LE(server.Requests().size(), 5u);
}

TEST_F(NoInternetGUITest, OnlyAnUnreachableServerShowsTheBanner) {
    struct Case {
        const char* name;
        std::string url;
        bool offline;
    };
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(tests::LocalHttpServer::ClosedPort()) + "/";
    for (const Case& c :
         {Case{"reachable", server.Url("/ok"), false}, Case{"error page", server.Url("/broken"), false},
          Case{"refused", refused, true}, Case{"silent", server.Url("/hang"), true}}) {
        SCOPED_TRACE(c.name);
        NoInternetGUI* probe = MakeProbe(c.url);
        RunUntilTime(rt.time() < 5.5 ? 5.5 : rt.time());
        // A refused connection shows within about a second of the probe; a silent one after its limit.
        EXPECT_EQ(RunUntilBanner(probe, true, 1.5), c.offline);
        RunUntilTime(rt.time() + 3.0);
        EXPECT_EQ(BannerShown(probe), c.offline) << "every later probe agrees";
        platform::Destroy(probe->gameObject());
        Step();
    }
}

TEST_F(NoInternetGUITest, TheFirstProbeThatConnectsHidesTheBannerAndAPauseHoldsIt) {
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(tests::LocalHttpServer::ClosedPort()) + "/";
    NoInternetGUI* probe = MakeProbe(refused);
    RunUntilTime(5.5);
    ASSERT_TRUE(RunUntilBanner(probe, true, 1.5));

    // Paused: the next probe reaches the page but then waits in game time; nothing more is asked and the
    // banner keeps its state.
    platform::Time::SetTimeScale(0.0f);
    probe->url = server.Url("/ok");
    for (int i = 0; i < 300; ++i) Step();
    EXPECT_TRUE(BannerShown(probe));
    EXPECT_EQ(server.Requests().size(), 1u);

    // The network is back: the first probe that reaches it hides the banner.
    platform::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(RunUntilBanner(probe, false, 1.5));
    EXPECT_EQ(server.Requests().size(), 1u) << "hidden by the very probe that had waited";
}

TEST_F(NoInternetGUITest, ProbingGoesOnAfterTheBannerWasSwitchedOffMidProbe) {
    NoInternetGUI* probe = MakeProbe(server.Url("/hang"));
    RunUntilTime(5.6);
    ASSERT_TRUE(probe->isRequesting);
    probe->gameObject()->SetActive(false);  // the probe's routine ends with its object
    Step();
    probe->gameObject()->SetActive(true);
    probe->url = server.Url("/ok");
    RunUntilTime(8.0);
    EXPECT_GE(server.Requests().size(), 3u) << "a new probe starts once it is back";
}

TEST_F(NoInternetGUITest, AnEmptyOrForeignAddressProbesNothing) {
    NoInternetGUI* off = MakeProbe("");
    RunUntilTime(8.0);
    EXPECT_FALSE(BannerShown(off));
    EXPECT_EQ(platform::Http::Pending(), 0u);
    platform::Destroy(off->gameObject());

    platform::LogCapture log;
    NoInternetGUI* foreign = MakeProbe("ftp://127.0.0.1/");
    EXPECT_TRUE(foreign->url.empty());
    EXPECT_TRUE(log.Contains("network.probe_url is not an http or https address"));
    RunUntilTime(12.0);
    EXPECT_FALSE(BannerShown(foreign));
    EXPECT_EQ(platform::Http::Pending(), 0u);
}

}  // namespace
