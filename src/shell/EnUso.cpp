/*
 * Takes, renames and drops the family's advisory work lock, kept beside the data database, whose
 * holder text joins the system user and the trimmed RUC. Toma makes the lock; Anota only rewrites
 * its text while one is held; Suelta drops it.
 */
#include "shell/EnUso.h"

#include <string>

#include "runtime/Text.h"

namespace zev::shell {

namespace {

host::WorkLock::Place Lugar(const db::Database& db) {
  const auto& ruta = db.Path();
  // A database with no path, or an in-memory one, gives an empty place, which Toma takes as
  // nothing to share.
  if (ruta.empty() || ruta == ":memory:") return {};
  return host::WorkLock::Of(ruta);
}

std::string Ocupante(const Context& ctx, std::string_view ruc) {
  return host::Occupant{ctx.sSysUser, rt::Trim(ruc)}.Text();
}

}  // namespace

bool EnUso::Toma(Context& ctx, std::string_view ruc, std::string_view titulo) {
  const auto lugar = Lugar(ctx.dbDatos);
  if (lugar.file.empty()) return true;
  lock_ = host::WorkLock::Acquire(lugar, Ocupante(ctx, ruc));
  if (lock_) return true;
  // The refusal is shown with the normal pointer, whatever the caller had set.
  ctx.desktop.SetMousePointer(forms::MousePointer::Default);
  ctx.desktop.MsgBox(host::Occupant::Of(lugar.file).Message(), forms::mb::Exclamation | forms::mb::OKOnly, titulo);
  return false;
}

void EnUso::Anota(Context& ctx, std::string_view ruc) {
  // The text only feeds another program's message: a failed write keeps the lock.
  if (lock_) (void)lock_->SetHolder(Ocupante(ctx, ruc));
}

}  // namespace zev::shell
