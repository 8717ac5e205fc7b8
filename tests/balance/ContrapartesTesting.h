#pragma once
// The counterpart dialogs on an installed family: the working rows of a box, the list and the
// entry opened through the router as the declaration form opens them, and the user's moves.
#include <functional>
#include <string>
#include <vector>

#include "balance/Ventanas.h"
#include "platform/forms/User.h"
#include "shell/InstalledContext.h"
#include "shell/ModObjetos.h"
#include "support/Contribuyente.h"

namespace zev::balance::testing {

// The declarant, a client and a supplier.
using ::zev::testing::kRucDemostracion;
using ::zev::testing::kRucAlfa;
using ::zev::testing::kRucDistribuidora;

class ContrapartesTest : public shell::testing::InstalledContextTest {
 protected:
  void SetUp() override {
    InstalledContextTest::SetUp();
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    RegistraVentanas(ctx);
  }

  // A working row of box `casilla`, as the entry writes a business.
  void Fila(const std::string& casilla, int tipo, const std::string& numero, const std::string& nombre,
            const std::string& saldo, const std::string& ruc = kRucDemostracion) {
    ctx.dbDatos.Execute(
        "INSERT INTO TMPF917CASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, tipo_doc, nro_doc,"
        " tipo_des, des_nom_razon, des_razon, saldo, cnumero) VALUES (6, ?, '2005', '0917', 0, ?, ?, ?, '0', ?, ?, ?,"
        " '000000')",
        {ruc, casilla, tipo, numero, nombre, nombre, saldo});
  }
  // The rows of a box as "type|number|name|balance", in the table's key order.
  std::vector<std::string> Filas(const std::string& casilla) {
    std::vector<std::string> filas;
    for (const auto& f : ctx.dbDatos.Query(
             "SELECT * FROM TMPF917CASEF WHERE casilla=? ORDER BY tipo_doc, nro_doc", {casilla}))
      filas.push_back(f["tipo_doc"].Text() + "|" + f["nro_doc"].Text() + "|" + f["des_nom_razon"].Text() + "|" +
                      f["saldo"].Text());
    return filas;
  }

  // The list of `casilla`, opened as the declaration form opens it, with `mientras` acting in it.
  shell::RouterResult Lista(const std::string& casilla, const std::function<void(forms::Form&)>& mientras,
                            bool historico = false) {
    desktop.OnModal("frmAsisCasillasEF", [&](forms::Form& f) {
      mientras(f);
      if (f.IsLoaded()) forms::user::Click(Boton(f, 3));
    });
    return shell::ModObjetos::AbreFormulario(ctx, kRucDemostracion, 0, "frasiscasillasef", "", "", historico, "",
                                             {casilla, "Ingrese el Detalle de Clientes : "});
  }
  // The entry of `casilla`: a new row (accion 1), or the row of that type and number (2).
  shell::RouterResult Entrada(const std::string& casilla, const std::function<void(forms::Form&)>& mientras,
                              int accion = 1, const std::string& tipo = "", const std::string& numero = "") {
    desktop.OnModal("frmAsisCasillasEFIng", mientras);
    return shell::ModObjetos::AbreFormulario(ctx, kRucDemostracion, static_cast<std::int16_t>(accion),
                                             "frasiscasillasefing", "", "", false, "", {casilla, tipo, numero});
  }

  static forms::CommandButton& Boton(forms::Form& f, int index) {
    return f.Get<forms::CommandButton>("cmdAccion", index);
  }
  static forms::TextBox& Caja(forms::Form& f, const char* nombre) { return f.Get<forms::TextBox>(nombre); }
  // Picks the document type whose item begins with `codigo`.
  static void Tipo(forms::Form& f, const std::string& codigo) {
    auto& lista = f.Get<forms::ComboBox>("cboDocumento");
    for (int i = 0; i < lista.ListCount(); ++i)
      if (lista.List(i).starts_with(codigo)) return forms::user::Choose(lista, i);
    FAIL() << "no hay tipo " << codigo;
  }
  static void Escribe(forms::Form& f, const char* nombre, const std::string& texto) {
    forms::user::Type(Caja(f, nombre), texto);
  }
  // A business counterpart typed in full.
  static void Empresa(forms::Form& f, const std::string& tipo, const std::string& numero, const std::string& razon,
                      const std::string& saldo) {
    Tipo(f, tipo);
    Escribe(f, "TxtNumDoc", numero);
    forms::user::Click(f.Get<forms::OptionButton>("optDesc", 0));
    Escribe(f, "TxtRazon", razon);
    Escribe(f, "txtSaldo", saldo);
  }
};

}  // namespace zev::balance::testing
