/*
 * Takes one named member out of a zip archive into a folder the caller names, using a zip library
 * loaded through dlopen on first use. ExtractMember checks that the requested name is a plain file
 * name, opens the archive read-only, and finds the member by its base name without regard to case.
 * Refusal then turns away names that climb out, symbolic links, encrypted members and members
 * whose recorded size is over the limit, and only then does Copy stream the data. Each failure
 * comes back as an Extraction holding a Failure and a reason, not as an exception. The state they
 * share is Zip(): ExtractMember checks it is non-null before any other call goes through its
 * function pointers, the deleters included.
 */
#include "platform/archive/Archive.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <array>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "runtime/Text.h"

namespace zev::archive {

namespace {

// The zip library's functions, from the library opened on the first extraction rather than
// with the program: it brings a cryptography library whose loading was a good part of the
// declaration program's start, for an import few runs make.
struct ZipLibrary {
  struct Close {
    void operator()(void* handle) const { dlclose(handle); }
  };
  std::unique_ptr<void, Close> handle;
  decltype(&::zip_open) open = nullptr;
  decltype(&::zip_discard) discard = nullptr;
  decltype(&::zip_error_init_with_code) errorInit = nullptr;
  decltype(&::zip_error_strerror) errorText = nullptr;
  decltype(&::zip_error_fini) errorFini = nullptr;
  decltype(&::zip_strerror) archiveError = nullptr;
  decltype(&::zip_get_num_entries) entries = nullptr;
  decltype(&::zip_get_name) name = nullptr;
  decltype(&::zip_file_get_external_attributes) attributes = nullptr;
  decltype(&::zip_stat_init) statInit = nullptr;
  decltype(&::zip_stat_index) stat = nullptr;
  decltype(&::zip_fopen_index) openMember = nullptr;
  decltype(&::zip_fread) read = nullptr;
  decltype(&::zip_file_strerror) memberError = nullptr;
  decltype(&::zip_fclose) closeMember = nullptr;

  // The library with every function found; nullopt when it cannot be opened.
  static std::optional<ZipLibrary> Open() {
    ZipLibrary z;
    // RTLD_NOW resolves every symbol at open, so a broken library fails here and not on a later
    // call; RTLD_LOCAL keeps its symbols out of the global namespace.
    z.handle.reset(dlopen(ZEV_LIBZIP, RTLD_NOW | RTLD_LOCAL));
    if (!z.handle) return std::nullopt;
    bool all = true;
    // F is deduced from the member being filled, so each dlsym result is cast to that member's
    // exact pointer type; one missing symbol clears `all`, and the whole library is refused rather
    // than left with a null pointer to call.
    const auto find = [&]<typename F>(F& f, const char* symbol) {
      f = reinterpret_cast<F>(dlsym(z.handle.get(), symbol));
      all = all && f;
    };
    find(z.open, "zip_open");
    find(z.discard, "zip_discard");
    find(z.errorInit, "zip_error_init_with_code");
    find(z.errorText, "zip_error_strerror");
    find(z.errorFini, "zip_error_fini");
    find(z.archiveError, "zip_strerror");
    find(z.entries, "zip_get_num_entries");
    find(z.name, "zip_get_name");
    find(z.attributes, "zip_file_get_external_attributes");
    find(z.statInit, "zip_stat_init");
    find(z.stat, "zip_stat_index");
    find(z.openMember, "zip_fopen_index");
    find(z.read, "zip_fread");
    find(z.memberError, "zip_file_strerror");
    find(z.closeMember, "zip_fclose");
    return all ? std::optional(std::move(z)) : std::nullopt;
  }
};

// Opened once for the program's life.
const ZipLibrary* Zip() {
  // A function-local static is initialised once, even across threads; a failed open is remembered
  // as nullopt, so later calls do not try again.
  static const std::optional<ZipLibrary> library = ZipLibrary::Open();
  return library ? &*library : nullptr;
}

struct CloseArchive {
  void operator()(zip_t* z) const { Zip()->discard(z); }
};
struct CloseMember {
  void operator()(zip_file_t* f) const { Zip()->closeMember(f); }
};
using ArchiveHandle = std::unique_ptr<zip_t, CloseArchive>;
using MemberHandle = std::unique_ptr<zip_file_t, CloseMember>;

// A file descriptor closed on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  // Closing can report a late write failure.
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

// The file being written goes again unless it was finished.
class PartialFile {
 public:
  explicit PartialFile(std::filesystem::path p) : path_(std::move(p)) {}
  ~PartialFile() {
    std::error_code ec;
    if (!kept_) std::filesystem::remove(path_, ec);
  }
  PartialFile(const PartialFile&) = delete;
  PartialFile& operator=(const PartialFile&) = delete;
  void Keep() { kept_ = true; }

 private:
  std::filesystem::path path_;
  bool kept_ = false;
};

Extraction Fails(Failure failure, std::string reason) { return {failure, std::move(reason), {}}; }

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Walks back to the last '/' or '\\', so "a/b\\c.txt" gives "c.txt" and a path ending in a
// separator gives an empty view.
std::string_view BaseName(std::string_view path) {
  std::size_t cut = path.size();
  while (cut > 0 && !IsSeparator(path[cut - 1])) --cut;
  return path.substr(cut);
}

// An absolute path, a drive, or a ".." step would land outside any folder it is unpacked in.
bool Escapes(std::string_view path) {
  // A leading separator is absolute, and a second character of ':' catches a drive such as "C:x".
  if (path.empty() || IsSeparator(path.front())) return true;
  if (path.size() >= 2 && path[1] == ':') return true;
  std::size_t start = 0;
  // Pieces are split on either separator, and `start <= size` visits a trailing piece too: "x/.."
  // gives "x", then ".." and returns true, while "..." is not a climb.
  while (start <= path.size()) {
    std::size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    if (path.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

bool IsLink(zip_t* z, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (Zip()->attributes(z, index, 0, &system, &attributes) != 0) return false;
  // A member made on Unix keeps its mode in the upper 16 bits of the external attributes; if the
  // attributes cannot be read, the member is not treated as a link.
  return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

std::optional<zip_uint64_t> FindMember(zip_t* z, std::string_view member) {
  const std::string wanted = rt::UCase(member);
  const zip_int64_t count = Zip()->entries(z, 0);
  // The first match in archive order wins, compared on raw name bytes; a negative count from the
  // library simply finds nothing.
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = Zip()->name(z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
    if (name && rt::UCase(BaseName(name)) == wanted) return static_cast<zip_uint64_t>(i);
  }
  return std::nullopt;
}

std::optional<Extraction> Refusal(zip_t* z, zip_uint64_t index, std::uint64_t maxSize) {
  const std::string name = Zip()->name(z, index, ZIP_FL_ENC_RAW);
  if (Escapes(name)) return Fails(Failure::UnsafeName, "El miembro " + name + " sale de la carpeta de destino");
  if (IsLink(z, index)) return Fails(Failure::Link, "El miembro " + name + " es un enlace");
  zip_stat_t st;
  Zip()->statInit(&st);
  if (Zip()->stat(z, index, 0, &st) != 0) return Fails(Failure::Damaged, Zip()->archiveError(z));
  if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
    return Fails(Failure::Encrypted, "El miembro " + name + " está cifrado");
  // This is only the size the archive records, and it is checked only when the stat marks it
  // valid; Copy counts the bytes it actually inflates against the same limit.
  if ((st.valid & ZIP_STAT_SIZE) && st.size > maxSize)
    return Fails(Failure::TooLarge, "El miembro " + name + " es demasiado grande");
  return std::nullopt;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    // write may take fewer bytes than asked, so the loop advances; a zero or negative return ends
    // it with errno left for the caller's message.
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Copies the member's data; the CRC is checked by the library once the end is read.
Extraction Copy(zip_t* z, zip_uint64_t index, const std::filesystem::path& target, std::uint64_t maxSize) {
  MemberHandle in(Zip()->openMember(z, index, 0));
  if (!in) return Fails(Failure::Damaged, Zip()->archiveError(z));
  // O_EXCL makes an existing file a failure instead of overwriting it, and O_NOFOLLOW refuses a
  // link sitting at the target.
  Descriptor out(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (out.Get() < 0) return Fails(Failure::CannotWrite, std::error_code(errno, std::generic_category()).message());
  // Made only after the open succeeded, so a file that already existed, and made open fail, is
  // never removed.
  PartialFile partial(target);
  std::array<char, 65536> buffer{};
  std::uint64_t total = 0;
  for (;;) {
    const zip_int64_t n = Zip()->read(in.get(), buffer.data(), buffer.size());
    if (n < 0) return Fails(Failure::Damaged, Zip()->memberError(in.get()));
    if (n == 0) break;
    total += static_cast<std::uint64_t>(n);
    // The total is checked before writing, so no more than maxSize bytes reach the disk: with the
    // 4 MiB default, 64 full 64 KiB reads add up to exactly the limit and pass, and one more byte
    // fails.
    if (total > maxSize) return Fails(Failure::TooLarge, "El miembro es demasiado grande");
    if (!WriteAll(out.Get(), buffer.data(), static_cast<std::size_t>(n)))
      return Fails(Failure::CannotWrite, std::error_code(errno, std::generic_category()).message());
  }
  if (!out.Close()) return Fails(Failure::CannotWrite, std::error_code(errno, std::generic_category()).message());
  // Kept only after the data ended cleanly and the close reported no error; every earlier return
  // removes the file.
  partial.Keep();
  return {Failure::None, {}, target};
}

}  // namespace

Extraction ExtractMember(const std::filesystem::path& archive, std::string_view member,
                         const std::filesystem::path& folder, std::uint64_t maxSize) {
  // BaseName equals the whole name only when it holds no separator; "." and ".." are refused as
  // well.
  if (member.empty() || BaseName(member) != member || member == "." || member == "..")
    return Fails(Failure::UnsafeName, "Nombre de miembro no válido");
  if (!Zip()) return Fails(Failure::NotAnArchive, "No se pudo cargar la biblioteca de archivos comprimidos");
  int error = 0;
  ArchiveHandle z(Zip()->open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!z) {
    zip_error_t e;
    Zip()->errorInit(&e, error);
    // The reason is copied into a std::string before errorFini releases the error whose text it
    // points into.
    Extraction result = Fails(Failure::NotAnArchive, Zip()->errorText(&e));
    Zip()->errorFini(&e);
    return result;
  }
  const auto index = FindMember(z.get(), member);
  if (!index) return Fails(Failure::NoMember, "El archivo no contiene " + std::string(member));
  if (auto refused = Refusal(z.get(), *index, maxSize)) return *refused;
  // The file takes the caller's spelling of the name, not the archive's, so a member stored as
  // "Foo.TXT" asked for as "foo.txt" is written as folder/foo.txt.
  return Copy(z.get(), *index, folder / std::string(member), maxSize);
}

}  // namespace zev::archive
