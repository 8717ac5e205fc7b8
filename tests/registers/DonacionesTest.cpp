// The donations of box 227, opened through the router on a new declaration: the rows stored
// and read back, the checks in their order, the leaving question, a write that fails, the
// read-only sent copy and the box of the declaration form.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assistants/AsistentesTesting.h"
#include "registers/Ventanas.h"
#include "shell/CheckCode.h"
#include "support/Contribuyente.h"

namespace zev::registers {
namespace {

using ::zev::testing::kRucAlfa;
using forms::MsgResult;
using Filas = std::map<std::string, std::string>;

// Compared exactly with the dialog caption and with message titles, so its inner double space has
// to stay as the dialog writes it.
constexpr const char* kCaptionDonaciones = "Detalle de Donaciones -  Casilla 227";
// Queued answers are matched by this text. It is the question the dialog asks when it is left
// after a change.
constexpr const char* kPreguntaDonaciones = "¿El formulario ha sido modificado, desea guardar los cambios?";

// One donation as the user types it; an empty text is a field left alone.
struct Donacion {
  const char* ruc = "";
  const char* nombre = "";
  const char* fecha = "";  // the digits typed, without the slashes
  const char* monto = "";
};
// Typed in lower case and without slashes, it reads back upper-cased and as 15/03/2005. With
// kCruzRoja it totals 1500 + 2500, shown as 4,000.
constexpr Donacion kBenefica{"20100000009", "asociacion benefica del peru", "15032005", "1500"};
constexpr Donacion kCruzRoja{"20600000005", "CRUZ ROJA", "20062005", "2500"};

// What saving kBenefica in row 1 and kCruzRoja in row 3 leaves. Row r uses box 249+r for the RUC,
// 254+r for the date and 259+r for the amount, and its name goes 15 characters to a box from
// 510+2(r-1). So row 1's name splits into 510 and 511, since "ASOCIACION BENE" is exactly 15
// characters, while "CRUZ ROJA" fits in 514 and leaves 515 unwritten.
const Filas kGuardadas{{"250", "20100000009"}, {"255", "15/03/2005"},    {"260", "1500"},
                       {"510", "ASOCIACION BENE"}, {"511", "FICA DEL PERU"}, {"252", "20600000005"},
                       {"257", "20/06/2005"},  {"262", "2500"},          {"514", "CRUZ ROJA"}};

class DonacionesTest : public assistants::testing::AsistentesTest {
 protected:
  using Usuario = std::function<void(forms::Form&)>;

  // The base SetUp runs first so that ctx is ready before the dialogs are registered on it.
  void SetUp() override {
    AsistentesTest::SetUp();
    RegistraVentanas(ctx);
  }
  // Always opens the form for kRucAlfa with action 1. historico and correl are passed on so that a
  // sent copy can be opened; the read-only test passes true and "2". The result carries the total
  // text the dialog hands back, or an empty string when there is none.
  shell::RouterResult Abre(const Usuario& usuario, bool historico = false, const std::string& correl = "") {
    // The script has to be queued before the call, because the modal dialog runs and closes inside
    // AbreFormulario.
    desktop.OnModal("frmDetalleDonaciones", usuario);
    return shell::ModObjetos::AbreFormulario(ctx, kRucAlfa, 1, "frmAnexo227", "", "", historico, correl, {});
  }
  // filas[i] fills row i+1, and an empty Donacion leaves its row blank, so {kBenefica, {},
  // kCruzRoja} fills rows 1 and 3.
  shell::RouterResult Graba(const std::vector<Donacion>& filas) {
    return Abre([&](forms::Form& f) {
      for (std::size_t i = 0; i < filas.size(); ++i) Dona(f, static_cast<int>(i) + 1, filas[i]);
      Pulsa(f, "CmdGrabar");
    });
  }
  // Writes the boxes of a sent declaration straight into HDET under the given correl, for period
  // 2005 and form 0917, with each value bound as a parameter.
  void Enviadas(const std::string& correl, const Filas& casillas) {
    for (const auto& [casilla, valor] : casillas)
      ctx.dbDatos.Execute("INSERT INTO HDET (tip_doc_d, doc_id_d, periodo, formulario, correl, casilla, i_valor)"
                          " VALUES (6, ?, '2005', '0917', ?, ?, ?)",
                          {kRucAlfa, correl, casilla, valor});
  }

  // The fields of donation `r` (1 to 5).
  static forms::TextBox& Ruc(forms::Form& f, int r) { return Celda(f, "TxtValor", 249 + r); }
  // Name boxes take even indexes, so row 3 uses 4. The RUC and amount indexes are the box numbers
  // themselves, 250 and 260 for row 1.
  static forms::TextBox& Nombre(forms::Form& f, int r) { return Celda(f, "txtNombres", 2 * (r - 1)); }
  static forms::MaskedEdit& Fecha(forms::Form& f, int r) { return f.Get<forms::MaskedEdit>("mkeFecDonacion", r - 1); }
  static forms::TextBox& Monto(forms::Form& f, int r) { return Celda(f, "TxtValor", 259 + r); }
  static forms::TextBox& Total(forms::Form& f) { return f.Get<forms::TextBox>("txtTotal"); }

  // The caret is put at 0 so that the digits fill the mask from its first slot: "15032005" shows
  // as 15/03/2005.
  static void EscribeFecha(forms::MaskedEdit& caja, const std::string& digitos) {
    forms::user::Focus(caja);
    caja.SetSelStart(0);
    forms::user::Type(caja, digitos);
  }
  // Each empty field is skipped, which is how rows with only some of their fields are built.
  static void Dona(forms::Form& f, int r, const Donacion& d) {
    if (*d.ruc) Escribe(Ruc(f, r), d.ruc);
    if (*d.nombre) Escribe(Nombre(f, r), d.nombre);
    if (*d.fecha) EscribeFecha(Fecha(f, r), d.fecha);
    if (*d.monto) Escribe(Monto(f, r), d.monto);
  }
  // The date is set to the blank mask, the same text an empty date shows when the dialog loads.
  static void VaciaFila(forms::Form& f, int r) {
    Vacia(Ruc(f, r));
    Vacia(Nombre(f, r));
    Fecha(f, r).SetMaskedText("__/__/____");
    Vacia(Monto(f, r));
  }
};

TEST_F(DonacionesTest, GrabarStoresRowsOneAndThreeAsBoxRowsAndANewHeader) {
  std::string total;
  const auto resultado = Abre([&](forms::Form& f) {
    EXPECT_EQ(f.Caption(), kCaptionDonaciones);
    EXPECT_EQ(f.HelpContextID, 1043);
    EXPECT_EQ(f.ActiveControl(), &Ruc(f, 1));
    Dona(f, 1, kBenefica);
    // Rows 2, 4 and 5 are left blank and must store nothing: kGuardadas holds no box of theirs.
    Dona(f, 3, kCruzRoja);
    EXPECT_EQ(Nombre(f, 1).Text(), "ASOCIACION BENEFICA DEL PERU");
    // Read inside the script, while the dialog is still loaded.
    total = Total(f).Text();
    Pulsa(f, "CmdGrabar");
  });
  EXPECT_EQ(total, "4,000");
  // The router hands back the same formatted total the dialog showed, thousands separator
  // included.
  EXPECT_EQ(resultado, shell::RouterResult(std::string("4,000")));
  EXPECT_EQ(Valores(250, 519), kGuardadas);
  const auto filas = ctx.dbDatos.Query("SELECT * FROM DET WHERE doc_id_d = ?", {kRucAlfa});
  for (const auto& fila : filas) {
    SCOPED_TRACE(fila["casilla"].Text());
    EXPECT_EQ(fila["idcasilla"].Text(), "01");
    // Each row's cNumero must equal what GeneraCNumero derives from that same row with 6.
    EXPECT_EQ(fila["cNumero"].Text(), shell::ModFuncionesGenerales::GeneraCNumero("DET", fila, 6));
    // "2005" + "0917" + "6" joined: every stored row carries the declaration's period, form and
    // document type.
    EXPECT_EQ(fila["periodo"].Text() + fila["formulario"].Text() + fila["tip_doc_d"].Text(), "200509176");
  }
  // A new header gets check code "0". An existing header keeps its own code, as
  // AnExistingHeaderKeepsItsCheckCode shows.
  EXPECT_EQ(Cabeceras(), std::vector<std::string>{"0"});
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(DonacionesTest, StoredDonationsReopenWholeAndSalirHandsBackTheirTotal) {
  Graba({kBenefica, {}, kCruzRoja});
  const auto resultado = Abre([](forms::Form& f) {
    EXPECT_EQ(Ruc(f, 1).Text(), "20100000009");
    // The two stored halves, 510 and 511, are joined back into one name.
    EXPECT_EQ(Nombre(f, 1).Text(), "ASOCIACION BENEFICA DEL PERU");
    EXPECT_EQ(Fecha(f, 1).Text(), "15/03/2005");
    EXPECT_EQ(Nombre(f, 2).Text(), "");
    // A blank row's date shows the empty mask rather than an empty string.
    EXPECT_EQ(Fecha(f, 2).Text(), "__/__/____");
    EXPECT_EQ(Nombre(f, 3).Text(), "CRUZ ROJA");
    EXPECT_EQ(Monto(f, 3).Text(), "2500");
    EXPECT_EQ(Total(f).Text(), "4,000");
    Pulsa(f, "CmdCancelar");  // nothing changed: no question
  });
  EXPECT_EQ(resultado, shell::RouterResult(std::string("4,000")));
  EXPECT_TRUE(desktop.AllUsed());
  EXPECT_EQ(Valores(250, 519), kGuardadas);
}

TEST_F(DonacionesTest, AStoredDateThatFitsNoMaskOpensBlankAndKeepsTheRowFromBeingSaved) {
  // The date is stored in a form the mask cannot show, so it loads blank while the RUC, name and
  // amount load.
  Guardadas({{"250", "20100000009"}, {"255", "2005-03-15"}, {"260", "1500"}, {"510", "UNO"}});
  desktop.Answer(MsgResult::OK,
                 "Faltan datos en la donación número  1. Debe registrar todos los datos de la donación efectuada.");
  const auto resultado = Abre([](forms::Form& f) {
    EXPECT_EQ(Fecha(f, 1).Text(), "__/__/____");
    // The amount still counts in the total even though its row's date is blank.
    EXPECT_EQ(Total(f).Text(), "1,500");
    Pulsa(f, "CmdGrabar");
    ASSERT_TRUE(f.IsLoaded());
    // Only one answer is queued, so this Cancel must close without the leaving question. Neither
    // the refused save nor the blank date counts as a change.
    Pulsa(f, "CmdCancelar");
  });
  EXPECT_TRUE(desktop.AllUsed());
  EXPECT_EQ(resultado, shell::RouterResult(std::string("1,500")));
  // The unreadable date is left stored as it was.
  EXPECT_EQ(Valores(255, 255), (Filas{{"255", "2005-03-15"}}));
}

TEST_F(DonacionesTest, AnExistingHeaderKeepsItsCheckCode) {
  Cabecera("123456");
  Graba({kBenefica});
  // The existing header's check code "123456" is kept rather than reset to "0".
  EXPECT_EQ(Cabeceras(), std::vector<std::string>{"123456"});
  EXPECT_EQ(Valores(250, 250), (Filas{{"250", "20100000009"}}));
}

TEST_F(DonacionesTest, NamesAreCutIntoHalvesAsTheyFallAndJoinedBackOnLoad) {
  struct Caso {
    const char* nombre;
    Filas halves;
  };
  // Names are trimmed and then cut at 15 characters. A space stays in whichever half it falls:
  // "COMPANIA MINERA" is 15 characters, so " DEL SUR" starts with the space. A name of 15
  // characters or fewer fills 510 alone, and anything past 30 is dropped, as the final "3" is.
  const Caso casos[] = {
      {"COMPANIA MINERA DEL SUR", {{"510", "COMPANIA MINERA"}, {"511", " DEL SUR"}}},
      {"CARITAS", {{"510", "CARITAS"}}},
      {"  FUNDACION DEL NINO SAN JUAN  ", {{"510", "FUNDACION DEL N"}, {"511", "INO SAN JUAN"}}},
      {"ABCDEFGHIJKLMN OPQRSTUVWXYZ0123", {{"510", "ABCDEFGHIJKLMN "}, {"511", "OPQRSTUVWXYZ012"}}},
      // Characters, not bytes, and an apostrophe bound like any other text.
      {"DOÑA O'HARA & CIA.", {{"510", "DOÑA O'HARA & C"}, {"511", "IA."}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Clears the previous case's boxes so that Valores sees only this case's halves.
    ctx.dbDatos.Execute("DELETE FROM DET");
    Graba({{"20100000009", c.nombre, "15032005", "100"}});
    EXPECT_EQ(Valores(510, 519), c.halves);
    std::string leido;
    Abre([&](forms::Form& f) {
      leido = Nombre(f, 1).Text();
      Pulsa(f, "CmdCancelar");
    });
    std::string esperado;
    // The map orders "510" before "511", so the halves join in stored order. The name read back is
    // the trimmed name up to 30 characters.
    for (const auto& [casilla, mitad] : c.halves) esperado += mitad;
    EXPECT_EQ(leido, esperado);
  }
}

TEST_F(DonacionesTest, EachRefusalNamesItsBoxOrRowAndWritesNothing) {
  struct Caso {
    const char* que;
    std::vector<Donacion> filas;
    std::string mensaje;
  };
  // "RUC propio" uses row 2, so its message names box 251. "fecha a medias" uses row 3, so it
  // names box 257. "solo la fecha" names donation 4 by its row number.
  const Caso casos[] = {
      {"RUC no valido", {{"20100000000", "UNO", "15032005", "10"}},
       "El  número de RUC registrado en la casilla  250 no es válido"},
      {"RUC propio", {{}, {kRucAlfa, "UNO", "15032005", "10"}},
       "El  número de RUC registrado en la casilla  251 no debe ser igual al RUC del declarante "},
      {"fecha fuera del año", {{"20100000009", "UNO", "31122004", "10"}},
       "La Fecha Registrada No es Válida :Casilla  255"},
      {"fecha a medias", {{}, {}, {"20100000009", "UNO", "1503", "10"}}, "La Fecha no es Válida :Casilla  257"},
      {"solo el RUC", {kBenefica, {"20600000005"}},
       "Faltan datos en la donación número  2. Debe registrar todos los datos de la donación efectuada."},
      {"solo la fecha", {{}, {}, {}, {"", "", "15032005", ""}},
       "Faltan datos en la donación número  4. Debe registrar todos los datos de la donación efectuada."},
      {"monto cero", {{"20100000009", "UNO", "15032005", "0"}}, "El monto de la donación   1 No puede ser 0. "},
      // The RUCs are checked before any date.
      {"orden", {{"20100000009", "UNO", "31122004", "10"}, {"20100000000", "DOS", "15032005", "10"}},
       "El  número de RUC registrado en la casilla  251 no es válido"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    // Answers are queued in the order the dialog asks. The refusal comes on Grabar, then the
    // question on Cancel, since the typed rows count as a change.
    desktop.Answer(MsgResult::OK, c.mensaje);
    desktop.Answer(MsgResult::No, kPreguntaDonaciones);
    const auto resultado = Abre([&](forms::Form& f) {
      for (std::size_t i = 0; i < c.filas.size(); ++i) Dona(f, static_cast<int>(i) + 1, c.filas[i]);
      Pulsa(f, "CmdGrabar");
      ASSERT_TRUE(f.IsLoaded());
      Pulsa(f, "CmdCancelar");
    });
    EXPECT_TRUE(desktop.AllUsed());
    // Nothing was saved, so the dialog hands back an empty total.
    EXPECT_EQ(resultado, shell::RouterResult(std::string()));
    EXPECT_TRUE(Det(250, 519).empty());
    EXPECT_TRUE(Cabeceras().empty());
  }
  // Messages are not cleared between cases, so front() is the first case's refusal. Its caption,
  // critical icon and OK-only button stand for all the refusals.
  const auto& m = desktop.Messages().front();
  EXPECT_EQ(m.title, kCaptionDonaciones);
  EXPECT_EQ(m.Icon(), forms::mb::Critical);
  EXPECT_EQ(m.Buttons(), forms::mb::OKOnly);
}

TEST_F(DonacionesTest, ANoDateIsRefusedOnItsLastDigitAndAgainOnSaving) {
  desktop.Answer(MsgResult::OK, "La Fecha no es Válida.");
  desktop.Answer(MsgResult::OK, "La Fecha no es Válida :Casilla  255");
  desktop.Answer(MsgResult::No, kPreguntaDonaciones);
  Abre([this](forms::Form& f) {
    Dona(f, 1, {"20100000009", "UNO", "", "10"});
    // Seven digits leave the date incomplete and show no message.
    EscribeFecha(Fecha(f, 1), "3002200");
    EXPECT_TRUE(desktop.Messages().empty());
    // The eighth digit completes 30/02/2005. It is refused at once, and the focus stays on the
    // date.
    forms::user::Type(Fecha(f, 1), "5");
    EXPECT_EQ(f.ActiveControl(), &Fecha(f, 1));
    // Grabar checks the date again and refuses it, naming box 255.
    Pulsa(f, "CmdGrabar");
    ASSERT_TRUE(f.IsLoaded());
    Pulsa(f, "CmdCancelar");
  });
  EXPECT_TRUE(desktop.AllUsed());
  EXPECT_TRUE(Det(250, 519).empty());
}

TEST_F(DonacionesTest, EmptyingRowsDeletesTheirBoxesOnly) {
  Graba({kBenefica, {}, kCruzRoja});
  // These boxes lie just outside the donation ranges, and the dialog must leave them alone.
  Guardadas({{"249", "X"}, {"265", "Y"}, {"520", "Z"}});
  auto resultado = Abre([](forms::Form& f) {
    // Emptying row 1 removes its boxes 250, 255, 260, 510 and 511. Row 3 and the outside boxes
    // stay, and the total falls to 2,500.
    VaciaFila(f, 1);
    Pulsa(f, "CmdGrabar");
  });
  EXPECT_EQ(resultado, shell::RouterResult(std::string("2,500")));
  EXPECT_EQ(Valores(249, 520), (Filas{{"249", "X"},
                                      {"252", "20600000005"},
                                      {"257", "20/06/2005"},
                                      {"262", "2500"},
                                      {"265", "Y"},
                                      {"514", "CRUZ ROJA"},
                                      {"520", "Z"}}));
  resultado = Abre([](forms::Form& f) {
    VaciaFila(f, 3);
    // With no amount left, the total is shown empty rather than as 0, and the router hands back an
    // empty string.
    EXPECT_EQ(Total(f).Text(), "");
    Pulsa(f, "CmdGrabar");
  });
  EXPECT_EQ(resultado, shell::RouterResult(std::string()));
  EXPECT_EQ(Valores(249, 520), (Filas{{"249", "X"}, {"265", "Y"}, {"520", "Z"}}));
}

TEST_F(DonacionesTest, APaddedRucClearsAndWritesTheSameDeclaration) {
  Graba({kBenefica, {}, kCruzRoja});
  // Queued by hand because Abre always passes kRucAlfa unpadded.
  desktop.OnModal("frmDetalleDonaciones", [](forms::Form& f) {
    VaciaFila(f, 3);
    Pulsa(f, "CmdGrabar");
  });
  // The RUC with two trailing spaces still reaches the stored declaration. Its rows load, row 3 is
  // cleared and row 1 is written back under the same RUC, leaving 1,500.
  const auto resultado = shell::ModObjetos::AbreFormulario(ctx, std::string(kRucAlfa) + "  ", 1, "frmAnexo227", "", "",
                                                           false, "", {});
  EXPECT_EQ(resultado, shell::RouterResult(std::string("1,500")));
  EXPECT_EQ(Valores(250, 519), (Filas{{"250", "20100000009"},
                                      {"255", "15/03/2005"},
                                      {"260", "1500"},
                                      {"510", "ASOCIACION BENE"},
                                      {"511", "FICA DEL PERU"}}));
}

TEST_F(DonacionesTest, SalirAfterAChangeAsksAndEachAnswerDoesItsPart) {
  Graba({kBenefica, {}, kCruzRoja});
  // Cancel keeps the dialog and what was typed; No hands back what is stored.
  desktop.Answer(MsgResult::Cancel, kPreguntaDonaciones);
  desktop.Answer(MsgResult::No, kPreguntaDonaciones);
  auto resultado = Abre([](forms::Form& f) {
    // Escribe adds to the loaded 1500, giving 15005, so the total becomes 15005 + 2500 = 17,505.
    Escribe(Monto(f, 1), "5");
    EXPECT_EQ(Total(f).Text(), "17,505");
    Pulsa(f, "CmdCancelar");
    ASSERT_TRUE(f.IsLoaded());
    EXPECT_EQ(Monto(f, 1).Text(), "15005");
    Pulsa(f, "CmdCancelar");
  });
  // No closes without saving, so the stored total comes back.
  EXPECT_EQ(resultado, shell::RouterResult(std::string("4,000")));
  EXPECT_EQ(Valores(250, 519), kGuardadas);
  // Yes runs Grabar's checks: a bad date stays with its message; once right, it saves.
  desktop.Answer(MsgResult::Yes, kPreguntaDonaciones);
  desktop.Answer(MsgResult::OK, "La Fecha Registrada No es Válida :Casilla  256");
  desktop.Answer(MsgResult::Yes, kPreguntaDonaciones);
  resultado = Abre([](forms::Form& f) {
    // Row 2 gets a 2006 date, which Grabar's checks refuse, naming box 256.
    Dona(f, 2, {"20600000005", "DOS", "01012006", "7"});
    Pulsa(f, "CmdCancelar");
    ASSERT_TRUE(f.IsLoaded());
    EXPECT_EQ(Fecha(f, 2).Text(), "01/01/2006");
    // With the date moved into 2005, the second Yes saves: 1500 + 7 + 2500 = 4,007.
    EscribeFecha(Fecha(f, 2), "01122005");
    Pulsa(f, "CmdCancelar");
  });
  EXPECT_TRUE(desktop.AllUsed());
  EXPECT_EQ(resultado, shell::RouterResult(std::string("4,007")));
  EXPECT_EQ(Valores(256, 256), (Filas{{"256", "01/12/2005"}}));
  // The first message of this test is the leaving question.
  const auto& m = desktop.Messages().front();
  EXPECT_EQ(m.style, forms::mb::YesNoCancel | forms::mb::Question);
  EXPECT_EQ(m.title, kCaptionDonaciones);
}

TEST_F(DonacionesTest, AWriteThatFailsLeavesEverythingAsItWasAndTheDialogOpen) {
  Cabecera("123456");
  const Filas antes{{"251", "20100000009"}, {"256", "15/03/2005"}, {"261", "700"}, {"512", "ANTES"}};
  Guardadas({antes.begin(), antes.end()});
  // The trigger aborts only the insert of box 262, row 3's amount, partway through the save.
  ctx.dbDatos.Execute("CREATE TEMP TRIGGER falla BEFORE INSERT ON DET WHEN NEW.casilla = '262'"
                      " BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
  // Queued without text, because the failure is checked by its title below.
  desktop.Answer(MsgResult::OK);
  desktop.Answer(MsgResult::No, kPreguntaDonaciones);
  bool abierto = false;
  std::string nombre;
  const auto resultado = Abre([&](forms::Form& f) {
    Dona(f, 1, kBenefica);
    Dona(f, 3, kCruzRoja);
    Pulsa(f, "CmdGrabar");
    abierto = f.IsLoaded();
    nombre = Nombre(f, 3).Text();
    Pulsa(f, "CmdCancelar");
  });
  EXPECT_TRUE(abierto);
  EXPECT_EQ(nombre, "CRUZ ROJA");
  EXPECT_EQ(desktop.Messages().front().title, "Error al Ejecutar Sentencia SQL");
  // The old boxes of antes and the header are both as they were, so none of the failed save's
  // writes remain.
  EXPECT_EQ(Valores(250, 519), antes);
  EXPECT_EQ(Cabeceras(), std::vector<std::string>{"123456"});
  // No on leaving hands back the total of the stored rows, the 700 of antes.
  EXPECT_EQ(resultado, shell::RouterResult(std::string("700")));
}

TEST_F(DonacionesTest, ASentCopyShowsItsOwnRowsReadOnlyWithoutGrabar) {
  Enviadas("2", {{"250", "20100000009"}, {"255", "15/03/2005"}, {"260", "1500"}, {"510", "ASOCIACION BENE"},
                 {"511", "FICA DEL PERU"}});
  Enviadas("1", {{"251", "20600000005"}, {"261", "9999"}});
  const auto resultado = Abre(
      [](forms::Form& f) {
        EXPECT_EQ(Nombre(f, 1).Text(), "ASOCIACION BENEFICA DEL PERU");
        EXPECT_EQ(Ruc(f, 2).Text(), "");
        // Only correl 2's amount counts; the 9999 stored under correl 1 is left out.
        EXPECT_EQ(Total(f).Text(), "1,500");
        for (int r = 1; r <= 5; ++r) {
          SCOPED_TRACE(r);
          for (forms::TextBox* c : {&Ruc(f, r), &Nombre(f, r), &Monto(f, r)}) {
            EXPECT_TRUE(c->Locked());
            EXPECT_EQ(c->BackColor(), forms::colors::ButtonFace);
          }
          EXPECT_FALSE(Fecha(f, r).Enabled());
          EXPECT_EQ(Fecha(f, r).BackColor(), forms::colors::ButtonFace);
        }
        // Typing into a locked box changes nothing.
        Escribe(Ruc(f, 2), "1");
        EXPECT_EQ(Ruc(f, 2).Text(), "");
        EXPECT_FALSE(f.Get<forms::CommandButton>("CmdGrabar").Visible());
        Pulsa(f, "CmdCancelar");
      },
      true, "2");
  EXPECT_EQ(resultado, shell::RouterResult(std::string("1,500")));
  EXPECT_TRUE(desktop.AllUsed());
  // The copy is read from HDET, and DET gets nothing.
  EXPECT_TRUE(Det(250, 519).empty());
}

TEST_F(DonacionesTest, TheKeysEachFieldTakes) {
  Abre([](forms::Form& f) {
    // The RUC box keeps digits only, up to 11. The thirteen digits 2010000000912 are cut to
    // 20100000009.
    Escribe(Ruc(f, 1), "20a1-0000000912");
    EXPECT_EQ(Ruc(f, 1).Text(), "20100000009");
    // Commas and points are dropped from the amount, so "1,5.00" keeps 1500.
    Escribe(Monto(f, 1), "1,5.00");
    EXPECT_EQ(Monto(f, 1).Text(), "1500");
    // The name is upper-cased, Ñ included, and keeps its apostrophe and ampersand.
    Escribe(Nombre(f, 2), "señora o'hara & cia.");
    EXPECT_EQ(Nombre(f, 2).Text(), "SEÑORA O'HARA & CIA.");
    // Enter moves on in tab order, the last amount to Grabar.
    for (forms::Control* c : std::vector<forms::Control*>{&Ruc(f, 1), &Nombre(f, 1), &Fecha(f, 1), &Monto(f, 1)}) {
      forms::user::Focus(*c);
      forms::user::PressKey(*c, forms::keys::Return);
      EXPECT_NE(f.ActiveControl(), c);
    }
    EXPECT_EQ(f.ActiveControl(), &Ruc(f, 2));
    forms::user::Focus(Monto(f, 5));
    forms::user::PressKey(Monto(f, 5), forms::keys::Return);
    EXPECT_EQ(f.ActiveControl(), &f.Get<forms::Control>("CmdGrabar"));
    // Neither button is the form's default or cancel button.
    EXPECT_FALSE(f.Get<forms::CommandButton>("CmdGrabar").Default());
    EXPECT_FALSE(f.Get<forms::CommandButton>("CmdCancelar").Cancel());
    // Unload closes without the leaving question, for which no answer is queued.
    f.Unload();
  });
}

TEST_F(DonacionesTest, ADigitInBox227OpensTheDialogAndTheBoxShowsTheTotal) {
  Contribuyentes({{kRucAlfa, "ALFA S.A."}});
  ConContribuyente(kRucAlfa, [&](declaration::Frm917& form) {
    // The donation option has to be chosen before box 227 is shown and focused.
    forms::user::Click(Muestra(Opcion(form, "OptDonaciones", 1)));
    auto& caja = Caja(form, 227);
    Muestra(caja);
    forms::user::Focus(caja);
    desktop.OnModal("frmDetalleDonaciones", [](forms::Form& f) {
      Dona(f, 1, kBenefica);
      Dona(f, 3, kCruzRoja);
      Pulsa(f, "CmdGrabar");
    });
    // Typing a digit into box 227 opens the dialog. Once the dialog has saved, the box shows the
    // total instead of the digit.
    forms::user::Type(caja, "1");
    EXPECT_EQ(caja.Text(), "4,000");
  });
  EXPECT_EQ(Valores(250, 519), kGuardadas);
}

}  // namespace
}  // namespace zev::registers
