/*
 * Keeps a world's balance and lifetime earnings in the preference store and announces changes
 * through static events. Get and Spend both start from the stored balance and write the result
 * through SetMoney, so listeners hear the new total before the amount that changed it.
 */
#include "play_flow/datas/WorldDataVXT.h"

#include <string_view>

#include "framework/extensions/PrefsExtension.h"

using ZOVExtension::BigNumber;
using ZOVExtension::PrefsExtension;

ZOV_CONTENT_REGISTRAR(WorldDataVXT) =
    ZOVExtension::BaseData::RegisterFields(
        platform::TypeRegistry::Instance().Record<WorldDataVXT>("WorldDataVXT"))
        .Field("CommingSoon", &WorldDataVXT::CommingSoon)
        .Field("Tag", &WorldDataVXT::Tag)
        .Field("Workers", &WorldDataVXT::Workers)
        .Field("AllWorkers", &WorldDataVXT::AllWorkers)
        .Field("AllLuckys", &WorldDataVXT::AllLuckys)
        .Field("defaultMoney", &WorldDataVXT::defaultMoney);

const std::string& WorldDataVXT::MoneyKey() const {
    return KeptKey(moneyKey_, "money_");
}

const std::string& WorldDataVXT::EarnedKey() const {
    return KeptKey(earnedKey_, "money_earned_");
}

BigNumber WorldDataVXT::Money() const {
    return PrefsExtension::GetBigNumberKeepingUnreadable(MoneyKey(), defaultMoney);
}

void WorldDataVXT::SetMoney(const BigNumber& value) {
    PrefsExtension::SetBigNumber(MoneyKey(), value);
    // Raised after the write, so a listener that calls Money() reads the new total.
    OnChangeMoney(value);
}

BigNumber WorldDataVXT::TotalMoneyEarned() const {
    return PrefsExtension::GetBigNumberKeepingUnreadable(EarnedKey(), BigNumber::Zero);
}

void WorldDataVXT::SetTotalMoneyEarned(const BigNumber& value) {
    PrefsExtension::SetBigNumber(EarnedKey(), value);
}

void WorldDataVXT::Get(const BigNumber& value, int quantity, MoneySource source) {
    // With 100 in money and 250 earned, a Get of 50 stores 150, then 300, and only then raises
    // OnGetMoney.
    SetMoney(Money() + value);
    SetTotalMoneyEarned(TotalMoneyEarned() + value);
    OnGetMoney(value, quantity, source);
}

bool WorldDataVXT::Spend(const BigNumber& value) {
    // Read once, so the test and the subtraction use the same balance. From 100, Spend(100) leaves
    // 0 and returns true; Spend(101) returns false.
    const BigNumber money = Money();
    if (!(money >= value)) return false;
    SetMoney(money - value);
    OnSpendMoney(value);
    return true;
}
