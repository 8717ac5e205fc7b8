#pragma once
// The rule tables' words for the common conditions on the declaration's fields, and the
// declaration's own questions, which the reactions, the validation and the save ask alike: each
// named once over the declaration's handle, and held by the tables as conditions.
#include <string_view>

#include "engine/Declaracion.h"

namespace zev::declaration {

using forms::Not;

// A button of the pair `par` chosen, or neither.
constexpr Condicion Contestado(const char* par) { return forms::Answered<Declaracion>(par); }
constexpr Condicion Sin(const char* par) { return Not(Contestado(par)); }
constexpr Condicion Es(const char* par, int i) { return forms::Chosen<Declaracion>(par, i); }
constexpr Condicion Abierta(const char* c, int i = -1) { return forms::Enabled<Declaracion>(c, i); }
constexpr Condicion Blanca(const char* c, int i = -1) { return forms::Blank<Declaracion>(c, i); }
constexpr Condicion Vacia(const char* c, int i = -1) { return forms::Empty<Declaracion>(c, i); }
constexpr Condicion Marcada(const char* c, int i = -1) { return forms::Ticked<Declaracion>(c, i); }
constexpr Condicion CodigoEs(const char* lista, const char* codigo) { return forms::CodeIs<Declaracion>(lista, codigo); }

// "Si" to the pair `par`, as chosen now or as the form keeps it from the stored answers.
bool ContestaSi(const Declaracion& d, std::string_view par);
// Under a stability agreement.
bool Convenio(const Declaracion& d);
// Totally exempt from the income tax by a legal norm.
bool Exonerado(const Declaracion& d);
// "Si" to mining or to hydrocarbons.
bool MineriaOHidrocarburos(const Declaracion& d);
// Under the Amazon regime, by its law or by the location in the Amazon.
bool RegimenAmazonia(const Declaracion& d);
// Exempt, non-taxable or not domiciled.
bool RegimenSinUtilidades(const Declaracion& d);
// Domiciled, and "No" to each other regime; the pair `corriendo`, whose rule runs, is left out.
bool AmazoniaPosible(const Declaracion& d, std::string_view corriendo);
// Not a rectification, or one that rectifies the ITF.
bool CondicionItf(const Declaracion& d);
// The income-tax and credits tabs both closed, or non-taxable: the save empties the income tax.
bool SinRenta(const Declaracion& d);
// The payment is by cheque.
bool PagoConCheque(const Declaracion& d);

}  // namespace zev::declaration
