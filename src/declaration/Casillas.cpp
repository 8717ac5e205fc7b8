/*
 * Describes every box number the declaration knows with one attribute record, and answers lookups
 * by number. The catalog lists inclusive ranges that share a record. Expandida spreads these once
 * into an array indexed by box number, where unlisted numbers keep a default-constructed Casilla.
 * CasillaDe is the single way to read that array, and the derived lists (flat boxes, ITF boxes in
 * their ITF order) and the reverse lookup from an answer control all go through it, so editing a
 * catalog row changes every one of them. The cached lists are built on their first call and kept
 * for the program's life.
 */
#include "declaration/Casillas.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace zev::declaration {

namespace {

// One catalog row: the inclusive range desde to hasta and the record every box in it receives. The
// designated initializers in the rows must follow Casilla's member order, as C++20 requires, and
// any member a row leaves out takes its default.
struct Tramo {
  int desde, hasta;
  // Copied into each slot of the range, so the row 125 to 127 gives 125, 126 and 127 identical
  // records.
  Casilla casilla;
};

// Every box the form, the load or the locks know something of; a run shares one row.
constexpr Tramo kCatalogo[] = {
    {1, 1, {.diseno = Diseno::Abierta}},
    {2, 2, {.diseno = Diseno::Abierta, .destino = Destino::Ninguno}},
    {3, 4, {.diseno = Diseno::Abierta}},
    {5, 5, {.diseno = Diseno::Oculta, .destino = Destino::Ninguno}},
    {6, 6, {.diseno = Diseno::Oculta}},
    {7, 7, {.destino = Destino::Ninguno}},
    {12, 12, {.diseno = Diseno::Oculta, .destino = Destino::Ninguno}},
    {15, 15, {.destino = Destino::Ninguno}},
    {28, 28, {.destino = Destino::Campo, .control = "TxtTelefono"}},
    {100, 100, {.plana = true, .diseno = Diseno::Calculada}},
    {101, 101, {.plana = true, .diseno = Diseno::Calculada, .patron = Patron::Parentesis}},
    {103, 103, {.plana = true, .diseno = Diseno::AnexoAbierta, .abiertaEnEnviada = true}},
    {105, 105, {.plana = true, .diseno = Diseno::AnexoAbierta, .patron = Patron::Parentesis, .abiertaEnEnviada = true}},
    {106, 106, {.plana = true, .diseno = Diseno::Calculada}},
    {107, 107, {.plana = true, .diseno = Diseno::Calculada, .patron = Patron::Parentesis}},
    {108, 108, {.plana = true, .diseno = Diseno::AnexoAbierta, .patron = Patron::Parentesis, .abiertaEnEnviada = true}},
    {110, 110, {.plana = true, .diseno = Diseno::Calculada}},
    {111, 111, {.plana = true, .diseno = Diseno::Calculada, .patron = Patron::Parentesis}},
    {113, 113, {.plana = true, .diseno = Diseno::Abierta}},
    {123, 123, {.plana = true, .diseno = Diseno::AnexoBloqueada, .patron = Patron::Parentesis}},
    {125, 127, {.plana = true, .diseno = Diseno::AnexoBloqueada, .patron = Patron::Parentesis}},
    {128, 128, {.plana = true, .diseno = Diseno::AnexoBloqueada, .patron = Patron::Parentesis, .abiertaEnEnviada = true}},
    {129, 129, {.plana = true, .diseno = Diseno::Abierta, .patron = Patron::Parentesis}},
    {130, 131, {.plana = true, .diseno = Diseno::AnexoBloqueada, .patron = Patron::Parentesis}},
    {134, 134, {.plana = true, .diseno = Diseno::Abierta, .patron = Patron::Parentesis}},
    {136, 136, {.plana = true, .diseno = Diseno::AnexoBloqueada, .patron = Patron::Parentesis}},
    {137, 137, {.plana = true, .diseno = Diseno::UsoDeSaldo}},
    {138, 138, {.plana = true, .diseno = Diseno::Calculada, .patron = Patron::Parentesis}},
    {139, 139, {.plana = true, .diseno = Diseno::Calculada}},
    {140, 140, {.plana = true, .diseno = Diseno::OcultaBarra}},
    {141, 141, {.plana = true, .diseno = Diseno::Abierta, .patron = Patron::Parentesis}},
    {144, 144, {.plana = true, .diseno = Diseno::Abierta, .patron = Patron::Parentesis}},
    {145, 145, {.plana = true, .diseno = Diseno::Abierta}},
    {146, 146, {.plana = true, .diseno = Diseno::Calculada, .patron = Patron::Parentesis}},
    {150, 150, {.plana = true, .diseno = Diseno::AnexoBloqueada, .patron = Patron::Parentesis}},
    {155, 155, {.plana = true, .diseno = Diseno::ItfDigitada, .itf = 1, .itfEstado = Itf::Alterna}},
    {156, 156, {.plana = true, .diseno = Diseno::ItfDigitada, .itf = 2, .itfEstado = Itf::Alterna}},
    {157, 157, {.plana = true, .diseno = Diseno::ItfCalculada, .itf = 3, .itfEstado = Itf::Cerrada}},
    {158, 158, {.plana = true, .diseno = Diseno::ItfCalculada, .itf = 4, .itfEstado = Itf::Cerrada}},
    {159, 159, {.plana = true, .diseno = Diseno::ItfCalculada, .itf = 5, .itfEstado = Itf::Cerrada}},
    {160, 160, {.plana = true, .diseno = Diseno::ItfCalculada, .itf = 6, .itfEstado = Itf::Cerrada}},
    {161, 161, {.plana = true, .diseno = Diseno::Calculada, .itf = 9, .itfEstado = Itf::Vaciada}},
    {163, 163, {.plana = true, .diseno = Diseno::Abierta, .patron = Patron::Parentesis, .itf = 7, .itfEstado = Itf::Alterna}},
    {164, 164, {.plana = true, .diseno = Diseno::Abierta, .itf = 8, .itfEstado = Itf::Alterna}},
    {165, 165, {.plana = true, .diseno = Diseno::Calculada, .itf = 11, .itfEstado = Itf::Vaciada}},
    {180, 180, {.plana = true, .diseno = Diseno::Abierta}},
    {181, 181, {.plana = true, .diseno = Diseno::Abierta, .itf = 12, .itfEstado = Itf::Alterna}},
    {199, 199, {.destino = Destino::Lista, .control = "cboBeneficiosTrib"}},
    {200, 200, {.destino = Destino::Fecha, .control = "MkePeriodo"}},
    {201, 201, {.plana = true, .diseno = Diseno::Cerrada15}},
    {202, 204, {.destino = Destino::Ninguno}},
    {208, 208, {.plana = true, .diseno = Diseno::Abierta, .patron = Patron::Digitos}},
    {209, 209, {.plana = true, .diseno = Diseno::OcultaCerrada, .patron = Patron::Tal}},
    {210, 210, {.destino = Destino::Lista, .control = "cboBaseLegalExonera"}},
    {211, 212, {.plana = true, .diseno = Diseno::Abierta, .patron = Patron::Tal}},
    {215, 215, {.plana = true, .diseno = Diseno::Cerrada}},
    {216, 216, {.plana = true, .diseno = Diseno::Cerrada15, .patron = Patron::Tal}},
    {217, 217, {.destino = Destino::Respuesta, .control = "OptInafectacion"}},
    {218, 218, {.destino = Destino::Respuesta, .control = "OptOperFinAdmin"}},
    {219, 219, {.destino = Destino::Respuesta, .control = "OptOperAdminFin"}},
    {220, 220, {.plana = true, .diseno = Diseno::Cerrada13, .patron = Patron::Tal}},
    {221, 221, {.destino = Destino::Lista, .control = "cboBaseLegalInafecta"}},
    {222, 222, {.plana = true, .diseno = Diseno::Cerrada15, .patron = Patron::Tal}},
    {223, 223, {.destino = Destino::Campo, .control = "TxtActFijAmazonia"}},
    {224, 224, {.plana = true, .diseno = Diseno::Cerrada10, .patron = Patron::Tal}},
    {225, 225, {.plana = true, .diseno = Diseno::Oculta, .patron = Patron::Tal}},
    {226, 226, {.plana = true, .diseno = Diseno::Abierta, .patron = Patron::Tal}},
    {227, 227, {.plana = true, .diseno = Diseno::Calculada}},
    {228, 228, {.plana = true, .diseno = Diseno::Cerrada2}},
    {233, 233, {.destino = Destino::Lista, .control = "cboTipoReorganizacion"}},
    {239, 239, {.destino = Destino::Fecha, .control = "mkeFechaReorganiza"}},
    {240, 243, {.plana = true, .diseno = Diseno::Cerrada12}},
    {245, 245, {.diseno = Diseno::Oculta}},
    {249, 249, {.diseno = Diseno::Oculta}},
    {250, 263, {.destino = Destino::Ninguno}},
    {264, 264, {.diseno = Diseno::Oculta, .destino = Destino::Ninguno}},
    {275, 275, {.plana = true, .diseno = Diseno::Cerrada2}},
    {276, 277, {.plana = true, .diseno = Diseno::Cerrada15}},
    {278, 278, {.plana = true, .diseno = Diseno::CerradaAnexo15}},
    {279, 279, {.plana = true, .diseno = Diseno::Cerrada15}},
    {280, 280, {.destino = Destino::Campo, .control = "TxtOfReg"}},
    {281, 281, {.destino = Destino::Campo, .control = "TxtFicha"}},
    {282, 282, {.destino = Destino::Campo, .control = "TxtFolio"}},
    {283, 283, {.destino = Destino::Campo, .control = "TxtAsiento"}},
    {289, 290, {.plana = true, .diseno = Diseno::AbiertaVentana}},
    {291, 291, {.plana = true, .diseno = Diseno::AbiertaVentana, .patron = Patron::Tal}},
    {300, 300, {.plana = true, .diseno = Diseno::Abierta}},
    {301, 301, {.plana = true, .diseno = Diseno::AnexoBloqueada, .abiertaEnEnviada = true}},
    {302, 302, {.plana = true, .diseno = Diseno::Abierta}},
    {303, 303, {.plana = true, .diseno = Diseno::AnexoBloqueada, .patron = Patron::Parentesis, .abiertaEnEnviada = true}},
    {304, 304, {.plana = true, .diseno = Diseno::AnexoBloqueada, .abiertaEnEnviada = true}},
    {305, 308, {.plana = true, .diseno = Diseno::Abierta}},
    {310, 311, {.plana = true, .diseno = Diseno::Abierta}},
    {313, 316, {.plana = true, .diseno = Diseno::Abierta}},
    {317, 317, {.plana = true, .diseno = Diseno::AnexoAbierta}},
    {318, 319, {.destino = Destino::Ninguno}},
    {321, 324, {.destino = Destino::Ninguno}},
    {325, 325, {.plana = true, .diseno = Diseno::Abierta}},
    {326, 326, {.plana = true, .diseno = Diseno::Abierta, .patron = Patron::Parentesis}},
    {327, 327, {.plana = true, .diseno = Diseno::Abierta}},
    {328, 328, {.plana = true, .diseno = Diseno::AnexoAbierta, .patron = Patron::Parentesis}},
    {329, 329, {.plana = true, .diseno = Diseno::Abierta}},
    {330, 330, {.plana = true, .diseno = Diseno::Calculada, .patron = Patron::ConSigno}},
    {331, 331, {.plana = true, .diseno = Diseno::Abierta}},
    {332, 332, {.plana = true, .diseno = Diseno::AbiertaVentana}},
    {333, 333, {.plana = true, .diseno = Diseno::Abierta}},
    {335, 335, {.plana = true, .diseno = Diseno::AnexoBloqueada, .abiertaEnEnviada = true}},
    {336, 336, {.plana = true, .diseno = Diseno::Abierta}},
    {337, 337, {.plana = true, .diseno = Diseno::AnexoBloqueada, .abiertaEnEnviada = true}},
    {338, 341, {.plana = true, .diseno = Diseno::Abierta}},
    {342, 342, {.plana = true, .diseno = Diseno::Calculada, .patron = Patron::ConSigno}},
    {344, 350, {.plana = true, .diseno = Diseno::Abierta}},
    {352, 352, {.plana = true, .diseno = Diseno::Abierta}},
    {353, 353, {.plana = true, .diseno = Diseno::Abierta, .patron = Patron::Parentesis}},
    {354, 354, {.plana = true, .diseno = Diseno::Abierta}},
    {355, 355, {.plana = true, .diseno = Diseno::Abierta, .patron = Patron::Parentesis}},
    {356, 356, {.plana = true, .diseno = Diseno::Calculada, .patron = Patron::ConSigno}},
    {358, 358, {.plana = true, .diseno = Diseno::Calculada, .patron = Patron::ConSigno}},
    {395, 397, {.destino = Destino::Ninguno}},
    {461, 461, {.plana = true, .diseno = Diseno::AbiertaVentana}},
    {462, 462, {.plana = true, .diseno = Diseno::Abierta, .patron = Patron::Parentesis}},
    {463, 463, {.plana = true, .diseno = Diseno::Calculada}},
    {464, 464, {.plana = true, .diseno = Diseno::Abierta, .patron = Patron::Parentesis}},
    {466, 466, {.plana = true, .diseno = Diseno::Calculada}},
    {467, 467, {.plana = true, .diseno = Diseno::Calculada, .patron = Patron::Parentesis}},
    {468, 469, {.plana = true, .diseno = Diseno::Abierta, .patron = Patron::Parentesis}},
    {470, 470, {.plana = true, .diseno = Diseno::Calculada}},
    {471, 471, {.plana = true, .diseno = Diseno::Calculada, .patron = Patron::Parentesis}},
    {472, 472, {.plana = true, .diseno = Diseno::Abierta, .patron = Patron::Parentesis}},
    {473, 473, {.plana = true, .diseno = Diseno::Abierta}},
    {475, 477, {.plana = true, .diseno = Diseno::Abierta}},
    {478, 478, {.plana = true, .diseno = Diseno::Abierta, .patron = Patron::Parentesis}},
    {480, 480, {.plana = true, .diseno = Diseno::Abierta, .patron = Patron::Parentesis}},
    {484, 484, {.plana = true, .diseno = Diseno::Calculada}},
    {485, 485, {.plana = true, .diseno = Diseno::Calculada, .patron = Patron::Parentesis}},
    {486, 486, {.plana = true, .diseno = Diseno::Abierta, .patron = Patron::Parentesis}},
    {487, 487, {.plana = true, .diseno = Diseno::Calculada}},
    {489, 489, {.plana = true, .diseno = Diseno::Calculada, .patron = Patron::Parentesis}},
    {490, 490, {.plana = true, .diseno = Diseno::Abierta, .patron = Patron::Parentesis}},
    {492, 492, {.plana = true, .diseno = Diseno::Calculada}},
    {493, 493, {.plana = true, .diseno = Diseno::Calculada, .patron = Patron::Parentesis}},
    {495, 497, {.destino = Destino::Ninguno}},
    {504, 504, {.plana = true, .diseno = Diseno::Calculada}},
    {505, 506, {.plana = true, .diseno = Diseno::Calculada, .patron = Patron::ConSigno}},
    {510, 559, {.destino = Destino::Ninguno}},
    {565, 565, {.plana = true, .diseno = Diseno::Calculada, .patron = Patron::ConSigno, .itf = 10, .itfEstado = Itf::Vaciada}},
    {594, 597, {.destino = Destino::Ninguno}},
    {599, 599, {.destino = Destino::TipoPago}},
    {655, 659, {.destino = Destino::Ninguno}},
    {694, 697, {.destino = Destino::Ninguno}},
    {721, 721, {.destino = Destino::Ninguno}},
    {790, 790, {.destino = Destino::Ninguno}},
    {801, 801, {.destino = Destino::Ninguno}},
    {802, 802, {.destino = Destino::Respuesta, .control = "OptBeneficiosTrib"}},
    {803, 803, {.destino = Destino::Respuesta, .control = "OptTipoCont"}},
    {804, 804, {.destino = Destino::Respuesta, .control = "OptConvEstab"}},
    {805, 805, {.destino = Destino::Respuesta, .control = "OptRectifica"}},
    {806, 806, {.destino = Destino::Ninguno}},
    {807, 807, {.destino = Destino::Respuesta, .control = "OptDomiciliado"}},
    {808, 808, {.destino = Destino::Respuesta, .control = "OptIngAnual"}},
    {809, 809, {.destino = Destino::Respuesta, .control = "OptUbicAmazonia"}},
    {810, 810, {.destino = Destino::Respuesta, .control = "OptLeyAmazonia"}},
    {811, 811, {.destino = Destino::Respuesta, .control = "OptZona"}},
    {812, 812, {.destino = Destino::Ubigeo, .control = "TxtUbigeo"}},
    {813, 813, {.destino = Destino::Respuesta, .control = "OptContMonExt"}},
    {814, 814, {.destino = Destino::Campo, .control = "TxtNombreN"}},
    {815, 815, {.destino = Destino::Campo, .control = "TxtNombreA"}},
    {816, 816, {.destino = Destino::Respuesta, .control = "OptDecPagMonExt"}},
    {817, 817, {.destino = Destino::Campo, .control = "txtApellidoRL"}},
    {818, 818, {.destino = Destino::Campo, .control = "txtNombreRL"}},
    {819, 819, {.destino = Destino::Respuesta, .control = "OptDonaciones"}},
    {820, 820, {.destino = Destino::Respuesta, .control = "OptHidrocarburos"}},
    {821, 821, {.destino = Destino::Respuesta, .control = "OptActEco"}},
    {822, 822, {.destino = Destino::Respuesta, .control = "OptMineria"}},
    {823, 823, {.destino = Destino::Respuesta, .control = "OptReorganizacion"}},
    {824, 824, {.destino = Destino::Respuesta, .control = "OptItan"}},
    {825, 825, {.destino = Destino::Respuesta, .control = "OptItanAnexo"}},
    {826, 826, {.destino = Destino::Respuesta, .control = "chkItanPagos", .indice = 0}},
    {827, 827, {.destino = Destino::Respuesta, .control = "OptPerdidaExtraord"}},
    {828, 828, {.destino = Destino::Respuesta, .control = "chkItanPagos", .indice = 1}},
    {829, 829, {.destino = Destino::Respuesta, .control = "OptAlquileres"}},
    {854, 854, {.diseno = Diseno::FueraDeVista}},
    {856, 856, {.diseno = Diseno::FueraDeVista}},
    {858, 858, {.diseno = Diseno::FueraDeVista}},
    {860, 860, {.destino = Destino::Respuesta, .control = "OptDomFiscal"}},
    {871, 871, {.destino = Destino::Rectificadas}},
    {873, 873, {.destino = Destino::Respuesta, .control = "OptDesmedros"}},
    {874, 874, {.destino = Destino::Respuesta, .control = "OptMermas"}},
    {875, 875, {.destino = Destino::Respuesta, .control = "OptRegalias"}},
    {876, 877, {.plana = true, .diseno = Diseno::Abierta}},
    {878, 878, {.destino = Destino::Respuesta, .control = "OptITF"}},
    {880, 880, {.destino = Destino::Respuesta, .control = "OptArrastre2005"}},
    {881, 888, {.destino = Destino::Ninguno}},
};

using Tabla = std::array<Casilla, kUltimaCasilla + 1>;

// Builds the expanded table on the first call and returns that same object on every later call.
const Tabla& Expandida() {
  static const Tabla tabla = [] {
    // The array is value-initialized, so numbers no row mentions, such as 8 to 11 or 100 to 99's
    // neighbours outside the ranges, read as Casilla{}.
    Tabla t{};
    // Rows are applied in catalog order, so if two ranges overlapped the later one would win. Each
    // hasta must stay at or below kUltimaCasilla, because operator[] on std::array does not check
    // the index.
    for (const auto& tramo : kCatalogo)
      for (int n = tramo.desde; n <= tramo.hasta; ++n) t[static_cast<std::size_t>(n)] = tramo.casilla;
    return t;
  }();
  return tabla;
}

// Returns, in ascending order, every number from 0 to kUltimaCasilla whose record satisfies the
// predicate.
template <typename Cumple>
std::vector<int> Numeros(Cumple cumple) {
  std::vector<int> numeros;
  for (int n = 0; n <= kUltimaCasilla; ++n)
    if (cumple(CasillaDe(n))) numeros.push_back(n);
  return numeros;
}

}  // namespace

// The reference points into static storage, so callers may keep it. A number outside 0 to
// kUltimaCasilla, such as -1, gets the shared default record instead of an error.
const Casilla& CasillaDe(int n) {
  // A function-local static, so one empty record serves every out-of-range lookup.
  static const Casilla kNinguna{};
  return n < 0 || n > kUltimaCasilla ? kNinguna : Expandida()[static_cast<std::size_t>(n)];
}

std::span<const int> CasillasPlanas() {
  // Computed once; with the catalog as it stands it begins 100, 101, 103, 105, 106 and follows
  // ascending box number.
  static const std::vector<int> planas = Numeros([](const Casilla& c) { return c.plana; });
  return planas;
}

std::span<const int> CasillasItf() {
  static const std::vector<int> itf = [] {
    // Only records with a positive itf ordinal qualify; the default record's ordinal counts as
    // absent here.
    auto numeros = Numeros([](const Casilla& c) { return c.itf > 0; });
    // Reorders by ITF ordinal rather than by box number, giving 155, 156, 157, 158, 159, 160, 163,
    // 164, 161, 565, 165, 181. The sort is not stable, but each ordinal from 1 to 12 belongs to
    // exactly one box, so the order is fully determined.
    std::ranges::sort(numeros, {}, [](int n) { return CasillaDe(n).itf; });
    return numeros;
  }();
  return itf;
}

// Reverse lookup from a form control and option index to its box. For example, "chkItanPagos" with
// index 0 gives 826 and with index 1 gives 828. It returns 0 when nothing matches, so callers must
// treat 0 as not found.
int CasillaDeRespuesta(const char* control, int indice) {
  // Scans every number on every call, with no cache. The lowest matching box is returned.
  for (int n = 0; n <= kUltimaCasilla; ++n) {
    const Casilla& c = CasillaDe(n);
    // The destination test runs first. The control text is therefore read only from answer rows,
    // and each of those names a control in the catalog.
    if (c.destino == Destino::Respuesta && std::string_view(c.control) == control && c.indice == indice) return n;
  }
  return 0;
}

}  // namespace zev::declaration
