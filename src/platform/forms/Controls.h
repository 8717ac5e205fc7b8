#pragma once
// The control kinds of the window model. Setting a property by code has the platform's
// effects: a new Text raises Change, a new check-box Value or list index raises Click, a
// chosen option clears the others of its container and raises Click. Writing the value a
// property already holds raises nothing.
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/printer/Drawing.h"

namespace zev::forms {

enum class Align { Left = 0, Right = 1, Center = 2 };

class Label : public Control {
 public:
  Label(Form& f, std::string name, int index = -1) : Control(f, Kind::Label, std::move(name), index) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view c);
  Align Alignment() const { return align_; }
  void SetAlignment(Align a);
  bool BorderStyle() const { return border_; }
  void SetBorderStyle(bool b);

 private:
  std::string caption_;
  Align align_ = Align::Left;
  bool border_ = false;
};

class TextBox : public Control {
 public:
  TextBox(Form& f, std::string name, int index = -1, Kind kind = Kind::TextBox);
  const std::string& Text() const { return text_; }
  // Raises Change when the text differs; the caret goes to the end.
  void SetText(std::string_view t);
  int MaxLength() const { return maxLength_; }  // 0: no limit on typing
  void SetMaxLength(int n);
  bool Locked() const { return locked_; }
  void SetLocked(bool v);
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool v);
  Align Alignment() const { return align_; }
  void SetAlignment(Align a);
  bool PasswordChar() const { return password_; }
  void SetPasswordChar(bool v);
  // A box drawn with its border (the design's default) or flat, without one.
  bool BorderStyle() const { return border_; }
  void SetBorderStyle(bool b);
  // A Format mask that a disabled box shows its text in; the text itself stays as set.
  void SetShownFormat(std::string mask);
  // How many of the text's first characters a disabled box shows: what follows is data kept
  // out of sight. 0 shows the text whole.
  void SetShownLength(int characters);
  // The text as the box shows it.
  std::string ShownText() const;
  // Selection in characters.
  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  void SetSelStart(int v);
  void SetSelLength(int v);
  std::string SelText() const;
  // The text the user types in: the selection replaced, limits and Locked kept. Returns
  // false when the edit was refused.
  virtual bool UserInsert(std::string_view chars);
  virtual void UserBackspace();
  virtual void UserDelete();

 protected:
  void Store(std::string t);  // the text, Change when it differs
  std::string text_;
  int selStart_ = 0, selLength_ = 0;

 private:
  int maxLength_ = 0;
  bool locked_ = false;
  bool multiLine_ = false;
  bool password_ = false;
  bool border_ = true;
  Align align_ = Align::Left;
  std::string shownFormat_;
  int shownLength_ = 0;
};

// A masked edit box: "#" a digit, any other mask character a literal shown as it stands;
// empty places show the prompt character. Text includes literals and prompts.
class MaskedEdit : public TextBox {
 public:
  MaskedEdit(Form& f, std::string name, int index = -1);
  const std::string& Mask() const { return mask_; }
  // A new mask empties the box: every place shows the prompt.
  void SetMask(std::string_view mask);
  char PromptChar() const { return prompt_; }
  void SetPromptChar(char c);
  // The text without literals and prompts.
  std::string ClipText() const;
  // Setting Text: a text that fits the mask (literals in their places, digits or prompts in
  // the others) is taken; any other text is error 380.
  void SetMaskedText(std::string_view t);
  bool UserInsert(std::string_view chars) override;
  void UserBackspace() override;
  void UserDelete() override;

 private:
  bool IsPlace(std::size_t i) const;
  void Reshape();
  bool ClearSelection();
  std::string mask_;
  char prompt_ = '_';
};

class ListControl : public Control {
 public:
  using Control::Control;
  virtual void Clear();
  // AddItem: at the end (in its place among the texts of a sorted list), or before `index`;
  // NewIndex tells where it went.
  void AddItem(std::string_view item, int index = -1);
  void RemoveItem(int index);
  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int i) const;
  void SetList(int i, std::string_view text);
  long ItemData(int i) const;
  void SetItemData(int i, long data);
  int NewIndex() const { return newIndex_; }
  int ListIndex() const { return listIndex_; }
  // Raises Click when the index changes; -1 clears the choice.
  virtual void SetListIndex(int i);
  // A sorted list keeps its items in the order of their texts, compared character code by
  // character code; an item goes after those equal to it. Sorting a list puts the items it
  // holds in that order, the chosen one staying chosen.
  bool Sorted() const { return sorted_; }
  void SetSorted(bool v);
  // How many of each item's first characters show: what follows is data the list keeps out of
  // sight (codes past a long run of blanks). 0 shows each item whole.
  int ShownLength() const { return shownLength_; }
  void SetShownLength(int characters);

 protected:
  struct Item {
    std::string text;
    long data = 0;
  };
  std::vector<Item> items_;
  int listIndex_ = -1;
  int newIndex_ = -1;
  bool sorted_ = false;
  int shownLength_ = 0;
  void CheckIndex(int i) const;
};

enum class ComboStyle { DropDownCombo = 0, Simple = 1, DropDownList = 2 };

class ComboBox : public ListControl {
 public:
  ComboBox(Form& f, std::string name, int index = -1) : ListControl(f, Kind::ComboBox, std::move(name), index) {}
  ComboStyle Style() const { return style_; }
  void SetStyle(ComboStyle s);
  const std::string& Text() const { return text_; }
  // A drop-down list takes only the text of an item (which it chooses); other text is
  // error 383. An editable combo takes any text and raises Change.
  void SetText(std::string_view t);
  void SetListIndex(int i) override;
  // Empties the list and, as the platform does, the text shown.
  void Clear() override;
  bool Locked() const { return locked_; }
  void SetLocked(bool v);
  // Width of the drop-down part in pixels; 0 is the box's own width.
  int DropDownWidth() const { return dropDownWidth_; }
  void SetDropDownWidth(int pixels);
  // A key typed on a drop-down list chooses the next item beginning with it.
  void UserKey(int keyAscii);

 private:
  ComboStyle style_ = ComboStyle::DropDownCombo;
  std::string text_;
  bool locked_ = false;
  int dropDownWidth_ = 0;
};

class ListBox : public ListControl {
 public:
  ListBox(Form& f, std::string name, int index = -1) : ListControl(f, Kind::ListBox, std::move(name), index) {}
  std::string Text() const { return listIndex_ < 0 ? std::string() : List(listIndex_); }
};

class CheckBox : public Control {
 public:
  CheckBox(Form& f, std::string name, int index = -1) : Control(f, Kind::CheckBox, std::move(name), index) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view c);
  int Value() const { return value_; }  // 0 unchecked, 1 checked, 2 grayed
  void SetValue(int v);                 // Click when it changes
  void UserClick();

 private:
  std::string caption_;
  int value_ = 0;
};

class OptionButton : public Control {
 public:
  OptionButton(Form& f, std::string name, int index = -1)
      : Control(f, Kind::OptionButton, std::move(name), index) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view c);
  bool Value() const { return value_; }
  // True clears the other options of the same container and raises Click, when it was
  // not chosen already; False raises nothing.
  void SetValue(bool v);
  void UserClick() { SetValue(true); }

 private:
  std::string caption_;
  bool value_ = false;
};

class CommandButton : public Control {
 public:
  CommandButton(Form& f, std::string name, int index = -1)
      : Control(f, Kind::CommandButton, std::move(name), index) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view c);
  bool Default() const { return default_; }
  void SetDefault(bool v) { default_ = v; }
  bool Cancel() const { return cancel_; }
  void SetCancel(bool v) { cancel_ = v; }
  // Value = True: the button is pressed by code and raises Click.
  void SetValue(bool v) {
    if (v) Fire(Event::Click);
  }

 private:
  std::string caption_;
  bool default_ = false;
  bool cancel_ = false;
};

class Frame : public Control {
 public:
  Frame(Form& f, std::string name, int index = -1) : Control(f, Kind::Frame, std::move(name), index) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view c);
  // A frame without a border shows neither its line nor its caption.
  bool BorderStyle() const { return border_; }
  void SetBorderStyle(bool b);

 private:
  std::string caption_;
  bool border_ = true;
};

// A tab control: pages that hold controls; only the current page's controls show.
class TabControl : public Control {
 public:
  TabControl(Form& f, std::string name, int index = -1) : Control(f, Kind::TabControl, std::move(name), index) {}
  int Tabs() const { return static_cast<int>(tabs_.size()); }
  // Sets the number of tabs (captions "Tab 0", "Tab 1", ... for new ones).
  void SetTabs(int n);
  const std::string& TabCaption(int i) const;
  void SetTabCaption(int i, std::string_view c);
  bool TabVisible(int i) const;
  void SetTabVisible(int i, bool v);
  bool TabEnabled(int i) const;
  void SetTabEnabled(int i, bool v);
  int TabsPerRow() const { return tabsPerRow_; }
  void SetTabsPerRow(int n);
  int Tab() const { return current_; }
  // Raises Click with the previous tab when the current tab changes.
  void SetTab(int i);

 private:
  struct Page {
    std::string caption;
    bool visible = true;
    bool enabled = true;
  };
  const Page& PageAt(int i) const;
  std::vector<Page> tabs_;
  int current_ = 0;
  int tabsPerRow_ = 0;
};

// A picture box or an image: a picture file, and (picture box) a container and a surface
// that code draws on.
class PictureBox : public Control {
 public:
  PictureBox(Form& f, std::string name, int index = -1, Kind kind = Kind::PictureBox)
      : Control(f, kind, std::move(name), index) {}
  const std::string& Picture() const { return picture_; }
  void SetPicture(std::string path);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v) { stretch_ = v; }
  // A picture box has a border by design, an image none.
  bool BorderStyle() const { return border_; }
  void SetBorderStyle(bool b);

  // What code draws here, in twips from the picture's corner, is kept over its BackColor and
  // picture (the platform's AutoRedraw) and shown whenever the picture is painted. Fonts and
  // text metrics are the printer's (Courier New fixed pitch, ...), so positions match the
  // printed page. The surface is one page: NewPage, EndDoc and KillDoc keep what was drawn;
  // only Cls clears it.
  printer::Canvas& Surface() { return surface_; }
  // The drawing, in the order it was drawn.
  const std::vector<printer::Item>& Drawing() const { return surface_.items; }
  // Clears the drawing; the current point goes back to the corner.
  void Cls();

 protected:
  // Also the picture, its stretch and border; not the drawing.
  void LoadFrom(const Control& first) override;

 private:
  class DrawingSurface final : public printer::Canvas {
   public:
    explicit DrawingSurface(PictureBox& owner) : owner_(owner) {}
    std::vector<printer::Item> items;

   protected:
    void StartPage(bool, printer::Orientation, std::uint32_t) override {}
    void DrawText(double x, double y, std::string_view text, const printer::Font& font) override;
    void DrawLine(double x1, double y1, double x2, double y2, int width) override;
    void FinishDocument() override {}
    void AbandonDocument() override {}

   private:
    PictureBox& owner_;
  };

  std::string picture_;
  bool stretch_ = false;
  bool border_ = GetKind() == Kind::PictureBox;
  DrawingSurface surface_{*this};
};

// A progress bar or a scroll bar: a value within Min..Max.
class RangeControl : public Control {
 public:
  using Control::Control;
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value_; }
  void SetRange(int min, int max);
  // Raises Change when it changes (scroll bars); error 380 outside Min..Max.
  void SetValue(int v);

 private:
  int min_ = 0, max_ = 100, value_ = 0;
};

class ProgressBar : public RangeControl {
 public:
  ProgressBar(Form& f, std::string name, int index = -1) : RangeControl(f, Kind::ProgressBar, std::move(name), index) {}
};

class ScrollBar : public RangeControl {
 public:
  ScrollBar(Form& f, std::string name, int index = -1) : RangeControl(f, Kind::ScrollBar, std::move(name), index) {}
  int SmallChange = 1;
  int LargeChange = 10;
};

// A toolbar: buttons by 1-based index; separators run nothing.
class Toolbar : public Control {
 public:
  enum class Style { Default = 0, Separator = 3, Placeholder = 4 };
  struct Button {
    std::string key;
    std::string caption;
    std::string toolTip;
    Style style = Style::Default;
    bool enabled = true;
    bool visible = true;
    std::string image;
    int width = 0;  // twips; 0 takes the default width of its style
  };
  Toolbar(Form& f, std::string name, int index = -1) : Control(f, Kind::Toolbar, std::move(name), index) {}
  void AddButton(Button b);
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  const Button& ButtonAt(int index) const;  // 1-based
  // Where a button lies along the bar, in twips: buttons side by side from the left.
  int ButtonLeft(int index) const;
  int ButtonWidth(int index) const;
  void SetButtonEnabled(int index, bool v);
  // A click on button `index`: ButtonClick for a button, nothing for a separator.
  void UserClick(int index);

 private:
  std::vector<Button> buttons_;
};

class StatusBar : public Control {
 public:
  StatusBar(Form& f, std::string name, int index = -1) : Control(f, Kind::StatusBar, std::move(name), index) {}
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  void SetPanelCount(int n);
  const std::string& PanelText(int i) const;  // 1-based
  void SetPanelText(int i, std::string_view text);

 private:
  std::vector<std::string> panels_;
};

// A menu item; its container is the menu it opens from (none for the menu bar's titles).
class Menu : public Control {
 public:
  Menu(Form& f, std::string name, int index = -1) : Control(f, Kind::Menu, std::move(name), index) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view c);
  bool IsSeparator() const { return caption_ == "-"; }
  bool Checked() const { return checked_; }
  void SetChecked(bool v);
  void UserClick();

 private:
  std::string caption_;
  bool checked_ = false;
};

// The drive, folder and file lists of the import dialogs. On this system the only
// "drive" is the root folder.
class DriveList : public ListControl {
 public:
  DriveList(Form& f, std::string name, int index = -1);
  const std::string& Drive() const { return drive_; }
  void SetDrive(std::string_view d);  // Change when it differs

 private:
  std::string drive_ = "/";
};

// A folder list the user walks, as the platform draws it: the folders from the root down to
// the chosen one, each under the one that holds it, then the chosen folder's subfolders in name
// order. After a new path the chosen folder's item is the list's choice.
class DirList : public ListControl {
 public:
  DirList(Form& f, std::string name, int index = -1) : ListControl(f, Kind::DirList, std::move(name), index) {}
  const std::string& Path() const { return path_; }
  // Lists the folder; Change when the path differs. Error 76 when it does not exist.
  void SetPath(std::string_view p);
  // Opening item `index` (a double click on it) makes its folder the chosen one.
  void OpenItem(int index);
  // How far item `index` is indented: the root 0, each folder one more than the one holding it.
  int Depth(int index) const;
  // The item of the chosen folder; -1 without a path.
  int PathIndex() const { return chain_ - 1; }

 private:
  std::string path_;
  int chain_ = 0;  // the items from the root to the chosen folder
};

class FileList : public ListControl {
 public:
  FileList(Form& f, std::string name, int index = -1) : ListControl(f, Kind::FileList, std::move(name), index) {}
  const std::string& Path() const { return path_; }
  void SetPath(std::string_view p);  // PathChange when it differs
  const std::string& Pattern() const { return pattern_; }
  void SetPattern(std::string_view p);
  // The chosen file's name, "" without a choice.
  std::string FileName() const { return ListIndex() < 0 ? std::string() : List(ListIndex()); }
  void Refresh();

 private:
  std::string path_;
  std::string pattern_ = "*.*";
};

}  // namespace zev::forms
