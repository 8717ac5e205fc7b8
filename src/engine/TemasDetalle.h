#pragma once
// What the load and the save of the detail topics both know: each topic's table names, its
// sheet number, and the one column whose value depends on another column of its row.
#include <string>
#include <string_view>

#include "platform/database/Database.h"

namespace zev::declaration::temas {

// The declaration's rows of a topic, and the open declaration's rows while the form shows it.
inline std::string Guardada(std::string_view tema) { return "F917" + std::string(tema); }
inline std::string DeTrabajo(std::string_view tema) { return "TMPF917" + std::string(tema); }

// An annex sheet's number, which each save gives anew in the order the sheets are read.
inline constexpr std::string_view kHoja = "nro_anexo";

// A destruction names its witness in id_juzg_paz only before a justice of the peace (kind 2);
// before a notary the stored key holds "1" there and the working row holds nothing.
inline constexpr std::string_view kDesmedros = "DESMEDROS";
inline constexpr std::string_view kJuezDePaz = "id_juzg_paz";
inline bool AnteJuezDePaz(const db::Row& fila) { return fila["ind_destruccion"].Number() == 2; }
// The same test inside a statement, where val reads the kind as Number does.
inline constexpr std::string_view kAnteJuezDePazSql = "val(ind_destruccion) = 2";

}  // namespace zev::declaration::temas
