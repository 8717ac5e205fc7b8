#include "platform/forms/User.h"

#include "runtime/Text.h"

namespace zev::forms::user {

namespace {

void Settle(Control& c) { c.Parent().GetDesktop().DoEvents(); }

// Key code that KeyDown reports for a typed character.
int KeyCodeOf(int ascii) {
  if (ascii >= 'a' && ascii <= 'z') return ascii - 32;
  return ascii;
}

void Deliver(Control& c, int ascii) {
  Form& form = c.Parent();
  EventArgs down;
  down.keyCode = KeyCodeOf(ascii);
  if (!form.PreviewKeyDown(down.keyCode, 0)) return;
  c.Fire(Event::KeyDown, down);
  EventArgs press;
  press.keyAscii = ascii;
  if (form.PreviewKeyPress(press.keyAscii)) c.Fire(Event::KeyPress, press);
  if (press.keyAscii != 0) {
    if (auto* t = dynamic_cast<TextBox*>(&c)) {
      if (press.keyAscii == keys::Back) t->UserBackspace();
      else if (press.keyAscii != keys::Return || t->MultiLine())
        t->UserInsert(press.keyAscii == keys::Return ? "\r\n" : rt::Chr(press.keyAscii));
    } else if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
      if (combo->Style() == ComboStyle::DropDownList) combo->UserKey(press.keyAscii);
      else if (!combo->Locked() && press.keyAscii >= 32) combo->SetText(combo->Text() + rt::Chr(press.keyAscii));
    }
  }
  EventArgs up;
  up.keyCode = KeyCodeOf(ascii);
  c.Fire(Event::KeyUp, up);
}

}  // namespace

bool Focus(Control& c) {
  const bool ok = c.SetFocus();
  Settle(c);
  return ok;
}

void Type(Control& c, std::string_view text) {
  if (!c.HasFocus() && !c.SetFocus()) return;
  for (std::size_t i = 1; i <= rt::Len(text); ++i) {
    const std::string ch = rt::Mid(text, static_cast<long>(i), 1);
    if (ch == "\r" || ch == "\n") {
      PressKey(c, keys::Return);
      continue;
    }
    Deliver(c, rt::Asc(ch));
    Settle(c);
  }
}

void PressKey(Control& c, int keyCode, int shiftState) {
  Form& form = c.Parent();
  EventArgs down;
  down.keyCode = keyCode;
  down.shift = shiftState;
  if (form.PreviewKeyDown(down.keyCode, shiftState)) c.Fire(Event::KeyDown, down);
  if (down.keyCode != 0) {
    switch (down.keyCode) {
      case keys::Tab: form.FocusNext((shiftState & shift::Shift) != 0); break;
      case keys::Return:
        if (auto* focused = dynamic_cast<CommandButton*>(&c)) {
          focused->Fire(Event::Click);
          break;
        }
        // The default button is pressed where the focus is; the focus stays.
        if (auto* b = form.DefaultButton(); b && !(dynamic_cast<TextBox*>(&c) && static_cast<TextBox&>(c).MultiLine()))
          b->Fire(Event::Click);
        else
          Deliver(c, keys::Return);
        break;
      case keys::Escape:
        if (auto* b = form.CancelButton()) b->Fire(Event::Click);
        else Deliver(c, keys::Escape);
        break;
      case keys::Back: Deliver(c, keys::Back); break;
      case keys::Delete:
        if (auto* t = dynamic_cast<TextBox*>(&c)) t->UserDelete();
        break;
      default: break;
    }
  }
  EventArgs up;
  up.keyCode = keyCode;
  up.shift = shiftState;
  c.Fire(Event::KeyUp, up);
  Settle(c);
}

void Click(Control& c) {
  if (!c.EffectiveEnabled() || !c.EffectiveVisible()) return;
  if (c.CanFocus()) c.SetFocus();
  if (auto* check = dynamic_cast<CheckBox*>(&c)) check->UserClick();
  else if (auto* option = dynamic_cast<OptionButton*>(&c)) option->UserClick();
  else if (auto* menu = dynamic_cast<Menu*>(&c)) menu->UserClick();
  else c.Fire(Event::Click);
  Settle(c);
}

void DoubleClick(Control& c) {
  if (!c.EffectiveEnabled() || !c.EffectiveVisible()) return;
  c.Fire(Event::DblClick);
  Settle(c);
}

void Choose(ListControl& list, int index) {
  if (!list.EffectiveEnabled() || !list.EffectiveVisible()) return;
  if (auto* combo = dynamic_cast<ComboBox*>(&list); combo && combo->Locked()) return;
  if (!list.HasFocus()) list.SetFocus();
  list.SetListIndex(index);
  Settle(list);
}

void ChooseTab(TabControl& tabs, int tab) {
  if (!tabs.EffectiveEnabled() || !tabs.EffectiveVisible() || !tabs.TabVisible(tab) || !tabs.TabEnabled(tab)) return;
  if (!tabs.HasFocus()) tabs.SetFocus();
  tabs.SetTab(tab);
  Settle(tabs);
}

void ClickButton(Toolbar& bar, int index) {
  bar.UserClick(index);
  Settle(bar);
}

namespace {
void Mouse(Control& c, Event e, int x, int y, int button, int shiftState) {
  EventArgs args;
  args.x = x;
  args.y = y;
  args.button = button;
  args.shift = shiftState;
  c.Fire(e, args);
  Settle(c);
}
}  // namespace

void MouseMove(Control& c, int x, int y, int button, int shiftState) {
  Mouse(c, Event::MouseMove, x, y, button, shiftState);
}

void MouseDown(Control& c, int button, int shiftState, int x, int y) {
  Mouse(c, Event::MouseDown, x, y, button, shiftState);
}

bool Close(Form& form) {
  const bool closed = form.Unload(unload::FormControlMenu);
  form.GetDesktop().DoEvents();
  return closed;
}

}  // namespace zev::forms::user
