/*
 * Implements the concrete controls. Each property setter stores its value and reports it through
 * Changed, so the view can repaint. Setters that model the user's or code's action also fire the
 * control's event (Change or Click), and only when the value really changed. Text boxes keep a
 * caret as selStart_/selLength_ counted in characters through the rt text helpers. Masked edits
 * overlay that with a mask in which each '#' is a digit place and every other character is fixed.
 * Lists keep items with data and a selected index that follows its item through inserts, removals
 * and sorting. Directory and file lists fill themselves from the file system when their path is
 * set.
 */
#include "platform/forms/Controls.h"

#include <algorithm>

#include "platform/forms/Form.h"
#include "runtime/Errors.h"
#include "runtime/FileSystem.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

namespace zev::forms {

namespace {

// Built fresh each time so each throw carries its own error object.
rt::RuntimeError InvalidProperty() { return rt::RuntimeError(380, "Valor de propiedad no válido"); }

// Sets a text property and tells the view, when it differs.
template <typename Notify>
bool Assign(std::string& field, std::string_view value, Notify&& notify) {
  // Returns whether it stored, so callers can fire an event only on a real change.
  if (field == value) return false;
  field = std::string(value);
  notify();
  return true;
}

}  // namespace

// ---- Label, Frame, captions --------------------------------------------------------------

void Label::SetCaption(std::string_view c) { Assign(caption_, c, [&] { Changed(Prop::Caption); }); }
// Format setters notify even when the value is unchanged.
void Label::SetAlignment(Align a) {
  align_ = a;
  Changed(Prop::Format);
}
void Label::SetBorderStyle(bool b) {
  border_ = b;
  Changed(Prop::Format);
}
void Frame::SetCaption(std::string_view c) { Assign(caption_, c, [&] { Changed(Prop::Caption); }); }
void Frame::SetBorderStyle(bool b) {
  border_ = b;
  Changed(Prop::Format);
}
void CommandButton::SetCaption(std::string_view c) { Assign(caption_, c, [&] { Changed(Prop::Caption); }); }
void CheckBox::SetCaption(std::string_view c) { Assign(caption_, c, [&] { Changed(Prop::Caption); }); }
void OptionButton::SetCaption(std::string_view c) { Assign(caption_, c, [&] { Changed(Prop::Caption); }); }
void Menu::SetCaption(std::string_view c) { Assign(caption_, c, [&] { Changed(Prop::Caption); }); }

// ---- TextBox -------------------------------------------------------------------------------

TextBox::TextBox(Form& f, std::string name, int index, Kind kind) : Control(f, kind, std::move(name), index) {}

// Every text change, by code or by the user, passes through here. Change fires for both, and only
// when the text differs.
void TextBox::Store(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  Changed(Prop::Text);
  Fire(Event::Change);
}

void TextBox::SetText(std::string_view t) {
  if (t == text_) return;
  // Setting text from code puts the caret after the last character with nothing selected.
  selStart_ = static_cast<int>(rt::Len(t));
  selLength_ = 0;
  Store(std::string(t));
}

void TextBox::SetMaxLength(int n) {
  maxLength_ = n;
  Changed(Prop::Format);
}
void TextBox::SetLocked(bool v) {
  if (v == locked_) return;
  locked_ = v;
  Changed(Prop::Locked);
}
void TextBox::SetMultiLine(bool v) {
  multiLine_ = v;
  Changed(Prop::Format);
}
void TextBox::SetBorderStyle(bool b) {
  border_ = b;
  Changed(Prop::Format);
}
void TextBox::SetAlignment(Align a) {
  align_ = a;
  Changed(Prop::Format);
}
void TextBox::SetShownFormat(std::string mask) {
  shownFormat_ = std::move(mask);
  Changed(Prop::Text);
}
// Only a box the user cannot type in may show other characters than its text: no caret has to
// be carried between the two.
std::string TextBox::ShownText() const {
  // An enabled box always shows its real text, so the caret positions match what is on screen.
  if (Enabled()) return text_;
  // A shown length wins over a format. For example, a length of 3 on "ab  cd" shows "ab".
  if (shownLength_ > 0) return rt::RTrim(rt::Left(text_, shownLength_));
  return shownFormat_.empty() ? text_ : rt::Format(text_, shownFormat_);
}
void TextBox::SetShownLength(int characters) {
  shownLength_ = std::max(0, characters);
  Changed(Prop::Text);
}
void TextBox::SetPasswordChar(bool v) {
  password_ = v;
  Changed(Prop::Format);
}

// Example: text "hello" with selStart 1 and selLength 3; SetSelStart(4) leaves selLength 1, so the
// selection never passes the end.
void TextBox::SetSelStart(int v) {
  const int len = static_cast<int>(rt::Len(text_));
  selStart_ = std::clamp(v, 0, len);
  selLength_ = std::min(selLength_, len - selStart_);
  Changed(Prop::Selection);
}

void TextBox::SetSelLength(int v) {
  const int len = static_cast<int>(rt::Len(text_));
  // The length is clamped to what remains after selStart, so a negative value selects nothing.
  selLength_ = std::clamp(v, 0, len - selStart_);
  Changed(Prop::Selection);
}

// Mid counts from 1, hence the +1 on the zero-based selStart_.
std::string TextBox::SelText() const { return rt::Mid(text_, selStart_ + 1, selLength_); }

bool TextBox::UserInsert(std::string_view chars) {
  if (locked_) return false;
  // Example: text "abcd" with selStart 1 and selLength 2 typing "X" gives "a" + "X" + "d" = "aXd"
  // and moves the caret to 2.
  const std::string before = rt::Left(text_, selStart_);
  const std::string after = rt::Mid(text_, selStart_ + selLength_ + 1);
  std::string next = before + std::string(chars) + after;
  // A result longer than MaxLength is refused whole: nothing is stored and the caret stays.
  if (maxLength_ > 0 && static_cast<int>(rt::Len(next)) > maxLength_) return false;
  selStart_ += static_cast<int>(rt::Len(chars));
  selLength_ = 0;
  Store(std::move(next));
  return true;
}

void TextBox::UserBackspace() {
  if (locked_) return;
  // With no selection, Backspace first selects the character before the caret, so one removal path
  // serves both cases.
  if (selLength_ == 0) {
    if (selStart_ == 0) return;
    --selStart_;
    selLength_ = 1;
  }
  const std::string next = rt::Left(text_, selStart_) + rt::Mid(text_, selStart_ + selLength_ + 1);
  selLength_ = 0;
  Store(next);
}

void TextBox::UserDelete() {
  if (locked_) return;
  if (selLength_ == 0) {
    // Delete at the end of the text does nothing.
    if (selStart_ >= static_cast<int>(rt::Len(text_))) return;
    selLength_ = 1;
  }
  const std::string next = rt::Left(text_, selStart_) + rt::Mid(text_, selStart_ + selLength_ + 1);
  selLength_ = 0;
  Store(next);
}

// ---- MaskedEdit ----------------------------------------------------------------------------

MaskedEdit::MaskedEdit(Form& f, std::string name, int index) : TextBox(f, std::move(name), index, Kind::MaskedEdit) {}

// Positions past the mask's end are never places.
bool MaskedEdit::IsPlace(std::size_t i) const { return i < mask_.size() && mask_[i] == '#'; }

// Example: mask "##/##" with prompt character _ gives "__/__". MaxLength becomes the mask length
// and the caret goes to the start.
void MaskedEdit::SetMask(std::string_view mask) {
  mask_ = std::string(mask);
  std::string empty = mask_;
  for (std::size_t i = 0; i < empty.size(); ++i)
    if (IsPlace(i)) empty[i] = prompt_;
  SetMaxLength(static_cast<int>(mask_.size()));
  selStart_ = 0;
  selLength_ = 0;
  Store(empty);
}

// Only places still holding the old prompt change; typed digits stay.
void MaskedEdit::SetPromptChar(char c) {
  std::string t = text_;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (IsPlace(i) && t[i] == prompt_) t[i] = c;
  prompt_ = c;
  Store(t);
}

// Example: mask "##/##", prompt _ and text "1_/34" give "134". Literals and unfilled places are
// dropped.
std::string MaskedEdit::ClipText() const {
  if (mask_.empty()) return text_;
  std::string out;
  for (std::size_t i = 0; i < text_.size(); ++i)
    if (IsPlace(i) && text_[i] != prompt_) out += text_[i];
  return out;
}

void MaskedEdit::SetMaskedText(std::string_view t) {
  if (mask_.empty()) return SetText(t);
  // The text must match the mask position by position: a digit or the prompt at each place, and
  // the literal itself elsewhere.
  if (t.size() != mask_.size()) throw InvalidProperty();
  for (std::size_t i = 0; i < t.size(); ++i) {
    const bool ok = IsPlace(i) ? (t[i] == prompt_ || (t[i] >= '0' && t[i] <= '9')) : t[i] == mask_[i];
    if (!ok) throw InvalidProperty();
  }
  SetText(t);
}

void MaskedEdit::Reshape() {
  // Text set by code that does not fit the mask: typing starts from the empty mask.
  if (text_.size() != mask_.size()) {
    std::string empty = mask_;
    for (std::size_t i = 0; i < empty.size(); ++i)
      if (IsPlace(i)) empty[i] = prompt_;
    Store(empty);
  }
  // Keeps the caret inside the mask, since the loops below index text_ by it.
  selStart_ = std::clamp(selStart_, 0, static_cast<int>(mask_.size()));
}

// Digits overwrite places from the caret onward, skipping literals. A selection is not emptied
// first.
bool MaskedEdit::UserInsert(std::string_view chars) {
  if (mask_.empty()) return TextBox::UserInsert(chars);
  if (Locked()) return false;
  Reshape();
  std::string t = text_;
  auto pos = static_cast<std::size_t>(selStart_);
  for (char c : chars) {
    while (pos < mask_.size() && !IsPlace(pos)) ++pos;
    // A non-digit, or running past the last place, returns false without storing t. What Reshape
    // stored stays.
    if (pos >= mask_.size() || c < '0' || c > '9') return false;
    t[pos++] = c;
  }
  while (pos < mask_.size() && !IsPlace(pos)) ++pos;
  selStart_ = static_cast<int>(pos);
  selLength_ = 0;
  Store(t);
  return true;
}

// Backspace and Delete empty the places of a selection, as a box without a mask removes it.
bool MaskedEdit::ClearSelection() {
  if (selLength_ == 0) return false;
  std::string t = text_;
  // The end is clamped to the mask so a selection reaching past it cannot index outside t.
  const auto end = std::min(static_cast<std::size_t>(selStart_ + selLength_), mask_.size());
  for (auto i = static_cast<std::size_t>(selStart_); i < end; ++i)
    if (IsPlace(i)) t[i] = prompt_;
  selLength_ = 0;
  Store(t);
  return true;
}

void MaskedEdit::UserBackspace() {
  if (mask_.empty()) return TextBox::UserBackspace();
  if (Locked()) return;
  Reshape();
  if (ClearSelection()) return;
  auto pos = static_cast<std::size_t>(selStart_);
  while (pos > 0 && !IsPlace(pos - 1)) --pos;
  if (pos == 0) return;
  std::string t = text_;
  t[pos - 1] = prompt_;
  selStart_ = static_cast<int>(pos - 1);
  selLength_ = 0;
  Store(t);
}

void MaskedEdit::UserDelete() {
  if (mask_.empty()) return TextBox::UserDelete();
  if (Locked()) return;
  Reshape();
  if (ClearSelection()) return;
  auto pos = static_cast<std::size_t>(selStart_);
  while (pos < mask_.size() && !IsPlace(pos)) ++pos;
  // Delete empties the next place at or after the caret and leaves the caret where it was.
  if (pos >= mask_.size()) return;
  std::string t = text_;
  t[pos] = prompt_;
  Store(t);
}

// ---- lists -----------------------------------------------------------------------------------

void ListControl::CheckIndex(int i) const {
  // Valid indices run from 0 to ListCount() - 1.
  if (i < 0 || i >= ListCount()) throw rt::RuntimeError(381, "Índice de la matriz de propiedades no válido");
}

void ListControl::Clear() {
  items_.clear();
  listIndex_ = -1;
  newIndex_ = -1;
  Changed(Prop::List);
}

void ListControl::AddItem(std::string_view item, int index) {
  // An index equal to the count appends. A negative index appends, or inserts in order when
  // sorted.
  if (index > ListCount()) throw rt::RuntimeError(rt::err::InvalidCall);
  int at = index < 0 ? ListCount() : index;
  // upper_bound puts a new item after any equal ones. Example: items "a", "c" get "b" at 1, and a
  // ListIndex of 1 becomes 2 so it still names "c".
  if (index < 0 && sorted_)
    at = static_cast<int>(std::upper_bound(items_.begin(), items_.end(), item,
                                           [](std::string_view t, const Item& i) { return t < i.text; }) -
                          items_.begin());
  items_.insert(items_.begin() + at, Item{std::string(item), 0});
  if (listIndex_ >= at) ++listIndex_;
  // NewIndex records where the last item went, which sorting can make differ from the end.
  newIndex_ = at;
  Changed(Prop::List);
}

void ListControl::RemoveItem(int index) {
  CheckIndex(index);
  items_.erase(items_.begin() + index);
  // Removing the selected item leaves nothing selected; removing one before it shifts the index
  // down.
  if (listIndex_ == index) listIndex_ = -1;
  else if (listIndex_ > index) --listIndex_;
  Changed(Prop::List);
}

const std::string& ListControl::List(int i) const {
  static const std::string kEmpty;
  // Reading past the end gives "", as the platform's lists do.
  return i >= 0 && i < ListCount() ? items_[static_cast<std::size_t>(i)].text : kEmpty;
}

void ListControl::SetList(int i, std::string_view text) {
  CheckIndex(i);
  items_[static_cast<std::size_t>(i)].text = std::string(text);
  Changed(Prop::List);
}

void ListControl::SetShownLength(int characters) {
  shownLength_ = std::max(0, characters);
  Changed(Prop::List);
}

// Turning sorting off keeps the current order. Turning it on sorts indices so ListIndex can follow
// its item.
void ListControl::SetSorted(bool v) {
  sorted_ = v;
  if (!v) return;
  std::vector<std::size_t> order(items_.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // A stable sort keeps equal texts in their existing order.
  std::stable_sort(order.begin(), order.end(),
                   [this](std::size_t a, std::size_t b) { return items_[a].text < items_[b].text; });
  std::vector<Item> sorted;
  int chosen = -1;
  for (std::size_t i = 0; i < order.size(); ++i) {
    sorted.push_back(std::move(items_[order[i]]));
    if (static_cast<int>(order[i]) == listIndex_) chosen = static_cast<int>(i);
  }
  items_ = std::move(sorted);
  listIndex_ = chosen;
  Changed(Prop::List);
}

long ListControl::ItemData(int i) const {
  CheckIndex(i);
  return items_[static_cast<std::size_t>(i)].data;
}

void ListControl::SetItemData(int i, long data) {
  CheckIndex(i);
  items_[static_cast<std::size_t>(i)].data = data;
}

void ListControl::SetListIndex(int i) {
  // -1 is allowed and means no selection. Anything else must name an item.
  if (i < -1 || i >= ListCount()) throw rt::RuntimeError(380, "Valor de propiedad no válido");
  if (i == listIndex_) return;
  listIndex_ = i;
  Changed(Prop::ListIndex);
  // Click fires for a change from code too, but not when the index stays the same.
  Fire(Event::Click);
}

void ComboBox::SetStyle(ComboStyle s) {
  style_ = s;
  Changed(Prop::Format);
}

void ComboBox::SetListIndex(int i) {
  if (i < -1 || i >= ListCount()) throw rt::RuntimeError(380, "Valor de propiedad no válido");
  if (i == listIndex_) return;
  listIndex_ = i;
  // The text follows the chosen item without firing Change; only Click fires.
  text_ = i < 0 ? std::string() : List(i);
  Changed(Prop::ListIndex);
  Fire(Event::Click);
}

void ComboBox::Clear() {
  ListControl::Clear();
  if (text_.empty()) return;
  text_.clear();
  Changed(Prop::Text);
}

void ComboBox::SetText(std::string_view t) {
  // A drop-down list accepts only an item's text. Empty text with nothing selected is a no-op, and
  // anything else throws.
  if (style_ == ComboStyle::DropDownList) {
    for (int i = 0; i < ListCount(); ++i)
      if (List(i) == t) return SetListIndex(i);
    if (t.empty() && listIndex_ < 0) return;
    throw rt::RuntimeError(383, "La propiedad 'Text' es de sólo lectura");
  }
  if (text_ == t) return;
  text_ = std::string(t);
  listIndex_ = -1;
  // When several items match, the last match becomes the ListIndex.
  for (int i = 0; i < ListCount(); ++i)
    if (List(i) == t) listIndex_ = i;
  Changed(Prop::Text);
  Fire(Event::Change);
}

void ComboBox::SetLocked(bool v) {
  locked_ = v;
  Changed(Prop::Locked);
}

void ComboBox::SetDropDownWidth(int pixels) {
  dropDownWidth_ = pixels;
  Changed(Prop::Format);
}

// Only a drop-down list answers keys. The search starts after the current item and wraps around.
void ComboBox::UserKey(int keyAscii) {
  if (style_ != ComboStyle::DropDownList || locked_ || keyAscii <= 0 || ListCount() == 0) return;
  const std::string key = rt::UCase(rt::Chr(keyAscii));
  for (int step = 1; step <= ListCount(); ++step) {
    // Example: items "Alfa", "Beta", "Azul" with ListIndex 0 and key 'a' test Beta, then Azul, and
    // select 2. With nothing selected the search starts at item 0.
    const int i = (std::max(listIndex_, -1) + step) % ListCount();
    if (rt::UCase(rt::Left(List(i), 1)) == key) return SetListIndex(i);
  }
}

// ---- check and option ------------------------------------------------------------------

void CheckBox::SetValue(int v) {
  // Values 0, 1 and 2 are accepted; anything else throws.
  if (v < 0 || v > 2) throw InvalidProperty();
  if (v == value_) return;
  value_ = v;
  Changed(Prop::Value);
  Fire(Event::Click);
}

// A click on a box at 2 sets it to 1, just as one at 0 does.
void CheckBox::UserClick() { SetValue(value_ == 1 ? 0 : 1); }

void OptionButton::SetValue(bool v) {
  if (v == value_) return;
  value_ = v;
  Changed(Prop::Value);
  if (!v) return;
  // Options of one container form one group.
  for (const auto& c : Parent().Controls()) {
    auto* other = dynamic_cast<OptionButton*>(c.get());
    if (other && other != this && other->Container() == Container() && other->value_) {
      other->value_ = false;
      other->Changed(Prop::Value);
    }
  }
  Fire(Event::Click);
}

// ---- tab control -----------------------------------------------------------------------

void TabControl::SetTabs(int n) {
  // A tab control keeps at least one page. New pages are captioned "Tab n", where n is their
  // zero-based position, and are visible and enabled.
  if (n < 1) throw InvalidProperty();
  while (static_cast<int>(tabs_.size()) < n) tabs_.push_back({"Tab " + std::to_string(tabs_.size()), true, true});
  tabs_.resize(static_cast<std::size_t>(n));
  // Shrinking below the current page moves it to the last remaining one, without Click.
  current_ = std::min(current_, n - 1);
  Changed(Prop::Tabs);
}

const TabControl::Page& TabControl::PageAt(int i) const {
  if (i < 0 || i >= Tabs()) throw rt::RuntimeError(381, "Índice de la matriz de propiedades no válido");
  return tabs_[static_cast<std::size_t>(i)];
}

const std::string& TabControl::TabCaption(int i) const { return PageAt(i).caption; }
bool TabControl::TabVisible(int i) const { return PageAt(i).visible; }
bool TabControl::TabEnabled(int i) const { return PageAt(i).enabled; }

void TabControl::SetTabCaption(int i, std::string_view c) {
  // Called only for its range check, which throws before the write.
  PageAt(i);
  tabs_[static_cast<std::size_t>(i)].caption = std::string(c);
  Changed(Prop::Tabs);
}

void TabControl::SetTabVisible(int i, bool v) {
  if (PageAt(i).visible == v) return;
  tabs_[static_cast<std::size_t>(i)].visible = v;
  Changed(Prop::Tabs);
}

void TabControl::SetTabEnabled(int i, bool v) {
  if (PageAt(i).enabled == v) return;
  tabs_[static_cast<std::size_t>(i)].enabled = v;
  Changed(Prop::Tabs);
}

void TabControl::SetTabsPerRow(int n) {
  tabsPerRow_ = n;
  Changed(Prop::Tabs);
}

void TabControl::SetTab(int i) {
  PageAt(i);
  if (i == current_) return;
  EventArgs args;
  // The handler gets the page being left in previousTab.
  args.previousTab = current_;
  current_ = i;
  Changed(Prop::Tab);
  Fire(Event::Click, args);
}

// ---- pictures, ranges, bars, menus -------------------------------------------------------

void PictureBox::SetPicture(std::string path) {
  picture_ = std::move(path);
  Changed(Prop::Picture);
}

void PictureBox::SetBorderStyle(bool b) {
  border_ = b;
  Changed(Prop::Format);
}

void PictureBox::Cls() {
  // The drawing position always returns to the origin, but a clear surface sends no notice.
  surface_.SetCurrentX(0);
  surface_.SetCurrentY(0);
  if (surface_.items.empty()) return;
  surface_.items.clear();
  Changed(Prop::Drawing);
}

void PictureBox::LoadFrom(const Control& first) {
  Control::LoadFrom(first);
  // Picture, stretch and border are copied only from another picture box. What was drawn is never
  // copied.
  if (const auto* picture = dynamic_cast<const PictureBox*>(&first)) {
    picture_ = picture->picture_;
    stretch_ = picture->stretch_;
    border_ = picture->border_;
  }
}

void PictureBox::DrawingSurface::DrawText(double x, double y, std::string_view text, const printer::Font& font) {
  items.emplace_back(printer::TextItem{x, y, std::string(text), font});
  owner_.Changed(Prop::Drawing);
}

void PictureBox::DrawingSurface::DrawLine(double x1, double y1, double x2, double y2, int width) {
  items.emplace_back(printer::LineItem{x1, y1, x2, y2, width});
  owner_.Changed(Prop::Drawing);
}

// The value is pulled into the new range without firing Change.
void RangeControl::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  value_ = std::clamp(value_, min, max);
  Changed(Prop::Value);
}

void RangeControl::SetValue(int v) {
  // Values outside the range throw rather than clamp.
  if (v < min_ || v > max_) throw InvalidProperty();
  if (v == value_) return;
  value_ = v;
  Changed(Prop::Value);
  Fire(Event::Change);
}

void Toolbar::AddButton(Button b) {
  buttons_.push_back(std::move(b));
  Changed(Prop::Items);
}

const Toolbar::Button& Toolbar::ButtonAt(int index) const {
  // Buttons are numbered from 1.
  if (index < 1 || index > ButtonCount()) throw rt::RuntimeError(35600, "Índice fuera de los límites");
  return buttons_[static_cast<std::size_t>(index - 1)];
}

int Toolbar::ButtonWidth(int index) const {
  const Button& b = ButtonAt(index);
  if (b.width > 0) return b.width;
  // A button without its own width takes a default, which is narrower for a separator.
  return b.style == Style::Separator ? 120 : 900;
}

// Example: a separator then a button, both without widths, put button 3 at 120 + 900 = 1020.
int Toolbar::ButtonLeft(int index) const {
  int left = 0;
  for (int i = 1; i < index; ++i) left += ButtonWidth(i);
  ButtonAt(index);
  return left;
}

void Toolbar::SetButtonEnabled(int index, bool v) {
  ButtonAt(index);
  buttons_[static_cast<std::size_t>(index - 1)].enabled = v;
  Changed(Prop::Items);
}

void Toolbar::UserClick(int index) {
  const Button& b = ButtonAt(index);
  // Only plain buttons click, and only when both they and the toolbar are enabled.
  if (b.style != Style::Default || !b.enabled || !EffectiveEnabled()) return;
  EventArgs args;
  args.buttonIndex = index;
  Fire(Event::ButtonClick, args);
}

void StatusBar::SetPanelCount(int n) {
  // A negative count leaves no panels. New panels start empty.
  panels_.resize(static_cast<std::size_t>(std::max(n, 0)));
  Changed(Prop::Items);
}

const std::string& StatusBar::PanelText(int i) const {
  // Panels are numbered from 1.
  if (i < 1 || i > PanelCount()) throw rt::RuntimeError(35600, "Índice fuera de los límites");
  return panels_[static_cast<std::size_t>(i - 1)];
}

void StatusBar::SetPanelText(int i, std::string_view text) {
  // Called only for its range check.
  PanelText(i);
  Assign(panels_[static_cast<std::size_t>(i - 1)], text, [&] { Changed(Prop::Items); });
}

void Menu::SetChecked(bool v) {
  checked_ = v;
  Changed(Prop::Value);
}

void Menu::UserClick() {
  // Separators, and items that are disabled or hidden through their parents, ignore clicks.
  if (!IsSeparator() && EffectiveEnabled() && EffectiveVisible()) Fire(Event::Click);
}

// ---- drive, folder and file lists ----------------------------------------------------------

DriveList::DriveList(Form& f, std::string name, int index) : ListControl(f, Kind::DriveList, std::move(name), index) {
  // The list holds only "/", selected directly, so no Click fires during construction.
  AddItem("/");
  listIndex_ = 0;
}

void DriveList::SetDrive(std::string_view d) {
  // Change fires only when the drive text differs.
  if (Assign(drive_, d, [&] { Changed(Prop::Text); })) Fire(Event::Change);
}

namespace {

// The folder of a path text, without a closing separator but at the root.
std::filesystem::path Folder(std::string_view p) {
  std::filesystem::path folder = rt::NativePath(p).lexically_normal();
  if (folder.has_relative_path() && !folder.has_filename()) folder = folder.parent_path();
  return folder;
}

}  // namespace

// Items are the folder's chain, one per path part starting at the root, followed by its subfolders
// sorted by name. chain_ counts the chain items.
void DirList::SetPath(std::string_view p) {
  if (!rt::FolderExists(p)) throw rt::RuntimeError(rt::err::PathNotFound);
  if (p == path_) return;
  path_ = std::string(p);
  Clear();
  const std::filesystem::path folder = Folder(path_);
  chain_ = 0;
  for (const auto& part : folder) {
    if (part.empty()) continue;
    AddItem(part.string());
    ++chain_;
  }
  // Errors while listing go into ec, which leaves a list that holds only the chain.
  std::error_code ec;
  std::vector<std::string> folders;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_directory(ec)) folders.push_back(entry.path().filename().string());
  std::sort(folders.begin(), folders.end());
  for (const auto& f : folders) AddItem(f);
  // Set directly, so only Change fires, not one Click per item.
  listIndex_ = PathIndex();
  Changed(Prop::ListIndex);
  Fire(Event::Change);
}

void DirList::OpenItem(int index) {
  CheckIndex(index);
  if (index == PathIndex()) return;
  std::filesystem::path target;
  // Example: chain "/", "a", "b" and index 1 rebuild "/a"; an index past the chain opens that
  // subfolder.
  if (index < chain_) {
    for (int i = 0; i <= index; ++i) target /= List(i);
  } else {
    target = Folder(path_) / List(index);
  }
  SetPath(target.string());
}

int DirList::Depth(int index) const {
  CheckIndex(index);
  // Chain items are as deep as their position; every subfolder sits one level below the last chain
  // item.
  return std::min(index, chain_);
}

void FileList::Refresh() {
  // Refills from disk on each call, so AddItem's sorting and NewIndex apply to the new names.
  Clear();
  for (const auto& name : rt::ListFiles(path_, pattern_)) AddItem(name);
}

void FileList::SetPath(std::string_view p) {
  if (!rt::FolderExists(p)) throw rt::RuntimeError(rt::err::PathNotFound);
  if (p == path_) return;
  path_ = std::string(p);
  Refresh();
  Fire(Event::PathChange);
}

void FileList::SetPattern(std::string_view p) {
  pattern_ = std::string(p);
  // A pattern set before any path is only stored, and a refresh fires no event.
  if (!path_.empty()) Refresh();
}

}  // namespace zev::forms
