#pragma once
// Readable full names of C++ types ("StealBot::BuyState"), namespaces included, so that two classes of one
// short name in different namespaces get different names.

#include <string>
#include <typeinfo>

namespace ZOVExtension {

std::string DemangledTypeName(const std::type_info& type);

template <class T>
const std::string& FullTypeName() {
    static const std::string name = DemangledTypeName(typeid(T));
    return name;
}

}  // namespace ZOVExtension
