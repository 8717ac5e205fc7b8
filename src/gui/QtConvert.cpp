/*
 * Converts between the forms model's values and Qt's: UTF-8 text and QString, twips and pixels,
 * alignments, colours, fonts, key codes, modifier and mouse-button flags, and file-dialog filters.
 * The editor helpers translate text and caret positions between the model's \r\n line breaks and
 * the single \n of Qt's editors, so a position read from an editor goes through ModelPosition
 * before the model uses it. Every function here stands alone and keeps no state.
 */
#include "gui/QtConvert.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <utility>

#include "gui/QtCanvas.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Events.h"

namespace zev::gui {

// Decoded as UTF-8 from the view's own length, so no terminator is needed.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string U(const QString& text) { return text.toStdString(); }

// Rounds to the nearest pixel, halves away from zero, instead of truncating.
int Px(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }

int Twips(int pixels) { return pixels * kTwipsPerPixel; }

Qt::Alignment AlignmentOf(forms::Align a) {
  switch (a) {
    case forms::Align::Right: return Qt::AlignRight;
    case forms::Align::Center: return Qt::AlignHCenter;
    case forms::Align::Left: break;
  }
  // Left, and any value the switch does not name, come out left-aligned.
  return Qt::AlignLeft;
}

QColor ColorOf(std::uint32_t color, const QPalette& system) {
  // With the top bit clear the low byte is red, then green, then blue: 0x0000FF is red and
  // 0xFF0000 blue, the reverse of the canvas's order.
  if ((color & 0x80000000u) == 0) return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  struct SystemColor {
    std::uint32_t index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
  };
  static constexpr std::array kSystem{
      SystemColor{0x00, QPalette::Active, QPalette::Midlight},         // scroll bars
      SystemColor{0x02, QPalette::Active, QPalette::Highlight},        // active caption
      SystemColor{0x04, QPalette::Active, QPalette::Window},           // menu
      SystemColor{0x05, QPalette::Active, QPalette::Base},             // window background
      SystemColor{0x06, QPalette::Active, QPalette::Shadow},           // window frame
      SystemColor{0x07, QPalette::Active, QPalette::WindowText},       // menu text
      SystemColor{0x08, QPalette::Active, QPalette::Text},             // window text
      SystemColor{0x09, QPalette::Active, QPalette::HighlightedText},  // caption text
      SystemColor{0x0C, QPalette::Active, QPalette::Dark},             // application workspace
      SystemColor{0x0D, QPalette::Active, QPalette::Highlight},
      SystemColor{0x0E, QPalette::Active, QPalette::HighlightedText},
      SystemColor{0x0F, QPalette::Active, QPalette::Button},  // button face
      SystemColor{0x10, QPalette::Active, QPalette::Mid},     // button shadow
      SystemColor{0x11, QPalette::Disabled, QPalette::Text},  // grey text
      SystemColor{0x12, QPalette::Active, QPalette::ButtonText},
      SystemColor{0x14, QPalette::Active, QPalette::Light},
      SystemColor{0x15, QPalette::Active, QPalette::Shadow},
      SystemColor{0x16, QPalette::Active, QPalette::Midlight},
      SystemColor{0x17, QPalette::Active, QPalette::ToolTipText},
      SystemColor{0x18, QPalette::Active, QPalette::ToolTipBase},
  };
  // With the top bit set only the low byte picks a palette entry; an index the table lacks gives
  // the active window colour.
  for (const auto& s : kSystem)
    if (s.index == (color & 0xFF)) return system.color(s.group, s.role);
  return system.color(QPalette::Active, QPalette::Window);
}

QFont FontOf(const forms::Font& font) {
  QFont q = FontFor(font.name);
  // A size of zero or less keeps QFont's default point size.
  if (font.size > 0) q.setPointSizeF(font.size);
  // Whole pixels a character, as the system's screen faces had: eleven digits take 66 pixels
  // at 8 points, as designed, not the 67 that fractional advances add up to.
  q.setHintingPreference(QFont::PreferFullHinting);
  q.setBold(font.bold);
  q.setItalic(font.italic);
  q.setUnderline(font.underline);
  return q;
}

QString WithoutMnemonic(std::string_view caption) {
  const QString text = Q(caption);
  QString out;
  out.reserve(text.size());
  // Each '&' is dropped and the character after it kept as it is: "&File" gives "File", "&&" gives
  // one '&', and a lone '&' at the end stays.
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

QString EditorText(std::string_view text) {
  QString q = Q(text);
  // Only \r\n pairs become \n; a lone \r is left in the text.
  q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return q;
}

int EditorPosition(const QString& modelText, int position) {
  // Counts the model characters before `position`, leaving out the \r of each \r\n pair, since the
  // editor holds only the \n: in "a\r\nb" model position 3 (the b) is editor position 2. A
  // position past the text stops at its end.
  int editor = 0;
  for (int i = 0; i < position && i < modelText.size(); ++i)
    if (!(modelText[i] == u'\r' && i + 1 < modelText.size() && modelText[i + 1] == u'\n')) ++editor;
  return editor;
}

int ModelPosition(const QString& modelText, int editorPosition) {
  // The inverse walk: steps through the model text until `editorPosition` counted characters have
  // passed, skipping each \r that starts a pair, so editor position 2 in "a\r\nb" gives model
  // position 3; it stops at the text's end.
  int model = 0;
  for (int editor = 0; editor < editorPosition && model < modelText.size(); ++model)
    if (!(modelText[model] == u'\r' && model + 1 < modelText.size() && modelText[model + 1] == u'\n')) ++editor;
  return model;
}

int KeyCodeOf(int qtKey) {
  namespace k = forms::keys;
  // Qt numbers letters and digits as their ASCII codes, so they map straight onto the model's
  // codes, letters always in upper case; F1 to F12 run consecutively in both.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return k::F1 + (qtKey - Qt::Key_F1);
  // Backtab becomes Tab, leaving Shift to ShiftOf, and both Return and keypad Enter become Return.
  static constexpr std::array<std::pair<int, int>, 19> kKeys{{
      {Qt::Key_Backspace, k::Back}, {Qt::Key_Tab, k::Tab},           {Qt::Key_Backtab, k::Tab},
      {Qt::Key_Return, k::Return},  {Qt::Key_Enter, k::Return},      {Qt::Key_Shift, k::Shift},
      {Qt::Key_Control, k::Control}, {Qt::Key_Escape, k::Escape},    {Qt::Key_Space, k::Space},
      {Qt::Key_PageUp, k::PageUp},  {Qt::Key_PageDown, k::PageDown}, {Qt::Key_End, k::End},
      {Qt::Key_Home, k::Home},      {Qt::Key_Left, k::Left},         {Qt::Key_Up, k::Up},
      {Qt::Key_Right, k::Right},    {Qt::Key_Down, k::Down},         {Qt::Key_Insert, k::Insert},
      {Qt::Key_Delete, k::Delete},
  }};
  for (const auto& [qt, code] : kKeys)
    if (qt == qtKey) return code;
  // A key in none of the ranges or rows gives 0.
  return 0;
}

int ShiftOf(Qt::KeyboardModifiers modifiers) {
  // Each modifier sets its own bit, so Ctrl+Shift gives Shift | Ctrl; other modifiers are ignored.
  int state = 0;
  if (modifiers & Qt::ShiftModifier) state |= forms::shift::Shift;
  if (modifiers & Qt::ControlModifier) state |= forms::shift::Ctrl;
  if (modifiers & Qt::AltModifier) state |= forms::shift::Alt;
  return state;
}

int ButtonOf(Qt::MouseButtons buttons) {
  int state = 0;
  if (buttons & Qt::LeftButton) state |= forms::mouse::Left;
  if (buttons & Qt::RightButton) state |= forms::mouse::Right;
  if (buttons & Qt::MiddleButton) state |= forms::mouse::Middle;
  return state;
}

QString NameFilters(std::string_view filter) {
  // Descriptions and patterns alternate between bars: "Text files (*.txt)|*.txt;*.log|All
  // files|*.*" becomes "Text files (*.txt *.log);;All files (*)". A last description without
  // patterns is dropped, and an empty filter gives an empty string.
  const QStringList parts = Q(filter).split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    // Qt reads the patterns from the description's last parentheses: they must be the
    // filter's own patterns, whatever the description shows.
    if (description.endsWith(u')')) {
      const auto open = description.lastIndexOf(u'(');
      if (open >= 0) description = description.left(open).trimmed();
    }
    QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
    for (auto& p : patterns) {
      p = p.trimmed();
      // "*.*" becomes "*", so names without an extension are listed too.
      if (p == QStringLiteral("*.*")) p = QStringLiteral("*");
    }
    filters << description + QStringLiteral(" (") + patterns.join(u' ') + u')';
  }
  return filters.join(QStringLiteral(";;"));
}

}  // namespace zev::gui
