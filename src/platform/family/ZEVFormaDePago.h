#pragma once
// The family's payment control: how the balance due of a declaration is paid. A frame
// holding the payment types as a pair of options ("Efectivo", "Cheque"), the bank list
// filled from the code table's banks, the cheque number and the amount to pay, so any view
// of the model shows it as it is.
//
// Its four properties are texts that the form sets and reads back unchanged, whatever they
// hold: TipoPago ("E" cash or nothing to pay, "C" cheque, "X" none chosen; a text that is
// neither "E" nor "C" chooses no option), CodBanco (a bank's two-character code; "XX"
// while none is chosen), NumCheque and MontoPagar. What the user picks or types writes them.
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Database.h"
#include "platform/forms/Controls.h"

namespace zev::family {

class ZEVFormaDePago : public forms::Frame {
 public:
  static constexpr std::string_view kEfectivo = "E";
  static constexpr std::string_view kCheque = "C";
  static constexpr std::string_view kNinguno = "X";
  static constexpr std::string_view kSinBanco = "XX";

  ZEVFormaDePago(forms::Form& f, std::string name, int index = -1);

  // Places the control and what it holds (made the first time, once the form owns the frame).
  void Coloca(int left, int top, int width, int height);
  // Offers the banks of `database`; the bank code set before stays chosen when it is offered.
  void Enlaza(db::Database& database);

  const std::string& TipoPago() const { return tipoPago_; }
  void set_TipoPago(std::string_view v);
  const std::string& CodBanco() const { return codBanco_; }
  void set_CodBanco(std::string_view v);
  const std::string& NumCheque() const { return numCheque_; }
  void set_NumCheque(std::string_view v);
  const std::string& MontoPagar() const { return montoPagar_; }
  void set_MontoPagar(std::string_view v);

  // The controls it holds, as the user meets them (null before Coloca).
  forms::OptionButton* Tipo(int index) const { return tipos_[index]; }  // 0 cash, 1 cheque
  forms::ComboBox* Bancos() const { return bancos_; }
  forms::TextBox* Cheque() const { return cheque_; }
  forms::TextBox* Monto() const { return monto_; }

 private:
  void CreaControles();
  void Acomoda();
  // The controls show the properties; their own handlers write nothing back meanwhile.
  void Muestra();
  void MuestraBanco();
  // The bank and cheque are asked for only when paying by cheque.
  void HabilitaCheque();

  std::string tipoPago_{kNinguno};
  std::string codBanco_{kSinBanco};
  std::string numCheque_;
  std::string montoPagar_;
  std::vector<std::string> codigos_;  // of the bank list's entries, in order
  bool mostrando_ = false;

  forms::OptionButton* tipos_[2] = {nullptr, nullptr};
  forms::Label* etiquetas_[4] = {nullptr, nullptr, nullptr, nullptr};
  forms::ComboBox* bancos_ = nullptr;
  forms::TextBox* cheque_ = nullptr;
  forms::TextBox* monto_ = nullptr;
};

}  // namespace zev::family
