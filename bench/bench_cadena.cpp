// The recomputation chain on a declaration form built headless, as the tests build it, over a
// stored declaration with annex, fixed-asset and schedule rows: a new amount in box 461 runs
// the income statement down to the income tax. Prints the time of one chain, a write of the
// box, as an absolute figure.
#include "Instalada.h"
#include "Ratio.h"

#include <memory>
#include <string>

#include "declaration/Frm917.h"

namespace {

using namespace zev;

constexpr const char* kRuc = "20500000008";

struct Declaracion : bench::Instalada {
  std::unique_ptr<declaration::Frm917> form;

  Declaracion() {
    Guarda();
    form = std::make_unique<declaration::Frm917>(ctx);
    form->iAccion = 1;
    form->sRuc = kRuc;
    form->sRazon = "ALFA S.A.";
    form->Load();
  }
  ~Declaracion() {
    form.reset();
    for (const char* tabla : {"CAB", "DET", "ACTA", "F917MOV_IME", "F917MOVDA_IME", "CONT"})
      ctx.dbDatos.Execute(std::string("DELETE FROM ") + tabla);
  }

  void Guarda() {
    auto& db = ctx.dbDatos;
    db.Execute("INSERT INTO CONT VALUES (6, ?, 1, 'ALFA S.A.', 'CONTADOR')", {kRuc});
    db.Execute("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) "
               "VALUES (6, ?, '2005', '0917', 1, '0')",
               {kRuc});
    const auto casilla = [&](int n, const std::string& valor) {
      db.Execute("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, cNumero)"
                 " VALUES (6, ?, '2005', '0917', ?, ?, '000000')",
                 {kRuc, std::to_string(n), valor});
    };
    for (int n = 520; n <= 554; ++n) casilla(n, std::to_string(n));
    for (int n = 881; n <= 888; ++n) casilla(n, "1000");
    for (int n : {462, 464, 468, 469, 472, 473, 486}) casilla(n, "1000");
    for (int mes = 1; mes <= 12; ++mes)
      db.Execute("INSERT INTO ACTA (tip_doc_d, doc_id_d, periodo, formulario, per_pag, tipo_asist, saluti, compen,"
                 " otrcre, pago_r, factor, cNumero) VALUES (6, ?, '2005', '0917', ?, '4', '100', ' ', ' ', ' ', 0,"
                 " '000000')",
                 {kRuc, "2005" + std::string(mes < 10 ? "0" : "") + std::to_string(mes)});
    for (const char* tabla : {"F917MOV_IME", "F917MOVDA_IME"})
      for (int clase = 1; clase <= 9; ++clase)
        db.Execute(std::string("INSERT INTO ") + tabla +
                       " (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, claseact, SaldoFin, cnumero)"
                       " VALUES (6, ?, '2005', '0917', 0, ?, ?, '500', '0')",
                   {kRuc, std::string(tabla) == "F917MOV_IME" ? "317" : "328", std::to_string(clase)});
  }
};

Declaracion& Una() {
  static Declaracion declaracion;
  return declaracion;
}

}  // namespace

int main(int argc, char** argv) {
  zev::bench::Harness harness(argc, argv);
  auto& caja = Una().form->Get<forms::TextBox>("TxtValor", 461);
  bool par = false;
  // Each write a real change: two amounts in turn.
  harness
      .Add({"write of box 461",
            [&] {
              caja.SetText(par ? "100,000" : "100,001");
              par = !par;
            }})
      .Time("chain of box 461, a write", "write of box 461");
  return harness.Run();
}
