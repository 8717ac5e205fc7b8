#pragma once
// Conversions between the window model's values and Qt's: texts, twips, colours, fonts,
// key codes, captions and file filters.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/forms/Control.h"

namespace zev::forms {
enum class Align;
}

namespace zev::gui {

QString Q(std::string_view text);
std::string U(const QString& text);

// 15 twips make a pixel of a 96-dpi screen.
inline constexpr int kTwipsPerPixel = 15;
int Px(int twips);
int Twips(int pixels);

// The horizontal alignment of a control's text.
Qt::Alignment AlignmentOf(forms::Align a);

// &H00BBGGRR, or a system colour &H800000xx taken from the desktop's palette.
QColor ColorOf(std::uint32_t color, const QPalette& system);

// The model's font on this desktop: a face that is not installed becomes the desktop's
// sans-serif.
QFont FontOf(const forms::Font& font);

// A caption with its "&" mnemonic removed, for widgets that would show the "&" itself
// ("&&" stands for one "&").
QString WithoutMnemonic(std::string_view caption);

// A multi-line text as an editor holds it ("\r\n" becomes "\n"), and a caret position of
// the model's text (characters, "\r\n" counting two) in that editor's text.
QString EditorText(std::string_view text);
int EditorPosition(const QString& modelText, int position);
int ModelPosition(const QString& modelText, int editorPosition);

// The platform's key code (keys::) of a Qt key; 0 for a key it has no code for.
int KeyCodeOf(int qtKey);
// The platform's shift state of Qt's modifiers.
int ShiftOf(Qt::KeyboardModifiers modifiers);
int ButtonOf(Qt::MouseButtons buttons);

// "Texto (*.txt)|*.txt|Todos (*.*)|*.*" as a Qt name filter, one filter a line of ";;".
// "*.*" means every file, with or without an extension.
QString NameFilters(std::string_view filter);

}  // namespace zev::gui
