#pragma once
// Captions made at run time for a design that points to its texts: each is kept in place for
// as long as its keeper, so the specs and nodes built from it never point to a freed text.
#include <deque>
#include <string>

namespace zev::forms {

class Captions {
 public:
  const char* Keep(std::string text) { return texts_.emplace_back(std::move(text)).c_str(); }

 private:
  std::deque<std::string> texts_;  // a deque never moves what it holds
};

}  // namespace zev::forms
