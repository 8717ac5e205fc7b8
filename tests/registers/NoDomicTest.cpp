// The non-domiciled beneficiary, opened through the router as the declaration form opens it:
// the entry rules against 3 UIT, the stored row and its check code, the expenses opened from
// the subject box and their totals brought back, the document refused twice, what Salir's No
// deletes, and the modify mode that keeps what was typed.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/family/Montos.h"
#include "platform/forms/User.h"
#include "registers/Ventanas.h"
#include "runtime/Text.h"
#include "shell/CheckCode.h"
#include "shell/InstalledContext.h"
#include "shell/ModObjetos.h"
#include "support/Contribuyente.h"

namespace zev::registers {
namespace {

using forms::MsgResult;
using ::zev::testing::kRucAlfa;
constexpr const char* kPreguntaNoDomic = "¿Los datos han sido modificados, desea guardar los cambios?";
constexpr const char* kDuplicadoNoDomic = "Ya se registró el gasto.";

class NoDomicTest : public shell::testing::InstalledContextTest {
 protected:
  using Usuario = std::function<void(forms::Form&)>;

  void SetUp() override {
    InstalledContextTest::SetUp();
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    ctx.noDomiciliado.sRucNoDomic = kRucAlfa;
    RegistraVentanas(ctx);
  }
  void Abre(int accion, const Usuario& usuario) {
    desktop.OnModal("frmNoDomic", usuario);
    shell::ModObjetos::AbreFormulario(ctx, kRucAlfa, static_cast<std::int16_t>(accion), "frmNoDomic", "", "", false, "",
                                      {});
  }

  static forms::TextBox& Caja(forms::Form& f, const char* nombre) { return f.Get<forms::TextBox>(nombre); }
  static void Escribe(forms::Form& f, const char* nombre, const std::string& texto) {
    auto& caja = Caja(f, nombre);
    forms::user::Focus(caja);
    forms::user::Type(caja, texto);
  }
  static void Pais(forms::Form& f, const std::string& codigo) {
    auto& lista = f.Get<forms::ComboBox>("cboPais");
    for (int i = 0; i < lista.ListCount(); ++i)
      if (rt::Left(lista.List(i), 4) == codigo) return forms::user::Choose(lista, i);
    FAIL() << "sin país " << codigo;
  }
  // The beneficiary's identity, as every case types it.
  static void Identidad(forms::Form& f, const std::string& numero = "X123") {
    Escribe(f, "txtTipoDoc", "PAS");
    Escribe(f, "txtNumDoc", numero);
    Escribe(f, "TxtBeneficiario", "JOHN SMITH");
    Pais(f, "9023");
    Escribe(f, "txtDireccion", "BERLIN 10");
  }
  static void Aceptar(forms::Form& f) { forms::user::Click(f.Get<forms::CommandButton>("cmdAccion", 0)); }
  static void Salir(forms::Form& f) { forms::user::Click(f.Get<forms::CommandButton>("cmdAccion", 1)); }
  // A key in the subject box; `lista` acts in the expenses list, if it opens.
  void TeclaSujeto(forms::Form& f, const std::string& tecla, const Usuario& lista = {}) {
    if (lista) desktop.OnModal("frmAsistGastosSujRet", lista);
    auto& caja = Caja(f, "txtConRetencion");
    forms::user::Focus(caja);
    forms::user::Type(caja, tecla);
  }
  // In the list: one expense of service 01, then out.
  Usuario UnGasto(const std::string& gasto) {
    return [this, gasto](forms::Form& lista) {
      desktop.OnModal("frmGastosNoDomDet", [gasto](forms::Form& e) {
        auto& servicios = e.Get<forms::ComboBox>("cboGastos");
        for (int i = 0; i < servicios.ListCount(); ++i)
          if (rt::Left(servicios.List(i), 2) == "01") forms::user::Choose(servicios, i);
        Escribe(e, "txtGastoCosto", gasto);
        forms::user::Click(e.Get<forms::CommandButton>("cmdAccion", 0));
        forms::user::Click(e.Get<forms::CommandButton>("cmdAccion", 1));
      });
      forms::user::Click(lista.Get<forms::CommandButton>("cmdAccion", 0));
      forms::user::Click(lista.Get<forms::CommandButton>("cmdAccion", 3));
    };
  }
  void Guarda(const char* numero, const char* conRet) {
    ctx.dbDatos.Execute(
        "INSERT INTO F917NODOMIC VALUES (6, ?, '2005', '0917', 0, 'PAS', ?, 'ANA', '9023', 'ROMA 1', '10000', ?, '0',"
        " '000000')",
        {kRucAlfa, numero, conRet});
  }
  void GastoDeTrabajo(const char* numero) {
    ctx.dbDatos.Execute(
        "INSERT INTO TMPF917GNDOMRRTA VALUES (6, ?, '2005', '0917', 0, 'PAS', ?, '16', '100', '200.00', '200', '9.98',"
        " '000000')",
        {kRucAlfa, numero});
  }
  int GastosDe(const char* numero, const char* tabla = "TMPF917GNDOMRRTA") {
    return static_cast<int>(
        ctx.dbDatos.Query("SELECT count(*) FROM " + std::string(tabla) + " WHERE nro_doc=?", {numero}).First()[0].Integer());
  }
  // The stored expense rows of a beneficiary as "service|cost|retained" lines, and whether
  // they carry a stored row's check code.
  std::vector<std::string> GastosGuardados(const char* numero) {
    std::vector<std::string> out;
    for (const auto& fila :
         ctx.dbDatos.Query("SELECT * FROM F917GNDOMRRTA WHERE nro_doc=? ORDER BY cod_denom", {numero}))
      out.push_back(fila["cod_denom"].Text() + "|" + fila["mto_gasto_costo"].Text() + "|" + fila["mto_retenc"].Text() +
                    "|" + (fila["cnumero"].Text() == "000000" ? "sin código" : "con código"));
    return out;
  }
  // The stored row as "week|type|number|name|country|address|not subject|subject|retained".
  std::string Fila(const char* numero) {
    const auto filas = ctx.dbDatos.Query("SELECT * FROM F917NODOMIC WHERE nro_doc=?", {numero});
    if (filas.Empty()) return "<ninguna>";
    std::string fila;
    for (const char* c : {"Semana", "tipo_doc", "nro_doc", "Beneficiario", "cod_pais", "direccion", "No_retencion",
                          "retencion", "mto_retenido"})
      fila += (fila.empty() ? "" : "|") + filas.First()[c].Text();
    return fila;
  }
};

TEST_F(NoDomicTest, TheDialogAndItsMessagesCarryItsOwnCaption) {
  constexpr const char* kCaption = "Gastos y/o costos incurridos con No domiciliados, deducibles de 3ra. Categoría";
  Abre(0, [&](forms::Form& f) {
    EXPECT_EQ(f.Caption(), kCaption);
    desktop.Answer(MsgResult::OK);
    Aceptar(f);
    desktop.Answer(MsgResult::No, kPreguntaNoDomic);
    Salir(f);
  });
  ASSERT_FALSE(desktop.Messages().empty());
  EXPECT_EQ(desktop.Messages()[0].title, kCaption);
}

TEST_F(NoDomicTest, TheAmountsAreHeldAgainstThreeUit) {
  struct Caso {
    const char* sinRetencion;
    const char* mensaje;  // none: saved
  };
  const Caso casos[] = {
      {"9899", "El monto No sujeto a retención debe ser mayor o igual a 3 UIT."},
      {"", "Debe ingresar por lo menos una de las dos cantidades, No sujeto a retención o Sujeto a retención."},
      {"0", "Debe ingresar por lo menos una de las dos cantidades, No sujeto a retención o Sujeto a retención."},
      {"9900", nullptr},
  };
  for (const auto& c : casos) {
    bool abierta = false;
    Abre(0, [&](forms::Form& f) {
      Identidad(f);
      Escribe(f, "txtSinRetencion", c.sinRetencion);
      if (c.mensaje) desktop.Answer(MsgResult::OK, c.mensaje);
      Aceptar(f);
      abierta = f.IsLoaded();
      if (!abierta) return;
      desktop.Answer(MsgResult::No, kPreguntaNoDomic);
      Salir(f);
    });
    EXPECT_EQ(abierta, c.mensaje != nullptr) << c.sinRetencion;
  }
  EXPECT_EQ(Fila("X123"), "0|PAS|X123|JOHN SMITH|9023|BERLIN 10|9900|0|0");
  EXPECT_TRUE(desktop.AllUsed());
}

// Of several UIT rows of one year the latest date counts.
TEST_F(NoDomicTest, TheLatestUitOfTheYearCounts) {
  ctx.dbDatos.Execute("INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('404', '20050701', '00003400.00')");
  for (const char* monto : {"10199", "10200"}) {
    Abre(0, [&](forms::Form& f) {
      Identidad(f);
      Escribe(f, "txtSinRetencion", monto);
      if (std::string(monto) == "10199") {
        desktop.Answer(MsgResult::OK, "El monto No sujeto a retención debe ser mayor o igual a 3 UIT.");
        Aceptar(f);
        desktop.Answer(MsgResult::No, kPreguntaNoDomic);
        Salir(f);
        return;
      }
      Aceptar(f);
    });
  }
  EXPECT_EQ(Fila("X123"), "0|PAS|X123|JOHN SMITH|9023|BERLIN 10|10200|0|0");
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(NoDomicTest, ANewBeneficiaryIsStoredWithItsCheckCodeAndTheDialogCloses) {
  bool abierta = true;
  Abre(0, [&](forms::Form& f) {
    Identidad(f);
    Escribe(f, "txtSinRetencion", "12345");
    Aceptar(f);
    abierta = f.IsLoaded();
  });
  EXPECT_FALSE(abierta);
  EXPECT_EQ(Fila("X123"), "0|PAS|X123|JOHN SMITH|9023|BERLIN 10|12345|0|0");
  auto filas = ctx.dbDatos.OpenTable("F917NODOMIC", "nro_doc=?", {"X123"});
  ASSERT_EQ(filas.size(), 1U);
  EXPECT_EQ(filas[0]["cnumero"].Text(), shell::ModFuncionesGenerales::GeneraCNumero("F917NODOMIC", filas[0], 7));
  EXPECT_NE(filas[0]["cnumero"].Text(), "000000");
}

TEST_F(NoDomicTest, TheSubjectBoxNeedsTheDocumentAndLocksIt) {
  std::vector<bool> antes, despues;
  Abre(0, [&](forms::Form& f) {
    desktop.Answer(MsgResult::OK, "Antes de ingresar el detalle debe registrar el Tipo y Número de Documento y el país");
    TeclaSujeto(f, "1");
    const auto abiertos = [&f] {
      return std::vector<bool>{Caja(f, "txtTipoDoc").Enabled(), Caja(f, "txtNumDoc").Enabled(),
                               f.Get<forms::ComboBox>("cboPais").Enabled()};
    };
    antes = abiertos();
    Identidad(f);
    TeclaSujeto(f, "a");  // no digit: nothing opens, the three are locked all the same
    despues = abiertos();
    desktop.Answer(MsgResult::No, kPreguntaNoDomic);
    Salir(f);
  });
  EXPECT_EQ(antes, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(despues, (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(NoDomicTest, TheExpensesTotalsComeBackAndAreStoredAsPlainDigits) {
  std::string vistos;
  Abre(0, [&](forms::Form& f) {
    Identidad(f);
    TeclaSujeto(f, "1", UnGasto("100000"));
    // The Tab after the expenses lands in the retained box, which shows bare digits meanwhile.
    vistos = Caja(f, "txtConRetencion").Text() + "|" + Caja(f, "txtMontoRetenido").Text();
    forms::user::Focus(Caja(f, "txtDireccion"));
    vistos += "|" + Caja(f, "txtMontoRetenido").Text();
    Aceptar(f);
  });
  EXPECT_EQ(vistos, "100,000|2100|2,100");
  EXPECT_EQ(Fila("X123"), "0|PAS|X123|JOHN SMITH|9023|BERLIN 10|0|100000|2100");
  EXPECT_EQ(GastosDe("X123"), 1);
  EXPECT_TRUE(desktop.AllUsed());
}

// No deletes the working rows of a document typed anew; a stored beneficiary's expenses, changed
// meanwhile, come back as stored, so the declaration's save never stores rows its amounts do not
// come from.
TEST_F(NoDomicTest, SalirNoRemovesOnlyANewDocumentsExpenses) {
  Guarda("Y9", "20000");
  GastoDeTrabajo("Y9");
  ctx.dbDatos.Execute("INSERT INTO F917GNDOMRRTA SELECT * FROM TMPF917GNDOMRRTA");
  for (const char* numero : {"X123", "Y9"}) {
    Abre(0, [&](forms::Form& f) {
      Identidad(f, numero);
      TeclaSujeto(f, "1", UnGasto("100000"));
      desktop.Answer(MsgResult::No, kPreguntaNoDomic);
      Salir(f);
    });
  }
  EXPECT_EQ(GastosDe("X123"), 0);
  EXPECT_EQ(GastosDe("Y9"), 1);
  EXPECT_EQ(ctx.dbDatos.Query("SELECT cod_denom FROM TMPF917GNDOMRRTA WHERE nro_doc='Y9'").First()[0].Text(), "16");
  EXPECT_EQ(Fila("X123"), "<ninguna>");
  EXPECT_TRUE(desktop.AllUsed());
}

// Both save paths refuse a document already stored; the stored row stays as it was.
TEST_F(NoDomicTest, AStoredDocumentIsRefusedByAceptarAndBySalirYes) {
  Guarda("Y9", "20000");
  std::vector<bool> abierta;
  Abre(0, [&](forms::Form& f) {
    Identidad(f, "Y9");
    Escribe(f, "txtSinRetencion", "50000");
    desktop.Answer(MsgResult::OK, kDuplicadoNoDomic);
    Aceptar(f);
    abierta.push_back(f.IsLoaded() && f.ActiveControl() == &Caja(f, "TxtBeneficiario"));
    desktop.Answer(MsgResult::Yes, kPreguntaNoDomic);
    desktop.Answer(MsgResult::OK, kDuplicadoNoDomic);
    Salir(f);
    abierta.push_back(f.IsLoaded() && f.ActiveControl() == &Caja(f, "TxtBeneficiario"));
    desktop.Answer(MsgResult::No, kPreguntaNoDomic);
    Salir(f);
  });
  EXPECT_EQ(abierta, (std::vector<bool>{true, true}));
  EXPECT_EQ(Fila("Y9"), "0|PAS|Y9|ANA|9023|ROMA 1|10000|20000|0");
  EXPECT_TRUE(desktop.AllUsed());
}

class NoDomicModificaTest : public NoDomicTest {
 protected:
  void SetUp() override {
    NoDomicTest::SetUp();
    Guarda("Y9", "20000");
    auto& n = ctx.noDomiciliado;
    n = {kRucAlfa, "PAS", "Y9", "ANA", "9023", "ROMA 1", "10000", "20000", "0"};
  }
};

TEST_F(NoDomicModificaTest, WhatWasTypedBeforeTheExpensesSurvivesThem) {
  std::string direccion;
  Abre(1, [&](forms::Form& f) {
    auto& caja = Caja(f, "txtDireccion");
    forms::user::Focus(caja);
    caja.SetText("");
    forms::user::Type(caja, "PARIS 2");
    TeclaSujeto(f, "1", [](forms::Form& lista) {
      forms::user::Click(lista.Get<forms::CommandButton>("cmdAccion", 3));
    });
    direccion = caja.Text();
    Aceptar(f);
  });
  EXPECT_EQ(direccion, "PARIS 2");
  EXPECT_EQ(Fila("Y9"), "0|PAS|Y9|ANA|9023|PARIS 2|10000|0|0");
  EXPECT_TRUE(desktop.AllUsed());
}

// Opening the expenses and leaving them untouched changes no amount, also where the stored
// amounts have no expense rows behind them (a declaration stored by an earlier version):
// "&Salir" with No then leaves after its one question, and nothing stored changes.
TEST_F(NoDomicModificaTest, LookingAtTheExpensesChangesNoAmount) {
  struct Caso {
    const char* nombre;
    bool conGastos;
  };
  for (const Caso c : {Caso{"with its expenses", true}, Caso{"without them", false}}) {
    SCOPED_TRACE(c.nombre);
    ctx.dbDatos.Execute("DELETE FROM TMPF917GNDOMRRTA");
    if (c.conGastos)
      ctx.dbDatos.Execute(
          "INSERT INTO TMPF917GNDOMRRTA VALUES (6, ?, '2005', '0917', 0, 'PAS', 'Y9', '01', '2.1', '20000', '20000',"
          " '420.00', '000000')",
          {kRucAlfa});
    ctx.noDomiciliado.sRetenidoNoDomic = c.conGastos ? "420" : "0";
    ctx.dbDatos.Execute("UPDATE F917NODOMIC SET mto_retenido = ?", {ctx.noDomiciliado.sRetenidoNoDomic});
    const std::string antes = Fila("Y9");
    std::vector<std::string> vistos;
    bool abierta = true;
    const std::size_t mensajes = desktop.Messages().size();
    Abre(1, [&](forms::Form& f) {
      // The amounts, whatever their format of the moment.
      const auto montos = [&f] {
        std::string out;
        for (const char* caja : {"txtSinRetencion", "txtConRetencion", "txtMontoRetenido"})
          out += family::Monto(Caja(f, caja).Text()).ToString() + "|";
        return out;
      };
      vistos.push_back(montos());
      TeclaSujeto(f, "1", [](forms::Form& lista) {
        forms::user::Click(lista.Get<forms::CommandButton>("cmdAccion", 3));
      });
      vistos.push_back(montos());
      desktop.Answer(MsgResult::No, kPreguntaNoDomic);
      Salir(f);
      abierta = f.IsLoaded();
    });
    EXPECT_FALSE(abierta);
    ASSERT_EQ(vistos.size(), 2U);
    EXPECT_EQ(vistos[1], vistos[0]);
    EXPECT_EQ(Fila("Y9"), antes);
    EXPECT_EQ(desktop.Messages().size(), mensajes + 1);
    EXPECT_TRUE(desktop.AllUsed());
  }
}

// A save stores the amounts the expense rows give, also where the amounts shown had none behind
// them.
TEST_F(NoDomicModificaTest, ASaveStoresTheAmountsTheExpensesGive) {
  Abre(1, [&](forms::Form& f) { Aceptar(f); });
  EXPECT_EQ(Fila("Y9"), "0|PAS|Y9|ANA|9023|ROMA 1|10000|0|0");
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(NoDomicModificaTest, AChangedSubjectTotalMustBeSaved) {
  std::vector<std::string> vistos;
  bool abierta = false;
  Abre(1, [&](forms::Form& f) {
    vistos = {Caja(f, "txtTipoDoc").Text(), Caja(f, "txtNumDoc").Text(), Caja(f, "txtDireccion").Text(),
              f.Get<forms::Label>("lblPais").Caption()};
    TeclaSujeto(f, "1", UnGasto("100000"));
    desktop.Answer(MsgResult::No, kPreguntaNoDomic);
    desktop.Answer(MsgResult::OK, "Se han efectuado cambios en el detalle de No Domiciliados, debe grabar los datos");
    Salir(f);
    abierta = f.IsLoaded();
    Aceptar(f);
  });
  EXPECT_EQ(vistos, (std::vector<std::string>{"PAS", "Y9", "ROMA 1", "ALEMANIA"}));
  EXPECT_TRUE(abierta);
  ASSERT_GE(desktop.Messages().size(), 2U);
  EXPECT_EQ(desktop.Messages()[1].Icon(), forms::mb::Exclamation);
  EXPECT_EQ(Fila("Y9"), "0|PAS|Y9|ANA|9023|ROMA 1|10000|100000|2100");
  EXPECT_TRUE(desktop.AllUsed());
}

// A beneficiary is never stored without the expense rows its amounts come from: its dialog
// stores both in one unit (the declaration's later Salir with No keeps both), and a store that
// fails half-way keeps neither; a modified beneficiary's stored rows are replaced.
TEST_F(NoDomicTest, ABeneficiaryIsStoredWithItsExpensesOrNotAtAll) {
  Abre(0, [&](forms::Form& f) {
    Identidad(f);
    TeclaSujeto(f, "1", UnGasto("100000"));
    Aceptar(f);
  });
  EXPECT_EQ(Fila("X123"), "0|PAS|X123|JOHN SMITH|9023|BERLIN 10|0|100000|2100");
  EXPECT_EQ(GastosDe("X123", "F917GNDOMRRTA"), 1);
  EXPECT_EQ(GastosGuardados("X123"), std::vector<std::string>{"01|100000|2100.00|con código"});

  // The disk fills when the expenses are written: the beneficiary goes back with them.
  ctx.dbDatos.Execute("CREATE TRIGGER lleno BEFORE INSERT ON F917GNDOMRRTA BEGIN SELECT RAISE(ABORT, 'zev:3026:F917GNDOMRRTA'); END");
  Abre(0, [&](forms::Form& f) {
    Identidad(f, "Z7");
    TeclaSujeto(f, "1", UnGasto("200000"));
    desktop.Answer(MsgResult::OK);
    Aceptar(f);
    EXPECT_TRUE(f.IsLoaded());  // every entry kept for another try
    desktop.Answer(MsgResult::No, kPreguntaNoDomic);
    Salir(f);
  });
  ctx.dbDatos.Execute("DROP TRIGGER lleno");
  EXPECT_EQ(Fila("Z7"), "<ninguna>");
  EXPECT_EQ(GastosDe("Z7", "F917GNDOMRRTA"), 0);
  EXPECT_EQ(GastosDe("X123", "F917GNDOMRRTA"), 1);
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::registers
