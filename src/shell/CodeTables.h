#pragma once
// Look-ups of the code table PARAM, the drop-down lists and grid value lists filled from
// it, the choice of a list entry by its code, and the check of a document number.
//
// List entries carry their code at fixed character positions, which the readers cut out:
//   document types  code "00" (1-2), "  -  ", name in 60 (8-67), LenDoc (68-69), TipoDato
//                   (71), TipoLongitud (73);
//   description first: description in 170, then the code (the last 10 characters, trimmed);
//   code first:     code in 15 (12 for the Like lists), five blanks, description (the first n
//                   characters).
// The optional blank entry is 75 blanks. A description whose first 15 characters are blank
// is shown empty.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Database.h"
#include "platform/family/Param.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"
#include "runtime/Currency.h"
#include "shell/Context.h"

namespace zev::shell {

namespace ModFuncionesGenerales {

// The long (cual = 1) or short (otherwise) name of a document type as stored (30 or 11
// characters); "" when the type has no row.
std::string DescTipoDoc(Context& ctx, std::string_view codigo, std::uint8_t cual);
// Whether the document type exists and, for contexto > 0, is admitted to that use (its flag
// at that position of the record is "1").
bool ExisteTipoDoc(Context& ctx, std::string_view codigo, std::int16_t contexto);
bool ExisteParam(Context& ctx, std::string_view grupo, std::string_view codigo);
// The tax unit (UIT) in force in year `anno`: the amount of the latest row of group 404 not
// after it, as plain digits ("00003300.00" gives "3300"); "" when none is.
std::string UitVigente(Context& ctx, std::string_view anno);
// The dividend-retention rate (group 916, a multiplier as stored, "0.041") for the year
// `anno`: the last rate dated before that year once the year has rates of its own, else the
// latest rate not after it; 0 when none is.
rt::Currency TasaRetencionVigente(Context& ctx, std::string_view anno);
// `longitud` characters of the record from `inicio`, as stored; "" when the code has no row,
// and for a document type whose field reads "OTROS".
std::string LeeParam(Context& ctx, std::string_view grupo, std::string_view codigo, std::int16_t longitud,
                     std::int16_t inicio);

// Fills `lista` with the group's codes and a part of their record, ordered by the code
// (columnaOrden 1) or the description (2). `condicion` goes on the statement's WHERE, with
// its values bound from `parametros` (for example " and argumento <> ? " with "9589").
void CargaComboParam(Context& ctx, forms::ListControl& lista, std::string_view grupo, std::string_view condicion,
                     std::int16_t longitud, std::int16_t inicio, bool descripcionPrimero, bool entradaVacia,
                     std::uint8_t columnaOrden, const db::Params& parametros = {});
// As CargaComboParam with the code in 12, for the codes matching `patron` (the engine's Like:
// "*" any text, "?" one character). `condicion`, with its values in `parametros`, narrows the
// rows further (" and mid(funcion,?,1)=? " with 71 and "1").
void CargaComboParamLike(Context& ctx, forms::ListControl& lista, std::string_view grupo, std::string_view patron,
                         std::int16_t longitud, std::int16_t inicio, bool entradaVacia, std::uint8_t columnaOrden,
                         std::string_view condicion = {}, const db::Params& parametros = {});
// Fills `lista` with the group's rows (Argumento, Funcion) whose code matches `patron`, in the
// order of the codes, each entry made by `entrada`.
void CargaComboParamFilas(Context& ctx, forms::ListControl& lista, std::string_view grupo, std::string_view patron,
                          bool entradaVacia, const std::function<std::string(const db::Row&)>& entrada);
// Fills `lista` with the document types admitted to the use `contexto`, in their display
// order, with their long names; `sinOtros` leaves out the other documents (code "99").
void CargaComboTipoDoc(Context& ctx, forms::ListControl& lista, std::int16_t contexto, bool entradaVacia,
                       bool sinOtros = false);

// Chooses the first entry whose first n characters, trimmed, are the code; the last entry
// when none is. Every entry tried is chosen in turn, so the list's Click runs for each. An
// empty list is left as it is.
void BuscaCodigoInicio(Context& ctx, forms::ListControl& lista, std::string_view codigo, std::int16_t n);
// The same on the entry's last 10 characters, trimmed (description-first entries).
void BuscaCodigoFinal(Context& ctx, forms::ListControl& lista, std::string_view codigo, std::int16_t n);

// Whether `numero` suits the document type `tipo` (taken by its numeric value): its length
// (exactly or at most LenDoc) and its characters (digits only, or letters and digits).
bool ValidaNumeroDoc(Context& ctx, std::string_view tipo, std::string_view numero);

// ExisteTipoDoc and ValidaNumeroDoc for a run that asks them record after record: each
// type's row is read once. The code table is not written while a run lasts.
class TiposDocumento {
 public:
  bool Existe(Context& ctx, std::string_view codigo, std::int16_t contexto);
  bool NumeroValido(Context& ctx, std::string_view tipo, std::string_view numero);

 private:
  family::TiposDocumento tipos_;
};

// Value lists of grid columns, to be added to the column's own: the document types' numbers
// shown by their short names.
std::vector<forms::ValueItem> CargaValoresTipoDoc(Context& ctx);
// The document types admitted to the use `contexto`, shown by `longitud` characters of their
// short name, trimmed.
std::vector<forms::ValueItem> CargaValoresTipoDoc(Context& ctx, std::int16_t contexto, std::int16_t longitud);
// The group's codes shown by `longitud` characters of their record from `inicio`; each code
// as its numeric value when `valorNumerico`, as stored otherwise.
std::vector<forms::ValueItem> CargaValoresParam(Context& ctx, std::string_view grupo, std::int16_t inicio,
                                                std::int16_t longitud, bool valorNumerico);

}  // namespace ModFuncionesGenerales

namespace ModGen00 {

// Names of a six-digit location code's department, province and district; "" when unknown.
std::string NombreDepartamento(Context& ctx, std::string_view ubigeo);
std::string NombreProvincia(Context& ctx, std::string_view ubigeo);
std::string NombreDistrito(Context& ctx, std::string_view ubigeo);
// As CargaComboTipoDoc, with the short names.
void CargaComboTipoDocAbrev(Context& ctx, forms::ListControl& lista, std::int16_t contexto, bool entradaVacia);

}  // namespace ModGen00

}  // namespace zev::shell
