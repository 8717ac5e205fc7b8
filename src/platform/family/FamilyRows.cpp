// The family's own rows: message texts and the PARAM groups that come with the shared
// database (the installer writes other groups itself and leaves these alone).
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/family/FamilyDatabase.h"
#include "runtime/Text.h"

namespace zev::family {
namespace {

// Code 8 is shown alone and also followed by " del Fideicomitente" or " del Beneficiario",
// so its text ends without a stop.
constexpr Message kMessages[] = {
    {"0008", "Debe ingresar Apellido Paterno y Nombres"},
    {"0039", "Debe seleccionar un Ubigeo."},
    {"0151", "La información de la declaración fue grabada satisfactoriamente."},
};

// One code of a group: its Argumento and up to two fields of its record.
struct Entry {
  std::string_view code;
  std::string_view text;
  std::string_view text2 = {};
};

constexpr Entry kDepartments[] = {
    {"01", "AMAZONAS"},   {"02", "ANCASH"},        {"03", "APURIMAC"},  {"04", "AREQUIPA"},
    {"05", "AYACUCHO"},   {"06", "CAJAMARCA"},     {"07", "CALLAO"},    {"08", "CUSCO"},
    {"09", "HUANCAVELICA"}, {"10", "HUANUCO"},     {"11", "ICA"},       {"12", "JUNIN"},
    {"13", "LA LIBERTAD"}, {"14", "LAMBAYEQUE"},   {"15", "LIMA"},      {"16", "LORETO"},
    {"17", "MADRE DE DIOS"}, {"18", "MOQUEGUA"},   {"19", "PASCO"},     {"20", "PIURA"},
    {"21", "PUNO"},       {"22", "SAN MARTIN"},    {"23", "TACNA"},     {"24", "TUMBES"},
    {"25", "UCAYALI"},
};

// The capital province of each department, and La Convención, whose district the
// installer adds.
constexpr Entry kProvinces[] = {
    {"0101", "CHACHAPOYAS"}, {"0201", "HUARAZ"},     {"0301", "ABANCAY"},   {"0401", "AREQUIPA"},
    {"0501", "HUAMANGA"},    {"0601", "CAJAMARCA"},  {"0701", "CALLAO"},    {"0801", "CUSCO"},
    {"0809", "LA CONVENCION"}, {"0901", "HUANCAVELICA"}, {"1001", "HUANUCO"}, {"1101", "ICA"},
    {"1201", "HUANCAYO"},    {"1301", "TRUJILLO"},   {"1401", "CHICLAYO"},  {"1501", "LIMA"},
    {"1601", "MAYNAS"},      {"1701", "TAMBOPATA"},  {"1801", "MARISCAL NIETO"}, {"1901", "PASCO"},
    {"2001", "PIURA"},       {"2101", "PUNO"},       {"2201", "MOYOBAMBA"}, {"2301", "TACNA"},
    {"2401", "TUMBES"},      {"2501", "CORONEL PORTILLO"},
};

constexpr Entry kDistricts[] = {
    {"150101", "LIMA"},
    {"150102", "ANCON"},
    {"150103", "ATE"},
    {"150104", "BARRANCO"},
    {"150105", "BREÑA"},
    {"150106", "CARABAYLLO"},
    {"150107", "CHACLACAYO"},
    {"150108", "CHORRILLOS"},
    {"150109", "CIENEGUILLA"},
    {"150110", "COMAS"},
    {"150111", "EL AGUSTINO"},
    {"150112", "INDEPENDENCIA"},
    {"150113", "JESUS MARIA"},
    {"150114", "LA MOLINA"},
    {"150115", "LA VICTORIA"},
    {"150116", "LINCE"},
    {"150117", "LOS OLIVOS"},
    {"150118", "LURIGANCHO"},
    {"150119", "LURIN"},
    {"150120", "MAGDALENA DEL MAR"},
    {"150121", "PUEBLO LIBRE"},
    {"150122", "MIRAFLORES"},
    {"150123", "PACHACAMAC"},
    {"150124", "PUCUSANA"},
    {"150125", "PUENTE PIEDRA"},
    {"150126", "PUNTA HERMOSA"},
    {"150127", "PUNTA NEGRA"},
    {"150128", "RIMAC"},
    {"150129", "SAN BARTOLO"},
    {"150130", "SAN BORJA"},
    {"150131", "SAN ISIDRO"},
    {"150132", "SAN JUAN DE LURIGANCHO"},
    {"150133", "SAN JUAN DE MIRAFLORES"},
    {"150134", "SAN LUIS"},
    {"150135", "SAN MARTIN DE PORRES"},
    {"150136", "SAN MIGUEL"},
    {"150137", "SANTA ANITA"},
    {"150138", "SANTA MARIA DEL MAR"},
    {"150139", "SANTA ROSA"},
    {"150140", "SANTIAGO DE SURCO"},
    {"150141", "SURQUILLO"},
    {"150142", "VILLA EL SALVADOR"},
    {"150143", "VILLA MARIA DEL TRIUNFO"},
    {"070101", "CALLAO"},
    {"070102", "BELLAVISTA"},
    {"070103", "CARMEN DE LA LEGUA REYNOSO"},
    {"070104", "LA PERLA"},
    {"070105", "LA PUNTA"},
    {"070106", "VENTANILLA"},
    {"040101", "AREQUIPA"},
    {"080101", "CUSCO"},
    {"130101", "TRUJILLO"},
    {"140101", "CHICLAYO"},
    {"200101", "PIURA"},
};

// Code "00" stands for no bank; the bank viewer leaves it out.
constexpr Entry kBanks[] = {
    {"00", "NINGUNO", "NINGUNO"},
    {"02", "BANCO DE CREDITO DEL PERU", "CREDITO"},
    {"03", "BANCO INTERNACIONAL DEL PERU", "INTERBANK"},
    {"07", "CITIBANK DEL PERU", "CITIBANK"},
    {"09", "BANCO WIESE SUDAMERIS", "WIESE"},
    {"11", "BANCO CONTINENTAL", "CONTINENTAL"},
    {"18", "BANCO DE LA NACION", "NACION"},
    {"23", "BANCO DE COMERCIO", "COMERCIO"},
    {"35", "BANCO FINANCIERO DEL PERU", "FINANCIERO"},
    {"38", "BANCO INTERAMERICANO DE FINANZAS", "BIF"},
};

// The rate is the multiplier the retention dialogs apply to the base as stored.
constexpr Entry kDividendRates[] = {
    {"20030101", "0.0410"},
};

// 9589 is the country itself; 9149, 9211 and 9764 are the countries whose treaties change
// the non-domiciled expense rates.
constexpr Entry kCountries[] = {
    {"9023", "ALEMANIA"},       {"9063", "ARGENTINA"},   {"9069", "AUSTRALIA"},
    {"9097", "BOLIVIA"},        {"9105", "BRASIL"},      {"9149", "CANADA"},
    {"9169", "COLOMBIA"},       {"9211", "CHILE"},       {"9215", "CHINA"},
    {"9239", "ECUADOR"},        {"9245", "ESPAÑA"},      {"9249", "ESTADOS UNIDOS"},
    {"9275", "FRANCIA"},        {"9386", "ITALIA"},      {"9399", "JAPON"},
    {"9493", "MEXICO"},         {"9580", "PARAGUAY"},    {"9589", "PERU"},
    {"9628", "REINO UNIDO"},    {"9764", "SUECIA"},      {"9767", "SUIZA"},
    {"9845", "URUGUAY"},        {"9850", "VENEZUELA"},
};

// A field of a record: its 1-based position in Funcion and its width.
struct Slot {
  long start = 0;
  long width = 0;  // 0: the group has no such field
};

struct Group {
  std::string_view numero;
  std::span<const Entry> entries;
  Slot text;
  Slot text2 = {};
};

// Where the readers cut each group's fields.
constexpr Group kGroups[] = {
    {"030", kDepartments, {1, 25}},
    {"031", kProvinces, {1, 30}},
    {"001", kDistricts, {1, 30}},
    {"004", kBanks, {1, 36}, {38, 12}},
    {"916", kDividendRates, {2, 6}},
    {"976", kCountries, {1, 50}},
};

// Puts `text` left-aligned and blank-padded at its slot. A text wider than its slot, or a
// slot before the record's end, would move every later field: refused.
void Place(std::string& record, Slot slot, std::string_view text) {
  const auto length = static_cast<long>(rt::Len(record));
  const auto width = static_cast<long>(rt::Len(text));
  if (slot.start <= length || width > slot.width) {
    throw std::logic_error("PARAM field does not fit its position: " + std::string(text));
  }
  record += rt::Space(slot.start - 1 - length);
  record += text;
  record += rt::Space(slot.width - width);
}

std::string Record(const Group& group, const Entry& entry) {
  std::string record;
  Place(record, group.text, entry.text);
  if (group.text2.width > 0) Place(record, group.text2, entry.text2);
  return record;
}

}  // namespace

std::span<const Message> FamilyMessages() { return kMessages; }

std::vector<ParamRow> FamilyParamRows() {
  std::vector<ParamRow> rows;
  for (const auto& group : kGroups) {
    for (const auto& entry : group.entries) {
      rows.push_back({std::string(group.numero), std::string(entry.code), Record(group, entry), ""});
    }
  }
  return rows;
}

}  // namespace zev::family
