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
    constexpr std::string_view prefix = "money_";
    // The prefix is fixed, so a key of the right length that ends in ID is the key for ID.
    if (moneyKey_.size() != prefix.size() + ID.size() || !std::string_view(moneyKey_).ends_with(ID)) {
        moneyKey_.assign(prefix);
        moneyKey_ += ID;
    }
    return moneyKey_;
}

BigNumber WorldDataVXT::Money() const {
    return PrefsExtension::GetBigNumberKeepingUnreadable(MoneyKey(), defaultMoney);
}

void WorldDataVXT::SetMoney(const BigNumber& value) {
    PrefsExtension::SetBigNumber(MoneyKey(), value);
    OnChangeMoney(value);
}

BigNumber WorldDataVXT::TotalMoneyEarned() const {
    return PrefsExtension::GetBigNumberKeepingUnreadable("money_earned_" + ID, BigNumber::Zero);
}

void WorldDataVXT::SetTotalMoneyEarned(const BigNumber& value) {
    PrefsExtension::SetBigNumber("money_earned_" + ID, value);
}

void WorldDataVXT::Get(const BigNumber& value, int quantity, MoneySource source) {
    SetMoney(Money() + value);
    SetTotalMoneyEarned(TotalMoneyEarned() + value);
    OnGetMoney(value, quantity, source);
}

bool WorldDataVXT::Spend(const BigNumber& value) {
    const BigNumber money = Money();
    if (!(money >= value)) return false;
    SetMoney(money - value);
    OnSpendMoney(value);
    return true;
}
