// Generated files, a few hundred a dialog from fixed seeds: good records mixed with blank,
// long, quoted and non-numeric fields, bad dates, odd bytes, wrong separator counts, empty and
// CR-only lines and lines over 255 characters. A run either stops at the shape pass with
// nothing written, or accounts for every record: added, rewritten or refused with a line of
// the report, which the mark-up reader reads.
#include <gtest/gtest.h>

#include <random>

#include "imports/ImportaTesting.h"
#include "platform/printer/Markup.h"
#include "runtime/Numbers.h"

namespace zev::imports {
namespace {

using ::zev::testing::kRucEjemplo;

constexpr const char* kSinFin = "Cada línea del archivo debe terminar con el separardor |";
constexpr const char* kCampos = "El archivo de Importación no tiene el número de campos correctos";

struct Molde {
  testing::Dialogo (*dialogo)();
  int campos;
  std::vector<std::string> buenos;  // "#" is replaced by a number
};

testing::Dialogo Casilla301() { return testing::Casilla("301"); }
testing::Dialogo SociosDesdeCero() { return testing::Socios("0"); }

const Molde kMoldes[] = {
    {testing::Retenciones, 10,
     {"1|1000000#||perez|lopez|juan||20050301|100000|20050415|", "6|20100070970|0||||EMPRESA|20050301|#|20050415|",
      "0|ABC#|1|ruiz||ana||20041201|5000|20050110|"}},
    {Casilla301, 8, {"6|20100070970|0||||EMPRESA|1000#|", "1|1000000#||perez|lopez|juan||20000|", "99|||||||#|"}},
    {SociosDesdeCero, 8,
     {"1|1|1000000#|JUAN PEREZ|01/01/1970||10|01/01/2000|", "4||X#|FOREIGN||9589|20|02/02/2002|",
      "2|6|20100070970|EMPRESA|||5|01/01/2001|"}},
};

const char* const kCamposMalos[] = {"",         "   ",          "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "O'Hara",
                                    "12x",      "20051332",     "31/02/2005",                     "\xD1\xE9\x9D\x81",
                                    "-5",       "99999999999999"};

class FuzzTest : public testing::ImportaTest {
 protected:
  void SetUp() override {
    ImportaTest::SetUp();
    // No preview here: whether one opens depends on what was generated.
    ctx.windows = shell::WindowFactories{};
  }

  // A line of the file: a good record, perhaps with one field spoilt, perhaps misshapen.
  static std::string Linea(const Molde& m, std::mt19937& azar) {
    std::string linea = m.buenos[azar() % m.buenos.size()];
    if (const auto numero = linea.find('#'); numero != std::string::npos)
      linea.replace(numero, 1, std::to_string(azar() % 10));
    if (azar() % 3 == 0) {
      auto campos = rt::Split(linea, '|');
      std::vector<std::string> partes(campos.begin(), campos.end());
      partes[azar() % m.campos] = kCamposMalos[azar() % std::size(kCamposMalos)];
      linea.clear();
      for (int k = 0; k < m.campos; ++k) linea += partes[static_cast<std::size_t>(k)] + "|";
    }
    switch (azar() % 24) {
      case 0: return linea + "x|";                      // a field too many
      case 1: return linea.substr(0, linea.size() - 1);  // no final separator
      case 2: return std::string(260, ' ') + linea;      // separators past 255
      case 3: return linea + std::string(300, ' ');     // long, but only blanks after the last
      case 4: return "";                                // an empty line
      default: return linea;
    }
  }

  // What the shape pass says of the lines: nothing when they are good.
  static std::optional<std::string> Forma(const std::vector<std::string>& lineas, int campos) {
    if (lineas.empty()) return "Error Número 62 - La entrada se ha pasado del final del archivo";
    for (const auto& l : lineas) {
      if (rt::Right(rt::Trim(l), 1) != "|") return kSinFin;
      // Generated text is one byte a character.
      if (l.rfind('|') >= 255) return "Error Número 6 - Desbordamiento";
      if (std::count(l.begin(), l.end(), '|') != campos) return kCampos;
    }
    return std::nullopt;
  }

  static long Contador(forms::Form& f, const char* rotulo) {
    return static_cast<long>(rt::Val(f.Get<forms::Label>(rotulo).Caption()));
  }

  void Corre(const Molde& m, unsigned semilla) {
    std::mt19937 azar(semilla);
    const auto d = m.dialogo();
    const std::string tabla = d.ventana == std::string("frmImportarU41")     ? "TMPF917REDUIT"
                              : d.ventana == std::string("frmImportarCasEF") ? "TMPF917CASEF"
                                                                            : "TMPF917SOCIOS";
    for (int archivo = 0; archivo < 200; ++archivo) {
      SCOPED_TRACE(archivo);
      std::vector<std::string> lineas(azar() % 7);
      for (auto& l : lineas) l = Linea(m, azar);
      std::string bytes;
      for (std::size_t i = 0; i < lineas.size(); ++i)
        bytes += lineas[i] + (azar() % 5 == 0 ? "\r" : azar() % 2 ? "\n" : "\r\n");
      if (!bytes.empty() && azar() % 4 == 0) bytes.pop_back();  // no end after the last line, or LF of CR LF left
      Bytes(d.archivo, bytes);
      const auto leidas = rt::ReadLines((raiz_ / "datos" / d.archivo).string());
      const auto forma = Forma(leidas, m.campos);
      const long antes = Cuenta(tabla);
      const auto spool = Spool().size();
      desktop.OnModal(d.ventana, [&](forms::Form& f) {
        Camina(f, raiz_ / "datos");
        if (forma) desktop.Answer(forms::MsgResult::OK, *forma);
        forms::user::Click(f.Get<forms::CommandButton>("cmdTransferir"));
        if (forma) {
          EXPECT_EQ(Cuenta(tabla), antes);
          EXPECT_EQ(Spool().size(), spool);
        } else {
          const long agregados = Contador(f, "lblTransferidos"), modificados = Contador(f, "lblModificados"),
                     rechazados = Contador(f, "lblRechazados");
          EXPECT_EQ(agregados + modificados + rechazados, static_cast<long>(leidas.size()));
          EXPECT_EQ(Cuenta(tabla), antes + agregados);
          EXPECT_GE(static_cast<long>(Lineas().size()), rechazados + modificados);
          for (const auto& l : Reporte()) EXPECT_NO_THROW(printer::markup::ReadLine(l)) << l;
        }
        forms::user::Click(f.Get<forms::CommandButton>("cmCancelar"));
      });
      shell::ModObjetos::AbreFormulario(ctx, kRucEjemplo, 0, d.clave, "", "", false, "", d.datos);
      ASSERT_TRUE(desktop.AllUsed());
    }
  }
};

TEST_F(FuzzTest, RetentionFilesEndWellShapedOrUntouched) { Corre(kMoldes[0], 41); }
TEST_F(FuzzTest, CounterpartFilesEndWellShapedOrUntouched) { Corre(kMoldes[1], 301); }
TEST_F(FuzzTest, PartnerFilesEndWellShapedOrUntouched) { Corre(kMoldes[2], 50); }

}  // namespace
}  // namespace zev::imports
