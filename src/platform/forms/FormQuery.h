#pragma once
// The conditions' questions answered by a window's own controls, so that a rule table over a
// dialog's fields reads as one over the declaration's boxes. A name the window lacks reads as
// an empty, unchosen, disabled control.
#include <string>
#include <string_view>

#include "platform/forms/Conditions.h"
#include "platform/forms/Form.h"

namespace zev::forms {

class FormQuery : public ConditionQuery {
 public:
  explicit FormQuery(const Form& form) : form_(form) {}

  bool Chosen(std::string_view option, int index) const override;
  bool Ticked(std::string_view box, int index) const override;
  // A code-table list's code: the chosen item's last ten characters, trimmed.
  std::string Code(std::string_view list) const override;
  // A box's text; a list's chosen item, "" with none chosen.
  std::string Text(std::string_view control, int index) const override;
  bool Enabled(std::string_view control, int index) const override;
  // The tab control's current page, and a page that may be chosen.
  bool PageShown(std::string_view tabs, int page) const override;
  bool PageEnabled(std::string_view tabs, int page) const override;

  const Form& Window() const { return form_; }

 private:
  template <class C>
  const C* Find(std::string_view name, int index) const {
    return dynamic_cast<const C*>(form_.Find(name, index));
  }

  const Form& form_;
};

}  // namespace zev::forms
