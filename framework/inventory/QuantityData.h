#pragma once
// An amount of one record: `Quantity` of `Data`.

#include <cstdint>
#include <memory>

namespace ZOVExtension {

template <class T>
struct QuantityData {
    std::shared_ptr<T> Data;
    int32_t Quantity = 0;
};

}  // namespace ZOVExtension
