#pragma once
// What a header declares, counted from its text: the friends it grants and the functions it
// declares (with or without a body). A window's header that grows past its measure, or grants
// friendship again, is the sign that its helpers reach into it instead of through its handle.
#include <filesystem>
#include <string_view>

namespace zev::layers {

struct ClassShape {
  int friends = 0;
  int functions = 0;
};

// Comments, string and character literals and preprocessor lines do not count; a statement is a
// function when it declares an operator or its first parenthesis, outside template arguments,
// comes before any "=".
ClassShape ShapeOf(std::string_view header);
ClassShape ShapeOfFile(const std::filesystem::path& header);

}  // namespace zev::layers
