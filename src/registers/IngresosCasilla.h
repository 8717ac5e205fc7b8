#pragma once
// The entries of the box lists: one company, one country or one legal norm of the open
// declaration, added (the dialog clears itself for the next) or changed (its key locked).
// Each entry is one row of data on the entry frame: its window, its fields and their stored
// forms, its key, its checks and the list it fills.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/forms/Layout.h"
#include "registers/RegistroCampos.h"
#include "shell/Campos.h"

namespace zev::registers {

// A drop-down list filled from a PARAM group: description first, ordered by it.
struct ListaParam {
  const char* campo = nullptr;  // none: the entry has no list
  const char* grupo = nullptr;
  const char* restriccion = "";  // SQL after the group's, with `excluido` bound
  const char* excluido = nullptr;  // the value the condition binds
  std::int16_t largo = 0;
};

struct FichaIngreso {
  const char* nombre;
  forms::FormSpec ventana;
  std::span<const forms::Node> arbol;
  shell::IngresoDetalle::Diseno diseno;
  const char* casilla;  // none: the entry's sCasilla
  bool exponeCasilla;
  std::span<const shell::Campo> campos;
  std::span<const CampoLlave> llave;
  std::size_t cargaCon;  // the key member whose value opens a row to modify
  std::span<const Verificacion> verificaciones;
  ListaParam lista;
  int ayuda;
};

class IngresoCasilla : public RegistroCampos {
 public:
  IngresoCasilla(shell::Context& ctx, const FichaIngreso& ficha);
  const FichaIngreso& Ficha() const { return ficha_; }

  std::string sCasilla;

 protected:
  Columnas Llave() const override { return ConCasilla(LlaveCampos()); }
  Columnas LlaveAbierta() const override { return ConCasilla(LlaveCamposAbierta()); }
  std::vector<Chequeo> Chequeos() override { return ChequeosDe(ficha_.verificaciones); }
  void LlenaListas() override;
  bool CargaAlAbrir() const override { return !abiertos_[ficha_.cargaCon].empty(); }
  forms::Control& PrimerCampo() override;
  int Ayuda() const override { return ficha_.ayuda; }

 private:
  std::string Casilla() const { return ficha_.casilla ? ficha_.casilla : sCasilla; }
  Columnas ConCasilla(Columnas llave) const;
  forms::Control& Control(const char* nombre) const { return Get<forms::Control>(nombre); }

  const FichaIngreso& ficha_;
  std::array<std::string, 4> abiertos_;  // the key of the row to modify, by the key's order
};

class frmDetEmpresasReorg : public IngresoCasilla {
 public:
  explicit frmDetEmpresasReorg(shell::Context& ctx);
};

class frmDetInverAmazoniaIng : public IngresoCasilla {
 public:
  explicit frmDetInverAmazoniaIng(shell::Context& ctx);
};

class frmDetalleFuenteExt : public IngresoCasilla {
 public:
  explicit frmDetalleFuenteExt(shell::Context& ctx);
};

// Serves box 136 and box 125; its caption names the box, and its number takes no apostrophe.
class frmDetalleCredReinversIng : public IngresoCasilla {
 public:
  explicit frmDetalleCredReinversIng(shell::Context& ctx);
  static std::span<const forms::On<frmDetalleCredReinversIng>> Manejadores();

  void txtNumero_KeyPress(int& keyAscii);

 protected:
  void Prepara() override;
};

}  // namespace zev::registers
