/*
 * Keeps the held count in the preferences, with no copy in the record. Consume and Get both write
 * through SetQuantity, so listeners hear of either change.
 */
#include "play_flow/boosters/BoosterVXT.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/extensions/PrefsExtension.h"
#include "platform/prefs/PreferenceStore.h"

int BoosterVXT::Quantity() const {
    return ZOVExtension::PrefsExtension::GetCount(QuantityKey());
}

void BoosterVXT::SetQuantity(int quantity) {
    platform::PlayerPrefs::SetInt(QuantityKey(), quantity);
    OnUpdateQuantity.Invoke(ID, quantity);
}

bool BoosterVXT::Consume() {
    const int quantity = Quantity();
    if (quantity <= 0) return false;
    SetQuantity(quantity - 1);
    return true;
}

void BoosterVXT::Get(int n) {
    // Added in 64 bits so the sum cannot overflow: 2147483647 held plus 5 stays 2147483647.
    const int64_t sum = static_cast<int64_t>(Quantity()) + n;
    SetQuantity(static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max())));
    OnCollect.Invoke(ID, n);
}
