#include "shell/EnUso.h"

#include <filesystem>
#include <string>

#include "runtime/Text.h"

namespace zev::shell {

namespace {

std::filesystem::path Archivo(const db::Database& db) {
  const auto& ruta = db.Path();
  if (ruta.empty() || ruta == ":memory:") return {};
  return ruta + ".uso";
}

std::string Ocupante(const Context& ctx, std::string_view ruc) { return ctx.sSysUser + "|" + rt::Trim(ruc); }

std::string Mensaje(const std::string& ocupante) {
  const auto corte = ocupante.find('|');
  const std::string usuario = ocupante.substr(0, corte);
  const std::string ruc = corte == std::string::npos ? std::string() : ocupante.substr(corte + 1);
  const std::string que = ruc.empty() ? "está registrando una declaración nueva"
                                      : "está trabajando la declaración del RUC " + ruc;
  return "El usuario " + usuario + " " + que +
         " en esta familia. Solo una declaración puede estar abierta a la vez: espere a que la cierre.";
}

}  // namespace

bool EnUso::Toma(Context& ctx, std::string_view ruc, std::string_view titulo) {
  const auto archivo = Archivo(ctx.dbDatos);
  if (archivo.empty()) return true;
  lock_ = host::WorkLock::Acquire(archivo, Ocupante(ctx, ruc));
  if (lock_) return true;
  ctx.desktop.SetMousePointer(forms::MousePointer::Default);
  ctx.desktop.MsgBox(Mensaje(host::WorkLock::Holder(archivo)), forms::mb::Exclamation | forms::mb::OKOnly, titulo);
  return false;
}

void EnUso::Anota(Context& ctx, std::string_view ruc) {
  // The text only feeds another program's message: a failed write keeps the lock.
  if (lock_) (void)lock_->SetHolder(Ocupante(ctx, ruc));
}

}  // namespace zev::shell
