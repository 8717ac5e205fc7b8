#pragma once
// Events of the window model and what a handler receives. Handlers run synchronously
// inside the property write or user action that raises them.
#include <functional>

namespace zev::forms {

class Control;

enum class Event {
  Click,
  DblClick,
  Change,
  KeyPress,
  KeyDown,
  KeyUp,
  GotFocus,
  LostFocus,
  MouseMove,
  MouseDown,
  MouseUp,
  ButtonClick,   // toolbar: buttonIndex
  RowColChange,  // grid: lastRow, lastCol
  PathChange,    // file list
  Scroll,
  Count_
};

// Key codes of KeyDown/KeyUp and the characters of KeyPress, as the platform numbers them.
namespace keys {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;
}  // namespace keys

// Shift state bits and mouse buttons.
namespace shift {
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
}  // namespace shift
namespace mouse {
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Middle = 4;
}  // namespace mouse

struct EventArgs {
  Control* source = nullptr;
  int index = -1;      // the member's index in its control array, -1 outside one
  int keyAscii = 0;    // KeyPress: the character; a handler may change it, 0 drops it
  int keyCode = 0;     // KeyDown/KeyUp: the key; a handler may set 0
  int shift = 0;       // shift state
  int button = 0;      // mouse button
  int x = 0, y = 0;    // mouse position in twips
  int previousTab = -1;   // tab control Click
  int buttonIndex = 0;    // toolbar ButtonClick, 1-based
  int lastRow = -1, lastCol = -1;  // grid RowColChange
};

using Handler = std::function<void(EventArgs&)>;

}  // namespace zev::forms
