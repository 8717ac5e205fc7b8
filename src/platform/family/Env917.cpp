#include "platform/family/Env917.h"

#include <array>
#include <string_view>

namespace zev::family {
namespace {

struct SentTable {
  std::string_view name;  // the stored table; its sent copy is "H" and the name
  int obligatory;
  int estado;  // column places, 1-based; 0 where the table has no such column
  int semana;
};

// The declaration key stands first in every table: tip_doc_d, doc_id_d, periodo, formulario.
constexpr int kTipDocD = 1;
constexpr int kDocIdD = 2;
constexpr int kPeriodo = 3;
constexpr int kFormulario = 4;
constexpr int kCorrel = 0;  // the stored tables have none

constexpr std::array<SentTable, 23> kTables = {{
    {"CAB", 1, 10, 0},
    {"DET", 1, 0, 0},
    {"ACTA", 0, 0, 0},
    {"F917NODOMIC", 0, 0, 5},
    {"F917MOV_IME", 0, 0, 5},
    {"F917MOVDA_IME", 0, 0, 5},
    {"F917CASEF", 0, 0, 5},
    {"F917ALQUILER", 0, 0, 0},
    {"F917REDUIT", 0, 0, 5},
    {"F917GNDOMRRTA", 0, 0, 5},
    {"F917BALANCE", 0, 0, 0},
    {"F917VEHIC", 0, 0, 5},
    {"F917DETVAR", 0, 0, 0},
    {"F917MINERIA", 0, 0, 0},
    {"F917HIDROCAR", 0, 0, 0},
    {"F917RTAFTEEXT", 0, 0, 0},
    {"F917CREDITOS", 0, 0, 0},
    {"F917SOCIOS", 0, 0, 0},
    {"F917MERMAS", 0, 0, 0},
    {"F917DESMEDROS", 0, 0, 0},
    {"F917REGALIAS", 0, 0, 0},
    {"F917PEREXTRA", 0, 0, 0},
    {"F917OPERFIN", 0, 0, 0},
}};

}  // namespace

std::vector<std::string> Env917Lines() {
  std::vector<std::string> lines;
  int order = 0;
  for (const auto& t : kTables) {
    const std::string_view external = t.name.starts_with("F917") ? t.name.substr(4) : t.name;
    std::string line =
        "0917|" + std::string(t.name) + "|H" + std::string(t.name) + "|0917_" + std::string(external) + "|";
    for (int field : {++order, t.obligatory, kTipDocD, kDocIdD, kFormulario, kPeriodo, t.estado, kCorrel, t.semana})
      line += std::to_string(field) + "|";
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace zev::family
