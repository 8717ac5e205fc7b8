#pragma once
// The checks of the accountant's and the legal representative's documents and of the benefit
// date that both the full validation and the save make before anything else.
#include <cstdint>
#include <string>

#include "engine/Entorno.h"

namespace zev::declaration {

class Declaracion;

enum class ChequeoModal : std::uint8_t { RucContador, ContadorIgual, RucRepresentante, RepresentanteIgual, Dni, Fecha };

// Whether `chequeo` fails on the declaration of `ruc`.
bool FallaModal(const Declaracion& d, const Entorno& entorno, ChequeoModal chequeo, const std::string& ruc);

}  // namespace zev::declaration
