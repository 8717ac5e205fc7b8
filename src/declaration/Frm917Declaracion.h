/*
 * Declares an adapter that owns nothing and holds only references to the form, its accessor, the
 * context, the answers, the working state and the load state, so all six must outlive it. Its
 * overrides come in two groups: the ones before the blank line are read and written by the
 * computations, and the ones after it serve the key, validation and save.
 */
#pragma once
// The declaration form as the engine sees it: its boxes, answers, fields, lists, payment and
// key, read and written over the form's controls. The form holds one and hands it to the
// computations, the validation and the save.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "declaration/Frm917Respuestas.h"
#include "engine/Declaracion.h"
#include "platform/database/Database.h"
#include "shell/Context.h"

namespace zev::declaration {

class Frm917;
class Frm917Acceso;
class Frm917Carga;
class Frm917Trabajo;

class Frm917Declaracion final : public Declaracion {
 public:
  // Each argument is kept by reference and nothing is copied, so later changes to the form or the
  // answers show through at once.
  Frm917Declaracion(Frm917& f, Frm917Acceso& acceso, shell::Context& ctx, const Respuestas& respuestas,
                    const Frm917Trabajo& trabajo, const Frm917Carga& carga)
      : f_(f), a_(acceso), ctx_(ctx), respuestas_(respuestas), trabajo_(trabajo), carga_(carga) {}

  std::string Lee(int casilla) const override;
  void Escribe(int casilla, const std::string& texto) override;
  using Casillero::Escribe;
  void Estado(int casilla, Cierre cierre) override;
  std::string Campo(std::string_view nombre) const override;
  bool Elegida(std::string_view par, int indice) const override;
  std::string Respuesta(std::string_view par) const override;
  std::string CodigoLista(std::string_view lista) const override;
  bool PestanaVisible(std::string_view pestanas, int pagina) const override;
  bool Historico() const override;
  void TasaRenta(const std::string& tasa) override;
  std::string Periodo() const override;
  std::vector<FilaActa> Acta(std::string_view tipo) const override;
  std::optional<std::vector<FilaAnexo>> FilasCasillas(int desde, int hasta) const override;
  std::optional<std::vector<FilaAnexo>> FilasActivos(std::string_view anexo, int casilla) const override;
  void EscribeCampo(std::string_view nombre, const std::string& texto) override;
  bool Marcada(std::string_view casilla) const override;
  bool Cargando() const override;
  void TipoPago(const std::string& tipo) override;
  void MontoPagar(const std::string& monto) override;
  void SaldosPendientes(bool s881, bool s882, bool s883) override;
  void Regla(const Paso& paso, int casilla) override;

  family::ClaveDeclaracion Clave() const override;
  std::string TextoDe(std::string_view control, int indice) const override;
  bool Habilitado(std::string_view control, int indice) const override;
  bool Bloqueada(int casilla) const override;
  bool Marcado(std::string_view control, int indice) const override;
  bool PestanaAbierta(std::string_view pestanas, int pagina) const override;
  int FilasDe(std::string_view datos) const override;
  Pago FormaDePago() const override;
  bool Nueva() const override;
  bool YaRegistrada() const override;
  bool Visible(std::string_view control) const override;
  void OlvidaAmazonia() override;
  std::optional<std::string> Leida(int casilla, std::string_view ahora) const override;
  std::optional<std::string> ResultadoLeido(int casilla, std::string_view ahora) const override;
  FilasAEnmendar Enmiendas() const override;

 private:
  // The annex rows `lee` reads, as (key, value); none when its statement fails, told the user.
  std::optional<std::vector<FilaAnexo>> LeeAnexo(const std::function<std::vector<FilaAnexo>()>& lee) const;

  // f_ supplies the form's own state (sRuc, iAccion, bHistorico and its controls by name), while
  // a_ supplies the numbered boxes, lists and tabs and the flags the computations set.
  Frm917& f_;
  Frm917Acceso& a_;
  shell::Context& ctx_;
  // The answers are indexed through Respuestas::De.
  const Respuestas& respuestas_;
  // trabajo_ supplies the key and the rows to amend, and carga_ supplies the values read when the
  // declaration was loaded.
  const Frm917Trabajo& trabajo_;
  const Frm917Carga& carga_;
};

}  // namespace zev::declaration
