#pragma once
// The trial balance's import file and its reject file. The import file holds one line per
// account: seven fields, each ended by "|" (the account code, then the opening balances, the
// movements and the transfers, debit and credit); the reject file lists each refused line's
// account with the reason, under a header of eight lines.
#include <string>
#include <string_view>
#include <vector>

namespace zev::rt {
class DateTime;
}

namespace zev::balance {

inline constexpr int kCamposPorLinea = 7;
inline constexpr char kSeparador = '|';

// The first pass: every line holds exactly seven "|" (an empty line none); a file without
// lines passes.
bool CuentaPye(const std::vector<std::string>& lineas);
// The second pass: a line that is not blank ends, blanks aside, with "|".
bool TerminaEnSeparador(std::string_view linea);

// The key codes a whole amount may hold: the digits, Backspace and Enter. Any other code is
// set to 0.
bool SoloNumero(int& tecla);

// The rule codes of the fields, with the messages the reject file gives.
inline constexpr const char* kCuentaInvalida = "0876";
inline constexpr const char* kSinSumasDelMayor = "0881";
inline constexpr const char* kNoNumerico = "0885";
inline constexpr const char* kNegativo = "0983";
inline constexpr const char* kConDecimales = "0980";
inline constexpr const char* kMasDeDoce = "0984";
inline constexpr const char* kSinInformacion = "0981";
// A line whose row would repeat a key: counted as refused, not listed.
inline constexpr const char* kClaveRepetida = "0228";
// The message of a rule code; "" for a code without one.
std::string MensajeDeRechazo(std::string_view codigo);

// The amount rule of fields 2 to 7: true for a blank field or a whole number of at most twelve
// digits; otherwise false with the one code that tells why in `codigo` ("0980" a decimal point,
// else "0984" too long, else "0983" a negative number, else "0885" another character).
bool MontoValido(std::string_view campo, std::string& codigo);

// The reject file's eight header lines, for the declaration of `ruc` at `momento`.
std::vector<std::string> CabeceraDeRechazos(const rt::DateTime& momento, std::string_view ruc,
                                            std::string_view razon);
// One refused line: its account, six blanks, the message.
std::string LineaDeRechazo(std::string_view cuenta, std::string_view mensaje);

}  // namespace zev::balance
