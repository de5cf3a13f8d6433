#pragma once
// The framework's application helper: the start-up hook (frame rate, screen sleep, first session of the
// calendar day), the rate-the-app rule and the store page.

#include <functional>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"

namespace ZOVExtension {

class GameExtensions {
  public:
    // Whether this launch is the player's first of the calendar day; set once by OnGameStart.
    static inline bool IsFirstSessionInDay = false;
    // The store's web address for product pages (the host is ours to choose; path and query key are fixed).
    static inline std::string StoreHost = "https://play.google.com";

    // The start-up hook: run once per launch after the first scene's objects are created and before their
    // first per-frame steps.
    static void OnGameStart();
    // Target frame rate = the display's refresh rate (whole hertz).
    static void SetMobileFPS();
    // Compares today's local calendar date with the stored last login, counts a new day in DayLogin and
    // stores now as the last login (on every launch, also when the clock moved back).
    static void CheckFirstSession();

    // Counts a rating chance and opens the rating popup on the 1st and 5th chance while the app is not
    // rated; finish runs when the popup closes, or at once when it does not open.
    static void CheckRateApp(std::function<void()> finish);
    // The stored RateCount is exactly 1 or 5.
    static bool CanRate();
    // Opens the rating popup with finish as its close callback. False (finish not taken) when the popup
    // cannot be opened, also when no opener is installed.
    static bool RateApp(std::function<void()> finish);
    // The rating popup belongs to the UI layer above this one, so that layer installs how it is opened
    // (ui_framework/gui/RateGUI.cpp, at start-up). The opener returns false when no popup opened.
    using RatePopupOpener = bool (*)(std::function<void()> finish);
    static void SetRatePopupOpener(RatePopupOpener opener) { ratePopupOpener = opener; }
    // Stores that the app was rated and opens its store page.
    static void OpenGoogleStore();
    // StoreHost + "/store/apps/details?id=" + the package identifier.
    static std::string StorePageUrl();

    // The product name in lower case with spaces made "_".
    static std::string ProductNameSimplified();
    // Sum of squared distances between consecutive points of an edge polyline.
    static float GetTotalSquareMagnitude(const std::vector<platform::Vector2>& edgePoints);

  private:
    // A plain pointer: constant-initialised, so an opener installed from another file's static
    // initialiser is never overwritten afterwards.
    static inline RatePopupOpener ratePopupOpener = nullptr;
};

}  // namespace ZOVExtension
