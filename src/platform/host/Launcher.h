#pragma once
// Starts another program of the family beside this one, without waiting for it.
#include <string>
#include <string_view>
#include <vector>

namespace zev::host {

// The folder of the running program, where its sibling programs live.
std::string ProgramFolder();
// Starts `program` (a sibling of the running program) with `args`; false when it cannot
// be started.
bool StartProgram(std::string_view program, const std::vector<std::string>& args = {});

}  // namespace zev::host
