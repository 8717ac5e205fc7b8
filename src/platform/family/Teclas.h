#pragma once
// What an entry field lets through of the user's typing: one name per rule, for the
// declaration's boxes and for every dialog's fields alike.
#include <cstdint>

#include "platform/family/ZEVUtil.h"

namespace zev::family {

enum class Filtro : std::uint8_t {
  Ninguno,            // every key
  Digitos,            // digits and Backspace, as the utility object takes whole numbers
  Porcentaje,         // digits and one decimal point: a second point is refused
  LetrasYBlanco,      // letters of either case, digits, blank and Backspace
  LetrasYGuion,       // letters of either case, digits, hyphen and Backspace
  MayusculasYBlanco,  // upper case: letters, digits, blank and Backspace
  MayusculasYSignos,  // upper case: letters, digits, Backspace, blank, "-", "." and "/"
  UnoODos,            // "1", "2" and Backspace
  Documento,          // upper case: digits and Backspace, letters when the document type takes them
  Nombre,             // what a name holds, printable only
  NombreMayusculas,   // a name in upper case; Enter is kept
  LetrasYDigitos,     // letters of either case, digits and Backspace
};

// What a rule may need of its field besides the key.
struct Tecleo {
  bool conPunto = false;            // the field's text already holds a decimal point
  bool documentoConLetras = false;  // the chosen document type takes letters
};

// The key as a field of `filtro` keeps it (a lower-case letter may come back upper case);
// 0 discards it.
int Filtra(const ZEVUtil& util, Filtro filtro, int key, Tecleo campo = {});

// A key in upper case as the code page has it, Ñ and accented vowels too; no key (0) stays 0.
int MayusculaDePagina(int key);

// A second decimal point, which a percentage refuses before any other rule.
bool RepitePunto(Filtro filtro, int key, Tecleo campo);

}  // namespace zev::family
