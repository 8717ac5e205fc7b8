// The application's style draws buttons and header sections as its base style does, whatever
// palettes it drew before: equal palettes made apart share the base style's kept pictures, and
// a palette of other colours never takes another's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include <functional>
#include <vector>

#include "gui/Styles.h"

namespace zev::gui {
namespace {

QImage Pintado(const std::function<void(QPainter&)>& pinta) {
  QImage imagen(140, 28, QImage::Format_ARGB32_Premultiplied);
  imagen.fill(Qt::white);
  QPainter painter(&imagen);
  pinta(painter);
  painter.end();
  return imagen;
}

QPalette De(QColor fondo, QColor texto) {
  QPalette paleta = QApplication::palette();
  paleta.setColor(QPalette::Button, fondo);
  paleta.setColor(QPalette::Window, fondo);
  paleta.setColor(QPalette::ButtonText, texto);
  return paleta;
}

TEST(SharedPalettes, ButtonsAndSectionsLookAsTheBaseStyleDrawsThem) {
  UseSharedPalettes();
  auto* compartido = dynamic_cast<QProxyStyle*>(QApplication::style());
  ASSERT_NE(compartido, nullptr);
  QStyle* base = compartido->baseStyle();

  // The system's colours twice, made apart; others, more than the style keeps; then the first again.
  std::vector<QPalette> paletas{De(QApplication::palette().color(QPalette::Button), Qt::black),
                                De(QApplication::palette().color(QPalette::Button), Qt::black)};
  for (int i = 0; i < 20; ++i) paletas.push_back(De(QColor::fromHsv(i * 17, 120, 230), Qt::black));
  paletas.push_back(De(Qt::red, Qt::white));
  paletas.push_back(paletas.front());
  QPalette inactiva = De(Qt::red, Qt::white);
  inactiva.setColor(QPalette::Inactive, QPalette::Button, Qt::darkGreen);
  inactiva.setCurrentColorGroup(QPalette::Inactive);
  paletas.push_back(inactiva);

  for (std::size_t i = 0; i < paletas.size(); ++i) {
    QStyleOptionButton boton;
    boton.rect = QRect(0, 0, 140, 28);
    boton.state = QStyle::State_Enabled | QStyle::State_Raised;
    boton.palette = paletas[i];
    EXPECT_EQ(Pintado([&](QPainter& p) { compartido->drawPrimitive(QStyle::PE_PanelButtonCommand, &boton, &p); }),
              Pintado([&](QPainter& p) { base->drawPrimitive(QStyle::PE_PanelButtonCommand, &boton, &p); }))
        << "botón " << i;

    QStyleOptionHeaderV2 seccion;
    seccion.rect = QRect(0, 0, 140, 28);
    seccion.state = QStyle::State_Enabled | QStyle::State_Raised;
    seccion.orientation = Qt::Horizontal;
    seccion.position = QStyleOptionHeader::Middle;
    seccion.palette = paletas[i];
    EXPECT_EQ(Pintado([&](QPainter& p) { compartido->drawControl(QStyle::CE_HeaderSection, &seccion, &p); }),
              Pintado([&](QPainter& p) { base->drawControl(QStyle::CE_HeaderSection, &seccion, &p); }))
        << "sección " << i;
  }
}

}  // namespace
}  // namespace zev::gui
