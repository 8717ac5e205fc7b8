/*
 * Finds, line by line, the words of string literals that write the declaration's key by hand, and
 * decides which files may write them. Literals walks one line and carries an open block comment
 * through the caller's flag. It skips line comments, character literals and digit separators, and
 * returns each string literal's text, raw ones included, with the code before it. KeyLiterals
 * drops the literals that follow "caption =", and AddWords runs WordOf over every whole word of
 * the rest. KeyLiteralsIn applies this to each source file under src/, and MayWrite matches a file
 * against the allowance table by exact path or folder prefix.
 */
#include "layers/KeyLiterals.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <regex>
#include <utility>

#include "layers/Layers.h"

namespace zev::layers {

namespace fs = std::filesystem;

namespace {

// Allowances refer to these arrays through spans, so they are constexpr arrays at namespace scope,
// and they last as long as the table does.
constexpr KeyWord kEvery[] = {KeyWord::DocumentType, KeyWord::SentTable, KeyWord::Correlative};
constexpr KeyWord kDocumentType[] = {KeyWord::DocumentType};

// A path ending in '/' covers a folder and everything under it; any other path covers exactly one
// file.
constexpr Allowance kAllowances[] = {
    {"src/platform/family/ClaveDeclaracion.h", kEvery, "the one key: its columns and its copies' tables"},
    {"src/platform/family/ClaveDeclaracion.cpp", kEvery, "the one key: its columns and its copies' tables"},
    {"src/installer/", kEvery, "the installer's schema creates the form's tables, the sent ones, and their keys"},
    {"src/platform/family/FamilyDatabase.cpp", kEvery, "the base tables' definitions"},
    {"src/platform/family/FamilyTables.cpp", kEvery, "the form's tables, the sent ones, and their keys, as declared"},
    {"src/platform/family/Spool.cpp", kDocumentType,
     "a spool row carries the taxpayer's document type; it is no declaration row"},
    {"src/shell/ModFuncionesGenerales.cpp", kDocumentType,
     "the taxpayers' list filters CONT by its own document type; it reads no declaration row"},
};

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The start of the run of word characters that ends just before `end`.
std::size_t RunStart(std::string_view line, std::size_t end) {
  std::size_t start = end;
  while (start > 0 && IsWordChar(line[start - 1])) --start;
  return start;
}

// One string literal of a line: its text, and the code that stands before it on the line.
struct Literal {
  // Both views point into the caller's line, so they are valid only while that line lives.
  std::string_view before, text;
};

// A raw literal's prefix ends in R: R"(...)", u8R"(...)", LR"(...)".
bool OpensRaw(std::string_view line, std::size_t quote) {
  // Only a quote right after 'R' can open a raw literal, and the whole run of name characters
  // before it must be one of these prefixes. A name ending in R, as in `fooR"`, does not count.
  if (quote == 0 || line[quote - 1] != 'R') return false;
  const std::string_view prefix = line.substr(RunStart(line, quote), quote - RunStart(line, quote));
  return prefix == "R" || prefix == "u8R" || prefix == "uR" || prefix == "UR" || prefix == "LR";
}

// From the opening quote at `i`: the literal's text and the position after its close.
std::pair<std::string_view, std::size_t> ReadString(std::string_view line, std::size_t i) {
  if (OpensRaw(line, i)) {
    const std::size_t open = line.find('(', i);
    if (open == std::string_view::npos) return {line.substr(i + 1), line.size()};
    // The delimiter lies between the quote and '(': R"x(...)x" closes at )x". With no '(' or no
    // close on the line, the rest of the line is taken as the text.
    const std::string close = ")" + std::string(line.substr(i + 1, open - i - 1)) + "\"";
    const std::size_t end = line.find(close, open);
    if (end == std::string_view::npos) return {line.substr(open + 1), line.size()};
    return {line.substr(open + 1, end - open - 1), end + close.size()};
  }
  // A backslash skips one character, so "say \"HCAB\" aloud" is read as one literal. An
  // unterminated literal runs to the end of the line.
  std::size_t j = i + 1;
  while (j < line.size() && line[j] != '"') j += line[j] == '\\' ? 2 : 1;
  // `j` can pass the end when a backslash is the last character; the length is capped, and a
  // position past the end stops the caller's loop.
  return {line.substr(i + 1, std::min(j, line.size()) - i - 1), j + 1};
}

// From the apostrophe at `i`: the position after a character literal (u8'a', L'a'), or after a
// digit separator (1'000, 0xFF'FF).
std::size_t SkipApostrophe(std::string_view line, std::size_t i) {
  const std::string_view run = line.substr(RunStart(line, i), i - RunStart(line, i));
  // A run of name characters other than an encoding prefix means a digit separator, as in 1'000 or
  // 0xFF'FF, and only the apostrophe is skipped. Otherwise a character literal is skipped whole,
  // so '"' never opens a string.
  if (!run.empty() && run != "u8" && run != "u" && run != "U" && run != "L") return i + 1;
  std::size_t j = i + 1;
  while (j < line.size() && line[j] != '\'') j += line[j] == '\\' ? 2 : 1;
  return j + 1;
}

std::vector<Literal> Literals(std::string_view line, bool& inComment) {
  std::vector<Literal> out;
  std::size_t i = 0;
  while (i < line.size()) {
    if (inComment) {
      const std::size_t end = line.find("*/", i);
      // With no close on this line, the rest of the line is comment, and the flag stays set for
      // the next line.
      if (end == std::string_view::npos) break;
      inComment = false;
      i = end + 2;
      continue;
    }
    const std::string_view rest = line.substr(i);
    // This is checked only between literals: a string is consumed whole, so "a // b HCAB" inside
    // one still counts.
    if (rest.starts_with("//")) break;
    if (rest.starts_with("/*")) {
      inComment = true;
      i += 2;
    } else if (line[i] == '"') {
      const auto [text, next] = ReadString(line, i);
      // `before` runs from the start of the line to the quote, for IsCaption.
      out.push_back({line.substr(0, i), text});
      i = next;
    } else if (line[i] == '\'') {
      i = SkipApostrophe(line, i);
    } else {
      ++i;
    }
  }
  return out;
}

// A caption is a text the user reads, whatever it says.
bool IsCaption(std::string_view before) {
  // The literal is a caption only when "caption =" directly precedes it. In `{.caption = "Correl",
  // .dataField = "CORREL"}`, only the second literal is read.
  static const std::regex kCaption(R"(caption\s*=\s*$)", std::regex::icase);
  return std::regex_search(before.begin(), before.end(), kCaption);
}

// The key word `word` of a literal is, if any; `after` is what follows it in the literal.
std::optional<KeyWord> WordOf(std::string_view word, std::string_view after) {
  const std::string upper = Upper(word);
  if (upper == "TIP_DOC_D") {
    const std::size_t next = after.find_first_not_of(' ');
    const bool compared = next != std::string_view::npos && after[next] == '=';
    // The exact capitals count on their own. Any other spelling counts only when the next
    // non-space character in the literal is '=': "tip_doc_d = 6" counts, "Tip_doc_d," does not.
    if (word == "TIP_DOC_D" || compared) return KeyWord::DocumentType;
  }
  // The word is a whole run of name characters, so "HCABECERA" and "XHDET" never match.
  if (upper == "HCAB" || upper == "HDET" || upper == "HACTA") return KeyWord::SentTable;
  if (upper == "CORREL") return KeyWord::Correlative;
  return std::nullopt;
}

void AddWords(std::string_view text, std::vector<KeyLiteral>& out) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (!IsWordChar(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && IsWordChar(text[end])) ++end;
    const std::string_view word = text.substr(i, end - i);
    if (const auto kind = WordOf(word, text.substr(end))) {
      KeyLiteral found{*kind, std::string(word)};
      // `out` is shared by every literal of the line, and entries compare by kind and spelling.
      // "TIP_DOC_D" written twice on a line gives one entry, while "HCAB" and "hcab" give two.
      if (std::ranges::find(out, found) == out.end()) out.push_back(std::move(found));
    }
    i = end;
  }
}

bool Covers(std::string_view path, std::string_view file) {
  // The trailing '/' stops a folder from covering its neighbours: "src/installer/" covers
  // "src/installer/sub/X.cpp" but not "src/installers/X.cpp".
  return path.ends_with('/') ? file.starts_with(path) : file == path;
}

}  // namespace

std::string_view Name(KeyWord word) {
  switch (word) {
    case KeyWord::DocumentType: return "the key's document type";
    case KeyWord::SentTable: return "a sent copy's table";
    case KeyWord::Correlative: return "the correlative's column";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

std::vector<KeyLiteral> KeyLiterals(std::string_view line, bool& inComment) {
  std::vector<KeyLiteral> out;
  for (const auto& literal : Literals(line, inComment))
    if (!IsCaption(literal.before)) AddWords(literal.text, out);
  return out;
}

std::span<const Allowance> Allowances() { return kAllowances; }

bool MayWrite(std::string_view file, KeyWord word) {
  return std::ranges::any_of(kAllowances, [&](const Allowance& a) {
    // The file must match an allowance that also lists the word: Spool.cpp may write the document
    // type but not a sent table.
    return Covers(a.path, file) && std::ranges::find(a.words, word) != a.words.end();
  });
}

std::vector<KeyLiteralAt> KeyLiteralsIn(const fs::path& root) {
  std::vector<KeyLiteralAt> out;
  // SourceFiles takes only source extensions and returns them sorted, so the results come in path
  // order.
  for (const auto& file : SourceFiles(root, {"src"})) {
    // Forward slashes, relative to the root, so that the path compares with the allowance paths.
    const std::string rel = file.lexically_relative(root).generic_string();
    std::ifstream in(file);
    std::string text;
    // Reset for each file, so a comment left open at the end of one file does not hide the next
    // file.
    bool inComment = false;
    for (int line = 1; std::getline(in, text); ++line)
      for (auto& literal : KeyLiterals(text, inComment)) out.push_back({rel, line, std::move(literal)});
  }
  return out;
}

std::string Describe(const KeyLiteralAt& at) {
  return at.file + ":" + std::to_string(at.line) + ": " + at.literal.written + " (" + std::string(Name(at.literal.word)) +
         ")";
}

}  // namespace zev::layers
