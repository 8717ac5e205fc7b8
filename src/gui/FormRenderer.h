#pragma once
// Shows any form of the window model with Qt widgets: one widget per control, placed at its
// twips geometry inside its container, kept in step with the model both ways. Property
// changes made by code reach the widgets through the FormView calls; what the user does
// reaches the model only through the user actions (forms::user), so a window behaves on
// screen as it does in the tests. The widgets never change their own state: they show the
// model's.
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/forms/Form.h"

class QAction;
class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMdiArea;
class QMenu;
class QMenuBar;
class QMouseEvent;
class QWidget;

namespace zev::gui {

class QtDesktop;

class FormRenderer final : public forms::FormView {
 public:
  // Builds the window of a loaded form. An MDI child goes into `mdiArea` when there is one.
  FormRenderer(QtDesktop& desktop, forms::Form& form, QMdiArea* mdiArea);
  ~FormRenderer() override;
  FormRenderer(const FormRenderer&) = delete;
  FormRenderer& operator=(const FormRenderer&) = delete;

  // Null once the form has gone.
  forms::Form* Form() const { return form_; }
  // Whether there is still a form and a window to keep in step (an MDI child's window goes
  // with its frame's).
  bool Live() const { return form_ && window_; }
  // The form's window, and the widget that is shown and hidden (the same one, or the MDI
  // subwindow around it).
  QWidget* Window() const { return window_; }
  QWidget* Outer() const { return outer_; }
  // The workspace of an MDI frame, where its children go.
  QMdiArea* MdiArea() const { return mdi_; }
  // The widget that shows a control, or the action of a menu item; null when none.
  QWidget* WidgetOf(const forms::Control& c) const;
  QAction* ActionOf(const forms::Control& c) const;

  void Show(bool modal);
  void Hide();
  // The form unloaded or is being destroyed: its window goes away, and nothing more is
  // asked of the form.
  void Detach();

  void ControlChanged(forms::Control& c, forms::Prop p) override;
  void FormChanged() override;
  void FocusChanged(forms::Control* now) override;
  void Repaint(forms::Control& c) override;

 private:
  class Filter;
  // The Qt side of one control.
  struct Entry {
    QWidget* widget = nullptr;       // placed in its container; null for menus and data controls
    std::vector<QWidget*> pages;     // a tab control's pages
    QAction* action = nullptr;       // a menu item
    QMenu* menu = nullptr;           // the items a menu item opens
    QList<QAction*> buttons;         // toolbar buttons, by index - 1
    QList<QLabel*> panels;           // status-bar panels, by index - 1
    int accessKey = 0;               // a label's access key, as Qt grabbed it
    const void* source = nullptr;    // a grid's data control when it was filled
    int rows = -1;                   // and its row count
  };

  // Building (FormRenderer.cpp).
  void BuildWindow(QMdiArea* mdiArea);
  Entry* Ensure(forms::Control& c);
  QWidget* MakeWidget(forms::Control& c);
  void MakeMenuItem(forms::Menu& m, Entry& e);
  QMenu* SubMenu(forms::Control& menu);
  QMenuBar* MenuBar();
  void Own(QObject* object, forms::Control& c);
  QWidget* ParentFor(const forms::Control& c) const;
  QPoint OriginOf(const forms::Control& c) const;
  void PlaceChildren(const forms::Control* container);
  void FitLabel(const forms::Control& c);
  static int FreeRoomRight(const QWidget& label, int left, int designed);
  void FitText(const forms::Control& c);
  void PlaceAll();
  void ApplyWindowFlags(bool modal);
  void KeepAllowedState();
  void ApplyFormGeometry(bool first);
  // The client size of the form's top-level window: the form's less the title bar's.
  QSize TopLevelSize() const;
  void RegisterTitle();
  bool DockedInMainWindow(const forms::Control& c) const;
  bool AlignedInMainWindow(const forms::Control& c) const;
  int DockedTopTwips() const;

  // Model to widgets (FormSync.cpp).
  void Apply(forms::Control& c, forms::Prop p);
  void ApplyAll(forms::Control& c);
  void Refresh(forms::Control& c);  // what a user action may have left the widget showing
  void ApplyText(forms::Control& c);
  void ApplySelection(forms::Control& c);
  void ApplyCaption(forms::Control& c);
  void ApplyValue(forms::Control& c);
  void ApplyList(forms::Control& c);
  void ApplyListIndex(forms::Control& c);
  void ApplyColors(forms::Control& c);
  void ApplyFormat(forms::Control& c);
  void ApplyTabs(forms::Control& c);
  void ApplyItems(forms::Control& c);
  void ApplyData(forms::Control& c);
  void ApplyPicture(forms::Control& c);
  void FillGrid(forms::Control& c);
  void ShowCurrentCell(forms::Control& c);
  QWidget* FocusTarget(const forms::Control& c) const;
  // Puts Qt's focus where the model has it, now or once Qt has finished moving it.
  void SyncFocus();
  void ScheduleFocusSync();
  // The entry boxes directly inside `parent` are named anew by the labels before them, once Qt
  // is back in its loop: a label placed, moved, shown or relabelled may name a box.
  void Rename(QWidget* parent);

  // Widgets to model (FormInput.cpp).
  void Connect(forms::Control& c, Entry& e);
  void AdoptEditor(forms::Control& c, QLineEdit& editor);
  // A text box's context menu, whose edits are the model's.
  void OfferEditMenu(forms::Control& c, QWidget& editor);
  void ShowEditMenu(forms::Control& c, const QPoint& at);
  bool OnEvent(QObject* watched, QEvent* event);
  bool OnKey(forms::Control& c, QKeyEvent& key);
  bool OnSurfaceMouse(QMouseEvent& mouse);
  bool OnWindowKey(QKeyEvent& key);
  void OnFocusIn(forms::Control& c, int reason);
  bool OnMouse(forms::Control& c, QObject* watched, QMouseEvent& mouse, int type);
  void OnCaretMoved(forms::Control& c);
  // Whether an action came from a key: the focus it moved shows before the next key is taken.
  enum class By { Other, Keyboard };
  // Runs a user action: errors are shown rather than thrown through Qt, and the widget of
  // `acted` is brought back to what the model holds.
  void Act(forms::Control* acted, const std::function<void()>& action, By by = By::Other);

  // Top-level windows go once control is back in the event loop: one may be deleted from
  // code that its own events started.
  struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
  };

  QtDesktop& desktop_;
  forms::Form* form_;
  int applying_ = 0;  // > 0 while the widgets are being set from the model
  bool focusSyncPending_ = false;
  std::vector<QPointer<QWidget>> toRename_;
  // The text box whose caret the user is moving: the model takes it, the widget keeps its own.
  const forms::Control* caretFromWidget_ = nullptr;
  bool shown_ = false;
  std::array<int, 4> geometry_{};  // the form's Left, Top, Width, Height last shown
  std::unique_ptr<QWidget, DeleteLater> topLevel_;  // null for a window inside the workspace
  // Watched, since a window inside the workspace goes with the main window.
  QPointer<QWidget> outer_;
  QPointer<QWidget> window_;
  QMainWindow* main_ = nullptr;
  QMdiArea* mdi_ = nullptr;
  QWidget* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  std::unordered_map<const forms::Control*, Entry> entries_;
  std::unordered_map<const QObject*, forms::Control*> owners_;
  // The window's title as the session knows it, while the handle lives.
  std::shared_ptr<void> registration_;
  std::string registeredTitle_;
  // Declared last: destroyed first, so that no signal or event reaches a renderer on its
  // way out.
  std::unique_ptr<Filter> filter_;
};

}  // namespace zev::gui
