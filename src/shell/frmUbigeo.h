#pragma once
// The location-code dialog: the family's picker with "&Aceptar" and "&Cancelar". The zone
// comes in through sZonaUbigeo, the code goes in and out through sCodUbigeo.
#include <span>

#include "platform/family/ZEVUbigeo.h"
#include "platform/forms/Layout.h"
#include "shell/Context.h"

namespace zev::shell {

class frmUbigeo : public forms::Form {
 public:
  explicit frmUbigeo(Context& ctx);
  // The handlers, by control and event.
  static std::span<const forms::On<frmUbigeo>> Manejadores();

  family::ZEVUbigeo& UbigeoZEV1() const { return ubigeo_; }

 protected:
  void Form_Load() override;

 private:
  void cmdAccion_Click(int index);

  Context& ctx_;
  family::ZEVUbigeo& ubigeo_;
};

}  // namespace zev::shell
