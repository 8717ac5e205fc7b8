// The principal partners register on the Qt desktop over an installed family, with a partner
// of type "03" typed and saved: the narrow document list and the country list are pictured for
// a developer to look at (ctest runs this once more under Xvfb), and the codes the lists keep
// past their descriptions are not shown.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <string>

#include "gui/FormRenderer.h"
#include "gui/InstalledQt.h"
#include "gui/QtDesktop.h"
#include "gui/TypedAhead.h"
#include "platform/forms/User.h"
#include "registers/Ventanas.h"
#include "runtime/Text.h"
#include "shell/ModObjetos.h"

namespace zev::gui {
namespace {

constexpr int kDescripcion = 170;  // characters before the code of a description-first item

void Elige(forms::Form& f, const char* lista, const std::string& codigo, bool alFinal) {
  auto& combo = f.Get<forms::ComboBox>(lista);
  for (int i = 0; i < combo.ListCount(); ++i) {
    const std::string item = combo.List(i);
    if (rt::Trim(alFinal ? rt::Right(item, 10) : rt::Left(item, 2)) == codigo) return forms::user::Choose(combo, i);
  }
}

void Escribe(forms::Control& caja, const std::string& texto) {
  forms::user::Focus(caja);
  forms::user::Type(caja, texto);
}

// The closed list shows the same with its chosen item's code as without it.
bool OcultaElCodigo(QtDesktop& desktop, forms::Form& f, const char* lista) {
  auto* combo = qobject_cast<QComboBox*>(desktop.RendererOf(f)->WidgetOf(f.Get<forms::ComboBox>(lista)));
  if (!combo || combo->currentIndex() < 0) return false;
  const QString texto = combo->currentText();
  const QImage conCodigo = combo->grab().toImage();
  combo->setItemText(combo->currentIndex(), texto.left(kDescripcion));
  const QImage sinCodigo = combo->grab().toImage();
  combo->setItemText(combo->currentIndex(), texto);
  return !conCodigo.isNull() && conCodigo == sinCodigo;
}

class PartnersWindowShot : public InstalledQtTest {};

TEST_F(PartnersWindowShot, APartnerAbroadIsTypedPicturedAndSaved) {
  registers::RegistraVentanas(ctx);
  QImage foto;
  bool tipoOculto = false, paisOculto = false, trasGrabar = false;
  int anchoDocumentos = 0, cajaDocumentos = 0;
  QObject scope;
  QTimer::singleShot(0, &scope, [&] {
    forms::Form* f = desktop.LoadedForm("frmDetalleSocios");
    if (!f) return;
    Elige(*f, "cboTipoSocio240", "03", true);
    Elige(*f, "CmbTipDoc245", "07", false);
    Escribe(f->Get<forms::TextBox>("txtNumDoc"), "P1234567");
    Escribe(f->Get<forms::TextBox>("TxtAccion", 10), "JOHN SMITH");
    Elige(*f, "cboPais260", "9249", true);
    Escribe(f->Get<forms::TextBox>("TxtValor", 265), "12.5");
    Escribe(f->Get<forms::MaskedEdit>("MaskEdBox2"), "15032003");
    QApplication::processEvents();
    foto = desktop.RendererOf(*f)->Window()->grab().toImage();
    tipoOculto = OcultaElCodigo(desktop, *f, "cboTipoSocio240");
    paisOculto = OcultaElCodigo(desktop, *f, "cboPais260");
    const auto& documentos = f->Get<forms::ComboBox>("CmbTipDoc245");
    anchoDocumentos = documentos.DropDownWidth();
    cajaDocumentos = desktop.RendererOf(*f)->WidgetOf(documentos)->width();
    forms::user::Click(f->Get<forms::CommandButton>("cmdAccion", 0));  // Grabar
    trasGrabar = f->IsLoaded();
    forms::user::Click(f->Get<forms::CommandButton>("cmdAccion", 1));  // Salir
  });
  shell::ModObjetos::AbreFormulario(ctx, "20100070970", 1, "frmDetalleSocios", "", "", false, "", {"", "", ""});
  QApplication::processEvents();

  ASSERT_GT(foto.width() * foto.height(), 0);
  EXPECT_TRUE(foto.save(QCoreApplication::applicationDirPath() + "/../partners-entry.png"));
  EXPECT_TRUE(tipoOculto);
  EXPECT_TRUE(paisOculto);
  EXPECT_GT(anchoDocumentos, cajaDocumentos);  // the narrow list opens wide enough to read
  EXPECT_TRUE(trasGrabar);
  const auto filas = ctx.dbDatos.Query("SELECT tipo_socio, tipo_doc_socio, nro_doc_socio, cod_pais, porcentaje"
                                       " FROM TMPF917SOCIOS");
  ASSERT_FALSE(filas.Empty());
  const auto& r = filas.First();
  EXPECT_EQ(r[0].Text() + "|" + r[1].Text() + "|" + r[2].Text() + "|" + r[3].Text() + "|" + r[4].Text(),
            "03|7|P1234567|9249|12.5");
}

// A name typed ahead right after Tab from the document number: the name field takes it over
// what it held, and the number keeps its own.
TEST_F(PartnersWindowShot, ANameTypedAheadAfterTabLandsInItsField) {
  registers::RegistraVentanas(ctx);
  sent::Ahead ahead;
  QTimer answer;  // leaving with the edits asks whether to save them: no
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box->buttons().isEmpty()) return;
    for (QAbstractButton* button : box->buttons())
      if (button->text() == "No") return button->click();
    box->buttons().front()->click();
  });
  answer.start();
  QObject scope;
  QTimer::singleShot(0, &scope, [&] {
    forms::Form* f = desktop.LoadedForm("frmDetalleSocios");
    if (!f) return;
    Elige(*f, "cboTipoSocio240", "03", true);
    Elige(*f, "CmbTipDoc245", "07", false);
    auto& numero = f->Get<forms::TextBox>("txtNumDoc");
    Escribe(numero, "P1234567");
    ahead = sent::TabAndType(*f, *desktop.RendererOf(*f), numero, "ANA", "JOHN");
    forms::user::Click(f->Get<forms::CommandButton>("cmdAccion", 1));  // Salir
  });
  shell::ModObjetos::AbreFormulario(ctx, "20100070970", 1, "frmDetalleSocios", "", "", false, "", {"", "", ""});
  QApplication::processEvents();
  EXPECT_EQ(ahead.left, "P1234567");
  EXPECT_EQ(ahead.reached, "JOHN");
}

}  // namespace
}  // namespace zev::gui
