#pragma once
// What a user does to a form, as one action each: the Qt front-end and the tests' scripted
// desktop both act through these, so a window behaves the same on screen and in a test.
// Every action ends by running what the handlers posted (a TAB after Enter, say).
#include <string_view>

#include "platform/forms/Form.h"

namespace zev::forms::user {

// How the user brought the focus: a text box that a key reaches (Tab, Enter moving on, an
// access key, a key whose handler moves the focus) has its whole text selected once the key
// has done all it does, so what is typed next replaces it; a click leaves the caret where it
// lands. Where a handler puts the focus on a text box (back on a refused amount, say), its
// text is selected however the action came.
enum class Reach { Pointer, Key };

// Puts the focus on a control (a click into it, or a key reaching it).
bool Focus(Control& c, Reach reach = Reach::Pointer);
// Tab (Shift+Tab: backwards) where no control has the focus: the first (last) tab stop takes it.
void TabIn(Form& form, bool backwards = false);
// Types characters into the focused control, one key at a time: KeyDown, KeyPress (which
// a handler may rewrite or drop), the edit, KeyUp.
void Type(Control& c, std::string_view text);
// Presses a key that is not a character: Tab, Enter, Escape, Delete, F1, arrows... The
// clipboard's keys (Ctrl+V and Shift+Insert, Ctrl+X and Shift+Delete, Ctrl+C and Ctrl+Insert)
// raise KeyDown, then KeyPress with their character (kPaste, kCut, kCopy): a handler that drops
// it stops the edit, and a paste inserts the clipboard as the handlers left it.
void PressKey(Control& c, int keyCode, int shiftState = 0);
// The characters of the clipboard's keys.
inline constexpr int kCopy = 3;
inline constexpr int kPaste = 22;
inline constexpr int kCut = 24;

// The edits of a text box's context menu. Chosen there they raise no key event: a paste takes
// the clipboard as it stands once the right button's MouseDown has run.
enum class Edit { Cut, Copy, Paste, Delete, SelectAll };
// Whether the edit does anything now: a selection to cut, copy or delete (a password is
// never copied), a clipboard to paste, a box that is not locked.
bool CanEdit(const Control& c, Edit edit);
void EditText(Control& c, Edit edit);
// A left click: focus where the control takes it, then its click behaviour.
void Click(Control& c);
// A label's access key (Alt and its letter): the focus goes to the control that follows it.
void AccessKey(Control& label);
// A double click: DblClick, or on a folder list the chosen folder opened.
void DoubleClick(Control& c);
// Picks an entry of a list or combo.
void Choose(ListControl& list, int index);
// Picks a tab of a tab control.
void ChooseTab(TabControl& tabs, int tab);
void ClickButton(Toolbar& bar, int index);
// The thumb of a scroll bar dragged to `value`: Change when the value moves, then Scroll.
void Scroll(ScrollBar& bar, int value);
void MouseMove(Control& c, int x, int y, int button = 0, int shiftState = 0);
// The mouse moves over the form's own surface, where no control is.
void MouseMove(Form& f, int x, int y, int button = 0, int shiftState = 0);
void MouseDown(Control& c, int button, int shiftState = 0, int x = 0, int y = 0);
// The window's close box (or the window manager's close). A form without a control box
// refuses it and stays loaded: false.
bool Close(Form& form);

}  // namespace zev::forms::user
