#pragma once
// The tables a window beside the board is tried on: two, three and four players, each at the large
// display size and made smaller.

#include <gtest/gtest.h>

#include <string>

namespace zarle::test {

struct TableCase {
    int Players;
    bool Smaller; // the display made smaller
};

inline const auto EveryTable = ::testing::Values(TableCase{2, false}, TableCase{3, false}, TableCase{4, false},
                                                 TableCase{2, true}, TableCase{3, true}, TableCase{4, true});

inline std::string TableCaseName(const ::testing::TestParamInfo<TableCase>& info) {
    return std::to_string(info.param.Players) + "Players" + (info.param.Smaller ? "Smaller" : "Large");
}

} // namespace zarle::test
