/*
 * Maps run-time error numbers to their standard Spanish texts by a linear search of a fixed table
 * and builds RuntimeError from a number alone with that text; it also classifies errno values that
 * mean a write ran out of room.
 */
#include "runtime/Errors.h"

#include <array>
#include <cerrno>
#include <utility>

namespace zev::rt {

namespace {
struct Known {
  int number;
  const char* text;
};
constexpr std::array kKnown{
    Known{err::InvalidCall, "Llamada a procedimiento o argumento no válidos"},
    Known{err::Overflow, "Desbordamiento"},
    Known{err::DivisionByZero, "División por cero"},
    Known{err::TypeMismatch, "No coinciden los tipos"},
    Known{err::BadFileName, "Nombre o número de archivo incorrecto"},
    Known{err::FileNotFound, "No se ha encontrado el archivo"},
    Known{err::BadFileMode, "Modo de archivo incorrecto"},
    Known{err::FileExists, "El archivo ya existe"},
    Known{err::PastEndOfFile, "La entrada se ha pasado del final del archivo"},
    Known{err::DiskFull, "Disco lleno"},
    Known{err::PermissionDenied, "Permiso denegado"},
    Known{err::PathFileAccess, "Error de acceso a la ruta o el archivo"},
    Known{err::PathNotFound, "No se ha encontrado la ruta de acceso"},
};
}  // namespace

std::string ErrorDescription(int number) {
  for (const auto& k : kKnown)
    if (k.number == number) return k.text;
  // Numbers not in the table give an empty description.
  return {};
}

// ENOSPC is a full disk, EDQUOT an exhausted quota, EFBIG a file-size limit; any other errno is an
// ordinary failure.
bool OutOfRoom(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

// The description feeds what() and is also kept for Description.
RuntimeError::RuntimeError(int number, std::string description)
    : std::runtime_error(description), number_(number), description_(std::move(description)) {}

RuntimeError::RuntimeError(int number) : RuntimeError(number, ErrorDescription(number)) {}

}  // namespace zev::rt
