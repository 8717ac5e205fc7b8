#pragma once
// The declaration's key is written in one place: no statement of the tree writes by hand the
// key's document type, a sent copy's table or the correlative's column; they come from
// family::ClaveDeclaracion. The judgement of a line is one function, so that it can be checked
// on cases of its own before it is trusted with the tree.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zev::layers {

// What a statement must not write by hand, each as a whole word of a string literal:
// - the key's document type: TIP_DOC_D as statements write it, or in any case when compared
//   ("tip_doc_d=6"); a grid's hidden column "tip_doc_d" is a name, not a key;
// - a sent copy's table: HCAB, HDET, HACTA, in any case;
// - the correlative's column: CORREL, in any case.
// Comments and names of variables do not count, nor does a caption: it is a text shown.
enum class KeyWord { DocumentType, SentTable, Correlative };

std::string_view Name(KeyWord word);

struct KeyLiteral {
  KeyWord word;
  std::string written;  // as the line writes it: "HCAB", "Correl"
  bool operator==(const KeyLiteral&) const = default;
};

// The key words the string literals of one line of C++ write, once each; `inComment` carries a
// block comment from one line to the next. A raw string literal is read within its line.
std::vector<KeyLiteral> KeyLiterals(std::string_view line, bool& inComment);

// A file or folder (ending in "/") that may write some of the key words, and why.
struct Allowance {
  std::string_view path;  // rooted at the tree: "src/installer/"
  std::span<const KeyWord> words;
  std::string_view reason;
};
std::span<const Allowance> Allowances();

// Whether the file (rooted at the tree: "src/installer/FormSchema.cpp") may write `word`.
bool MayWrite(std::string_view file, KeyWord word);

struct KeyLiteralAt {
  std::string file;  // rooted at the tree
  int line = 0;
  KeyLiteral literal;
};

// Every key word the string literals under src/ write.
std::vector<KeyLiteralAt> KeyLiteralsIn(const std::filesystem::path& root);

// "src/shell/A.cpp:3: HCAB (a sent copy's table)"
std::string Describe(const KeyLiteralAt& at);

}  // namespace zev::layers
