// The devices whose players lost gems and are to be paid back. A row's number, from 1, is also the saved
// flag that says it has been paid, so rows are only ever added at the end.
#pragma once

#include <array>
#include <string_view>

namespace hexwick {

struct LostDiamond {
    std::string_view DeviceId;
    int Gem;
};

namespace LostDiamondData {

constexpr std::array<LostDiamond, 5> getData() {
    return {{{"5EA5A11005EA5A11005EA5A11005EA5A11000001", 7},
             {"5EA5A11005EA5A11005EA5A11005EA5A11000002", 20},
             {"5EA5A11005EA5A11005EA5A11005EA5A11000003", 55},
             {"5EA5A11005EA5A11005EA5A11005EA5A11000001", 10},
             {"5EA5A11005EA5A11005EA5A11005EA5A11000004", 120}}};
}

}  // namespace LostDiamondData
}  // namespace hexwick
