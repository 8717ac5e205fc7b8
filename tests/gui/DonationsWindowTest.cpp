// The donations of box 227 on the Qt desktop over an installed family, with two donations in
// rows 1 and 3: the grid, the box numbers and the total are pictured for a developer to look
// at (ctest runs this once more under Xvfb), and Grabar on screen hands the total back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <string>

#include "gui/FormRenderer.h"
#include "gui/InstalledQt.h"
#include "gui/QtDesktop.h"
#include "gui/SentEvents.h"
#include "platform/forms/User.h"
#include "registers/Ventanas.h"
#include "shell/ModObjetos.h"

namespace zev::gui {
namespace {

void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void Escribe(forms::TextBox& caja, const std::string& texto) {
  forms::user::Focus(caja);
  caja.SetSelStart(0);
  forms::user::Type(caja, texto);
}

class DonationsWindowShot : public InstalledQtTest {};

TEST_F(DonationsWindowShot, RowsOneAndThreeAndTheirTotalArePicturedAndSaved) {
  registers::RegistraVentanas(ctx);
  QImage foto;
  QString totalEnPantalla;
  QObject scope;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, &scope, [&] {
    forms::Form* f = desktop.LoadedForm("frmDetalleDonaciones");
    FormRenderer* r = f && f->IsShown() ? desktop.RendererOf(*f) : nullptr;
    if (!r) return;
    poll.stop();
    const auto fila = [&](int n, const char* ruc, const char* nombre, const char* fecha, const char* monto) {
      Escribe(f->Get<forms::TextBox>("TxtValor", 249 + n), ruc);
      Escribe(f->Get<forms::TextBox>("txtNombres", 2 * (n - 1)), nombre);
      Escribe(f->Get<forms::MaskedEdit>("mkeFecDonacion", n - 1), fecha);
      Escribe(f->Get<forms::TextBox>("TxtValor", 259 + n), monto);
    };
    fila(1, "20100000009", "asociacion benefica del peru", "15032005", "1500");
    fila(3, "20600000005", "CRUZ ROJA", "20062005", "2500");
    Settle();
    foto = r->Window()->grab().toImage();
    if (auto* total = qobject_cast<QLineEdit*>(r->WidgetOf(f->Get<forms::TextBox>("txtTotal"))))
      totalEnPantalla = total->text();
    QWidget* grabar = r->WidgetOf(f->Get<forms::CommandButton>("CmdGrabar"));
    sent::Click(grabar, QPoint(grabar->width() / 2, grabar->height() / 2));
    Settle();
  });
  poll.start();
  const auto resultado =
      shell::ModObjetos::AbreFormulario(ctx, "20500000008", 0, "frmAnexo227", "", "", false, "", {});
  QApplication::processEvents();

  ASSERT_GT(foto.width() * foto.height(), 0);
  EXPECT_TRUE(foto.save(QCoreApplication::applicationDirPath() + "/../donations-227.png"));
  EXPECT_EQ(totalEnPantalla.toStdString(), "4,000");
  EXPECT_EQ(resultado, shell::RouterResult(std::string("4,000")));
}

}  // namespace
}  // namespace zev::gui
