#pragma once
// The label of the watched-ads points: "<ads banked in the data manager>/<ads the point costs>".

#include <string>

#include "play_flow/managers/DataManagerVXT.h"

inline std::string WatchedAdsLabel(int total) {
    const DataManagerVXT* data = DataManagerVXT::Ins();
    return std::to_string(data ? data->WatchCount() : 0) + "/" + std::to_string(total);
}
