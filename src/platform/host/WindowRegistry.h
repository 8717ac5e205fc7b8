#pragma once
// The titles of the visible top-level windows of the user's session. The window system
// does not tell one program the titles of another's windows, so every program of the family
// registers the windows it shows: one file per visible window in the registry's folder
// ("<runtime folder>/windows"), holding "<pid> <process start>\n<title>" (UTF-8). Entries of
// processes that are gone, left by a crash, are skipped and removed by the next reader.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zev::host {

class WindowRegistry {
 public:
  // The session's registry.
  WindowRegistry();
  explicit WindowRegistry(std::filesystem::path folder);

  // One window's registration for as long as it lives.
  class Window {
   public:
    Window(Window&& other) noexcept;
    Window& operator=(Window&& other) noexcept;
    ~Window();

    const std::string& Title() const { return title_; }
    bool Visible() const { return !file_.empty(); }
    // A hidden window is withdrawn; shown again it is registered again.
    void SetVisible(bool visible);

   private:
    friend class WindowRegistry;
    Window(std::filesystem::path folder, std::string title);
    void Withdraw() noexcept;

    std::filesystem::path folder_;
    std::string title_;
    std::filesystem::path file_;  // empty while hidden
  };

  // Registers a visible window. Error 75 when the registry cannot be written.
  Window Register(std::string_view title) const;

  // Register as a callback whose handle, of no type the caller needs to know, keeps the
  // registration: what a desktop that registers its windows' titles is given.
  std::function<std::shared_ptr<void>(std::string_view title)> Registrar() const;

  // The titles of the registered windows of live processes, in registration-file order.
  std::vector<std::string> VisibleTitles() const;

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace zev::host
