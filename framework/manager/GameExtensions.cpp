/*
 * Start-up sets the frame rate and screen sleep, then settles whether this is a new day's first
 * session. The rating flow is separate: CheckRateApp counts a chance, asks CanRate and hands over
 * to the installed popup opener through RateApp. Counts, the rated flag and the last login live in
 * PlayerDatas, so both flows carry on from earlier launches.
 */
#include "framework/manager/GameExtensions.h"

#include <cctype>

#include "framework/common/PlayerDatas.h"
#include "framework/common/ZOVLogger.h"
#include "framework/extensions/DateTimeExtension.h"
#include "framework/extensions/PrefsExtension.h"
#include "platform/core/Time.h"
#include "platform/system/Application.h"
#include "platform/system/Display.h"
#include "platform/system/LocalClock.h"

namespace ZOVExtension {

void GameExtensions::OnGameStart() {
    ZOVLogger::Log("ZOVExtension init game", platform::Color(0.0f, 1.0f, 0.0f, 1.0f),
                   platform::LogLevel::Debug);
    SetMobileFPS();
    platform::Display::SetSleepTimeout(platform::SleepTimeout::NeverSleep);
    // Touch from a pointer needs no switch here: the platform's input always reports the mouse as touch 0.
    CheckFirstSession();
}

void GameExtensions::SetMobileFPS() {
    platform::Time::SetTargetFrameRate(platform::Display::RefreshRate());
}

void GameExtensions::CheckFirstSession() {
    const platform::LocalDateTime l = platform::LocalClock::Now();
    const DateTime now(l.year, l.month, l.day, l.hour, l.minute, l.second, DateTimeKind::Local);
    // The stored login must be read before SetLastTimeLogin below overwrites it, or now would be
    // compared with itself and no new day would be found.
    IsFirstSessionInDay = DateTimeExtension::IsDayAfter(now, PlayerDatas::LastTimeLogin());
    if (IsFirstSessionInDay) PlayerDatas::SetDayLogin(PrefsExtension::NextCount(PlayerDatas::DayLogin()));
    PlayerDatas::SetLastTimeLogin(now);
}

void GameExtensions::CheckRateApp(std::function<void()> finish) {
    // Counting comes before CanRate reads the stored value, so the current call is itself the
    // chance being tested.
    PlayerDatas::SetRateCount(PrefsExtension::NextCount(PlayerDatas::RateCount()));
    // A popup that cannot be opened must not leave the caller's flow waiting for a close that never comes.
    if (CanRate() && !PlayerDatas::IsRatedApp() && RateApp(finish)) return;
    // RateApp was given a copy, so finish is still intact here after a popup failed to open.
    if (finish) finish();
}

bool GameExtensions::CanRate() {
    const int32_t count = PlayerDatas::RateCount();
    return count == 1 || count == 5;
}

bool GameExtensions::RateApp(std::function<void()> finish) {
    return ratePopupOpener && ratePopupOpener(std::move(finish));
}

void GameExtensions::OpenGoogleStore() {
    // Stored before the page opens and whatever comes of it; from then on CheckRateApp no longer
    // shows the popup.
    PlayerDatas::SetIsRatedApp(true);
    platform::Application::OpenURL(StorePageUrl());
}

std::string GameExtensions::StorePageUrl() {
    return StoreHost + "/store/apps/details?id=" + platform::Application::Identifier();
}

std::string GameExtensions::ProductNameSimplified() {
    std::string name = platform::Application::ProductName();
    // The unsigned char cast is needed because std::tolower is undefined for negative values other
    // than EOF. "My Game" becomes "my_game".
    for (char& c : name) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

float GameExtensions::GetTotalSquareMagnitude(const std::vector<platform::Vector2>& edgePoints) {
    float total = 0.0f;
    // Starting at 1 leaves the total at 0 for fewer than two points. Points (0,0), (3,4), (3,5)
    // give 25 + 1 = 26.
    for (size_t i = 1; i < edgePoints.size(); ++i) {
        const float dx = edgePoints[i].x - edgePoints[i - 1].x;
        const float dy = edgePoints[i].y - edgePoints[i - 1].y;
        total += dx * dx + dy * dy;
    }
    return total;
}

}  // namespace ZOVExtension
