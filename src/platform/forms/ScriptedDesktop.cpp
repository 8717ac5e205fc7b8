/*
 * Stands in for the desktop in tests by taking each queued answer, script, text or path from the
 * front of its queue, and throwing ScriptError where none is queued or the one queued does not
 * fit. ChooseFile and ChooseFolder draw from one shared queue. Messages are recorded only once
 * answered, so an unexpected box throws before it is recorded.
 */
#include "platform/forms/ScriptedDesktop.h"

#include "platform/forms/Form.h"

namespace zev::forms {

void ScriptedDesktop::Answer(MsgResult answer, std::string expected) {
  answers_.push_back({answer, std::move(expected)});
}

void ScriptedDesktop::OnModal(std::string formName, Script script) {
  scripts_.emplace_back(std::move(formName), std::move(script));
}

void ScriptedDesktop::AnswerInput(std::optional<std::string> text) { inputs_.push_back(std::move(text)); }
void ScriptedDesktop::AnswerFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }

std::vector<std::string> ScriptedDesktop::Prompts() const {
  std::vector<std::string> out;
  for (const auto& m : messages_) out.push_back(m.prompt);
  return out;
}

// Posted work runs after Enter, so whatever entering posts has run before the script sees the
// form. Posted work runs again after the script, and the form must be unloaded by then.
void ScriptedDesktop::ShowForm(Form& form, bool modal) {
  shown_.push_back(form.Name());
  form.Enter();
  DoEvents();
  if (!modal) return;
  if (scripts_.empty()) throw ScriptError("Formulario modal inesperado: " + form.Name());
  // The script is popped before its name is checked, so a mismatched one is used up even though
  // the test fails.
  auto [name, script] = std::move(scripts_.front());
  scripts_.pop_front();
  if (name != form.Name()) throw ScriptError("Se esperaba el formulario " + name + " y se mostró " + form.Name());
  script(form);
  DoEvents();
  if (form.IsLoaded()) throw ScriptError("El formulario modal " + form.Name() + " quedó abierto");
}

void ScriptedDesktop::HideForm(Form&) {}
void ScriptedDesktop::FormUnloaded(Form&) {}

MsgResult ScriptedDesktop::MsgBox(std::string_view prompt, int style, std::string_view title) {
  return MsgBox(prompt, style, title, {});
}

MsgResult ScriptedDesktop::MsgBox(std::string_view prompt, int style, std::string_view title,
                                  std::string_view details) {
  // The OK answer here is only a placeholder until the queued answer replaces it.
  Message m{std::string(prompt), std::string(title), style, std::string(details), MsgResult::OK};
  if (answers_.empty()) throw ScriptError("Mensaje inesperado: " + m.prompt + " [" + m.title + "]");
  const Expected next = answers_.front();
  answers_.pop_front();
  // An empty expected text accepts any prompt.
  if (!next.text.empty() && next.text != m.prompt)
    throw ScriptError("Se esperaba el mensaje \"" + next.text + "\" y se mostró \"" + m.prompt + "\"");
  m.answer = next.answer;
  messages_.push_back(m);
  return m.answer;
}

std::optional<std::string> ScriptedDesktop::InputBox(std::string_view prompt, std::string_view, std::string_view) {
  if (inputs_.empty()) throw ScriptError("Pedido de texto inesperado: " + std::string(prompt));
  auto answer = inputs_.front();
  inputs_.pop_front();
  return answer;
}

std::optional<std::string> ScriptedDesktop::ChooseFile(const FileChoice& choice) {
  if (files_.empty()) throw ScriptError("Selección de archivo inesperada: " + choice.title);
  auto answer = files_.front();
  files_.pop_front();
  return answer;
}

std::optional<std::string> ScriptedDesktop::ChooseFolder(std::string_view title, std::string_view) {
  // This draws on the same queue as ChooseFile, so AnswerFile calls answer both kinds of request
  // in the order they are asked.
  if (files_.empty()) throw ScriptError("Selección de carpeta inesperada: " + std::string(title));
  auto answer = files_.front();
  files_.pop_front();
  return answer;
}

void ScriptedDesktop::ShowHelp(std::string_view file, int command, int context) {
  // Each request is recorded as file, command and context joined by bars, such as
  // "ayuda.hlp|1|42".
  help_.push_back(std::string(file) + "|" + std::to_string(command) + "|" + std::to_string(context));
}

}  // namespace zev::forms
