#pragma once
// The 144 boxes the declaration stores as plain rows, in the load's order, written out apart
// from the form's own table so the tests check it.
#include <utility>
#include <vector>

namespace zev::declaration::testing {

inline std::vector<int> PlainBoxes() {
  std::vector<int> out;
  for (auto [from, to] : std::vector<std::pair<int, int>>{
           {100, 101}, {103, 103}, {105, 108}, {110, 111}, {113, 113}, {123, 123}, {125, 131}, {134, 134},
           {136, 141}, {144, 146}, {150, 150}, {155, 161}, {163, 165}, {180, 181}, {201, 201}, {208, 209},
           {211, 212}, {215, 216}, {220, 220}, {222, 222}, {224, 228}, {240, 243}, {275, 279}, {289, 291},
           {300, 308}, {310, 311}, {313, 317}, {325, 333}, {335, 342}, {344, 350}, {352, 356}, {358, 358},
           {461, 464}, {466, 473}, {475, 478}, {480, 480}, {484, 487}, {489, 490}, {492, 493}, {504, 506},
           {565, 565}, {876, 877}})
    for (int n = from; n <= to; ++n) out.push_back(n);
  return out;
}

}  // namespace zev::declaration::testing
