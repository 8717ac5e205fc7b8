// The document block of the entry dialogs on a bare window: each use's list, what a choice
// sets, the keys the number takes and the checks of the number.
#include "shell/BloqueDocumento.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/forms/User.h"
#include "runtime/Text.h"
#include "shell/InstalledContext.h"
#include "support/Contribuyente.h"

namespace zev::shell {
namespace {

using ::zev::testing::kRucDemostracion;

class BloqueDocumentoTest : public testing::InstalledContextTest {
 protected:
  // A window holding the block for `uso`, its list filled, its handlers bound as a dialog's.
  BloqueDocumento& Bloque(UsoDocumento uso) {
    bloque_.emplace(ctx, form, BloqueDocumento::Controles{"cboTipoDoc", "txtDescDoc", "txtNumDoc"}, uso);
    lista.On(forms::Event::Click, [this](forms::EventArgs&) { bloque_->Elegido(); });
    numero.On(forms::Event::KeyPress, [this](forms::EventArgs& a) { a.keyAscii = bloque_->Tecla(a.keyAscii); });
    if (!form.IsLoaded()) form.Load();
    bloque_->Llena();
    return *bloque_;
  }
  // Chooses the item of type `codigo`; "" chooses the first item.
  void Elige(const std::string& codigo) {
    for (int i = 0; i < lista.ListCount(); ++i) {
      if (codigo.empty() || rt::Left(lista.List(i), 2) == codigo) return forms::user::Choose(lista, i);
    }
    FAIL() << "no type " << codigo;
  }

  forms::Form form{desktop, "frmPrueba"};
  forms::ComboBox& lista = form.Add<forms::ComboBox>("cboTipoDoc");
  forms::TextBox& descripcion = form.Add<forms::TextBox>("txtDescDoc");
  forms::TextBox& numero = form.Add<forms::TextBox>("txtNumDoc");
  forms::TextBox& otro = form.Add<forms::TextBox>("txtOtro");

 private:
  std::optional<BloqueDocumento> bloque_;
};

TEST_F(BloqueDocumentoTest, EachUseListsItsTypesAndAChoiceSetsTheNumberAndTheDescription) {
  struct Caso {
    UsoDocumento uso;
    const char* codigo;
    const char* primero;  // the list's first item, trimmed
    int largo;            // the number's maximum length after the choice
    const char* descripcion;
  };
  const std::string ruc60 = "REG. UNICO DE CONTRIBUYENTES" + std::string(32, ' ');
  const Caso casos[] = {
      {UsoDocumento::Socios, "", "", 15, ""},
      {UsoDocumento::Socios, "06", "", 11, "REG. UNICO DE CONTRIBUYENTES"},
      {UsoDocumento::Socios, "01", "", 8, "DOC. NACIONAL DE IDENTIDAD"},
      {UsoDocumento::Registros, "06", "06", 11, "REG. UNICO DE CONTRIBUYENTES"},
      {UsoDocumento::Contrapartes, "00", "06", 15, "OTROS TIPOS DE DOCUMENTOS"},
  };
  for (const auto& c : casos) {
    auto& bloque = Bloque(c.uso);
    EXPECT_EQ(rt::Left(rt::Trim(lista.List(0)), 2), c.primero) << c.codigo;
    numero.SetText("123");
    Elige(c.codigo);
    EXPECT_EQ(bloque.Tipo(), c.codigo);
    EXPECT_EQ(numero.MaxLength(), c.largo) << c.codigo;
    EXPECT_EQ(numero.Text(), "") << c.codigo;
    EXPECT_EQ(rt::Len(descripcion.Text()), 60u) << c.codigo;
    EXPECT_EQ(rt::Trim(descripcion.Text()), c.descripcion) << c.codigo;
  }
  // The rentals show the 65 characters from the description on: its length and kind too.
  Bloque(UsoDocumento::Alquileres);
  Elige("06");
  EXPECT_EQ(descripcion.Text(), ruc60 + "11 5 ");
}

TEST_F(BloqueDocumentoTest, TheNumberTakesWhatItsTypeLetsThroughInUpperCase) {
  struct Caso {
    const char* codigo;
    const char* teclas;
    const char* queda;
  };
  const Caso casos[] = {
      {"06", "20a1-0 ", "2010"},  // numeric: digits only
      {"02", "ab-1 c/", "AB1C"},  // other: letters and digits, no blank or sign
      {"", "x9.", "X9"},          // a blank choice reads as other
  };
  Bloque(UsoDocumento::Socios);
  for (const auto& c : casos) {
    Elige(c.codigo);
    forms::user::Type(numero, c.teclas);
    EXPECT_EQ(numero.Text(), c.queda) << c.codigo;
  }
  forms::user::Focus(numero);
  forms::user::PressKey(numero, forms::keys::Return);
  EXPECT_EQ(form.ActiveControl(), &otro);
  EXPECT_EQ(numero.Text(), "X9");
}

TEST_F(BloqueDocumentoTest, TheNumberIsCheckedForARucTheDeclarantAndADni) {
  struct Caso {
    const char* codigo;
    const char* numero;
    const char* mensaje;  // the first check that fails; "" when none
    bool alNumero;        // and whether it takes the focus to the number
  };
  const Caso casos[] = {
      {"06", "20100100100", "El RUC no es Válido.", true},
      {"06", "2010007097", "El RUC no es Válido.", true},
      {"06", kRucDemostracion, "El RUC no puede ser igual al RUC del Contribuyente.", false},
      {"06", "20600000013", "", false},
      {"06", "", "", false},
      {"01", "1234567", "El DNI debe ser de 8 dígitos.", true},
      {"01", "", "El DNI debe ser de 8 dígitos.", true},
      {"01", "12345678", "", false},
      {"02", "AB1", "", false},
  };
  auto& bloque = Bloque(UsoDocumento::Socios);
  for (const auto& c : casos) {
    Elige(c.codigo);
    numero.SetText(c.numero);
    std::string mensaje;
    forms::Control* foco = nullptr;
    for (const auto& chequeo : bloque.Chequeos(kRucDemostracion)) {
      if (!chequeo.falla()) continue;
      mensaje = chequeo.mensaje;
      foco = chequeo.foco;
      break;
    }
    EXPECT_EQ(mensaje, c.mensaje) << c.codigo << " " << c.numero;
    EXPECT_EQ(foco == &numero, c.alNumero) << c.codigo << " " << c.numero;
  }
}

// The one checker of the block with every check a dialog may ask: the rows in their order, a
// row without a text left out, the type or the number first, the dialog's two gates, and the
// declarant's RUC with or without the focus.
TEST_F(BloqueDocumentoTest, EveryCheckOfTheDocumentInItsOrderAndBehindItsGates) {
  constexpr TextosDocumento kTodos{.sinTipo = "sin tipo",
                                   .sinNumero = "sin numero",
                                   .incorrecto = "incorrecto",
                                   .rucIncorrecto = "ruc",
                                   .declarante = "declarante",
                                   .dniCorto = "dni"};
  TextosDocumento numeroPrimero = kTodos, sinIncorrecto = kTodos, declaranteSinFoco = kTodos;
  numeroPrimero.numeroPrimero = true;
  sinIncorrecto.incorrecto = nullptr;
  declaranteSinFoco.declaranteConFoco = false;
  enum class Foco { Ninguno, Lista, Numero };
  struct Caso {
    const TextosDocumento* textos;
    const char* codigo;  // "" the blank item
    const char* numero;
    bool pide, valida;
    const char* mensaje;  // the first check that fails; "" when none
    Foco foco;
  };
  const Caso casos[] = {
      {&kTodos, "", "", true, true, "sin tipo", Foco::Lista},
      {&numeroPrimero, "", "", true, true, "sin numero", Foco::Numero},
      {&kTodos, "", "", false, true, "", Foco::Ninguno},
      {&kTodos, "06", " ", true, true, "sin numero", Foco::Numero},
      {&kTodos, "06", "2010007097", true, true, "incorrecto", Foco::Numero},
      {&kTodos, "06", "2010007097", true, false, "", Foco::Ninguno},
      {&kTodos, "06", "20100100100", true, true, "ruc", Foco::Numero},
      {&kTodos, "06", kRucDemostracion, true, true, "declarante", Foco::Numero},
      {&declaranteSinFoco, "06", kRucDemostracion, true, true, "declarante", Foco::Ninguno},
      {&kTodos, "06", "20600000013", true, true, "", Foco::Ninguno},
      {&kTodos, "01", "1234567", true, true, "incorrecto", Foco::Numero},
      {&sinIncorrecto, "01", "1234567", true, true, "dni", Foco::Numero},
      {&kTodos, "01", "12345678", true, true, "", Foco::Ninguno},
  };
  auto& bloque = Bloque(UsoDocumento::Socios);
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.codigo) + " '" + c.numero + "'");
    Elige(c.codigo);
    numero.SetText(c.numero);
    std::string mensaje;
    forms::Control* foco = nullptr;
    const auto pide = [&c] { return c.pide; };
    const auto valida = [&c] { return c.valida; };
    for (const auto& chequeo : bloque.Chequeos(kRucDemostracion, *c.textos, pide, valida)) {
      if (!chequeo.falla()) continue;
      mensaje = chequeo.mensaje;
      foco = chequeo.foco;
      break;
    }
    EXPECT_EQ(mensaje, c.mensaje);
    const forms::Control* esperado = nullptr;
    if (c.foco == Foco::Lista) esperado = &lista;
    if (c.foco == Foco::Numero) esperado = &numero;
    EXPECT_EQ(foco, esperado);
  }
}

}  // namespace
}  // namespace zev::shell
