// The fixed-asset movement grids of boxes 317 and 328: the sums of a row and of the box, what
// "&Aceptar" stores (blank cells as Null, retirements negative, the box rows, the header only
// when missing), what a reopening shows, the Enter walk and its pan, the percentage cells, the
// sent copy, and a failed write that loses nothing.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "assistants/AsistentesTesting.h"
#include "assistants/FrmAnexo317A.h"
#include "assistants/FrmAnexo328B.h"
#include "runtime/Text.h"
#include "support/Contribuyente.h"

namespace zev::assistants {
namespace {

using testing::AsistentesTest;
using ::zev::testing::kRucAlfa;

// The keys the router opens the two grids by; the modal windows have differently cased names,
// given by Ventana.
constexpr const char* k317 = "frmanexo317A";
constexpr const char* k328 = "frmanexo328B";

// A stored movement row: column to value, a Null left out.
using Movimiento = std::map<std::string, std::string>;

class MovimientoActivosTest : public AsistentesTest {
 protected:
  // Any key other than k317 maps to the 328B window.
  static const char* Ventana(const std::string& clave) { return clave == k317 ? "FrmAnexo317A" : "FrmAnexo328B"; }

  shell::RouterResult Grilla(const std::string& clave, const std::function<void(forms::Form&)>& usuario,
                             std::int16_t iAccion = 0, const std::string& ruc = kRucAlfa) {
    // The user script is registered on the modal window before the router opens it, because the
    // modal call runs the script before it returns.
    desktop.OnModal(Ventana(clave), usuario);
    return shell::ModObjetos::AbreFormulario(ctx, ruc, iAccion, clave, "", "", false, "", {});
  }
  shell::RouterResult GrillaEnviada(const std::string& clave, const std::function<void(forms::Form&)>& usuario) {
    desktop.OnModal(Ventana(clave), usuario);
    // Opens with iAccion 1, the true flag and "001", the way the sent-copy test opens the grids
    // over the HF917 tables.
    return shell::ModObjetos::AbreFormulario(ctx, kRucAlfa, 1, clave, "", "", true, "001", {});
  }

  // Types each (cell, class, text) and leaves the last one for the first cell of class 9.
  static void Teclea(forms::Form& f, const std::vector<std::tuple<const char*, int, const char*>>& entradas) {
    for (const auto& [celda, clase, texto] : entradas) Escribe(Celda(f, celda, clase), texto);
    // Moving the focus away makes the last typed cell format and count in the sums, which are read
    // right after.
    forms::user::Focus(Celda(f, "TxtSaldoIni", 9));
  }

  // The stored rows of `tabla`, by class: the columns that hold a value.
  std::map<std::string, Movimiento> Filas(const std::string& tabla) {
    std::map<std::string, Movimiento> filas;
    // Only rows of kRucAlfa are read; a second row with the same class would merge into the same
    // map entry.
    const auto leidas = ctx.dbDatos.Query("SELECT * FROM " + tabla + " WHERE doc_id_d = ?", {kRucAlfa});
    for (const auto& fila : leidas) {
      Movimiento& m = filas[fila["claseact"].Text()];
      for (std::size_t k = 0; k < leidas.Fields().size(); ++k) {
        // Names are lowercased, so expected maps use lowercase column names whatever case the
        // table gives.
        const std::string nombre = rt::LCase(leidas.Fields()[k].name);
        // Null values and the key and check-code columns are left out, leaving only casilla and
        // the amounts to compare; cnumero is checked on its own where needed.
        if (!fila[k].IsNull() && nombre != "cnumero" && nombre != "tip_doc_d" && nombre != "doc_id_d" &&
            nombre != "periodo" && nombre != "formulario" && nombre != "semana" && nombre != "claseact" &&
            nombre != "correl")
          m[nombre] = fila[k].Text();
      }
    }
    return filas;
  }
  void Movimientos(const std::string& tabla, const std::string& casilla, int clase,
                   const std::vector<std::pair<std::string, std::string>>& valores, const char* correl = nullptr) {
    std::string columnas = "tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, claseact, cnumero";
    // Fixed key values for a seeded row: document type 6, period '2005', form '0917', week 0,
    // check code '0'; RUC, box and class are bound.
    std::string marcas = "6, ?, '2005', '0917', 0, ?, ?, '0'";
    db::Params params{kRucAlfa, casilla, std::to_string(clase)};
    if (correl) {
      columnas += ", correl";
      marcas += ", ?";
      params.emplace_back(correl);
    }
    // Column names go into the SQL text as given; only the values are bound.
    for (const auto& [columna, valor] : valores) {
      columnas += ", " + columna;
      marcas += ", ?";
      params.emplace_back(valor);
    }
    ctx.dbDatos.Execute("INSERT INTO " + tabla + " (" + columnas + ") VALUES (" + marcas + ")", params);
  }
};

// ---- the asset grid ----

TEST_F(MovimientoActivosTest, AClassTypedIsSummedShownAndStored) {
  std::vector<std::string> mostrado;
  const auto resultado = Grilla(k317, [&](forms::Form& f) {
    Teclea(f, {{"TxtSaldoIni", 1, "1000"}, {"TxtAdiCompMej", 1, "500"}, {"TxtRetVentas", 1, "200"}});
    for (const char* c : {"TxtSaldoIni", "TxtAdiCompMej", "TxtRetVentas", "TxtTotal"})
      mostrado.push_back(Celda(f, c, 1).Text());
    mostrado.push_back(f.Get<forms::TextBox>("TxtTotalCas").Text());
    Pulsa(f, "CmdGrabar");
  });
  // A retirement shows in parentheses, and the closing balance is 1000 + 500 - 200 = 1300, which
  // the box total repeats.
  EXPECT_EQ(mostrado, (std::vector<std::string>{"1,000", "500", "(200)", "1,300", "1,300"}));
  EXPECT_EQ(resultado, shell::RouterResult(rt::Currency::FromUnits(1300)));
  // With no header stored, Aceptar creates one with "0".
  EXPECT_EQ(Cabeceras(), std::vector<std::string>{"0"});
  const auto det = Det(300, 400);
  ASSERT_EQ(det.size(), 1u);
  // Class 1's closing balance is the only box row, written under 318.
  EXPECT_EQ(det.begin()->first, "318");
  EXPECT_EQ(det.begin()->second.valor, "1300");
  EXPECT_EQ(det.begin()->second.idcasilla, "01");
  EXPECT_EQ(det.begin()->second.cNumero.size(), 6u);
  const auto filas = Filas("F917MOV_IME");
  // Every one of the nine classes gets a row, typed or not.
  ASSERT_EQ(filas.size(), 9u);
  EXPECT_EQ(filas.at("1"), (Movimiento{{"casilla", "317"},
                                       {"saldoini", "1000"},
                                       {"adicompmej", "500"},
                                       {"retventas", "-200"},
                                       {"saldofin", "1300"}}));
  // An untouched class stores only its box, every amount as Null.
  for (int clase = 2; clase <= 9; ++clase) EXPECT_EQ(filas.at(std::to_string(clase)), (Movimiento{{"casilla", "317"}}));
  for (const auto& f : ctx.dbDatos.Query("SELECT cnumero FROM F917MOV_IME")) EXPECT_EQ(f[0].Text().size(), 6u);
}

TEST_F(MovimientoActivosTest, TheClosingBalanceStopsAtZeroAndEachClassHasItsBox) {
  struct Caso {
    int clase;
    std::vector<std::tuple<const char*, int, const char*>> entradas;
    const char* cierre;
    const char* casilla;
    Movimiento guardado;
  };
  // Class 1: 1000 + 500 - 2000 = -500 stops at 0 while the retirement still stores -2000; class 3:
  // 70 + 30 + 5 + 1 = 106 into box 321; class 7: the ten-digit maximum minus 1, grouped; class 9
  // into box 397.
  const Caso casos[] = {
      {1, {{"TxtSaldoIni", 1, "1000"}, {"TxtAdiAportes", 1, "500"}, {"TxtRetOtros", 1, "2000"}}, "0", "318",
       {{"casilla", "317"}, {"saldoini", "1000"}, {"adiaportes", "500"}, {"retotros", "-2000"}, {"saldofin", "0"}}},
      {3, {{"TxtAdiCosto", 3, "70"}, {"TxtAdiIncMayorVal", 3, "30"}, {"TxtAdiIncRevVol", 3, "5"},
           {"TxtAdiOtras", 3, "1"}}, "106", "321",
       {{"casilla", "317"}, {"adicosto", "70"}, {"adiincmayorval", "30"}, {"adiincrevvol", "5"}, {"adiotras", "1"},
        {"saldofin", "106"}}},
      {7, {{"TxtSaldoIni", 7, "9999999999"}, {"TxtRetVentas", 7, "1"}}, "9,999,999,998", "395",
       {{"casilla", "317"}, {"saldoini", "9999999999"}, {"retventas", "-1"}, {"saldofin", "9999999998"}}},
      {9, {{"TxtSaldoIni", 9, "5"}}, "5", "397", {{"casilla", "317"}, {"saldoini", "5"}, {"saldofin", "5"}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.casilla);
    std::string cierre;
    Grilla(k317, [&](forms::Form& f) {
      for (const auto& [celda, clase, texto] : c.entradas) Escribe(Celda(f, celda, clase), texto);
      cierre = Celda(f, "TxtTotal", c.clase).Text();
      Pulsa(f, "CmdGrabar");
    });
    EXPECT_EQ(cierre, c.cierre);
    EXPECT_EQ(Filas("F917MOV_IME").at(std::to_string(c.clase)), c.guardado);
    const auto valores = Valores(300, 400);
    ASSERT_EQ(valores.size(), 1u);
    EXPECT_EQ(valores.begin()->first, c.casilla);
    // Both tables are emptied so each case sees only its own box row.
    ctx.dbDatos.Execute("DELETE FROM F917MOV_IME");
    ctx.dbDatos.Execute("DELETE FROM DET");
  }
}

TEST_F(MovimientoActivosTest, AReopenedGridShowsWhatWasStoredAndCancelHandsItsTotalBack) {
  Grilla(k317, [](forms::Form& f) {
    Teclea(f, {{"TxtSaldoIni", 1, "1000"}, {"TxtAdiCompMej", 1, "500"}, {"TxtRetVentas", 1, "200"}});
    Pulsa(f, "CmdGrabar");
  });
  std::string ventas, enFoco, cierre;
  // iAccion 1 with cmdCerrar hands back the stored total rather than 0.
  const auto resultado = Grilla(k317, [&](forms::Form& f) {
    ventas = Celda(f, "TxtRetVentas", 1).Text();
    cierre = Celda(f, "TxtTotal", 1).Text();
    forms::user::Focus(Celda(f, "TxtRetVentas", 1));
    enFoco = Celda(f, "TxtRetVentas", 1).Text();
    Pulsa(f, "cmdCerrar");
  }, 1);
  EXPECT_EQ(ventas, "(200)");
  // The focused cell drops the parentheses and shows the bare digits.
  EXPECT_EQ(enFoco, "200");
  EXPECT_EQ(cierre, "1,300");
  EXPECT_EQ(resultado, shell::RouterResult(rt::Currency::FromUnits(1300)));
  // DET still holds 318 = 1300, yet the grid then hands back 0, so the total returned on closing
  // comes from the movement rows.
  ctx.dbDatos.Execute("DELETE FROM F917MOV_IME");
  EXPECT_EQ(Grilla(k317, [](forms::Form& f) { Pulsa(f, "cmdCerrar"); }), shell::RouterResult(rt::Currency::FromUnits(0)));
}

// Class 4 was typed and then cleared, so it stores a closing 0 and box 322 = 0; class 5 was never
// touched and gets neither.
TEST_F(MovimientoActivosTest, OnlyARowClearedAfterTypingStoresZero) {
  Grilla(k317, [](forms::Form& f) {
    Escribe(Celda(f, "TxtAdiOtras", 4), "12");
    Vacia(Celda(f, "TxtAdiOtras", 4));
    // Leaving the cleared cell is what records the clearing.
    forms::user::Focus(Celda(f, "TxtSaldoIni", 1));
    Pulsa(f, "CmdGrabar");
  });
  const auto filas = Filas("F917MOV_IME");
  EXPECT_EQ(filas.at("4"), (Movimiento{{"casilla", "317"}, {"saldofin", "0"}}));
  EXPECT_EQ(filas.at("5"), (Movimiento{{"casilla", "317"}}));
  EXPECT_EQ(Valores(300, 400), (std::map<std::string, std::string>{{"322", "0"}}));
}

// Saving replaces the declaration's rows, whatever blanks its RUC came with, and leaves the
// other boxes and a saved header as they were.
TEST_F(MovimientoActivosTest, SavingReplacesTheRowsAndKeepsASavedHeader) {
  Cabecera("123456");
  // 320 and 325 must survive the save; 319 is class 2's box, rewritten as 0; 396 is gone
  // afterwards.
  Guardadas({{"320", "77"}, {"325", "88"}, {"319", "5"}, {"396", "6"}});
  // A seeded class 2 with only opening and closing 5: the Null columns must reopen blank.
  Movimientos("F917MOV_IME", "317", 2, {{"SaldoIni", "5"}, {"SaldoFin", "5"}});
  const auto resultado = Grilla(k317, [](forms::Form& f) {
    EXPECT_EQ(Celda(f, "TxtSaldoIni", 2).Text(), "5");
    EXPECT_EQ(Celda(f, "TxtAdiCompMej", 2).Text(), "");  // a Null shows blank
    EXPECT_EQ(Celda(f, "TxtRetVentas", 2).Text(), "");
    Vacia(Celda(f, "TxtSaldoIni", 2));
    Escribe(Celda(f, "TxtSaldoIni", 1), "40");
    Pulsa(f, "CmdGrabar");
  }, 0, std::string(kRucAlfa) + "   ");
  EXPECT_EQ(resultado, shell::RouterResult(rt::Currency::FromUnits(40)));
  EXPECT_EQ(Cabeceras(), std::vector<std::string>{"123456"});
  EXPECT_EQ(Valores(300, 400),
            (std::map<std::string, std::string>{{"318", "40"}, {"319", "0"}, {"320", "77"}, {"325", "88"}}));
  const auto filas = Filas("F917MOV_IME");
  ASSERT_EQ(filas.size(), 9u);
  EXPECT_EQ(filas.at("2"), (Movimiento{{"casilla", "317"}, {"saldofin", "0"}}));
}

// A client's own column on the movement's rows keeps its values on the classes the grid writes again.
TEST_F(MovimientoActivosTest, AClientsOwnColumnOutlivesTheRowsWrittenAgain) {
  Movimientos("F917MOV_IME", "317", 2, {{"SaldoIni", "5"}, {"SaldoFin", "5"}});
  // The column is added through sqlite3_exec with two statements in one call, and every seeded row
  // is tagged with its class.
  ASSERT_EQ(sqlite3_exec(ctx.dbDatos.Handle(), "ALTER TABLE F917MOV_IME ADD COLUMN nota TEXT; UPDATE F917MOV_IME SET "
                         "nota='clase ' || ClaseAct",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  Grilla(k317, [](forms::Form& f) {
    Escribe(Celda(f, "TxtSaldoIni", 1), "40");
    Pulsa(f, "CmdGrabar");
  });
  // Only class 2 existed before, and its note survives, so that row was rewritten in place; the
  // new rows of the other classes carry no note.
  EXPECT_EQ(ctx.dbDatos.Query("SELECT group_concat(nota) FROM F917MOV_IME WHERE nota IS NOT NULL").First()[0].Text(),
            "clase 2");
  EXPECT_EQ(ctx.dbDatos.Query("SELECT count(*) FROM F917MOV_IME").First()[0].Integer(), 9);
}

TEST_F(MovimientoActivosTest, EnterWalksARowAndPansTheCells) {
  Grilla(k317, [](forms::Form& f) {
    auto& barra = f.Get<forms::ScrollBar>("HScroll1");
    auto& celdas = f.Get<forms::Frame>("Frame2");
    auto& rotulo = f.Get<forms::Label>("Label1", 0);
    EXPECT_EQ(f.Caption(), " ");
    EXPECT_EQ(f.Width(), 9405);
    EXPECT_EQ(f.Height(), 6465);
    EXPECT_FALSE(f.ControlBox);
    EXPECT_EQ(barra.Min(), 0);
    // Min 0, Max 45 and both changes 45 leave the bar two positions, at rest and panned.
    EXPECT_EQ(barra.Max(), 45);
    EXPECT_EQ(barra.SmallChange, 45);
    EXPECT_EQ(barra.LargeChange, 45);
    const int reposo = celdas.Left();
    EXPECT_GT(reposo, 2000);
    EXPECT_FALSE(rotulo.Visible());
    EXPECT_EQ(rotulo.Caption(), "Total casilla 317");

    struct Paso {
      const char* celda;
      int clase;
      int barra;
      const char* foco;
      int claseFoco;
    };
    // Enter moves to the next column of the same class; moving into TxtAdiIncRevVol pans to 45,
    // the last column wraps to the next class and pans back, and class 9's last cell hands the
    // focus to the bar itself.
    const Paso pasos[] = {
        {"TxtSaldoIni", 3, 0, "TxtAdiCompMej", 3},
        {"TxtAdiCosto", 3, 0, "TxtAdiIncMayorVal", 3},
        {"TxtAdiIncMayorVal", 3, 45, "TxtAdiIncRevVol", 3},
        {"TxtRetVentas", 3, 45, "TxtRetOtros", 3},
        {"TxtRetOtros", 3, 0, "TxtSaldoIni", 4},
        {"TxtRetOtros", 9, 0, "HScroll1", -1},
    };
    for (const auto& p : pasos) {
      SCOPED_TRACE(std::string(p.celda) + std::to_string(p.clase));
      auto& celda = Celda(f, p.celda, p.clase);
      // Each step focuses its own cell first, so only the bar value carries over from the previous
      // step.
      forms::user::Focus(celda);
      forms::user::PressKey(celda, forms::keys::Return);
      EXPECT_EQ(barra.Value(), p.barra);
      EXPECT_EQ(f.ActiveControl(), f.Find(p.foco, p.claseFoco)) << f.ActiveControl()->Name();
      EXPECT_EQ(rotulo.Visible(), p.barra != 0);
      // -4192 is the frame's left edge while panned.
      EXPECT_EQ(celdas.Left(), p.barra == 0 ? reposo : -4192);
    }
    Pulsa(f, "cmdCerrar");
  });
}

TEST_F(MovimientoActivosTest, TabWalksEachHalfOfTheGridByItself) {
  struct Caso {
    const char* clave;
    const char* desde;
    int clase;
    const char* hasta;
    int claseHasta;
  };
  // Tab walks the left half of the columns down every class, then the right half; in 328 the right
  // half ends at class 9's TxtRetVentas, and the closing column comes last, walked down by itself.
  const Caso casos[] = {
      {k317, "TxtAdiIncMayorVal", 1, "TxtSaldoIni", 2},
      {k317, "TxtAdiIncMayorVal", 9, "TxtAdiIncRevVol", 1},
      {k317, "TxtRetOtros", 1, "TxtAdiIncRevVol", 2},
      {k328, "TxtCarDPIncMayorVal", 9, "TxtCarDPIncRevVol", 1},
      {k328, "TxtRetVentas", 9, "TxtTotal", 1},
      {k328, "TxtTotal", 1, "TxtTotal", 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.clave) + c.desde);
    Grilla(c.clave, [&](forms::Form& f) {
      auto& celda = Celda(f, c.desde, c.clase);
      forms::user::Focus(celda);
      forms::user::PressKey(celda, forms::keys::Tab);
      EXPECT_EQ(f.ActiveControl(), f.Find(c.hasta, c.claseHasta));
      Pulsa(f, "cmdCerrar");
    });
  }
}

TEST_F(MovimientoActivosTest, AnAmountCellTakesTenDigitsAndShowsThemGrouped) {
  Grilla(k317, [](forms::Form& f) {
    auto& celda = Celda(f, "TxtAdiAportes", 2);
    // The eleventh digit is dropped.
    Escribe(celda, "12345678901");
    EXPECT_EQ(celda.Text(), "1234567890");
    Escribe(celda, "-.,a");  // only digits get in
    EXPECT_EQ(celda.Text(), "1234567890");
    forms::user::Focus(Celda(f, "TxtSaldoIni", 1));
    EXPECT_EQ(celda.Text(), "1,234,567,890");
    // Ten digits plus three commas fill the 13 characters MaxLength now allows.
    EXPECT_EQ(celda.Text().size(), 13u);
    EXPECT_EQ(celda.MaxLength(), 13);
    // A retirement left blank stays blank.
    auto& retiro = Celda(f, "TxtRetOtros", 2);
    // Focusing the blank retirement and leaving it must not put a 0 or "(0)" in it.
    forms::user::Focus(retiro);
    forms::user::Focus(celda);
    EXPECT_EQ(retiro.Text(), "");
    Pulsa(f, "cmdCerrar");
  });
}

TEST_F(MovimientoActivosTest, ASentCopyIsShownLockedWithoutAceptar) {
  struct Caso {
    const char* clave;
    const char* tabla;
    const char* casilla;
    int celdas;
    long long devuelto;
  };
  // 81 and 90 are the non-closing columns of each grid times kClases; only 317 hands back class
  // 2's 700.
  const Caso casos[] = {{k317, "HF917MOV_IME", "317", 81, 700}, {k328, "HF917MOVDA_IME", "328", 90, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    // Sent rows carry a correl; both classes are seeded so shown values can be told apart from
    // blanks.
    Movimientos(c.tabla, c.casilla, 2, {{"SaldoIni", "900"}, {"RetVentas", "-200"}, {"SaldoFin", "700"}}, "001");
    Movimientos(c.tabla, c.casilla, 3, {{"SaldoIni", "1"}, {"SaldoFin", "1"}}, "002");
    int bloqueadas = 0;
    std::string ventas, total;
    bool aceptar = true;
    const auto resultado = GrillaEnviada(c.clave, [&](forms::Form& f) {
      // The test needs the grid's design to walk its cells by column index; dynamic_cast throws if
      // the modal form is another type.
      const auto& grilla = dynamic_cast<GrillaMovimiento&>(f);
      for (std::size_t k = 0; k < grilla.Diseno().columnas.size(); ++k) {
        if (grilla.Diseno().columnas[k].tipo == TipoColumna::Cierre) continue;
        for (int i = 1; i <= kClases; ++i) {
          const auto& celda = grilla.Celda(k, i);
          bloqueadas += celda.Locked() && celda.BackColor() == forms::colors::ButtonFace;
        }
      }
      ventas = Celda(f, "TxtRetVentas", 2).Text();
      total = Celda(f, "TxtTotal", 3).Text();
      aceptar = f.Get<forms::CommandButton>("CmdGrabar").Visible();
      Pulsa(f, "cmdCerrar");
    });
    EXPECT_EQ(bloqueadas, c.celdas);
    EXPECT_EQ(ventas, "(200)");
    // Class 3's closing cell stays blank in the sent copy although its row stores 1.
    EXPECT_EQ(total, "");
    EXPECT_FALSE(aceptar);
    EXPECT_EQ(resultado, shell::RouterResult(rt::Currency::FromUnits(c.devuelto)));
  }
}

// ---- the depreciation grid ----

TEST_F(MovimientoActivosTest, TheChargesAreTotalledAndOnlyAceptarHandsTheTotalBack) {
  std::string cargos, cierre;
  const auto resultado = Grilla(k328, [&](forms::Form& f) {
    // The percentage takes no part in the sums: the charges are 1000 + 500 + 200 = 1700, and the
    // closing balance is 10000 + 1700 - 3000 = 8700.
    Teclea(f, {{"TxtSaldoIni", 1, "10000"},
               {"TxtDeprec", 1, "10"},
               {"TxtCarDPSaldoIni", 1, "1000"},
               {"TxtCarDPCompMej", 1, "500"},
               {"TxtCarDPOtras", 1, "200"},
               {"TxtRetVentas", 1, "3000"}});
    cargos = Celda(f, "TxtCarDPTotCarPer", 1).Text();
    cierre = Celda(f, "TxtTotal", 1).Text();
    Pulsa(f, "CmdGrabar");
  });
  EXPECT_EQ(cargos, "1,700");
  EXPECT_EQ(cierre, "8,700");
  EXPECT_EQ(resultado, shell::RouterResult(rt::Currency::FromUnits(8700)));
  EXPECT_EQ(Valores(550, 600), (std::map<std::string, std::string>{{"555", "8700"}}));
  const auto filas = Filas("F917MOVDA_IME");
  ASSERT_EQ(filas.size(), 9u);
  EXPECT_EQ(filas.at("1"), (Movimiento{{"casilla", "328"},
                                       {"saldoini", "10000"},
                                       {"deprec", "10.00"},
                                       {"cardpsaldoini", "1000"},
                                       {"cardpcompmej", "500"},
                                       {"cardpotras", "200"},
                                       {"cardptotcarper", "1700"},
                                       {"retventas", "-3000"},
                                       {"saldofin", "8700"}}));
  EXPECT_EQ(filas.at("9"), (Movimiento{{"casilla", "328"}}));
  // Unlike 317, iAccion 1 with cmdCerrar hands back 0 here although the box total shows 8,700.
  const auto cancelado = Grilla(k328, [](forms::Form& f) {
    EXPECT_EQ(f.Get<forms::TextBox>("TxtTotalCas").Text(), "8,700");
    Pulsa(f, "cmdCerrar");
  }, 1);
  EXPECT_EQ(cancelado, shell::RouterResult(rt::Currency::FromUnits(0)));
}

TEST_F(MovimientoActivosTest, RetirementsAboveEverythingLeaveZeroButKeepTheCharges) {
  Grilla(k328, [](forms::Form& f) {
    // The charges are 400 + 100 = 500; a retirement of 9000 takes the closing balance below zero,
    // so it stops at 0 while the charges total stays 500.
    Teclea(f, {{"TxtCarDPCosto", 6, "400"}, {"TxtCarDPIncRevVol", 6, "100"}, {"TxtRetVentas", 6, "9000"}});
    EXPECT_EQ(Celda(f, "TxtCarDPTotCarPer", 6).Text(), "500");
    EXPECT_EQ(Celda(f, "TxtTotal", 6).Text(), "0");
    EXPECT_EQ(f.Get<forms::TextBox>("TxtTotalCas").Text(), "0");
    Pulsa(f, "CmdGrabar");
  });
  EXPECT_EQ(Valores(550, 600), (std::map<std::string, std::string>{{"594", "0"}}));
}

TEST_F(MovimientoActivosTest, APercentageTakesThreeDigitsOnePointAndAtMostAHundred) {
  struct Caso {
    const char* tecleado;
    const char* enFoco;
    const char* alSalir;
  };
  // Over 100 is capped at "100.00" while typing; a second point is dropped; letters and minus are
  // refused; leaving the cell pads to two decimals.
  const Caso casos[] = {
      {"150", "100.00", "100.00"},
      {"12.5", "12.5", "12.50"},
      {"1.2.3", "1.23", "1.23"},
      {"1234", "100.00", "100.00"},
      {"99", "99", "99.00"},
      {"100", "100", "100.00"},
      {"7a-", "7", "7.00"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado);
    Grilla(k328, [&](forms::Form& f) {
      auto& celda = Celda(f, "TxtDeprec", 4);
      Escribe(Celda(f, "TxtSaldoIni", 4), "50");
      Escribe(celda, c.tecleado);
      EXPECT_EQ(celda.Text(), c.enFoco);
      forms::user::Focus(Celda(f, "TxtSaldoIni", 1));
      EXPECT_EQ(celda.Text(), c.alSalir);
      // The percentage changes neither the closing balance nor the blank charges total.
      EXPECT_EQ(Celda(f, "TxtTotal", 4).Text(), "50");
      EXPECT_EQ(Celda(f, "TxtCarDPTotCarPer", 4).Text(), "");
      Pulsa(f, "CmdGrabar");
    });
    const auto fila = Filas("F917MOVDA_IME").at("4");
    // count() first, so a missing deprec compares as "" instead of at() throwing.
    EXPECT_EQ(fila.count("deprec") ? fila.at("deprec") : "", c.alSalir);
    ctx.dbDatos.Execute("DELETE FROM F917MOVDA_IME");
  }
}

TEST_F(MovimientoActivosTest, AKeyInTheChargeTotalMovesOnAndChangesNothing) {
  Grilla(k328, [](forms::Form& f) {
    Escribe(Celda(f, "TxtCarDPCosto", 2), "300");
    auto& cargos = Celda(f, "TxtCarDPTotCarPer", 2);
    forms::user::Focus(cargos);
    EXPECT_EQ(cargos.Text(), "300");
    // The charges total is computed, so a key typed into it changes nothing and moves the focus on
    // to the retirement cell.
    forms::user::Type(cargos, "9");
    EXPECT_EQ(cargos.Text(), "300");
    EXPECT_EQ(f.ActiveControl(), f.Find("TxtRetVentas", 2));
    EXPECT_EQ(Celda(f, "TxtTotal", 2).Text(), "300");
    Pulsa(f, "cmdCerrar");
  });
}

// ---- both ----

TEST_F(MovimientoActivosTest, AFailedWriteLosesNothingAndKeepsTheGridOpen) {
  struct Caso {
    const char* clave;
    const char* tabla;
    int desde, hasta;
  };
  // The ranges are the grids' box rows, compared before and after.
  const Caso casos[] = {{k317, "F917MOV_IME", 318, 397}, {k328, "F917MOVDA_IME", 555, 597}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    Guardadas({{std::to_string(c.desde), "40"}});
    const std::string casilla = c.clave == std::string(k317) ? "317" : "328";
    Movimientos(c.tabla, casilla, 1, {{"SaldoIni", "40"}, {"SaldoFin", "40"}});
    const auto antes = Filas(c.tabla);
    const auto det = Det(c.desde, c.hasta);
    // Only the insert of class 9 fails, so the earlier classes are written and must be undone with
    // it.
    ctx.dbDatos.Execute(std::string("CREATE TEMP TRIGGER bloquea BEFORE INSERT ON ") + c.tabla +
                        " WHEN NEW.claseact = '9' BEGIN SELECT RAISE(ABORT, 'bloqueada'); END");
    desktop.Answer(forms::MsgResult::OK);
    bool abierto = false;
    std::string tecleado;
    Grilla(c.clave, [&](forms::Form& f) {
      Escribe(Celda(f, "TxtSaldoIni", 2), "75");
      Pulsa(f, "CmdGrabar");
      abierto = f.IsLoaded();
      // The typed 75 must still be in the open grid.
      tecleado = Celda(f, "TxtSaldoIni", 2).Text();
      f.Unload();
    });
    ctx.dbDatos.Execute("DROP TRIGGER bloquea");
    EXPECT_TRUE(abierto);
    EXPECT_EQ(tecleado, "75");
    EXPECT_EQ(Filas(c.tabla), antes);
    EXPECT_EQ(Det(c.desde, c.hasta), det);
    EXPECT_TRUE(Cabeceras().empty());
    EXPECT_TRUE(desktop.Messages().back().prompt.starts_with("Error Número : "));
  }
}

TEST_F(MovimientoActivosTest, ADigitInBox317OpensTheGridAndTheBoxTakesItsTotal) {
  Contribuyentes({{kRucAlfa, "ALFA S.A."}});
  ConContribuyente(kRucAlfa, [&](declaration::Frm917& form) {
    auto& caja = Caja(form, 317);
    Muestra(caja);
    forms::user::Focus(caja);
    desktop.OnModal("FrmAnexo317A", [](forms::Form& f) {
      Teclea(f, {{"TxtSaldoIni", 1, "1000"}, {"TxtAdiCompMej", 1, "500"}, {"TxtRetVentas", 1, "200"}});
      Pulsa(f, "CmdGrabar");
    });
    // Typing a digit opens the grid; the box then shows the grid's total, not the digit.
    forms::user::Type(caja, "5");
    EXPECT_EQ(caja.Text(), "1,300");
  });
}

}  // namespace
}  // namespace zev::assistants
