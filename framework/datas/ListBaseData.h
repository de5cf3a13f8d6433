#pragma once
// A record that lists records of type T in order and finds them by ID. It holds the same record objects
// that other records and components refer to.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/datas/BaseData.h"

namespace ZOVExtension {

template <class T>
class ListBaseData : public BaseData {
  public:
    // The first record in list order with that ID; null when none has it. Empty entries are skipped.
    std::shared_ptr<T> GetData(std::string_view id) const {
        for (const auto& data : Datas)
            if (data && data->ID == id) return data;
        return nullptr;
    }
    bool Has(std::string_view id) const { return GetData(id) != nullptr; }
    // Index of the first record with baseData's ID; -1 when none (or baseData is missing).
    int GetIndex(const BaseData* baseData) const {
        if (!baseData) return -1;
        for (size_t i = 0; i < Datas.size(); ++i)
            if (Datas[i] && Datas[i]->ID == baseData->ID) return static_cast<int>(i);
        return -1;
    }

    template <class L>
    static platform::TypeBuilder<L> RegisterFields(platform::TypeBuilder<L> builder) {
        BaseData::RegisterFields(builder)
            .Field("DataFolder", &ListBaseData::DataFolder)
            .Field("AvatarsFolder", &ListBaseData::AvatarsFolder)
            .Field("Datas", &ListBaseData::Datas);
        return builder;
    }

    // Authoring references to the folders of the records and their pictures; unused at run time.
    std::string DataFolder;
    std::string AvatarsFolder;
    std::vector<std::shared_ptr<T>> Datas;
};

}  // namespace ZOVExtension
