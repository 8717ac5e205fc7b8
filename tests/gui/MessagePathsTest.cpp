// Each message that names a file names it as this machine does: the full path with "/", at
// which the file is found (or, when it could not be made, would be).
#include <gtest/gtest.h>

#include <QPrinterInfo>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "balance/Ventanas.h"
#include "declaration/DeclarationTesting.h"
#include "engine/TablaBalance.h"
#include "gui/Printing.h"
#include "gui/QtDesktop.h"
#include "platform/database/Database.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"
#include "platform/profile/Profile.h"
#include "runtime/FileSystem.h"
#include "runtime/TextFile.h"
#include "shell/ModFuncionesGenerales.h"
#include "support/Contribuyente.h"
#include "support/InstallerTesting.h"

namespace zev::gui {
namespace {

namespace fs = std::filesystem;
using forms::MsgResult;

using ::zev::testing::kRucAlfa;
using ::zev::testing::kRucBeta;
// Name of the import file written under TMP. The rejected-lines report expected below keeps the
// same stem with ".Err" under rpt.
constexpr const char* kImportado = "0917205000000082005.TXT";

// The text of `message` between `before` and `after` (the end when `after` is empty).
std::string Between(const std::string& message, const std::string& before, const std::string& after = "") {
  // A message that does not start with `before` comes back whole inside "<" and ">". That text
  // cannot start with the test folder, so the path check fails and shows the message.
  if (!message.starts_with(before)) return "<" + message + ">";
  const auto from = before.size();
  // The search for `after` starts past `before`, so a match inside the prefix is skipped. Example:
  // Between("No se encuentra el archivo 'x'.", "No se encuentra el archivo '", "'.") gives "x".
  // With `after` missing, the rest of the message is returned.
  const auto to = after.empty() ? std::string::npos : message.find(after, from);
  return message.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

class MessagePathsTest : public declaration::testing::DeclarationTest {
 protected:
  void SetUp() override {
    DeclarationTest::SetUp();
    carpeta_ = installer::testing::FreshTempFolder("rutas");
    // These folders exist before any producer runs, so a file under them can be made. NOEXISTE,
    // no-existe and sistema are never created here, so those producers fail to write or to find.
    for (const char* folder : {"RPT", "TMP", "Ayuda", "windows"}) fs::create_directories(carpeta_ / folder);
    if (const char* windir = std::getenv("WINDIR")) windir_ = windir;
    // WINDIR points into the test folder for the whole test; its old value, if any, is kept in
    // `windir_` for TearDown.
    setenv("WINDIR", (carpeta_ / "windows").c_str(), 1);
    // Restored in TearDown, so a producer that changes the working directory does not carry over
    // to later tests.
    cwd_ = fs::current_path();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}, {kRucBeta, "BETA S.A."}});
    Registrada(kRucAlfa, {});
  }
  void TearDown() override {
    // The working directory goes back before the folder is removed, since it may lie inside that
    // folder.
    fs::current_path(cwd_);
    if (windir_) setenv("WINDIR", windir_->c_str(), 1);
    else unsetenv("WINDIR");
    DeclarationTest::TearDown();
    // With an error code, a folder that cannot be removed does not throw out of TearDown.
    std::error_code ec;
    fs::remove_all(carpeta_, ec);
  }
  // The system's text for `relative` under the test's folder, with "\" as the system writes it.
  std::string Sistema(const std::string& relative) const { return carpeta_.string() + "\\" + relative; }
  // Prompt of the most recent message the desktop recorded.
  std::string Ultimo() const { return desktop.Messages().back().prompt; }
  // In the import dialog, from the root the folder list starts at into `destino`, as the user walks.
  static void Camina(forms::Form& f, const fs::path& destino) {
    auto& carpetas = f.Get<forms::DirList>("DirDirectorio");
    // Walks each part of `destino` below its root. For "/a/rutas/TMP" the parts are a, rutas, TMP.
    // Each part is searched among the entries after the current folder's index, chosen, and opened
    // by double-click. ASSERT_LT ends only this helper when a folder is missing.
    for (const auto& parte : destino.relative_path()) {
      int i = carpetas.PathIndex() + 1;
      while (i < carpetas.ListCount() && carpetas.List(i) != parte.string()) ++i;
      ASSERT_LT(i, carpetas.ListCount()) << parte;
      forms::user::Choose(carpetas, i);
      forms::user::DoubleClick(carpetas);
    }
  }

  fs::path carpeta_;
  // Left empty when WINDIR was unset, so TearDown unsets it again.
  std::optional<std::string> windir_;
  fs::path cwd_;
};

// A producer run as the user meets it: the message it shows and the file the system means.
struct Producer {
  const char* name;
  std::function<std::string()> run;  // the path the message names
  std::string systemPath;             // the system's own text for that file
  bool written;                       // the file was made (else only looked for)
  // A folder is checked with FolderExists and, when missing, made as a directory rather than a
  // file.
  bool folder = false;                // a folder, not a file
};

TEST_F(MessagePathsTest, EachMessageNamesTheFileWhereItIs) {
  // With a default printer the document is printed instead of saved as PDF, so the first producer
  // is dropped below.
  const bool printer = !QPrinterInfo::defaultPrinter().isNull();
  std::vector<Producer> producers{
      {"the PDF saved without a printer",
       [&] {
         QtDesktop qt;
         printer::Canvas& canvas = qt.Printer();
         // The document name uses the system's "\" and ".PRN"; the PDF is expected next to it with
         // ".pdf".
         canvas.SetDocumentName(Sistema("rpt\\00000001.PRN"));
         canvas.PrintAt(1440, 1440, "primera");
         SeenBox seen;
         // The answer is queued before EndDoc so the box it shows is answered and its text
         // captured.
         AnswerNextBox("Aceptar", seen);
         canvas.EndDoc();
         return Between(seen.text.toStdString(), "No hay impresora instalada. El documento se guardó en ");
       },
       Sistema("rpt\\00000001.pdf"), true},
      {"the help file looked for",
       [&] {
         QtDesktop qt;
         SeenBox seen;
         AnswerNextBox("Aceptar", seen);
         qt.ShowHelp(Sistema("AYUDA\\ZEV.HLP"), 3, 0);
         return Between(seen.text.toStdString(), "No se encuentra el archivo de ayuda ");
       },
       Sistema("AYUDA\\ZEV.HLP"), false},
      {"the trial balance's listing",
       [&] {
         ctx.sDirTemporal = Sistema("tmp\\");
         AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](declaration::Frm917& f) {
           Opcion(f, "OptActEco", 1).SetValue(true);
           Muestra(f.Get<forms::Grid>("grdBalanceAPP"));
           desktop.Answer(MsgResult::OK);
           forms::user::Click(f.Get<forms::CommandButton>("cmdArchivo"));
         });
         // The folder and the name apart: together they are the file.
         const std::string m = Ultimo();
         const std::string nombre = " con el nombre: ";
         const auto en = m.find(nombre);
         // The message gives the folder and the name apart. Joined, for example "…/tmp/" plus
         // "ZEV0917_…txt", they name the file. Without " con el nombre: " only the folder part is
         // returned.
         return Between(m, "La declaración se encuentra en el directorio ", nombre) +
                (en == std::string::npos ? "" : m.substr(en + nombre.size()));
       },
       Sistema("tmp\\ZEV0917_" + std::string(kRucAlfa) + ".txt"), true},
      {"the listing that cannot be written",
       [&] {
         // This folder was never created, so writing the listing fails; the path is taken up to
         // the message's first newline.
         ctx.sDirTemporal = Sistema("NOEXISTE\\");
         AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](declaration::Frm917& f) {
           Opcion(f, "OptActEco", 1).SetValue(true);
           Muestra(f.Get<forms::Grid>("grdBalanceAPP"));
           desktop.Answer(MsgResult::OK);
           forms::user::Click(f.Get<forms::CommandButton>("cmdArchivo"));
         });
         return Between(Ultimo(), "No se pudo escribir el archivo ", "\n");
       },
       Sistema("NOEXISTE\\ZEV0917_" + std::string(kRucAlfa) + ".txt"), false},
      {"the import's rejected lines",
       [&] {
         ctx.mdi->ShowDeclaration(kRucAlfa, "ALFA S.A.", "2005", "0917");
         declaration::SiembraBalance(ctx.dbDatos, true);
         balance::RegistraVentanas(ctx);
         ctx.sSysPath = Sistema("");  // the folder list starts at its root
         ctx.sRutaRPT = Sistema("rpt");
         rt::WriteLines((carpeta_ / "TMP" / kImportado).string(), {"101|1||||||", "abc|1||||||"});
         desktop.OnModal(declaration::kVentanaTransferencia, [&](forms::Form& f) {
           Camina(f, carpeta_ / "TMP");
           desktop.Answer(MsgResult::OK);
           forms::user::Click(f.Get<forms::CommandButton>("cmdTransferir"));
           // If the transfer left the dialog open, Cancelar closes it so ShowFresh can return.
           if (f.IsLoaded()) forms::user::Click(f.Get<forms::CommandButton>("cmCancelar"));
         });
         EXPECT_TRUE(shell::ShowFresh(ctx, declaration::kVentanaTransferencia));
         // The prefix holds the imported file's path with "/", so that part of the message is
         // checked exactly too.
         return Between(Ultimo(), "El archivo " + (carpeta_ / "TMP" / kImportado).generic_string() +
                                      " tiene errores. Verifique los errores en: ");
       },
       Sistema("rpt\\0917205000000082005.Err"), true},
      {"the inconsistencies that cannot be written",
       [&] {
         ctx.sSysPath = Sistema("no-existe\\");
         ConContribuyente(kRucBeta, [&](declaration::Frm917& f) {
           // This phone number makes validation fail, so inconsistencies are written to a folder
           // that does not exist.
           f.Get<forms::TextBox>("TxtTelefono").SetText("91234");
           desktop.Answer(MsgResult::OK);
           EXPECT_FALSE(f.ValidaDeclaracion());
         });
         return Between(Ultimo(), "No se pudo escribir el archivo de inconsistencias ", "\n");
       },
       Sistema("no-existe\\Mens.txt"), false},
      {"the database that is not there",
       [&] {
         try {
           (void)db::Database::Open(Sistema("tmp\\NOESTA.MDB"));
         } catch (const rt::RuntimeError& e) {
           return Between(e.Description(), "No se encuentra el archivo '", "'.");
         }
         // Reached only if the database opened; the text cannot start with the test folder, so the
         // check fails.
         return std::string("<abierta>");
       },
       Sistema("tmp\\NOESTA.MDB"), false},
      {"the missing system folder",
       [&] {
         // SysPath is pointed at a missing folder. LeeIni reports it and ends the program by
         // throwing EndProgram.
         EXPECT_TRUE(profile::ProfileFile("ZEVBASE.INI").Write("Options", "SysPath", Sistema("sistema\\")));
         desktop.Answer(MsgResult::OK);
         EXPECT_THROW(shell::ModFuncionesGenerales::LeeIni(ctx), shell::EndProgram);
         return Between(Ultimo(), "No se encuentra la carpeta del sistema (SysPath) ", " indicada en ");
       },
       Sistema("sistema\\"), false, true},
  };
  if (printer) producers.erase(producers.begin());  // the document went to the printer
  for (const auto& p : producers) {
    SCOPED_TRACE(p.name);
    const std::string shown = p.run();
    // Every path shown must lie under the test folder, written with "/" and with no "\".
    EXPECT_TRUE(shown.starts_with(carpeta_.generic_string() + "/")) << shown;
    EXPECT_EQ(shown.find('\\'), std::string::npos) << shown;
    if (p.written) {
      std::ifstream file(shown, std::ios::binary);
      EXPECT_TRUE(file.good()) << shown;
      // A written file must exist and be non-empty.
      EXPECT_GT(file.seekg(0, std::ios::end).tellg(), 0) << shown;
    } else {
      // Made at the path named, it is what the system looks for.
      EXPECT_FALSE(fs::exists(shown)) << shown;
      if (p.folder) {
        // Making the entry at the path shown lets the system's own check and fs::equivalent below
        // find the same entry.
        fs::create_directories(shown);
      } else {
        fs::create_directories(fs::path(shown).parent_path());
        std::ofstream(shown) << "x";
      }
    }
    EXPECT_TRUE(p.folder ? rt::FolderExists(p.systemPath) : rt::FileExists(p.systemPath)) << shown;
    std::error_code ec;
    // With an error code, fs::equivalent returns false rather than throwing when either path is
    // missing.
    EXPECT_TRUE(fs::equivalent(shown, rt::NativePath(p.systemPath), ec)) << shown;
  }
  // Every answer queued on the desktop must have been taken by a message.
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::gui
