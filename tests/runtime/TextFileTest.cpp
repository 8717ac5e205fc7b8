/*
 * Exercises the text-file layer in a temporary folder from TempFolderTest. Backslash paths go
 * through SystemPath, files are stored in the Windows-1252 page with CR LF line ends and read back
 * as UTF-8, and failures come out as RuntimeError numbers, read through ErrorNumber. A TextFile is
 * opened in Input, Output or Append mode, used through Eof and LineInput or Print and
 * PrintNoNewLine, then closed; WriteLines and ReadLines do a whole file in one call. Replacing
 * writes leave the old file whole on failure, and StagedFiles replaces several targets together on
 * Commit.
 */
#include "runtime/TextFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/FileSystem.h"
#include "support/RoomLeft.h"
#include "support/TempFolder.h"

namespace zev::rt {
namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;
using TextFiles = TempFolderTest;

TEST_F(TextFiles, SpanishTextIsWindows1252OnDisk) {
  WriteLines(SystemPath("a.txt"), {"ñÑáéíóú°–", "€"});
  // The expected bytes are the code-page form of the two lines, each ended by CR LF; reading them
  // back gives the original UTF-8 text.
  EXPECT_EQ(Bytes("a.txt"), "\xF1\xD1\xE1\xE9\xED\xF3\xFA\xB0\x96\r\n\x80\r\n");
  EXPECT_EQ(ReadLines(SystemPath("a.txt")), (Lines{"ñÑáéíóú°–", "€"}));
}

TEST_F(TextFiles, CharactersOutsideThePageAreWrittenAsQuestionMarks) {
  // Each character the page lacks, and the lone invalid byte, becomes a single question mark
  // whatever its UTF-8 length, so the four-byte emoji still gives one.
  WriteLines(SystemPath("a.txt"), {"a ω 😀 \xFF"});
  EXPECT_EQ(Bytes("a.txt"), "a ? ? ?\r\n");
}

TEST_F(TextFiles, EveryLineEndIsRead) {
  struct Case {
    std::string bytes;
    Lines lines;
  };
  // Bare CR, bare LF and CR LF each end a line, a final line end adds no empty line, and an empty
  // file has no lines; CR followed by CR LF counts as two ends, like LF then CR.
  const std::vector<Case> cases{
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"\r\n", {""}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},  // LF then CR is two line ends
      {"a\r\r\nb", {"a", "", "b"}},
      {"\xF1\x80", {"ñ€"}},
  };
  for (const auto& c : cases) {
    Put("in.txt", c.bytes);
    EXPECT_EQ(ReadLines(SystemPath("in.txt")), c.lines) << c.bytes;

    TextFile file(SystemPath("in.txt"), TextFile::Mode::Input);
    Lines read;
    while (!file.Eof()) read.push_back(file.LineInput());
    EXPECT_EQ(read, c.lines) << c.bytes;
    EXPECT_EQ(ErrorNumber([&] { file.LineInput(); }), 62) << c.bytes;
  }
}

TEST_F(TextFiles, PathsAreFoundWithoutRegardToCase) {
  // Put stores the file under upper-case names; the lower-case backslash path reaches it, and a
  // write through that path replaces the same file rather than creating one with other casing.
  Put("TMP/ENV917.TXT", "viejo\r\n");
  EXPECT_EQ(ReadLines(SystemPath("tmp\\env917.txt")), Lines{"viejo"});
  WriteLines(SystemPath("tmp\\env917.txt"), {"nuevo"});
  EXPECT_EQ(Bytes("TMP/ENV917.TXT"), "nuevo\r\n");
  EXPECT_FALSE(fs::exists(root_ / "TMP/env917.txt"));
}

TEST_F(TextFiles, MissingFilesAndFolders) {
  const auto missingFile = SystemPath("falta.txt");
  const auto inMissingFolder = SystemPath("falta\\a.txt");
  // A missing file gives 53 whether read whole or opened for input; a missing folder gives 76 in
  // every writing mode, and no folder is created on the way.
  EXPECT_EQ(ErrorNumber([&] { ReadLines(missingFile); }), 53);
  EXPECT_EQ(ErrorNumber([&] { TextFile(missingFile, TextFile::Mode::Input); }), 53);
  EXPECT_EQ(ErrorNumber([&] { WriteLines(inMissingFolder, {"x"}); }), 76);
  EXPECT_EQ(ErrorNumber([&] { TextFile(inMissingFolder, TextFile::Mode::Output); }), 76);
  EXPECT_EQ(ErrorNumber([&] { TextFile(inMissingFolder, TextFile::Mode::Append); }), 76);
  EXPECT_FALSE(fs::exists(root_ / "falta"));
}

TEST_F(TextFiles, OutputReplacesAndAppendAdds) {
  const auto path = SystemPath("a.txt");
  {
    // Append on a file that does not exist yet creates it, so this block leaves a single line.
    TextFile file(path, TextFile::Mode::Append);  // creates the file
    file.Print("uno");
    file.Close();
  }
  EXPECT_EQ(Bytes("a.txt"), "uno\r\n");
  {
    TextFile file(path, TextFile::Mode::Append);
    // PrintNoNewLine pieces join the next Print's text on one line, and that Print ends it with CR
    // LF.
    file.PrintNoNewLine("d");
    file.PrintNoNewLine("o");
    file.Print("s");
    file.Close();
  }
  EXPECT_EQ(Bytes("a.txt"), "uno\r\ndos\r\n");
  {
    TextFile file(path, TextFile::Mode::Output);
    file.Print("tres");
    // Print of an empty string still writes a line end; WriteLines with no lines then leaves a
    // zero-byte file.
    file.Print("");
    file.Close();
  }
  EXPECT_EQ(Bytes("a.txt"), "tres\r\n\r\n");
  WriteLines(path, {});
  EXPECT_EQ(Bytes("a.txt"), "");
}

TEST_F(TextFiles, OutputLeftOpenIsWrittenWhenDestroyed) {
  { TextFile(SystemPath("a.txt"), TextFile::Mode::Output).Print("uno"); }
  EXPECT_EQ(Bytes("a.txt"), "uno\r\n");
}

TEST_F(TextFiles, AFailureWhileWritingKeepsTheOldFile) {
  Put("a.txt", "viejo\r\n");
  // The exception leaves the scope before Close, so the partial write is dropped: a.txt keeps its
  // old bytes and the folder still holds only that entry.
  try {
    TextFile file(SystemPath("a.txt"), TextFile::Mode::Output);
    file.Print("a medias");
    throw std::runtime_error("fallo");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Bytes("a.txt"), "viejo\r\n");
  // Nor is any work file left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
}

// A disk that fills while a file is written: error 61 in the system's words for a full disk,
// naming the folder without room; a file being replaced keeps what it held.
TEST_F(TextFiles, AWriteWithoutRoomSaysTheDiskIsFull) {
  const std::string largo(200, 'x');
  Put("a.txt", "viejo\r\n");
  Put("origen.txt", largo);
  struct Case {
    const char* what;
    std::function<void()> write;
    std::optional<std::string> kept;  // what a.txt holds after
  };
  const Case cases[] = {
      {"a file replaced", [&] { WriteLines(SystemPath("a.txt"), {largo}); }, "viejo\r\n"},
      {"a file appended to",
       [&] {
         TextFile file(SystemPath("a.txt"), TextFile::Mode::Append);
         file.Print(largo);
         file.Close();
       },
       std::nullopt},
      {"a copy", [&] { FileCopy(SystemPath("origen.txt"), SystemPath("a.txt")); }, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int number = 0;
    std::string description;
    try {
      // RoomLeft limits the room only while it lives, so each 200-character write runs out of
      // room, and the limit is gone before the checks below.
      const RoomLeft room(64);
      c.write();
    } catch (const RuntimeError& e) {
      number = e.Number();
      description = e.Description();
    }
    EXPECT_EQ(number, err::DiskFull);
    EXPECT_EQ(description, "No se pudo escribir en " + root_.string() + "/: No hay espacio suficiente en el disco.");
    // Only the replaced file must keep its old content; what the append and the copy leave in
    // a.txt is not checked.
    if (c.kept) {
      EXPECT_EQ(Bytes("a.txt"), *c.kept);
    }
  }
  // The two entries are a.txt and origen.txt, so none of the three failures leaves a work file.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 2) << "no work file is left";
}

TEST_F(TextFiles, StagedFilesReplaceTheirTargetsTogetherOrNotAtAll) {
  Put("a.txt", "viejo a\r\n");
  Put("sub/b.txt", "viejo b\r\n");
  fs::permissions(root_ / "a.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const auto entries = [&] {
    return std::distance(fs::recursive_directory_iterator(root_), fs::recursive_directory_iterator());
  };
  const auto before = entries();
  {
    // Stage returns a path to write in place of the target, and the same path when a target is
    // staged again; the targets keep their old content until Commit.
    StagedFiles set;
    const std::string a = set.Stage(SystemPath("a.txt"));
    const std::string b = set.Stage(SystemPath("sub\\b.txt"));
    EXPECT_EQ(set.Stage(SystemPath("a.txt")), a);
    WriteLines(a, {"nuevo a"});
    // An unwritten staged file makes Commit refuse with 75 and replace nothing; destroying the set
    // uncommitted removes its staged files, so the entry count comes back to its start.
    EXPECT_EQ(ErrorNumber([&] { set.Commit(); }), 75);  // b is not written yet
    WriteLines(b, {"nuevo b"});
    EXPECT_EQ(Bytes("a.txt"), "viejo a\r\n");
    EXPECT_EQ(Bytes("sub/b.txt"), "viejo b\r\n");
  }
  EXPECT_EQ(Bytes("a.txt"), "viejo a\r\n");
  EXPECT_EQ(entries(), before);  // what was written apart is gone with the set

  StagedFiles set;
  WriteLines(set.Stage(SystemPath("a.txt")), {"nuevo a"});
  WriteLines(set.Stage(SystemPath("sub\\nuevo.txt")), {"nuevo"});
  // After Commit both targets hold the new text, the target that did not exist is created as one
  // more entry, and a.txt keeps the permissions it had.
  set.Commit();
  EXPECT_EQ(Bytes("a.txt"), "nuevo a\r\n");
  EXPECT_EQ(Bytes("sub/nuevo.txt"), "nuevo\r\n");
  EXPECT_EQ(fs::status(root_ / "a.txt").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(entries(), before + 1);

  StagedFiles refused;
  // Staging in a missing folder is refused with 76, and staging a path that names an existing
  // folder with 75.
  EXPECT_EQ(ErrorNumber([&] { refused.Stage(SystemPath("falta\\a.txt")); }), 76);
  EXPECT_EQ(ErrorNumber([&] { refused.Stage(SystemPath("sub")); }), 75);
}

TEST_F(TextFiles, UseInTheWrongModeOrAfterClose) {
  Put("a.txt", "x\r\n");
  TextFile in(SystemPath("a.txt"), TextFile::Mode::Input);
  // Printing to an Input file, or LineInput or Eof on an Output file, raises 54; any use after
  // Close raises 52.
  EXPECT_EQ(ErrorNumber([&] { in.Print("y"); }), 54);
  in.Close();
  EXPECT_EQ(ErrorNumber([&] { in.LineInput(); }), 52);

  TextFile out(SystemPath("b.txt"), TextFile::Mode::Output);
  EXPECT_EQ(ErrorNumber([&] { out.LineInput(); }), 54);
  EXPECT_EQ(ErrorNumber([&] { out.Eof(); }), 54);
  out.Close();
  out.Close();  // a second Close does nothing
  EXPECT_EQ(ErrorNumber([&] { out.Print("y"); }), 52);

  // The moved-from object acts as a closed file and raises 52.
  TextFile moved = std::move(out);
  EXPECT_EQ(ErrorNumber([&] { out.Print("y"); }), 52);
}

}  // namespace
}  // namespace zev::rt
