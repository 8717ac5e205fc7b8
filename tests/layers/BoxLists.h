#pragma once
// Lists of box numbers written out by hand: what a box is belongs to the catalogue, and a list
// kept anywhere else drifts from it. The scan finds, in a source text, every brace list that
// holds three or more box numbers (100 to 999, as integers or as three-digit texts) among its
// own elements, or in inner lists made of box numbers alone ({{202, 204}, {250, 264}}); and
// every statement text that compares the box column with two or more box numbers
// ("VAL(CASILLA) BETWEEN 520 AND 554"), where the catalogue's runs belong.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zev::layers {

struct BoxList {
  std::string file;  // relative to the source root: "src/declaration/Frm917Grabacion.cpp"
  int line = 0;      // where the list opens
  int boxes = 0;     // the box numbers it holds
};

// The lists of one source text; comments are passed over, string literals read as tokens.
std::vector<BoxList> BoxListsIn(std::string_view source, std::string_view file = {});

// Whether a file (rooted at the source root) may keep lists of box numbers.
bool MayListBoxes(std::string_view file);

// Every list of the files under src/ that may not keep one, in path and line order.
std::vector<BoxList> BoxListsOfTheTree(const std::filesystem::path& root);

// "src/printing/Trabajo.cpp:57: 9 box numbers"
std::string Describe(const BoxList& list);

}  // namespace zev::layers
