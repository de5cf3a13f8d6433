#pragma once
// How an ad point starts its rewarded ad: after the player stands in its area while a ring fills, or on a
// click of its button. The remote "trigger_ads" flag picks one for every such point.

enum class TypeWatchAds : int { TriggerAds = 0, ButtonAds = 1 };
