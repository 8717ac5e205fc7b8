// Random members and archives, good and bad, with fixed seeds: every run ends with one of the
// dialog's messages, the kind's rows either untouched or exactly what the member says, the
// other kind never touched and nothing left behind.
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "imports/ImportarTesting.h"
#include "runtime/Text.h"

namespace zev::imports::testing {
namespace {

// The four fixed end messages. A value too long for its column instead ends the run with a message
// starting "Error Número ".
constexpr const char* kBien = "La importación ha terminado satisfactoriamente";
constexpr const char* kDaniado = "El Archivo esta dañado";
constexpr const char* kSinPagos = "El archivo de importación no tiene pagos.";
constexpr const char* kDescomprimir = "¡Ha ocurrido un error al descomprimir. Reintente la operación!.";

// Bueno is a proper archive with the expected member. SinMiembro is a proper archive whose only
// member has another name. NoEsZip is the plain lines under the archive's name. Truncado is a
// proper archive cut to half its size.
enum class Archivo { Bueno, SinMiembro, NoEsZip, Truncado };

struct Corrida {
  const PagosMensuales* pagos;
  Archivo archivo;
  std::vector<std::string> lineas;
};

class Generador {
 public:
  explicit Generador(unsigned semilla) : azar_(semilla) {}

  // Picks each schedule with even odds, a good archive 7 times in 10 and each bad shape once in
  // 10, and 0 to 7 lines. Lines are made for every shape because NoEsZip writes them as they are.
  Corrida Siguiente() {
    Corrida c;
    c.pagos = Uno(2) == 0 ? &kPagosACuenta : &kPagosItan;
    const int tipo = Uno(10);
    c.archivo = tipo < 7 ? Archivo::Bueno : tipo == 7 ? Archivo::SinMiembro : tipo == 8 ? Archivo::NoEsZip
                                                                                          : Archivo::Truncado;
    const int n = Uno(8);
    for (int i = 0; i < n; ++i) c.lineas.push_back(Linea(c.pagos->separadores));
    return c;
  }

 private:
  int Uno(int n) { return std::uniform_int_distribution<int>(0, n - 1)(azar_); }

  // One time in three this gives 0 to 2 blanks; otherwise it gives none.
  std::string Blancos() { return std::string(static_cast<std::size_t>(Uno(3) == 0 ? Uno(3) : 0), ' '); }

  // Eight of the twelve draws give a well-formed value: either a month such as "200513", from
  // Uno(2) = 1 and Uno(9) = 2, or a number below 100000. The long values are 7 characters for the
  // month, one over its 6, and 16 for the others, one over 15.
  std::string Campo(bool mes) {
    switch (Uno(12)) {
      case 0: return "";
      case 1: return "abc";
      case 2: return mes ? "2005011" : "1234567890123456";  // longer than the column
      case 3: return "\t";
      default:
        return mes ? "2005" + std::string(1, static_cast<char>('0' + Uno(2))) + std::to_string(Uno(9) + 1)
                   : std::to_string(Uno(100000));
    }
  }

  // One line in 12 is blanks only, which ends the member for Lee. One line in 8 has one separator
  // more or fewer, and one in 15 gets a trailing "x"; Lee treats both as a bad shape.
  std::string Linea(int separadores) {
    if (Uno(12) == 0) return Blancos();
    int cuantos = separadores;
    if (Uno(8) == 0) cuantos += Uno(2) == 0 ? 1 : -1;
    std::string linea = Blancos();
    for (int k = 0; k < cuantos; ++k) linea += Blancos() + Campo(k == 0) + Blancos() + "|";
    if (Uno(15) == 0) linea += "x";
    return linea + Blancos();
  }

  std::mt19937 azar_;
};

// What the member says, as the dialog must read it.
struct Lectura {
  bool pasa = true;
  bool demasiadoLargo = false;
  bool conPagos = false;  // a line before the first blank one
  std::vector<Fila> filas;
};

// Models the dialog. Reading stops at the first line that is blank after trimming. A bad shape
// marks the member as failing, but reading goes on. Fields are trimmed and upper-cased. A line
// with an empty or repeated month adds no row, so the first one stays, and empty fields are left
// Null. Months are unique, so sorting whole rows orders them by month, as Filas does.
Lectura Lee(const Corrida& c) {
  Lectura l;
  std::set<std::string> meses;
  for (const auto& linea : c.lineas) {
    const std::string limpia = rt::Trim(linea);
    if (limpia.empty()) break;
    l.conPagos = true;
    if (limpia.back() != '|' || std::count(limpia.begin(), limpia.end(), '|') != c.pagos->separadores) {
      l.pasa = false;
      continue;
    }
    std::vector<std::string> campos;
    rt::LineCutter corte(limpia, '|');
    for (int k = 0; k < c.pagos->separadores; ++k) campos.push_back(rt::UCase(rt::Trim(corte.Next())));
    for (std::size_t k = 0; k < campos.size(); ++k)
      if (campos[k].size() > (k == 0 ? 6u : 15u)) l.demasiadoLargo = true;
    if (campos[0].empty() || !meses.insert(campos[0]).second) continue;
    Fila fila(6, kNulo);
    for (std::size_t k = 0; k < campos.size(); ++k)
      if (!campos[k].empty()) fila[k] = campos[k];
    l.filas.push_back(fila);
  }
  std::sort(l.filas.begin(), l.filas.end());
  return l;
}

class ZipFuzzTest : public ImportarTest {
 protected:
  // Clears the program folder so no earlier run's archive remains, then writes the archive under
  // the name the dialog looks for. The member takes that name with its last four characters
  // replaced by ".001".
  void Prepara(const Corrida& c) {
    const std::string nombre = NombreArchivo(*ctx.oUtil, kRucEjemplo, c.pagos->sufijo);
    const std::string miembro = nombre.substr(0, nombre.size() - 4) + ".001";
    std::string datos;
    for (const auto& l : c.lineas) datos += l + "\r\n";
    for (const auto& e : std::filesystem::directory_iterator(programa_)) std::filesystem::remove_all(e.path());
    const auto ruta = programa_ / nombre;
    switch (c.archivo) {
      case Archivo::Bueno: Zip(ruta, {{miembro, datos}}); break;
      case Archivo::SinMiembro: Zip(ruta, {{"otro.001", datos}}); break;
      case Archivo::NoEsZip: std::ofstream(ruta, std::ios::binary) << datos; break;
      case Archivo::Truncado: {
        Zip(ruta, {{miembro, datos}});
        std::filesystem::resize_file(ruta, std::filesystem::file_size(ruta) / 2);
        break;
      }
    }
  }
};

TEST_F(ZipFuzzTest, EveryRunEndsWithAMessageAndWholeRows) {
  for (unsigned semilla : {11u, 2005u, 917u}) {
    Generador generador(semilla);
    for (int corrida = 0; corrida < 30; ++corrida) {
      SCOPED_TRACE("seed " + std::to_string(semilla) + " run " + std::to_string(corrida));
      const Corrida c = generador.Siguiente();
      const char* otro = c.pagos == &kPagosACuenta ? "9" : "4";
      const auto antes = Filas(c.pagos->tipo);
      const auto otros = Filas(otro);
      Prepara(c);
      // One OK answer is queued for the end message, which must be the only new message of the
      // run.
      const auto mensajes = desktop.Messages().size();
      desktop.Answer(forms::MsgResult::OK);
      Importa(c.pagos->ventana);
      ASSERT_EQ(desktop.Messages().size(), mensajes + 1);
      const std::string visto = desktop.Messages().back().prompt;
      const Lectura lectura = Lee(c);
      if (c.archivo == Archivo::NoEsZip || c.archivo == Archivo::Truncado) {
        EXPECT_EQ(visto, kDescomprimir);
      } else if (c.archivo == Archivo::SinMiembro || !lectura.pasa) {
        EXPECT_EQ(visto, kDaniado);
      } else if (!lectura.conPagos) {
        EXPECT_EQ(visto, kSinPagos);
      } else if (lectura.demasiadoLargo) {
        EXPECT_EQ(visto.rfind("Error Número ", 0), 0u) << visto;
      } else {
        EXPECT_EQ(visto, kBien);
      }
      // All or nothing. After success the kind holds exactly the member's rows, and the earlier
      // ones are gone; after any failure its rows are unchanged. The other kind must stay as it
      // was, and neither folder may keep anything but the archives.
      if (visto == kBien) EXPECT_EQ(Filas(c.pagos->tipo), lectura.filas);
      else EXPECT_EQ(Filas(c.pagos->tipo), antes);
      EXPECT_EQ(Filas(otro), otros);
      EXPECT_EQ(Restos(), std::vector<std::string>{});
    }
  }
}

}  // namespace
}  // namespace zev::imports::testing
