/*
 * Decides whether a typed key passes a field's Filtro: it returns the key, possibly upper-cased,
 * or 0 to drop it. The numeric and name rules go to the ZEVUtil object. The letter-and-digit rules
 * use the local ASCII tests through LetrasDigitosY, so they admit no accented letters.
 */
#include "platform/family/Teclas.h"

#include <string_view>

#include "runtime/Text.h"

namespace zev::family {

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kPunto = '.';

bool EsDigito(int k) { return k >= '0' && k <= '9'; }
bool EsMayuscula(int k) { return k >= 'A' && k <= 'Z'; }
bool EsLetra(int k) { return EsMayuscula(k) || (k >= 'a' && k <= 'z'); }
// ASCII only, so Ñ and accented vowels pass through unchanged, unlike with MayusculaDePagina.
int Mayuscula(int k) { return k >= 'a' && k <= 'z' ? k - 'a' + 'A' : k; }

int Deja(int k, bool queda) { return queda ? k : 0; }

bool EsSigno(int k, std::string_view signos) {
  // Limiting k to ASCII keeps the char cast from turning a page code into one of the signs.
  return k > 0 && k < 128 && signos.find(static_cast<char>(k)) != std::string_view::npos;
}

// Letters (as `letra` tells them), digits, Backspace and the given signs.
template <typename EsLetraFn>
int LetrasDigitosY(int k, EsLetraFn letra, std::string_view signos) {
  return Deja(k, letra(k) || EsDigito(k) || k == kBackspace || EsSigno(k, signos));
}

}  // namespace

// Zero and negative keys come back as they are.
int MayusculaDePagina(int key) { return key > 0 ? rt::Asc(rt::UCase(rt::Chr(key))) : key; }

bool RepitePunto(Filtro filtro, int key, Tecleo campo) {
  return filtro == Filtro::Porcentaje && key == kPunto && campo.conPunto;
}

int Filtra(const ZEVUtil& util, Filtro filtro, int key, Tecleo campo) {
  switch (filtro) {
    case Filtro::Ninguno: return key;
    case Filtro::Digitos: return util.TeclaNumerica(key, false);
    // A repeated point is refused before the utility object sees the key.
    case Filtro::Porcentaje: return RepitePunto(filtro, key, campo) ? 0 : util.TeclaNumerica(key, true);
    case Filtro::LetrasYBlanco: return LetrasDigitosY(key, EsLetra, " ");
    case Filtro::LetrasYGuion: return LetrasDigitosY(key, EsLetra, "-");
    // The key is upper-cased before the test, so "a" passes as "A".
    case Filtro::MayusculasYBlanco: return LetrasDigitosY(Mayuscula(key), EsMayuscula, " ");
    case Filtro::MayusculasYSignos: return LetrasDigitosY(Mayuscula(key), EsMayuscula, " -./");
    case Filtro::UnoODos: return Deja(key, key == '1' || key == '2' || key == kBackspace);
    case Filtro::Documento: {
      // When documentoConLetras is false, only digits and Backspace pass.
      const auto letra = [&campo](int k) { return campo.documentoConLetras && EsMayuscula(k); };
      return LetrasDigitosY(Mayuscula(key), letra, "");
    }
    case Filtro::Nombre: return util.TeclaTexto(util.TeclaNombre(key));
    // Enter skips TeclaNombre; every other key is upper-cased first.
    case Filtro::NombreMayusculas: return key == kEnter ? key : util.TeclaNombre(MayusculaDePagina(key));
    case Filtro::LetrasYDigitos: return LetrasDigitosY(key, EsLetra, "");
  }
  // Reached only for a value outside the enum.
  return key;
}

}  // namespace zev::family
