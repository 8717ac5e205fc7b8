// The texts of the drive failures, by error number.
#include <array>
#include <string>

#include "imports/FrmImportar.h"
#include "runtime/Text.h"

namespace zev::imports {

namespace {

// "{D}" stands for the drive chosen.
struct FallaUnidad {
  // The error number MensajeUnidad is matched against.
  int numero;
  // Up to three message lines; a nullptr entry is skipped.
  std::array<const char*, 3> lineas;
};

constexpr const char* kOtraVez = "Intente nuevamente por favor.";

constexpr FallaUnidad kFallas[] = {
    {5, {"Llamada a función equivocada.", "Siga correctamente los pasos que se le indica.", kOtraVez}},
    {53, {"Archivo no existente.", kOtraVez, nullptr}},
    {57,
     {"Driver esta protegido contra escritura.", "Retire el disquete , desprotéjalo y coloquelo en el driver .",
      kOtraVez}},
    {61, {"El disquete del Driver {D} esta lleno.", "Retire el disquete y cámbielo por otro disquete en blanco.",
          kOtraVez}},
    {68, {"Driver {D} seleccionado no esta disponible.", "Esta seleccionando un driver que no existe.", kOtraVez}},
    {70, {"El disquete {D} esta protegido contra escritura. ", "Verifique la correcta disposición del disquete.",
          kOtraVez}},
    {71, {"El disquete no esta listo. Verifique.", nullptr, nullptr}},
    {76, {"Ruta de Directorio no encontrado en Driver:{D}", "Verifique el correcto colocado del disquete.", kOtraVez}},
};

std::string ConUnidad(std::string linea, const std::string& unidad) {
  // Only the first "{D}" is replaced; each table line holds at most one.
  if (const auto at = linea.find("{D}"); at != std::string::npos) linea.replace(at, 3, unidad);
  return linea;
}

}  // namespace

std::string MensajeUnidad(int numero, std::string_view unidad, std::string_view descripcion) {
  // Only the drive letter is shown, in capitals: "a:" gives "A".
  const std::string letra = rt::UCase(rt::Left(unidad, 1));
  // The first entry with the error number wins, and its lines are joined with "\n".
  for (const auto& f : kFallas) {
    if (f.numero != numero) continue;
    std::string texto;
    for (const char* linea : f.lineas)
      if (linea) texto += (texto.empty() ? "" : "\n") + ConUnidad(linea, letra);
    return texto;
  }
  // Any other number shows the error number, the error's own text and the retry line.
  return "Error tecnico:  " + std::to_string(numero) + "\n" + std::string(descripcion) + "\n" + kOtraVez;
}

}  // namespace zev::imports
