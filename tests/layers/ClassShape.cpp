/*
 * Counts the friend grants and the function declarations of a header from its text alone, without
 * parsing C++. CodeOf first drops comments and preprocessor lines and turns each literal into "0",
 * so the later searches see only code. Friends are counted as whole words over that text. ShapeOf
 * then splits the code into statements at ';', '}' and '{' and asks DeclaresFunction about each
 * one with its access labels removed. A function's body is skipped whole through PastClosing, a
 * class or namespace brace only starts a new statement, and any other brace is kept inside the
 * statement as an initializer.
 */
#include "layers/ClassShape.h"

#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace zev::layers {
namespace {

// The text without comments, literals and preprocessor lines, so that only code is read.
std::string CodeOf(std::string_view text) {
  std::string out;
  // Stays true until a character other than white space appears on the line, so a '#' is read as a
  // preprocessor line only at the start of one, indented or not.
  bool lineStart = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto next = [&] { return i + 1 < text.size() ? text[i + 1] : '\0'; };
    if (lineStart && c == '#') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '/' && next() == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '/' && next() == '*') {
      i = text.find("*/", i + 2);
      if (i == std::string_view::npos) break;
      ++i;
      continue;
    } else if (c == '"' || c == '\'') {
      // A backslash skips the character after it, so an escaped quote does not close the literal.
      // The whole literal becomes "0", so text such as "h(); friend" is never read as code, while
      // the statement still holds a value.
      for (++i; i < text.size() && text[i] != c; ++i)
        if (text[i] == '\\') ++i;
      out += "0";
      lineStart = false;
      continue;
    } else {
      if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
      out += c;
      continue;
    }
    // Reached from the preprocessor and line-comment branches, which stop at the line's end. One
    // line break is written in place of what was dropped.
    out += '\n';
    lineStart = true;
  }
  return out;
}

// A statement declares a function when it declares an operator, or when its first parenthesis
// outside template arguments follows a name and no "=" comes before it.
bool DeclaresFunction(std::string_view statement) {
  // Operators are functions whatever their symbols ("operator=", "operator<").
  static const std::regex kOperator(R"((^|\W)operator\W)");
  // "operator" must stand as a whole word followed by a character that is not a name character:
  // "operator=", "operator<" and "operator bool" all match.
  if (std::regex_search(std::string(statement), kOperator)) return true;
  // Parentheses inside template arguments do not count. For "std::function<void(int)> h", the '('
  // sits at depth 1, so the statement is no function.
  int angles = 0;
  for (std::size_t i = 0; i < statement.size(); ++i) {
    const char c = statement[i];
    if (c == '<') ++angles;
    else if (c == '>' && angles > 0) --angles;
    else if (c == '=' && angles == 0) return false;
    else if (c == '(' && angles == 0) {
      std::size_t j = i;
      while (j > 0 && std::isspace(static_cast<unsigned char>(statement[j - 1]))) --j;
      // A statement that begins with '(' has no name before it.
      if (j == 0) return false;
      const char before = statement[j - 1];
      // The character before '(' must end a name: "void f(" passes, while ")(" in a function
      // pointer fails.
      if (!(std::isalnum(static_cast<unsigned char>(before)) || before == '_')) return false;
      // These keywords are followed by a parenthesis but declare nothing.
      static const std::regex kNotAFunction(R"((^|\W)(static_assert|decltype|alignas)\s*$)");
      return !std::regex_search(std::string(statement.substr(0, j)), kNotAFunction);
    }
  }
  // A statement with no parenthesis is a field, a type or a declaration of a name.
  return false;
}

// The position after the brace that closes the one at `open`.
std::size_t PastClosing(const std::string& code, std::size_t open) {
  // The depth starts at the brace at `open`, so nested braces such as "{ if (x) { g(); } }" are
  // balanced. Without a matching close, the end of the code is returned.
  int depth = 0;
  for (std::size_t i = open; i < code.size(); ++i) {
    if (code[i] == '{') ++depth;
    else if (code[i] == '}' && --depth == 0) return i + 1;
  }
  return code.size();
}

// The keywords are matched as whole words anywhere in the statement; the caller also requires the
// statement to hold no '='.
bool OpensScope(const std::string& statement) {
  static const std::regex kScope(R"((^|\W)(class|struct|union|enum|namespace)(\W|$))");
  return std::regex_search(statement, kScope);
}

}  // namespace

ClassShape ShapeOf(std::string_view header) {
  const std::string code = CodeOf(header);
  ClassShape shape;
  // Friends are counted over the whole stripped header, nested classes included, and apart from
  // the statement walk.
  static const std::regex kFriend(R"(\bfriend\b)");
  shape.friends = static_cast<int>(std::distance(std::sregex_iterator(code.begin(), code.end(), kFriend),
                                                 std::sregex_iterator()));
  // A label such as "public:" is replaced by a space before a statement is judged. The lookahead
  // keeps a "::" from being read as a label.
  static const std::regex kAccess(R"(\b(public|private|protected)\s*:(?!:))");
  std::string statement;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '{') {
      const std::string head = std::regex_replace(statement, kAccess, " ");
      if (DeclaresFunction(head)) {
        ++shape.functions;
        // The index lands on the closing brace, and the loop's step moves past it. The body's
        // contents never become statements: "void f() const { if (x) { g(); } }" counts once.
        i = PastClosing(code, i) - 1;
        statement.clear();
      } else if (OpensScope(head) && head.find('=') == std::string::npos) {
        statement.clear();
      } else {
        // A braced initializer: part of the statement.
        const std::size_t past = PastClosing(code, i);
        // A braced initializer such as "B b_{*this, c_}" is added to the statement, and the
        // statement then ends at its ';'.
        statement.append(code, i, past - i);
        i = past - 1;
      }
    } else if (c == ';' || c == '}') {
      // A declaration without a body, such as "void f();", is counted here. A '}' also ends a
      // statement, so a last member that is missing its ';' is not joined to the next statement.
      if (DeclaresFunction(std::regex_replace(statement, kAccess, " "))) ++shape.functions;
      statement.clear();
    } else {
      statement += c;
    }
  }
  return shape;
}

ClassShape ShapeOfFile(const std::filesystem::path& header) {
  // The whole file is read through its stream buffer and judged by ShapeOf in one pass.
  std::ifstream in(header);
  std::stringstream text;
  text << in.rdbuf();
  return ShapeOf(text.str());
}

}  // namespace zev::layers
