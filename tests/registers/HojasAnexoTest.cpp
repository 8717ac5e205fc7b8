// The hydrocarbon and mining annex sheets, opened through the router: the result boxes as
// amounts are typed, the stored row, the checks in their order, the REI question, the boxes
// that open and close, the duplicate block by Grabar and by Salir, and the modify mode.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/User.h"
#include "registers/HojaAnexo.h"
#include "registers/Ventanas.h"
#include "runtime/Format.h"
#include "shell/InstalledContext.h"
#include "shell/ModObjetos.h"
#include "support/Contribuyente.h"

namespace zev::registers {
namespace {

using forms::MsgResult;
using ::zev::testing::kRucDemostracion;
// Router keys of the two annex sheets and the message texts that the queued answers are matched
// against.
constexpr const char* kHidro = "frmDetalleHidrocarburos";
constexpr const char* kMina = "frmDetalleMineras";
constexpr const char* kPreguntaHojasAnexo = "¿El formulario ha sido modificado, desea guardar los cambios?";
constexpr const char* kLote = "Ya se registró este lote.";

// Opens the hydrocarbon and mining annex sheets through the router and types into their value
// boxes key by key, so the boxes' own key and focus handling runs as it would for a user.
class HojasAnexoTest : public shell::testing::InstalledContextTest {
 protected:
  using Usuario = std::function<void(forms::Form&)>;
  using Casillas = std::vector<std::pair<int, std::string>>;

  void SetUp() override {
    InstalledContextTest::SetUp();
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    RegistraVentanas(ctx);
  }
  // The action is 1 for a new sheet and 2 for modify; datos[0] is an annex number, datos[1] the
  // block or concession to load in modify, and for hydrocarbons datos[2] set to "1" opens the REI
  // boxes while datos[3] set to "1" opens box 17.
  void Abre(const char* clave, int accion, const std::vector<std::string>& datos, const Usuario& usuario) {
    desktop.OnModal(clave, usuario);
    shell::ModObjetos::AbreFormulario(ctx, kRucDemostracion, static_cast<std::int16_t>(accion), clave, "", "", false,
                                      "", datos);
  }

  static forms::TextBox& Caja(forms::Form& f, int i) { return f.Get<forms::TextBox>("TxtValor", i); }
  // Focus comes first, so the box's enter and leave handling runs around the typing, as it would
  // for a user.
  static void Escribe(forms::Form& f, int i, const std::string& texto) {
    forms::user::Focus(Caja(f, i));
    forms::user::Type(Caja(f, i), texto);
  }
  static void Escribe(forms::Form& f, const Casillas& casillas) {
    for (const auto& [i, texto] : casillas) Escribe(f, i, texto);
  }
  // The caret is moved to the start, so the digits fill the mask from its first position.
  static void Fecha(forms::Form& f, const char* nombre, const std::string& digitos) {
    auto& caja = f.Get<forms::MaskedEdit>(nombre);
    forms::user::Focus(caja);
    caja.SetSelStart(0);
    forms::user::Type(caja, digitos);
  }
  // Clears by backspacing, so the box's key handling sees each deletion, not a text set directly.
  static void Vacia(forms::Form& f, int i) {
    forms::user::Focus(Caja(f, i));
    while (!Caja(f, i).Text().empty()) forms::user::PressKey(Caja(f, i), forms::keys::Back);
  }
  // Texts of the given boxes joined by "|"; substr(1) drops the leading separator, and an empty
  // box shows as nothing between two bars.
  static std::string Muestra(forms::Form& f, std::initializer_list<int> cajas) {
    std::string texto;
    for (const int i : cajas) texto += "|" + Caja(f, i).Text();
    return texto.substr(1);
  }
  // Caption of the annex label, such as "Anexo 3".
  static std::string Anexo(forms::Form& f) { return f.Get<forms::Label>("lblTab2", 0).Caption(); }
  static void Grabar(forms::Form& f) { forms::user::Click(f.Get<forms::CommandButton>("CmdGrabar")); }
  static void Salir(forms::Form& f) { forms::user::Click(f.Get<forms::CommandButton>("CmdCancelar")); }

  // A complete hydrocarbon sheet of block `lote`.
  static void Lote(forms::Form& f, const std::string& lote) {
    // Balance 1,000 = 600 + 400; results box 20 shows 7,000, and box 23's 1,400 is exactly 20 % of
    // it; box 24 shows 4,600, and at the 30 % rate in box 25 the tax in box 26 is 1,380.
    Escribe(f, {{0, lote}, {1, "LOTE NORTE"}, {5, "1000"}, {6, "600"}, {7, "400"}, {8, "10000"}, {9, "4000"},
                {10, "500"}, {18, "1000"}, {19, "500"}, {22, "1000"}, {23, "1400"}, {25, "30"}});
  }
  // A mining sheet of concession `codigo` with a tax of 1,000 and the credits given.
  static void Concesion(forms::Form& f, const std::string& codigo, const Casillas& creditos) {
    // Balance 1,000 = 600 + 400 with a rate of 25 % in box 24; the credits are typed last, after
    // the amounts they are set against.
    Escribe(f, {{0, codigo}, {1, "MINA SUR"}, {5, "1000"}, {6, "600"}, {7, "400"}, {8, "10000"}, {9, "6000"},
                {24, "25"}});
    Escribe(f, creditos);
  }

  // The columns of the working table's rows, Null as <null>, in the order of `nro_anexo`.
  std::vector<std::string> Filas(const char* tabla, std::initializer_list<const char*> columnas) {
    std::vector<std::string> filas;
    // Ordered by annex number, so the stored rows compare in the order they were numbered.
    for (const auto& r : ctx.dbDatos.Query(std::string("SELECT * FROM ") + tabla + " ORDER BY nro_anexo")) {
      std::string fila;
      // Null is shown as "<null>" so it differs from an empty text; in the first test
      // fec_firma_conv is null while num_plazo_dura is empty.
      for (const char* c : columnas) fila += (fila.empty() ? "" : "|") + (r[c].IsNull() ? "<null>" : r[c].Text());
      filas.push_back(fila);
    }
    return filas;
  }
};

TEST_F(HojasAnexoTest, ANewHydrocarbonSheetComputesAsTypedAndStoresItsRowUnderTheNextNumbers) {
  std::string antes, resultados, despues, segundo;
  bool abierta = false;
  int ayuda = 0;
  // datos[0] of "2" makes this sheet "Anexo 3"; each save keeps the sheet open, clears it for the
  // next one and moves the number on, so Z1 is stored as 3 and Z2 as 4.
  Abre(kHidro, 1, {"2", "", "0", "0"}, [&](forms::Form& f) {
    ayuda = f.HelpContextID;
    antes = Anexo(f);
    Lote(f, "Z1");
    resultados = Muestra(f, {15, 16, 20, 21, 24, 26});
    Grabar(f);
    despues = Anexo(f);
    abierta = f.IsLoaded();
    Lote(f, "Z2");
    Grabar(f);
    segundo = Anexo(f);
    Salir(f);
  });
  EXPECT_EQ(ayuda, 1039);
  EXPECT_EQ(antes, "Anexo 3");
  EXPECT_EQ(resultados, "6,500|(0)|7,000|(0)|4,600|1,380");
  EXPECT_TRUE(abierta);
  EXPECT_EQ(despues, "Anexo 4");
  EXPECT_EQ(segundo, "Anexo 5");
  EXPECT_EQ(Filas("TMPF917HIDROCAR", {"tip_doc_d", "doc_id_d", "periodo", "formulario", "nro_anexo", "nro_lote",
                                      "des_activ_rel", "fec_firma_conv", "fec_vigen_conv", "num_plazo_dura",
                                      "mto_tot_activo", "mto_tot_patrim", "mto_cost_vntas", "mto_res_perdid",
                                      "mto_per_ot_cnt", "mto_deduccione", "mto_inv_amazon", "mto_rta_neta_im",
                                      "tasa_imp_renta", "mto_imp_renta", "cnumero"}),
            (std::vector<std::string>{
                "6|20100070970|2005|0917|3|Z1|LOTE NORTE|<null>|<null>||1000|400|-4000|0||-500|-1400|4600|30|1380|000000",
                "6|20100070970|2005|0917|4|Z2|LOTE NORTE|<null>|<null>||1000|400|-4000|0||-500|-1400|4600|30|1380|000000"}));
  EXPECT_TRUE(desktop.AllUsed());
}

// Each case starts from a complete sheet with its own block L1, L2 and so on, so the duplicate
// check never fires and only the one change decides the outcome.
TEST_F(HojasAnexoTest, EachCheckRefusesWithItsTextAndTheLimitsPass) {
  struct Caso {
    const char* nombre;
    Usuario cambio;     // on a complete sheet
    const char* falla;  // nullptr: the sheet is saved
    const char* foco = nullptr;  // where the refusal leaves the focus: its box, or the button pressed
    const char* alTeclear = nullptr;
  };
  constexpr const char* kBoton = "CmdGrabar";
  // Each of these helpers builds a change that the loop applies after the complete sheet is typed.
  const auto casillas = [](Casillas c) { return [c](forms::Form& f) { Escribe(f, c); }; };
  const auto vacia = [](int i) { return [i](forms::Form& f) { Vacia(f, i); }; };
  const auto fechas = [](const char* firma, const char* vigencia) {
    return [=](forms::Form& f) {
      // An empty string leaves that date untouched, which is how "vigencia sin firma" and "firma
      // sin vigencia" get only one date.
      if (*firma) Fecha(f, "mkeFecFirma", firma);
      if (*vigencia) Fecha(f, "mkeFecVigencia", vigencia);
    };
  };
  const Caso casos[] = {
      {"inversión de 20 %", [](forms::Form&) {}, nullptr},
      {"inversión sobre 20 %",
       [](forms::Form& f) {
         Vacia(f, 23);
         Escribe(f, 23, "1401");
       },
       "El valor de Inversión en la Amazonía no debe ser  mayor al 20% del Total de la Renta Imponible.", kBoton},
      {"balance desigual", [&](forms::Form& f) { Vacia(f, 7); Escribe(f, 7, "300"); },
       "El Activo debe ser igual al pasivo más patrimonio.", "TxtValor(5)"},
      {"patrimonio negativo",
       [&](forms::Form& f) {
         for (const int i : {5, 6, 7}) Vacia(f, i);
         casillas({{5, "200"}, {6, "500"}, {7, "-300"}})(f);
       },
       nullptr},
      {"balance incompleto", vacia(6), "Debe registrar Activo, pasivo y patrimonio.", "TxtValor(5)"},
      {"plazo 0", casillas({{4, "0"}}), "El Plazo de Duración del Convenio (Años) debe ser entre 1 y 99.",
       "TxtValor(4)"},
      {"plazo 99", casillas({{4, "99"}}), nullptr},
      {"tasa 101", [&](forms::Form& f) { Vacia(f, 25); Escribe(f, 25, "101"); },
       "La tasa del Tasa del Impto a la Renta aplicada no puede ser mayor a 100", "TxtValor(25)"},
      {"tasa 0", [&](forms::Form& f) { Vacia(f, 25); Escribe(f, 25, "0"); }, nullptr},
      {"sin tasa", vacia(25), "Debe registrar la tasa del impuesto a la renta aplicada.", "TxtValor(25)"},
      {"vigencia antes de la firma", fechas("01022001", "31012001"),
       "La fecha de vigencia debe ser mayor a la de firma.", kBoton},
      {"vigencia igual a la firma", fechas("01022001", "01022001"), nullptr},
      {"vigencia sin firma", fechas("", "01022001"), "La fecha de vigencia debe ser mayor a la de firma.", kBoton},
      {"firma sin vigencia", fechas("01022001", ""), nullptr},
      {"firma fuera de 2005", fechas("01022006", ""), "La Fecha Registrada No es Válida ", kBoton},
      {"firma incompleta", fechas("0102", ""), "La Fecha de firma del contrato no es válida ", kBoton},
      {"firma imposible", fechas("31022001", ""), "La Fecha de firma del contrato no es Válida", kBoton,
       "La Fecha no es Válida."},
      {"vigencia imposible", fechas("", "30022001"), "La Fecha de vigencia del contrato no es Válida", kBoton,
       "La Fecha no es Válida."},
      {"sin descripción", vacia(1),
       "Debe registrar el N°de Lote en Exploración y/o Explotación o Actividad y la Descripción del Lote en "
       "Exploración y/o Explotación o Actividad.",
       "TxtValor(0)"},
  };
  // Counts blocks across the cases, so every case saves under a new block.
  int lote = 0;
  for (const auto& c : casos) {
    // A message raised while typing comes before the refusal, so its answer is queued first.
    if (c.alTeclear) desktop.Answer(MsgResult::OK, c.alTeclear);
    if (c.falla) desktop.Answer(MsgResult::OK, c.falla);
    // Message and row counts before the case, so the case is judged only by what it added.
    const auto antes = desktop.Messages().size();
    const auto filas = Filas("TMPF917HIDROCAR", {"nro_lote"}).size();
    Abre(kHidro, 1, {"0", "", "0", "0"}, [&](forms::Form& f) {
      Lote(f, "L" + std::to_string(++lote));
      c.cambio(f);
      Grabar(f);
      EXPECT_TRUE(f.IsLoaded()) << c.nombre;
      if (c.foco) {
        EXPECT_EQ(f.ActiveControl() ? f.ActiveControl()->FullName() : "", c.foco) << c.nombre;
      }
      // The sheet stays loaded both when a save is refused and when it succeeds, so it is unloaded
      // here to end the modal call.
      f.Unload();
    });
    // One message for a refusal plus one for a date rejected at the keystroke; a saved sheet adds
    // none.
    ASSERT_EQ(desktop.Messages().size(), antes + (c.falla ? 1 : 0) + (c.alTeclear ? 1 : 0)) << c.nombre;
    if (c.falla) {
      EXPECT_EQ(desktop.Messages().back().title, "Hidrocarburos - Anexo") << c.nombre;
      EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Critical) << c.nombre;
    }
    // A refused save writes no row; a passing one writes exactly one.
    EXPECT_EQ(Filas("TMPF917HIDROCAR", {"nro_lote"}).size(), filas + (c.falla ? 0 : 1)) << c.nombre;
  }
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(HojasAnexoTest, TheReiBoxesExcludeEachOtherAtTheKeystrokeAndCloseWithoutTheFlag) {
  constexpr const char* kRei =
      "Las casillas REI del ejercicio positivo y REI del ejercicio negativo son excluyentes.\n"
      "¿Desea registrar información en la casilla REI del ejercicio positivo?.";
  // Answering No to the question raised by typing into box 11 while box 12 holds 50 clears box 11
  // and leaves the focus on box 12.
  desktop.Answer(MsgResult::No, kRei);
  std::string tras, foco;
  Abre(kHidro, 1, {"0", "", "1", "0"}, [&](forms::Form& f) {
    Escribe(f, 12, "50");
    Escribe(f, 11, "7");
    tras = Muestra(f, {11, 12});
    foco = f.ActiveControl() ? std::to_string(f.ActiveControl()->Index()) : "";
    f.Unload();
  });
  EXPECT_EQ(tras, "|50");
  EXPECT_EQ(foco, "12");
  EXPECT_EQ(desktop.Messages().back().style, forms::mb::YesNo | forms::mb::Question);
  bool abiertas = true;
  std::string sinRei;
  // With the REI flag at "0", both REI boxes open disabled and empty.
  Abre(kHidro, 1, {"0", "", "0", "0"}, [&](forms::Form& f) {
    abiertas = Caja(f, 11).Enabled() || Caja(f, 12).Enabled();
    sinRei = Muestra(f, {11, 12});
    f.Unload();
  });
  EXPECT_FALSE(abiertas);
  EXPECT_EQ(sinRei, "|");
  EXPECT_TRUE(desktop.AllUsed());
}

// Each state is the pair (box 17 open, box 23 open); the flag "1" opens box 17 at the start, a
// cost of 100 with no sales closes both boxes, and sales of 1,000 open them again.
TEST_F(HojasAnexoTest, ALossClosesTheOtherContractsBoxAndNoTaxableIncomeClosesTheAmazonBox) {
  struct Estado {
    bool otros, amazonia;
  };
  std::vector<Estado> con, sin;
  const auto mira = [](std::vector<Estado>& v) {
    return [&v](forms::Form& f) {
      const auto toma = [&] { v.push_back({Caja(f, 17).Enabled(), Caja(f, 23).Enabled()}); };
      toma();
      if (Caja(f, 17).Enabled()) Escribe(f, 17, "5");
      Escribe(f, 9, "100");  // a loss of 100
      toma();
      Escribe(f, 8, "1000");  // the loss is gone
      toma();
      f.Unload();
    };
  };
  Abre(kHidro, 1, {"0", "", "0", "1"}, mira(con));
  Abre(kHidro, 1, {"0", "", "0", "0"}, mira(sin));
  const auto texto = [](const std::vector<Estado>& v) {
    std::string t;
    for (const auto& e : v) t += std::string(e.otros ? "1" : "0") + (e.amazonia ? "1" : "0") + " ";
    return t;
  };
  EXPECT_EQ(texto(con), "10 00 11 ");
  EXPECT_EQ(texto(sin), "00 00 01 ");
  std::string sinRenta;
  Abre(kHidro, 1, {"0", "", "0", "0"}, [&](forms::Form& f) {
    // Sales and cost of 1,000 each leave box 20 at 0, which closes box 23 and clears the 100 typed
    // into it.
    Escribe(f, {{8, "1000"}, {23, "100"}, {9, "1000"}});
    sinRenta = Muestra(f, {20, 23}) + (Caja(f, 23).Enabled() ? " abierta" : " cerrada");
    f.Unload();
  });
  EXPECT_EQ(sinRenta, "0| cerrada");
}

// Box 0 takes letters and digits in capitals, box 1 also spaces, box 4 at most two digits, box 25
// at most three, box 9 twelve digits; amounts drop commas while typed and get thousands separators
// once left, with boxes 5 and 9 shown in parentheses.
TEST_F(HojasAnexoTest, EachKindOfBoxTakesItsKeysAndShowsItsPatternOnceLeft) {
  struct Caso {
    int caja;
    const char* tecleo;
    const char* dentro;  // while the box has the focus
    const char* fuera;   // once it is left
  };
  const Caso casos[] = {
      {0, "ab-1 x", "AB1X", "AB1X"},
      {1, "lote 9-a", "LOTE 9A", "LOTE 9A"},
      {4, "1a23", "12", "12"},
      {6, "1,000", "1000", "1,000"},
      {9, "1234567890123", "123456789012", "(123,456,789,012)"},
      {5, "-5a00", "-500", "(500)"},
      {25, "1005", "100", "100"},
  };
  std::vector<std::string> dentro, fuera;
  int clipboard = 0;
  std::string tras;
  Abre(kHidro, 1, {"0", "", "0", "0"}, [&](forms::Form& f) {
    for (const auto& c : casos) {
      Escribe(f, c.caja, c.tecleo);
      dentro.push_back(Caja(f, c.caja).Text());
      forms::user::PressKey(Caja(f, c.caja), forms::keys::Return);  // Enter moves on, as Tab does
      fuera.push_back(Caja(f, c.caja).Text());
    }
    const int antes = desktop.ClipboardClears();
    // A right click on a value box clears the clipboard once.
    forms::user::MouseDown(Caja(f, 8), forms::mouse::Right);
    clipboard = desktop.ClipboardClears() - antes;
    // Enter on an empty box 0 still moves the focus, to box 1.
    Escribe(f, 0, "");
    forms::user::PressKey(Caja(f, 0), forms::keys::Return);
    tras = f.ActiveControl() ? f.ActiveControl()->Name() + std::to_string(f.ActiveControl()->Index()) : "";
    f.Unload();
  });
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    EXPECT_EQ(dentro[i], casos[i].dentro) << casos[i].caja;
    EXPECT_EQ(fuera[i], casos[i].fuera) << casos[i].caja;
  }
  EXPECT_EQ(clipboard, 1);
  EXPECT_EQ(tras, "TxtValor1");
}

// Minuses typed after the digits are moved to the front, and a second minus does not add another.
TEST_F(HojasAnexoTest, TheMinusOfASignedBoxGoesInFrontOnce) {
  std::string texto;
  Abre(kHidro, 1, {"0", "", "0", "0"}, [&](forms::Form& f) {
    Escribe(f, 7, "123");
    forms::user::Type(Caja(f, 7), "-");
    forms::user::Type(Caja(f, 7), "-");
    texto = Caja(f, 7).Text();
    f.Unload();
  });
  EXPECT_EQ(texto, "-123");
}

// Answers in order: the duplicate message from Grabar; Yes on Salir, which tries to save and meets
// the duplicate again, so the sheet stays; then No on the second Salir, which closes it without
// saving.
TEST_F(HojasAnexoTest, TheSameBlockAgainIsRefusedByGrabarAndBySalir) {
  desktop.Answer(MsgResult::OK, kLote);
  desktop.Answer(MsgResult::Yes, kPreguntaHojasAnexo);
  desktop.Answer(MsgResult::OK, kLote);
  desktop.Answer(MsgResult::No, kPreguntaHojasAnexo);
  std::vector<bool> abierta;
  Abre(kHidro, 1, {"0", "", "0", "0"}, [&](forms::Form& f) {
    Lote(f, "Z1");
    Grabar(f);
    Lote(f, "Z1");
    Grabar(f);
    abierta.push_back(f.IsLoaded());
    Salir(f);
    abierta.push_back(f.IsLoaded());
    Salir(f);
    abierta.push_back(f.IsLoaded());
  });
  EXPECT_EQ(abierta, (std::vector<bool>{true, true, false}));
  // Only the first Z1 is stored, as annex 1 because datos[0] was "0".
  EXPECT_EQ(Filas("TMPF917HIDROCAR", {"nro_anexo", "nro_lote"}), std::vector<std::string>{"1|Z1"});
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(HojasAnexoTest, AModifiedSheetLoadsItsRowLocksTheBlockAndAsksOnSalir) {
  // Saved with the REI flag at "1" and 300 in box 11, so the row exists before it is opened to be
  // modified.
  Abre(kHidro, 1, {"0", "", "1", "0"}, [&](forms::Form& f) {
    Lote(f, "Z1");
    Escribe(f, 11, "300");
    Grabar(f);
    Salir(f);
  });
  // Modify asks on Salir even when nothing was typed: Cancel keeps the sheet open and Yes saves
  // and closes it.
  desktop.Answer(MsgResult::Cancel, kPreguntaHojasAnexo);
  desktop.Answer(MsgResult::Yes, kPreguntaHojasAnexo);
  std::string anexo, cajas;
  bool llave = true;
  Abre(kHidro, 2, {"1", "Z1", "0", "0"}, [&](forms::Form& f) {
    anexo = Anexo(f);
    // In modify mode the block box is disabled, so the row's key cannot change.
    llave = Caja(f, 0).Enabled();
    cajas = Muestra(f, {0, 1, 7, 9, 11, 15, 16, 19, 23, 26});
    Salir(f);  // nothing typed, and still asked
    Salir(f);
  });
  EXPECT_EQ(anexo, "Anexo 1");
  EXPECT_FALSE(llave);
  EXPECT_EQ(cajas, "Z1|LOTE NORTE|400|(4,000)||6,500|(0)|(500)|(1,400)|1,380");
  // Without the flag the REI amount went with the save.
  EXPECT_EQ(Filas("TMPF917HIDROCAR", {"nro_anexo", "mto_rei_positi", "mto_res_utilid"}),
            std::vector<std::string>{"1||6500"});
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(HojasAnexoTest, TheMiningBalanceTakesTheCreditsAndItsNullColumnStaysNull) {
  struct Caso {
    Casillas creditos;
    const char* muestra;  // boxes 15, 19, 25, 31, 32
    const char* guardado;  // mto_sld_fa_fis, mto_sld_fa_con, mto_pag_cuenta, mto_pagos_itan
  };
  // Against a tax of 1,000 (4,000 at 25 %), a credit of 1,200 in box 28 leaves (200) in box 32 and
  // is stored as -1200; in every case mto_pagos_itan stays null.
  const Caso casos[] = {
      {{{28, "1200"}}, "4,000|4,000|1,000|0|(200)", "0|-200|-1200|<null>"},
      {{{26, "1500"}}, "4,000|4,000|1,000|0|(0)", "0|0||<null>"},
      {{{26, "200"}, {28, "300"}}, "4,000|4,000|1,000|500|(0)", "500|0|-300|<null>"},
  };
  int n = 0;
  for (const auto& c : casos) {
    std::string muestra;
    ctx.dbDatos.Execute("DELETE FROM TMPF917MINERIA");
    Abre(kMina, 1, {"0", "", "0"}, [&](forms::Form& f) {
      Concesion(f, "C" + std::to_string(++n), c.creditos);
      muestra = Muestra(f, {15, 19, 25, 31, 32});
      Grabar(f);
      Salir(f);
    });
    EXPECT_EQ(muestra, c.muestra);
    EXPECT_EQ(Filas("TMPF917MINERIA", {"mto_sld_fa_fis", "mto_sld_fa_con", "mto_pag_cuenta", "mto_pagos_itan"}),
              std::vector<std::string>{c.guardado});
  }
  std::string sinTasa;
  Abre(kMina, 1, {"0", "", "0"}, [&](forms::Form& f) {
    Concesion(f, "C9", {});
    // With the rate cleared, box 25 shows 0 rather than keeping the tax it showed before.
    Vacia(f, 24);
    sinTasa = Caja(f, 25).Text();
    f.Unload();
  });
  EXPECT_EQ(sinTasa, "0");
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(HojasAnexoTest, TheMiningChecksUseTheirOwnBoxesAndTexts) {
  struct Caso {
    const char* nombre;
    Casillas casillas;
    const char* falla;  // nullptr: the sheet is saved
  };
  // Every case gets this balance, so only the boxes it adds decide the outcome.
  const Casillas balance{{5, "1000"}, {6, "600"}, {7, "400"}};
  const auto con = [&](Casillas c) {
    c.insert(c.begin(), balance.begin(), balance.end());
    return c;
  };
  const Caso casos[] = {
      {"sin nombre", con({{0, "C1"}, {8, "100"}, {24, "30"}}), "Debe registrar el código y nombre de la concesión"},
      {"sin resultados", con({{0, "C2"}, {1, "MINA"}, {24, "30"}}),
       "Debe registrar Información en el Estado de Ganancias y Pérdidas."},
      {"solo créditos", con({{0, "C3"}, {1, "MINA"}, {28, "100"}, {24, "30"}}), nullptr},
      {"inversión sobre 20 %", con({{0, "C4"}, {1, "MINA"}, {8, "1000"}, {22, "201"}, {24, "30"}}),
       "El valor de Inversión en la Amazonía no debe ser  mayor al 20% del Total de la Renta Imponible."},
      {"inversión de 20 %", con({{0, "C5"}, {1, "MINA"}, {8, "1000"}, {22, "200"}, {24, "30"}}), nullptr},
      {"sin tasa", con({{0, "C6"}, {1, "MINA"}, {8, "1000"}}),
       "Debe registrar la tasa del impuesto a la renta aplicada."},
  };
  for (const auto& c : casos) {
    if (c.falla) desktop.Answer(MsgResult::OK, c.falla);
    const auto filas = Filas("TMPF917MINERIA", {"nro_concesion"}).size();
    Abre(kMina, 1, {"0", "", "0"}, [&](forms::Form& f) {
      Escribe(f, c.casillas);
      Grabar(f);
      f.Unload();
    });
    if (c.falla) {
      EXPECT_EQ(desktop.Messages().back().title, "Mineras - Anexo") << c.nombre;
    }
    EXPECT_EQ(Filas("TMPF917MINERIA", {"nro_concesion"}).size(), filas + (c.falla ? 0 : 1)) << c.nombre;
  }
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(HojasAnexoTest, AModifiedMiningSheetShowsItsOwnAnnexNumber) {
  for (const char* codigo : {"C1", "C2"})
    Abre(kMina, 1, {codigo[1] == '1' ? "4" : "0", "", "0"}, [&](forms::Form& f) {
      Concesion(f, codigo, {});
      Grabar(f);
      Salir(f);
    });
  ASSERT_EQ(Filas("TMPF917MINERIA", {"nro_anexo", "nro_concesion"}), (std::vector<std::string>{"1|C2", "5|C1"}));
  desktop.Answer(MsgResult::No, kPreguntaHojasAnexo);
  std::string anexo;
  // In modify mode the label shows the annex number passed in datos[0], not the next free one.
  Abre(kMina, 2, {"5", "C1", "0"}, [&](forms::Form& f) {
    anexo = Anexo(f);
    Salir(f);
  });
  EXPECT_EQ(anexo, "Anexo 5");
  EXPECT_TRUE(desktop.AllUsed());
}

// A failed write keeps the sheet with what was typed: the annex number is a byte.
TEST_F(HojasAnexoTest, AFailedWriteShowsTheErrorAndKeepsTheSheet) {
  // Queued without a text, so this answer serves the write error message whatever it says.
  desktop.Answer(MsgResult::OK);
  bool abierta = false;
  std::string lote;
  // datos[0] of 255 gives the next annex number 256, which is past the byte range, so the write
  // fails.
  Abre(kHidro, 1, {"255", "", "0", "0"}, [&](forms::Form& f) {
    Lote(f, "Z1");
    Grabar(f);
    abierta = f.IsLoaded();
    lote = Caja(f, 0).Text();
    f.Unload();
  });
  EXPECT_TRUE(abierta);
  EXPECT_EQ(lote, "Z1");
  EXPECT_TRUE(Filas("TMPF917HIDROCAR", {"nro_lote"}).empty());
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::registers
