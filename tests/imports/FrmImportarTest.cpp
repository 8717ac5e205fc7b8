/*
 * Tests the payments-on-account dialog (FrmImportar) and the ITAN dialog (frmImportAnticipo),
 * which look for a zip archive named from the declaring RUC, unpack its member, check each line's
 * shape and then replace only their own kind of schedule rows. Kind "4" rows are the
 * payments-on-account schedule and kind "9" the ITAN one; DoceMeses and kItanPrevio are what each
 * holds when an import is refused. Every outcome is read through the scripted desktop's messages,
 * ctx.bImportado, ctx.iOpcionMenu, the table rows and Restos for leftovers. Free tests cover the
 * archive-name coding and the drive-failure texts.
 */
#include <fstream>

#include "imports/ImportarTesting.h"

namespace zev::imports::testing {
namespace {

// Prompts and captions compared exactly against the desktop's messages.
constexpr const char* kBien = "La importación ha terminado satisfactoriamente";
constexpr const char* kDaniado = "El Archivo esta dañado";
constexpr const char* kSinPagos = "El archivo de importación no tiene pagos.";
constexpr const char* kSinArchivo = "No se ha encontrado el archivo de información";
constexpr const char* kDescomprimir = "¡Ha ocurrido un error al descomprimir. Reintente la operación!.";
constexpr const char* kTituloPC = "Importar Pagos a Cuenta";
constexpr const char* kTituloItan = "Importar Pagos del ITAN";

using Mensaje = forms::ScriptedDesktop::Message;

// Twelve kind-"4" rows, padding the month to six characters, so month 3 gives "200503"; each holds
// 1, 2, 3, 4 and 1.
std::vector<Fila> DoceMeses() {
  std::vector<Fila> filas;
  for (int mes = 1; mes <= 12; ++mes)
    filas.push_back({"2005" + std::string(mes < 10 ? "0" : "") + std::to_string(mes), "1", "2", "3", "4", "1"});
  return filas;
}
// Kind-"9" rows with only month and amount set; the other four columns are Null.
const std::vector<Fila> kItanPrevio{{"200504", "77", kNulo, kNulo, kNulo, kNulo},
                                    {"200601", "88", kNulo, kNulo, kNulo, kNulo}};

void EsMensaje(const Mensaje& m, const char* texto, const char* titulo, int icono) {
  EXPECT_EQ(m.prompt, texto);
  EXPECT_EQ(m.title, titulo);
  EXPECT_EQ(m.Icon(), icono);
}

// An eleven-character RUC gives a check character, "917", eleven coded characters and the suffix;
// any other length gives an empty name.
TEST(NombreArchivoTest, TheRucIsCodedDigitByDigitBehindItsCheckCharacter) {
  forms::ScriptedDesktop desktop;
  const family::ZEVUtil util(desktop);
  struct Caso {
    const char* ruc;
    const char* sufijo;
    const char* nombre;  // without its check character
  };
  const Caso casos[] = {
      {"20100066603", "_PC.ZIP", "91773033355534_PC.ZIP"},
      {"20100066603", "_ITAN.ZIP", "91773033355534_ITAN.ZIP"},
      {"0123456789A", "_PC.ZIP", "91730741852963_PC.ZIP"},
      {"2010006660", "_PC.ZIP", ""},
      {"201000666031", "_PC.ZIP", ""},
      {"", "_ITAN.ZIP", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ruc);
    const std::string nombre = NombreArchivo(util, c.ruc, c.sufijo);
    // An empty expected name marks a RUC the coding refuses.
    if (*c.nombre == 0) {
      EXPECT_EQ(nombre, "");
      continue;
    }
    // The check character is the utility's, over "917" and the coded RUC.
    EXPECT_EQ(nombre.substr(1), c.nombre);
    // The first character must equal the utility's check character over the fourteen that follow
    // it.
    EXPECT_EQ(nombre.substr(0, 1), util.DigitoControl(nombre.substr(1, 14)));
  }
  EXPECT_EQ(NombreArchivo(util, "20100066603", "_PC.ZIP"), "191773033355534_PC.ZIP");
}

TEST_F(ImportarTest, TheDialogOpensOnTheProgramFolderShowingItsArchive) {
  // An archive with no lines still exists, so the list shows one entry.
  ArchivoPC({});
  Muestra("FrmImportar", [&](forms::Form& f) {
    EXPECT_EQ(f.Caption(), kTituloPC);
    EXPECT_EQ(f.HelpContextID, 1032);
    EXPECT_FALSE(f.Get<forms::Frame>("Frame3").Visible());
    // The folder list starts at the program folder, and the file list is filtered to the PC
    // archive name and disabled.
    EXPECT_EQ(f.Get<forms::DirList>("DirList").Path(), programa_.string());
    const auto& lista = f.Get<forms::FileList>("flListaFiles");
    EXPECT_EQ(lista.Pattern(), kArchivoPC);
    EXPECT_FALSE(lista.Enabled());
    ASSERT_EQ(lista.ListCount(), 1);
    EXPECT_EQ(lista.List(0), kArchivoPC);
    Pulsa(f, "CmdCancelar");
  });
}

TEST_F(ImportarTest, AGoodArchiveReplacesOnlyItsKind) {
  ArchivoPC({"200501|1000|200|0|3000|", "200503|0|0|0|500|"});
  Espera(kBien);
  Muestra("FrmImportar", [&](forms::Form& f) {
    Pulsa(f, "CmdGrabar");
    // After a good import the progress frame stays visible with empty captions and the bar reset
    // to 0, and the button is enabled again.
    EXPECT_TRUE(f.Get<forms::Frame>("Frame3").Visible());
    EXPECT_EQ(f.Get<forms::Frame>("Frame3").Caption(), "");
    EXPECT_EQ(f.Get<forms::Label>("lblbar1").Caption(), "");
    EXPECT_EQ(f.Get<forms::ProgressBar>("pbar1").Value(), 0);
    EXPECT_TRUE(f.Get<forms::CommandButton>("CmdGrabar").Enabled());
    Pulsa(f, "CmdCancelar");
  });
  EXPECT_EQ(Filas("4"), (std::vector<Fila>{{"200501", "1000", "200", "0", "3000", kNulo},
                                           {"200503", "0", "0", "0", "500", kNulo}}));
  // Only kind "4" is replaced; the new rows' last column is Null, and the kind "9" rows are
  // untouched.
  EXPECT_EQ(Filas("9"), kItanPrevio);
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EsMensaje(desktop.Messages()[0], kBien, kTituloPC, forms::mb::Information);
  EXPECT_TRUE(ctx.bImportado);
  EXPECT_EQ(ctx.iOpcionMenu, 0);
  // Nothing unpacked remains in the program folder.
  EXPECT_EQ(Restos(), std::vector<std::string>{});
}

TEST_F(ImportarTest, AMemberThatFailsItsCheckTouchesNoRow) {
  struct Caso {
    const char* nombre;
    std::vector<std::string> lineas;
  };
  // PC lines need exactly five separators and must end in one; a trailing tab is not trimmed away.
  const Caso casos[] = {
      {"four separators", {"200501|1000|200|0|"}},
      {"six separators", {"200501|1|2|3|4|5|"}},
      {"not ending in one", {"200501|1|2|3|4|5"}},
      {"a tab at the end", {"200501|1|2|3|4|\t"}},
      {"a good line then a bad one", {"200501|1|2|3|4|", "200502|1|2|3|4|", "200503|1|2|"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto antes = desktop.Messages().size();
    ArchivoPC(c.lineas);
    Espera(kDaniado);
    Importa("FrmImportar");
    ASSERT_EQ(desktop.Messages().size(), antes + 1);
    // This refusal carries an empty title, unlike the other messages.
    EsMensaje(desktop.Messages().back(), kDaniado, "", forms::mb::Critical);
    EXPECT_EQ(Filas("4"), DoceMeses());
    EXPECT_FALSE(ctx.bImportado);
    EXPECT_EQ(Restos(), std::vector<std::string>{});
  }
}

TEST_F(ImportarTest, ItanLinesAreTrimmedAndTheTableRefusesRepeatsAndEmptyMonths) {
  // Blanks round fields are trimmed; the repeated month keeps its first amount, the blank month is
  // refused, an empty amount is stored as Null, and reading stops at the first empty line, so the
  // two lines after it never arrive.
  ArchivoItan({"  200504 | 1500 |  ", "200504|99|", " |5|", "200506||", "", "200505|7|", "xx"});
  Espera(kBien);
  Importa("frmImportAnticipo");
  // The ITAN import replaces the earlier kind-"9" rows, so 200601 is gone.
  EXPECT_EQ(Filas("9"), (std::vector<Fila>{{"200504", "1500", kNulo, kNulo, kNulo, kNulo},
                                           {"200506", kNulo, kNulo, kNulo, kNulo, kNulo}}));
  EXPECT_EQ(Filas("4"), DoceMeses());
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EsMensaje(desktop.Messages()[0], kBien, kTituloItan, forms::mb::Information);
  EXPECT_TRUE(ctx.bImportado);
}

TEST_F(ImportarTest, FieldsAreStoredInCapitalsAsTheyStand) {
  // Neither month nor amount is checked as a number; text is upper-cased and sorts after the
  // digits.
  ArchivoItan({"abc|1.5e|", "200513|-7|"});
  Espera(kBien);
  Importa("frmImportAnticipo");
  EXPECT_EQ(Filas("9"), (std::vector<Fila>{{"200513", "-7", kNulo, kNulo, kNulo, kNulo},
                                           {"ABC", "1.5E", kNulo, kNulo, kNulo, kNulo}}));
}

// A member with no payment line before its first blank one would only empty the schedule.
TEST_F(ImportarTest, AMemberWithoutPaymentsIsRefusedAndKeepsBothSchedules) {
  struct Caso {
    const char* nombre;
    bool itan;
    std::vector<std::string> lineas;
  };
  const Caso casos[] = {
      {"no line", false, {}},
      {"a blank line first", false, {"   ", "200501|1|2|3|4|"}},
      {"no ITAN line", true, {}},
      {"ITAN blank lines only", true, {"", "  "}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto antes = desktop.Messages().size();
    if (c.itan) ArchivoItan(c.lineas);
    else ArchivoPC(c.lineas);
    Espera(kSinPagos);
    Importa(c.itan ? "frmImportAnticipo" : "FrmImportar");
    ASSERT_EQ(desktop.Messages().size(), antes + 1);
    EsMensaje(desktop.Messages().back(), kSinPagos, c.itan ? kTituloItan : kTituloPC, forms::mb::Critical);
    EXPECT_EQ(Filas("4"), DoceMeses());
    EXPECT_EQ(Filas("9"), kItanPrevio);
    EXPECT_FALSE(ctx.bImportado);
    EXPECT_EQ(Restos(), std::vector<std::string>{});
  }
}

TEST_F(ImportarTest, ALaterFailedCheckStillMakesTheAssistantReload) {
  ArchivoPC({"200501|1000|200|0|3000|"});
  Espera(kBien);
  // Two prompts queued in order: the first import succeeds, the second archive is misshapen.
  Espera(kDaniado);
  Muestra("FrmImportar", [&](forms::Form& f) {
    Pulsa(f, "CmdGrabar");
    ArchivoPC({"200502|1|"});
    Pulsa(f, "CmdGrabar");
    Pulsa(f, "CmdCancelar");
  });
  EXPECT_EQ(desktop.Prompts(), (std::vector<std::string>{kBien, kDaniado}));
  // The flag set by the first import survives the later refusal, and its rows stay.
  EXPECT_TRUE(ctx.bImportado);
  EXPECT_EQ(Filas("4"), (std::vector<Fila>{{"200501", "1000", "200", "0", "3000", kNulo}}));
}

TEST_F(ImportarTest, AValueTheTableCannotHoldKeepsThePreviousRows) {
  struct Caso {
    const char* nombre;
    std::vector<std::string> lineas;
  };
  const Caso casos[] = {
      {"a month of seven", {"200501|1|2|3|4|", "2005011|1|2|3|4|"}},
      {"an amount of sixteen", {"200501|1|2|3|1234567890123456|"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto antes = desktop.Messages().size();
    ArchivoPC(c.lineas);
    // Only OK is scripted, not the prompt, since the error description after the number is checked
    // by prefix alone.
    desktop.Answer(forms::MsgResult::OK);
    Importa("FrmImportar");
    ASSERT_EQ(desktop.Messages().size(), antes + 1);
    const auto& m = desktop.Messages().back();
    EXPECT_EQ(m.prompt.rfind("Error Número 3163 - ", 0), 0u) << m.prompt;
    EXPECT_EQ(m.title, kTituloPC);
    EXPECT_EQ(m.Icon(), forms::mb::Critical);
    EXPECT_EQ(Filas("4"), DoceMeses());
    EXPECT_FALSE(ctx.bImportado);
    EXPECT_EQ(Restos(), std::vector<std::string>{});
  }
}

TEST_F(ImportarTest, NoArchiveIsFoundForAShortRucOrAnotherFolder) {
  ArchivoPC({"200501|1|2|3|4|"});
  // A ten-character RUC yields no archive name, so the archive beside the program is never found.
  ctx.sRucDecl = "2010006660";
  Espera(kSinArchivo);
  Muestra("FrmImportar", [&](forms::Form& f) {
    // Set inside the dialog to show this failure leaves the flag as it was.
    ctx.bImportado = true;
    Pulsa(f, "CmdGrabar");
    // The progress frame never shows, since the run stops before unpacking.
    EXPECT_FALSE(f.Get<forms::Frame>("Frame3").Visible());
    EXPECT_EQ(f.Get<forms::Label>("lblbar1").Caption(), "");
    Pulsa(f, "CmdCancelar");
  });
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EsMensaje(desktop.Messages()[0], kSinArchivo, kTituloPC, forms::mb::Exclamation);
  EXPECT_TRUE(ctx.bImportado);
  EXPECT_EQ(Filas("4"), DoceMeses());
}

TEST_F(ImportarTest, AnArchiveInAnotherFolderIsFoundOnceTheUserWalksThere) {
  std::filesystem::create_directories(programa_ / "datos");
  // Only a lower-case PC archive here, so the ITAN dialog's list in this folder starts empty.
  Zip(programa_ / "datos" / "191773033355534_pc.zip", {{"191773033355534_PC.001", "200502|5|"}});
  Muestra("frmImportAnticipo", [&](forms::Form& f) {
    auto& carpetas = f.Get<forms::DirList>("DirList");
    carpetas.OpenItem(carpetas.PathIndex() + 1);
    EXPECT_EQ(f.Get<forms::FileList>("flListaFiles").ListCount(), 0);
    // The ITAN archive is added afterwards, with its member inside a subfolder and in lower case.
    Zip(programa_ / "datos" / "191773033355534_itan.zip", {{"x/191773033355534_itan.001", "200502|5|\r\n"}});
    carpetas.OpenItem(carpetas.PathIndex() - 1);
    // Leaving the folder and entering it again makes the list pick up the new archive.
    carpetas.OpenItem(carpetas.PathIndex() + 1);
    Espera(kBien);
    Pulsa(f, "CmdGrabar");
    Pulsa(f, "CmdCancelar");
  });
  EXPECT_EQ(desktop.Prompts(), std::vector<std::string>{kBien});
  EXPECT_EQ(Filas("9"), (std::vector<Fila>{{"200502", "5", kNulo, kNulo, kNulo, kNulo}}));
  // Only the folder the test created remains.
  EXPECT_EQ(Restos(), std::vector<std::string>{"datos"});
}

TEST_F(ImportarTest, AnArchiveThatDoesNotUnpackLeavesEverythingAsItWas) {
  struct Caso {
    const char* nombre;
    std::function<void()> prepara;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"not a zip", [&] { std::ofstream(programa_ / kArchivoPC) << "200501|1|2|3|4|\r\n"; }, kDescomprimir},
      {"climbing member",
       [&] { Zip(programa_ / kArchivoPC, {{"../191773033355534_PC.001", "200501|1|2|3|4|\r\n"}}); }, kDescomprimir},
      {"no member", [&] { Zip(programa_ / kArchivoPC, {{"otro.001", "200501|1|2|3|4|\r\n"}}); }, kDaniado},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto antes = desktop.Messages().size();
    c.prepara();
    Espera(c.mensaje);
    Muestra("FrmImportar", [&](forms::Form& f) {
      ctx.bImportado = true;
      Pulsa(f, "CmdGrabar");
      // Compares pointers, which works because mensaje is set from the constant itself.
      if (c.mensaje == kDescomprimir) {
        // Unpacking failures leave the frame and bar as they stood while unpacking.
        EXPECT_EQ(f.Get<forms::Frame>("Frame3").Caption(), "Espere un momento...");
        EXPECT_EQ(f.Get<forms::Label>("lblbar1").Caption(), "Verificando y descomprimiendo archivo zip");
        EXPECT_EQ(f.Get<forms::ProgressBar>("pbar1").Value(), 1);
      }
      Pulsa(f, "CmdCancelar");
    });
    ASSERT_EQ(desktop.Messages().size(), antes + 1);
    const auto& m = desktop.Messages().back();
    EXPECT_EQ(m.prompt, c.mensaje);
    EXPECT_EQ(m.Icon(), forms::mb::Critical);
    // An unpacking failure leaves the flag; a missing member ends as a failed check does.
    EXPECT_EQ(ctx.bImportado, c.mensaje == kDescomprimir);
    EXPECT_EQ(Filas("4"), DoceMeses());
    EXPECT_EQ(Restos(), std::vector<std::string>{});
  }
}

TEST_F(ImportarTest, AceptarPutsTheMenuOptionBackFirst) {
  ArchivoPC({"200501|1|2|3|4|"});
  Espera(kBien);
  // A non-zero menu option before the import comes back 0 after it.
  ctx.iOpcionMenu = 3;
  Importa("FrmImportar");
  EXPECT_EQ(ctx.iOpcionMenu, 0);
}

TEST_F(ImportarTest, ADriveThatCannotBeReadPutsBothListsBackInStep) {
  desktop.Answer(forms::MsgResult::OK,
                 "Ruta de Directorio no encontrado en Driver:/\nVerifique el correcto colocado del disquete."
                 "\nIntente nuevamente por favor.");
  Muestra("frmImportAnticipo", [&](forms::Form& f) {
    auto& unidad = f.Get<forms::DriveList>("DrvLst");
    // The drive cannot be read: the drive list falls back to "/" and the folder list stays on the
    // program folder.
    unidad.SetDrive("/no-existe-esta-unidad");
    EXPECT_EQ(unidad.Drive(), "/");
    EXPECT_EQ(f.Get<forms::DirList>("DirList").Path(), programa_.string());
    Pulsa(f, "CmdCancelar");
  });
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(desktop.Messages()[0].title, kTituloItan);
  // This message is OK-only and critical, with the ITAN dialog's title.
  EXPECT_EQ(desktop.Messages()[0].style, forms::mb::OKOnly | forms::mb::Critical);
}

TEST(MensajeUnidadTest, EachDriveFailureHasItsLines) {
  struct Caso {
    int numero;
    const char* texto;
  };
  // Each drive error number has its own lines; the drive "a:" shows as "A" where the text names
  // it.
  const Caso casos[] = {
      {5, "Llamada a función equivocada.\nSiga correctamente los pasos que se le indica.\nIntente nuevamente por favor."},
      {53, "Archivo no existente.\nIntente nuevamente por favor."},
      {57, "Driver esta protegido contra escritura.\nRetire el disquete , desprotéjalo y coloquelo en el driver ."
           "\nIntente nuevamente por favor."},
      {61, "El disquete del Driver A esta lleno.\nRetire el disquete y cámbielo por otro disquete en blanco."
           "\nIntente nuevamente por favor."},
      {68, "Driver A seleccionado no esta disponible.\nEsta seleccionando un driver que no existe."
           "\nIntente nuevamente por favor."},
      {70, "El disquete A esta protegido contra escritura. \nVerifique la correcta disposición del disquete."
           "\nIntente nuevamente por favor."},
      {71, "El disquete no esta listo. Verifique."},
      {76, "Ruta de Directorio no encontrado en Driver:A\nVerifique el correcto colocado del disquete."
           "\nIntente nuevamente por favor."},
      {999, "Error tecnico:  999\nalgo falló\nIntente nuevamente por favor."},
  };
  for (const auto& c : casos) EXPECT_EQ(MensajeUnidad(c.numero, "a:", "algo falló"), c.texto) << c.numero;
}

}  // namespace
}  // namespace zev::imports::testing
