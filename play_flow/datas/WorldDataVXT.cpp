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

namespace {
// prefix + id in `key`, rebuilt only when id has changed since: the prefix is fixed, so a key of the right
// length that ends in id is the key for id.
const std::string& KeptKey(std::string& key, std::string_view prefix, const std::string& id) {
    if (key.size() != prefix.size() + id.size() || !std::string_view(key).ends_with(id)) {
        key.assign(prefix);
        key += id;
    }
    return key;
}
}  // namespace

const std::string& WorldDataVXT::MoneyKey() const {
    return KeptKey(moneyKey_, "money_", ID);
}

const std::string& WorldDataVXT::EarnedKey() const {
    return KeptKey(earnedKey_, "money_earned_", ID);
}

BigNumber WorldDataVXT::Money() const {
    return PrefsExtension::GetBigNumberKeepingUnreadable(MoneyKey(), defaultMoney);
}

void WorldDataVXT::SetMoney(const BigNumber& value) {
    PrefsExtension::SetBigNumber(MoneyKey(), value);
    OnChangeMoney(value);
}

BigNumber WorldDataVXT::TotalMoneyEarned() const {
    return PrefsExtension::GetBigNumberKeepingUnreadable(EarnedKey(), BigNumber::Zero);
}

void WorldDataVXT::SetTotalMoneyEarned(const BigNumber& value) {
    PrefsExtension::SetBigNumber(EarnedKey(), value);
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
