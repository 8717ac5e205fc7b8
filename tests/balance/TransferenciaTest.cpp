// The trial balance's import: the folder walked to, the file's shape checked before anything is
// touched, each line's fields under their rules, the accepted lines written with what they
// derive, the refused ones in the reject file, the counters and closing messages; and every run
// that stops early leaving the working table exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "balance/BalanceTesting.h"
#include "balance/frmTransferencia.h"
#include "engine/TablaBalance.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "support/Contribuyente.h"
#include "support/InstallerTesting.h"

namespace zev::balance {
namespace {

namespace fs = std::filesystem;
using declaration::kVentanaTransferencia;
using forms::MsgResult;
using testing::kRazon;
using ::zev::testing::kRucAlfa;

// The file name the file list filters on; the reject file carries the same name with another
// extension.
constexpr const char* kArchivo = "0917205000000082005.TXT";
constexpr const char* kRechazos = "0917205000000082005.Err";
// The counters read this padded text on opening or after a stopped run, while a finished run
// writes "N Transferidos" and "N Rechazados".
constexpr const char* kTransferidos0 = "0          Registros Transferidos";
constexpr const char* kRechazados0 = "0          Registros Rechazados";
constexpr const char* kExito = "La importación fue satisfactoria.";

std::string Rotulo(forms::Form& f, const char* nombre) { return f.Get<forms::Label>(nombre).Caption(); }

// Each test gets a fresh temporary root with a "datos" folder for the input file and an "RPT"
// folder for rejects. sSysPath carries a trailing "/".
class TransferenciaTest : public testing::BalanceTest {
 protected:
  void SetUp() override {
    BalanceTest::SetUp();
    raiz_ = installer::testing::FreshTempFolder("importa");
    fs::create_directories(raiz_ / "datos");
    fs::create_directories(raiz_ / "RPT");
    ctx.sSysPath = raiz_.string() + "/";
    ctx.sRutaRPT = raiz_.string() + "/RPT";
  }
  void TearDown() override {
    BalanceTest::TearDown();
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing during teardown.
    fs::remove_all(raiz_, ec);
  }

  std::string Entrada() const { return (raiz_ / "datos").string() + "\\" + kArchivo; }
  // The reject path as the dialog keeps it in sArcErr, joined with a backslash; messages show it
  // with "/".
  std::string RutaRechazos() const { return ctx.sRutaRPT + "\\" + kRechazos; }
  fs::path Rechazos() const { return raiz_ / "RPT" / kRechazos; }
  // Both files as a message names them: the full path with "/".
  std::string EntradaMostrada() const { return (raiz_ / "datos" / kArchivo).generic_string(); }
  std::string RechazosMostrados() const { return Rechazos().generic_string(); }
  void Archivo(const std::vector<std::string>& lineas) { rt::WriteLines((raiz_ / "datos" / kArchivo).string(), lineas); }

  // From the root the folder list starts at, into the folder of the file, as the user walks.
  static void Camina(forms::Form& f, const fs::path& destino) {
    auto& carpetas = f.Get<forms::DirList>("DirDirectorio");
    ASSERT_EQ(carpetas.Path(), "/");
    for (const auto& parte : destino.relative_path()) {
      // Entries up to the open folder's own index are skipped; the match must lie after it.
      int i = carpetas.PathIndex() + 1;
      while (i < carpetas.ListCount() && carpetas.List(i) != parte.string()) ++i;
      ASSERT_LT(i, carpetas.ListCount()) << parte;
      forms::user::Choose(carpetas, i);
      forms::user::DoubleClick(carpetas);
    }
    ASSERT_EQ(carpetas.Path(), destino.string());
  }

  // The dialog opened, walked to the file's folder, "&Aceptar" pressed (the messages it shows
  // answered in turn), `luego` run in it, and "&Salir".
  void Importa(const std::vector<std::string>& mensajes, const std::function<void(forms::Form&)>& luego = {}) {
    Abre(kVentanaTransferencia, [&](forms::Form& f) {
      Camina(f, raiz_ / "datos");
      for (const auto& m : mensajes) desktop.Answer(MsgResult::OK, m);
      forms::user::Click(f.Get<forms::CommandButton>("cmdTransferir"));
      if (luego) luego(f);
      if (f.IsLoaded()) forms::user::Click(f.Get<forms::CommandButton>("cmCancelar"));
    });
  }

  fs::path raiz_;
};

TEST_F(TransferenciaTest, TheDialogShowsTheRootAndTheExpectedFileOfTheDeclaration) {
  Archivo({"101|1||||||"});
  Abre(kVentanaTransferencia, [&](forms::Form& f) {
    EXPECT_EQ(f.Caption(), "Importar");
    EXPECT_EQ(f.HelpContextID, 1041);
    EXPECT_FALSE(f.ControlBox);
    EXPECT_EQ(Rotulo(f, "lblTransferidos"), kTransferidos0);
    EXPECT_EQ(Rotulo(f, "lblRechazados"), kRechazados0);
    // The declarant's RUC from the fixture, which the reject file's header names.
    EXPECT_EQ(ctx.sRucDecl, kRucAlfa);
    auto& archivos = f.Get<forms::FileList>("flFiles");
    // The file list stays disabled and shows only the expected name once the folder is reached.
    EXPECT_FALSE(archivos.Enabled());
    EXPECT_EQ(archivos.Pattern(), kArchivo);
    EXPECT_EQ(archivos.Path(), "/");
    Camina(f, raiz_ / "datos");
    ASSERT_EQ(archivos.ListCount(), 1);
    EXPECT_EQ(archivos.List(0), kArchivo);
    forms::user::Click(f.Get<forms::CommandButton>("cmCancelar"));
  });
}

// Seven lines are accepted: 101, 701, 104, the two 421 lines, 891 and 4011. The ten others are
// refused, each with the reason of the first rule it breaks. The later 421 line overwrites the
// earlier one, so the row holds its amounts.
TEST_F(TransferenciaTest, EveryFieldRuleRefusesItsLinesAndTheAcceptedOnesDeriveTheirColumns) {
  Archivo({
      "101|100||50|30|0|200|",               // a balance-sheet account
      "701|||30|100|||",                     // a result account: its sums as the file spells them
      "104| | | | | | |",                    // blanks between the "|": nothing given, 0 derived
      "421|5|||||| ",                        // written, then replaced by the last line for 421
      "999|1||||||",                         // 0876
      "601|0||5||||",                        // 0881: a result account has no opening balance
      "102|5|6|7|1,000|||",                  // 0885 at field 5: nothing of the line is written
      "103|12.5||||||",                      // 0980
      "105|-5||||||",                        // 0983
      "106|1234567890123||||||",             // 0984
      "108|||||||",                          // 0981
      "999|||||||",                          // 0981 before 0876
      "10'1|1||||||",                        // an apostrophe: an account like any other, not found
      "abc|1||||||",                         // listed in capitals
      "891|7|7|7|7|7|7|",                    // counted, changes nothing
      "421|1|2|3|4|5|6|",
      "  4011|000000000001|||||12|",         // twelve digits, leading blanks
  });
  const std::string errores = "El archivo " + EntradaMostrada() + " tiene errores. Verifique los errores en: " + RechazosMostrados();
  Importa({errores}, [&](forms::Form& f) {
    // The accepted 891 line is counted, though its row stays empty.
    EXPECT_EQ(Rotulo(f, "lblTransferidos"), "7 Transferidos");
    EXPECT_EQ(Rotulo(f, "lblRechazados"), "10 Rechazados");
    EXPECT_TRUE(f.Get<forms::CommandButton>("cmdTransferir").Enabled());
    EXPECT_EQ(dynamic_cast<frmTransferencia&>(f).sArcErr, RutaRechazos());
  });
  const auto& cierre = desktop.Messages().back();
  EXPECT_EQ(cierre.title, "Importar");
  EXPECT_EQ(cierre.Icon(), forms::mb::Critical);

  using V = std::vector<std::string>;
  // Columns 1 to 4 are fields 1 to 4. Column 5 is fields 1+3 (100+50=150) and column 6 is fields
  // 2+4 (0+30). Columns 7 and 8 hold the positive difference (120, 0). Columns 9 and 10 are fields
  // 5 and 6 (0, 200). Column 12 is (col 8 + col 10) - (col 7 + col 9) = 200 - 120 = 80.
  EXPECT_EQ(Montos("101"), (V{"100", "-", "50", "30", "150", "30", "120", "0", "0", "200", "0", "80", "-", "-"}));
  // For account 701 the last two columns take the difference instead (0, 70), and columns 9 to 12
  // stay unset.
  EXPECT_EQ(Montos("701"), (V{"-", "-", "30", "100", "30", "100", "0", "70", "-", "-", "-", "-", "0", "70"}));
  EXPECT_EQ(Montos("104"), (V{"-", "-", "-", "-", "0", "0", "0", "0", "-", "-", "0", "0", "-", "-"}));
  // Traced for 421: 1+3=4 and 2+4=6, so 0 and 2; then 5 and 6; then (2+6) - (0+5) = 3.
  EXPECT_EQ(Montos("421"), (V{"1", "2", "3", "4", "4", "6", "0", "2", "5", "6", "0", "3", "-", "-"}));
  // The leading blanks go and the amount keeps its zeros as typed, yet derives as 1; column 12 is
  // 12 - 1 = 11.
  EXPECT_EQ(Montos("4011"), (V{"000000000001", "-", "-", "-", "1", "0", "1", "0", "-", "12", "0", "11", "-", "-"}));
  for (const char* sin : {"891", "601", "102", "103", "105", "106", "108"}) EXPECT_EQ(Montos(sin), V(14, "-")) << sin;
  EXPECT_EQ(Volcado().size(), 296u);

  // The reject file is CP1252 with CRLF endings: an eight-line header, then one line per refusal
  // in file order. Each line is the account as given (in capitals) followed by six spaces, not
  // padded to a width, so "10'1" shifts its reason one place right.
  const std::string esperado = rt::Utf8ToCp1252(
      "ZEV Renta 2005\r\n"
      "ERRORES DE IMPORTACION - BALANCE DE COMPROBACION\r\n"
      "Fecha : 15/03/2006\r\n"
      "Hora  : 13:05:09\r\n"
      "CONTRIBUYENTE:  20500000008 - ALFA S.A.\r\n"
      "\r\n"
      "Cuenta   Descripcion del Error\r\n"
      "\r\n"
      "999      El codigo de cuenta no es válido\r\n"
      "601      No se ingresa sumas del mayor para esta cuenta\r\n"
      "102      Los valores ingresados deben ser numéricos\r\n"
      "103      Se debe ingresar números enteros sin decimales\r\n"
      "105      Los valores ingresados deben ser positivos\r\n"
      "106      El ingreso de los valores deben tener como máximo doce(12) números enteros\r\n"
      "108      Solo considere las cuentas con información\r\n"
      "999      Solo considere las cuentas con información\r\n"
      "10'1      El codigo de cuenta no es válido\r\n"
      "ABC      El codigo de cuenta no es válido\r\n");
  // Read in binary so the CR bytes and CP1252 accents are compared as written.
  std::ifstream leido(Rechazos(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(leido), {}), esperado);
}

// A reject file left from an earlier run is removed by a run with no refusals.
TEST_F(TransferenciaTest, FiveCleanLinesSucceedWithoutARejectFileAndAnEmptyFileIsRefused) {
  rt::WriteLines(Rechazos().string(), {"de una corrida anterior"});
  Archivo({"101|1||||||", "102||1|||||", "601|||5||||", "701||||5|||", "104|||||1||"});
  Importa({kExito}, [&](forms::Form& f) {
    EXPECT_EQ(Rotulo(f, "lblTransferidos"), "5 Transferidos");
    EXPECT_EQ(Rotulo(f, "lblRechazados"), "0 Rechazados");
    const auto& m = desktop.Messages().back();
    EXPECT_EQ(m.title, "Importar");
    EXPECT_EQ(m.Icon(), forms::mb::Exclamation);
    EXPECT_FALSE(fs::exists(Rechazos()));
    // The same dialog again, over a file without lines: it says so and the table keeps the lines.
    Archivo({});
    desktop.Answer(MsgResult::OK, "El archivo de importación no tiene registros.");
    forms::user::Click(f.Get<forms::CommandButton>("cmdTransferir"));
    EXPECT_EQ(desktop.Messages().size(), 2u);
    EXPECT_EQ(desktop.Messages().back().title, "Importar");
    EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Critical);
    EXPECT_EQ(Rotulo(f, "lblTransferidos"), kTransferidos0);
    EXPECT_EQ(Rotulo(f, "lblRechazados"), kRechazados0);
  });
  EXPECT_EQ(Montos("101")[0], "1");
  EXPECT_EQ(Volcado().size(), 296u);
}

// A field far longer than any line the rules could accept is judged by the same rules: its
// line is refused with its reject line, and the lines around it go in.
TEST_F(TransferenciaTest, AVeryLongFieldIsJudgedByTheFieldRulesAndTheLinesAroundItGoIn) {
  using V = std::vector<std::string>;
  struct Caso {
    const char* nombre;
    // Each case builds its line around the long field and states the reject line expected for it.
    std::string (*linea)(const std::string& campo);  // the line around the long field
    char relleno;                                      // what the long field is made of
    std::string (*rechazo)(const std::string& campo);  // the reject line; "" when the line goes in
  };
  const std::vector<Caso> casos = {
      {"digits in an amount", [](const std::string& c) { return "102|" + c + "||||||"; }, '9',
       [](const std::string&) { return std::string("102      El ingreso de los valores deben tener como máximo "
                                                   "doce(12) números enteros"); }},
      {"letters and a point in an amount", [](const std::string& c) { return "103|||" + c + ".||||"; }, 'x',
       [](const std::string&) { return std::string("103      Se debe ingresar números enteros sin decimales"); }},
      {"an account", [](const std::string& c) { return c + "|1||||||"; }, 'a',
       [](const std::string& c) { return rt::UCase(c) + "      El codigo de cuenta no es válido"; }},
      {"blanks around an amount", [](const std::string& c) { return "104|||||" + c + "5" + c + "||"; }, ' ',
       [](const std::string&) { return std::string(); }},
  };
  // Three lengths per case, each far past the twelve digits an amount may hold.
  for (const std::size_t largo : {10'000u, 100'000u, 1'000'000u})
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(c.nombre) + ", " + std::to_string(largo));
      // Nine digits in an amount trip the twelve-digit rule. Letters with a point trip the
      // decimals rule. An account of letters is refused as not found and listed in capitals.
      // Blanks around 5 are dropped, so 104 takes 5 in its column 9.
      const std::string campo(largo, c.relleno);
      const std::string rechazo = c.rechazo(campo);
      // The lines before and after must go in whatever happens to the long one.
      Archivo({"101|1||||||", c.linea(campo), "701|||5||||"});
      const std::string errores = "El archivo " + EntradaMostrada() + " tiene errores. Verifique los errores en: " + RechazosMostrados();
      Importa({rechazo.empty() ? kExito : errores}, [&](forms::Form& f) {
        EXPECT_EQ(Rotulo(f, "lblTransferidos"), rechazo.empty() ? "3 Transferidos" : "2 Transferidos");
        EXPECT_EQ(Rotulo(f, "lblRechazados"), rechazo.empty() ? "0 Rechazados" : "1 Rechazados");
      });
      EXPECT_EQ(Montos("101")[0], "1");
      EXPECT_EQ(Montos("701")[2], "5");
      EXPECT_EQ(Montos("104")[8], rechazo.empty() ? "5" : "-");
      for (const char* sin : {"102", "103"}) EXPECT_EQ(Montos(sin), V(14, "-")) << sin;
      if (rechazo.empty()) {
        EXPECT_FALSE(fs::exists(Rechazos()));
        continue;
      }
      const auto lineas = rt::ReadLines(Rechazos().string());
      // The eight header lines plus the single refusal.
      ASSERT_EQ(lineas.size(), 9u);
      // Only the first 80 characters are printed on failure, so a megabyte line is not dumped.
      EXPECT_TRUE(lineas.back() == rechazo) << lineas.back().substr(0, 80);
    }
}

// Each case stops the run before it finishes. Afterwards the counters must be back at zero, the
// table byte for byte as seeded, and no reject file left behind.
TEST_F(TransferenciaTest, ARunThatStopsEarlyLeavesTheTableAsItWasAndSaysWhy) {
  // The working table as a declaration laid it out, with amounts.
  declaration::SiembraBalance(ctx.dbDatos, false);
  Guarda("101", {"100", "-", "50", "30", "150", "30", "120", "0", "0", "200", "0", "80", "-", "-"});
  Guarda("701", {"-", "-", "30", "100", "30", "100", "0", "70", "-", "-", "-", "-", "0", "70"});
  const auto antes = Volcado();

  // Exactly seven "|" per line: six or eight are refused, and an empty line fails the same count.
  const std::string campos = "El archivo de importación no tiene el número de campos correctos";
  const std::string separador = "Cada línea del archivo debe terminar con el separador |";
  const std::string sinArchivo = "En la ruta indicada, no se encuentra el archivo a transferir, verifique la ruta";
  struct Caso {
    const char* nombre;
    std::vector<std::string> lineas;
    std::string mensaje;  // "" none
    const char* titulo;
    std::function<void()> prepara;
  };
  const std::vector<Caso> casos = {
      {"six |", {"101|1||||||", "102|1|||||"}, campos, "Importar", {}},
      {"eight |", {"101|1||||||", "102|1|||||||"}, campos, "Importar", {}},
      {"an empty line", {"101|1||||||", "", "102|1||||||"}, campos, "Importar", {}},
      {"no line", {}, "El archivo de importación no tiene registros.", "Importar", {}},
      {"text after the seventh |", {"101|1||||||", "102|1||||||x"}, separador, "Error en archivo a cargar", {}},
      {"no file", {}, sinArchivo, "Error", [&] { fs::remove(raiz_ / "datos" / kArchivo); }},
      {"the reject file cannot be written",
       {"101|1||||||", "999|1||||||"},
       "Error Tecnico: 76 No se ha encontrado la ruta de acceso",
       "Error",
       [&] { ctx.sRutaRPT = raiz_.string() + "/NOEXISTE"; }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Reset for every case, since the last case points it elsewhere.
    ctx.sRutaRPT = raiz_.string() + "/RPT";
    Archivo(c.lineas);
    // Run after Archivo, so removing the file overrides writing it.
    if (c.prepara) c.prepara();
    Importa({c.mensaje}, [&](forms::Form& f) {
      EXPECT_EQ(desktop.Messages().back().title, c.titulo);
      EXPECT_EQ(Rotulo(f, "lblTransferidos"), kTransferidos0);
      EXPECT_EQ(Rotulo(f, "lblRechazados"), kRechazados0);
      EXPECT_TRUE(f.Get<forms::CommandButton>("cmdTransferir").Enabled());
    });
    EXPECT_EQ(Volcado(), antes);
    EXPECT_FALSE(fs::exists(Rechazos()));
  }
}

// With an empty root the folder list has no path, and Aceptar only asks for a folder.
TEST_F(TransferenciaTest, WithoutAFolderNothingIsReadAndNothingChanges) {
  const auto antes = Volcado();
  ctx.sSysPath.clear();  // a program folder without a root: the list starts without a folder
  Abre(kVentanaTransferencia, [&](forms::Form& f) {
    EXPECT_EQ(f.Get<forms::DirList>("DirDirectorio").Path(), "");
    desktop.Answer(MsgResult::OK, "Seleccionar directorio donde se encuentran\nlos archivos a transferir");
    forms::user::Click(f.Get<forms::CommandButton>("cmdTransferir"));
    EXPECT_EQ(desktop.Messages().back().title, "Mensaje");
    EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Information);
    forms::user::Click(f.Get<forms::CommandButton>("cmCancelar"));
  });
  EXPECT_EQ(Volcado(), antes);
}

// The run stops partway through, so 101 keeps the "9" amounts it had, not the file's 1.
TEST_F(TransferenciaTest, SalirDuringARunClosesTheDialogSilentlyAndKeepsTheTable) {
  Guarda("101", {"9", "-", "-", "-", "9", "0", "9", "0", "-", "-", "9", "0", "-", "-"});
  const auto antes = Volcado();
  Archivo({"101|1||||||", "102|1||||||", "103|1||||||", "104|1||||||"});
  Abre(kVentanaTransferencia, [&](forms::Form& f) {
    Camina(f, raiz_ / "datos");
    // The user presses "&Salir" once two lines show as transferred.
    desktop.alProcesar = [&] {
      if (f.IsLoaded() && Rotulo(f, "lblTransferidos") == "2 Transferidos")
        forms::user::Click(f.Get<forms::CommandButton>("cmCancelar"));
    };
    forms::user::Click(f.Get<forms::CommandButton>("cmdTransferir"));
    // Cleared so that it no longer fires once the click returns.
    desktop.alProcesar = nullptr;
    EXPECT_FALSE(f.IsLoaded());
  });
  // Leaving mid-run shows no message at all.
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(Volcado(), antes);
}

TEST_F(TransferenciaTest, AnErrorWritingAnAccountStopsTheRunAndUndoesEveryLine) {
  // The trigger turns the write of account 103 into an error, after 101 and 102 were already
  // written.
  const auto antes = Volcado();
  // The table refuses the third account's row.
  ASSERT_EQ(sqlite3_exec(ctx.dbDatos.Handle(),
                         "CREATE TEMP TRIGGER falla BEFORE UPDATE ON TMPF917BALANCE WHEN NEW.codigo = '103' "
                         "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  Archivo({"101|1||||||", "102|1||||||", "103|1||||||", "104|1||||||"});
  Abre(kVentanaTransferencia, [&](forms::Form& f) {
    Camina(f, raiz_ / "datos");
    // Queued without a text, since only the start of the technical message is checked below.
    desktop.Answer(MsgResult::OK);
    forms::user::Click(f.Get<forms::CommandButton>("cmdTransferir"));
    const auto& m = desktop.Messages().back();
    EXPECT_TRUE(m.prompt.starts_with("Error Tecnico: ")) << m.prompt;
    EXPECT_EQ(m.title, "Error");
    EXPECT_EQ(Rotulo(f, "lblTransferidos"), kTransferidos0);
    forms::user::Click(f.Get<forms::CommandButton>("cmCancelar"));
  });
  sqlite3_exec(ctx.dbDatos.Handle(), "DROP TRIGGER falla", nullptr, nullptr, nullptr);
  // The rows of 101 and 102 are undone along with the failed one.
  EXPECT_EQ(Volcado(), antes);
}

}  // namespace
}  // namespace zev::balance
