/*
 * Forwards each text, test and key member to the free function of the same name in Utilidades.h,
 * and ValidaRuc to IsValidRuc. Only ExisteArchivo and MuestraMensaje reach beyond them: one to the
 * runtime file system, the other to the desktop given at construction.
 */
#include "platform/family/ZEVUtil.h"

#include "platform/family/Ruc.h"
#include "platform/family/Utilidades.h"
#include "platform/forms/Desktop.h"
#include "runtime/FileSystem.h"

namespace zev::family {

std::string ZEVUtil::AlineaIzquierda(std::string_view text, int n) const { return family::AlineaIzquierda(text, n); }

std::string ZEVUtil::AlineaDerecha(std::string_view text, int n) const { return family::AlineaDerecha(text, n); }

std::string ZEVUtil::RellenaTexto(std::string_view text, int n, std::string_view relleno) const {
  return family::RellenaTexto(text, n, relleno);
}

bool ZEVUtil::EsNumerico(std::string_view text) const { return family::EsNumerico(text); }

bool ZEVUtil::EsAlfanumerico(std::string_view text) const { return family::EsAlfanumerico(text); }

// The only test whose target has a different name.
bool ZEVUtil::ValidaRuc(std::string_view ruc) const { return IsValidRuc(ruc); }

bool ZEVUtil::ValidaFecha(std::string_view fecha, std::string_view desde, std::string_view hasta) const {
  return family::ValidaFecha(fecha, desde, hasta);
}

bool ZEVUtil::ValidaNumeroOrden(std::string_view control, std::string_view parte1, std::string_view parte2) const {
  return family::ValidaNumeroOrden(control, parte1, parte2);
}

bool ZEVUtil::ValidaNombre(std::string_view nombre) const { return family::ValidaNombre(nombre); }

std::string ZEVUtil::DigitoControl(std::string_view text) const { return family::DigitoControl(text); }

// Answers whatever rt::FileExists answers for the path.
bool ZEVUtil::ExisteArchivo(std::string_view path) const { return rt::FileExists(path); }

void ZEVUtil::MuestraMensaje(std::string_view mensaje, std::string_view titulo) const {
  // An OK button with the exclamation icon. desktop_ is a reference, so the desktop must outlive
  // this object.
  desktop_.MsgBox(mensaje, forms::mb::OKOnly | forms::mb::Exclamation, titulo);
}

int ZEVUtil::TeclaNumerica(int keyAscii, bool decimales) const { return family::TeclaNumerica(keyAscii, decimales); }

int ZEVUtil::TeclaAlfanumerica(int keyAscii) const { return family::TeclaAlfanumerica(keyAscii); }

int ZEVUtil::TeclaNombre(int keyAscii) const { return family::TeclaNombre(keyAscii); }

int ZEVUtil::TeclaTexto(int keyAscii) const { return family::TeclaTexto(keyAscii); }

}  // namespace zev::family
