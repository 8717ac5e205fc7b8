// The PARAM groups the installer writes, as data: each group gives the layout of its
// records and each code the texts placed in it.
#include <algorithm>
#include <stdexcept>

#include "installer/ReferenceData.h"
#include "runtime/Text.h"

namespace zev::installer {
namespace {

// One entry of a group: the argumento that keys its row, the texts laid into the group's record,
// and an optional correl. A code may carry fewer fields than its group has positions. For example,
// code "99" of group 840 has only its description, so the positions 71 and 78 stay blank.
struct Code {
  std::string_view argumento;
  // Field i goes to the group's positions[i]. A code with more fields than its group has positions
  // makes ParamRows throw std::out_of_range from positions.at. An empty text places nothing, but
  // its position must still not fall inside an earlier text.
  std::vector<std::string_view> fields;  // placed at the group's positions, in order
  // An empty value means the group's correl is written instead. A code therefore cannot write an
  // empty correl while its group has one.
  std::string_view correl = {};          // when the code has its own
};

// The layout shared by every code of a group. Each code yields one row, whose record is the
// group's constants plus the code's fields at the group's positions.
struct Group {
  std::string_view numero;
  // With 0, Layout requires exactly one placed text. Such a group must have no constants, and each
  // of its codes must have exactly one field; Plain builds groups of that shape.
  int length;                     // of every record; 0: the record is the code's one text
  // Positions are 1-based character positions, not byte offsets, taken in the order of a code's
  // fields.
  std::vector<int> positions;     // where the fields of a code go
  // These are placed together with the code's fields; any overlap throws std::logic_error. In
  // group 996 (length 25), "R" takes 16 and "1000" takes 18 to 21. A code's first field at 1 must
  // therefore end by 15: "HF917GNDOMRRTA" ends at 14. The second field sits alone at 25.
  std::vector<Placed> constants;  // what every record of the group holds
  // When both this and the code's correl are empty, the row's correl is an empty string.
  std::string_view correl;        // of the codes without their own
  // Rows are written in this order, after the rows of the groups before.
  std::vector<Code> codes;
};

// The group's description alone, from position 1, nothing added.
Group Plain(std::string_view numero, std::vector<Code> codes) { return {numero, 0, {1}, {}, {}, std::move(codes)}; }

// The table is built once, on the first call, and every later call returns the same object. The
// order of the groups is the order in which ParamRows writes them.
const std::vector<Group>& Groups() {
  // Groups 880 and 856 have no positions, and their codes have no fields. Every code of such a
  // group therefore gets the same record of constants only, and the rows differ by argumento
  // alone.
  static const std::vector<Group> groups = {
      // The form's detail tables.
      {"996", 25, {1, 25}, {{16, "R"}, {18, "1000"}}, {},
       {{"370", {"F917CASEF", "6"}},      {"371", {"HF917CASEF", "6"}},     {"372", {"F917REDUIT", "6"}},
        {"373", {"HF917REDUIT", "6"}},    {"374", {"F917GNDOMRRTA", "6"}},  {"375", {"HF917GNDOMRRTA", "6"}},
        {"376", {"F917VEHIC", "6"}},      {"377", {"HF917VEHIC", "6"}},     {"378", {"F917NODOMIC", "7"}},
        {"379", {"HF917NODOMIC", "8"}},   {"380", {"F917MOVDA_IME", "6"}},  {"381", {"HF917MOVDA_IME", "6"}},
        {"382", {"F917MOV_IME", "6"}},    {"383", {"HF917MOV_IME", "6"}},   {"384", {"F917BALANCE", "6"}},
        {"385", {"HF917BALANCE", "6"}},   {"386", {"F917ALQUILER", "6"}},   {"387", {"HF917ALQUILER", "6"}},
        {"388", {"F917DETVAR", "6"}},     {"389", {"HF917DETVAR", "6"}},    {"390", {"F917MINERIA", "5"}},
        {"391", {"HF917MINERIA", "6"}},   {"392", {"F917HIDROCAR", "5"}},   {"393", {"HF917HIDROCAR", "6"}},
        {"394", {"F917RTAFTEEXT", "5"}},  {"395", {"HF917RTAFTEEXT", "6"}}, {"396", {"F917CREDITOS", "5"}},
        {"397", {"HF917CREDITOS", "6"}},  {"398", {"F917SOCIOS", "5"}},     {"399", {"HF917SOCIOS", "6"}},
        {"400", {"F917MERMAS", "5"}},     {"401", {"HF917MERMAS", "6"}},    {"402", {"F917DESMEDROS", "5"}},
        {"403", {"HF917DESMEDROS", "6"}}, {"404", {"F917REGALIAS", "5"}},   {"405", {"HF917REGALIAS", "6"}},
        {"406", {"F917PEREXTRA", "5"}},   {"407", {"HF917PEREXTRA", "6"}},  {"408", {"F917OPERFIN", "5"}},
        {"409", {"HF917OPERFIN", "6"}}}},
      // The form itself.
      Plain("992", {{"0917", {"1"}}}),
      // The forms of the family.
      {"880", 19, {}, {{1, "1"}, {3, "20060601"}, {12, "20991231"}}, "000",
       {{"0601"}, {"0603"}, {"0604"}, {"0605"}, {"0606"}, {"0607"}, {"0608"}, {"0609"}, {"0610"}, {"0611"},
        {"0612"}, {"0613"}, {"0614"}, {"0615"}, {"0616"}, {"0617"}, {"0618"}, {"0619"}, {"0620"}, {"0621"},
        {"0622"}, {"0623"}, {"0624"}, {"0625"}, {"0626"}, {"0627"}, {"0628"}, {"0629"}, {"0630"}, {"0631"},
        {"0632"}, {"0633"}, {"0634"}, {"0635"}, {"0636"}, {"0910"}, {"0914"}, {"0915"}, {"0916"}, {"0917"}}},
      // The form's version, and the box that records its date.
      {"856", 22, {}, {{1, "1.0"}, {5, "22/09/2009"}, {20, "790"}}, "000", {{"0917"}}},
      // One district.
      {"001", 80, {1, 32, 37, 40, 43, 46, 53, 60, 71}, {}, "000",
       {{"080910", {"PICHARI", "0103", "03", "03", "05", "......", "0101", "1000000000", "0000000000"}}}},
      // The UIT by date.
      Plain("404", {{"20040101", {"00003200.00"}, "011"}, {"20050101", {"00003300.00"}, "012"}}),
      // Services of non-domiciled persons: description, base percentage, rate.
      {"840", 83, {1, 71, 78}, {}, {},
       {{"01", {"ACTIVIDADES DE SEGUROS", "007.00", "030.00"}},
        {"02", {"ALQUILER DE AERONAVES", "060.00", "010.00"}},
        {"03", {"ALQUILER DE NAVES", "080.00", "010.00"}},
        {"04", {"SERVICIO DE TELECOMUNICACIONES ENTRE LA REPUBLICA Y EL EXTRANJERO", "005.00", "030.00"}},
        {"05", {"TRANSPORTES AEREO", "001.00", "030.00"}},
        {"06", {"FLETAMIENTO O TRANSPORTE MARITIMO", "002.00", "030.00"}},
        {"07", {"SUMINISTRO DE NOTICIAS Y MATERIAL GRAFICO", "010.00", "030.00"}},
        {"08", {"DISTRIBUCION PELICULAS DE CINE Y SIMILARES", "020.00", "030.00"}},
        {"11", {"SUMINISTRO DE CONTENEDORES DE TRANSPORTE", "015.00", "030.00"}},
        {"12", {"SOBRESTADIA CONTENEDORES", "080.00", "030.00"}},
        {"13", {"CESION DE DERECHOS DE RETRANSMISION TELEVISIVA", "020.00", "030.00"}},
        {"15", {"REGALIAS", "100.00", "030.00"}},
        {"16", {"INTERESES CREDITOS EXTERNOS", "100.00", "004.99"}},
        {"17", {"INTERESES EMPRESAS BANCARIAS Y FINANCIERAS", "100.00", "001.00"}},
        {"18", {"SERVICIOS DIGITALES PRESTADOS A TRAVES DE INTERNET", "100.00", "030.00"}},
        {"19", {"ASISTENCIA TECNICA", "100.00", "030.00"}},
        {"30", {"PERSONA NATURAL - RENTA DE PRIMERA CATEGORIA", "080.00", "030.00"}},
        {"31", {"PERSONA NATURAL - RENTA DE SEGUNDA CATEGORIA", "100.00", "030.00"}},
        {"32", {"PERSONA NATURAL - RENTA DE CUARTA CATEGORIA", "080.00", "030.00"}},
        {"33", {"PERSONA NATURAL - RENTA DE QUINTA CATEGORIA", "100.00", "030.00"}},
        {"34", {"RECUPER.CAPITAL INV. LIT. G) ART.76 TUO DE LA LEY DEL IMP.A LA RENTA", "999.99", "030.00"}},
        {"35", {"RETENC.SOCIEDAD GESTIÓN COLECTIVA INC.B)ART.77-A TUO LEY IMP.A LA RTA", "100.00", "030.00"}},
        {"99", {"OTROS"}}}},
      // Kinds of relationship with a company abroad: description and a flag.
      {"918", 106, {1, 106}, {}, {},
       {{"01", {"SUCURSALES, AGENCIAS O ESTABLECIMIENTOS PERMANENTES U OFICINAS DE REPRESENTACION", "0"}},
        {"02", {"PARTICIPACION EN LA EMPRESA DEL EXTERIOR - ACCIONES", "1"}},
        {"03", {"PARTICIPACION EN LA EMPRESA DEL EXTERIOR - TITULAR", "0"}},
        {"04", {"PARTICIPACION EN LA EMPRESA DEL EXTERIOR - DIRECTOR", "0"}},
        {"05", {"PARTICIPACION EN LA EMPRESA DEL EXTERIOR - BENEFICIARIO", "0"}},
        {"06", {"PARTICIPACION EN LA EMPRESA DEL EXTERIOR - PRESTAMISTA", "0"}},
        {"07", {"NINGUNA VINCULACION", "0"}},
        {"99", {"OTRO TIPO DE VINCULACION", "0"}}}},
      // Kinds of operation abroad: description and two flags.
      {"919", 71, {1, 70, 71}, {}, {},
       {{"01", {"COMPRA DE BONOS", "1", "1"}},
        {"02", {"COMPRA DE CERTIFICADOS", "1", "1"}},
        {"03", {"INVERSION EN BOLSA DE VALORES", "1", "1"}},
        {"04", {"PRESTAMOS", "0", "1"}},
        {"05", {"COMPRA DE ACCIONES", "1", "1"}},
        {"06", {"COMPRA DE INMUEBLES", "1", "1"}},
        {"07", {"COMPRA DE VEHICULOS, AERONAVES O EMBARCACIONES", "1", "1"}},
        {"99", {"OTROS", "1", "1"}}}},
      // Kinds of asset held in trust, laid out as group 919.
      {"926", 71, {1, 70, 71}, {}, {},
       {{"01", {"BIENES MUEBLES", "1", "1"}},
        {"02", {"BIENES INMUEBLES", "1", "1"}},
        {"03", {"ACTIVOS MOBILIARIOS(CERTIFICADOS,ACCIONES O BONOS DE TITULIZACION)", "1", "1"}},
        {"04", {"HIPOTECAS", "1", "1"}},
        {"05", {"PRENDAS", "1", "1"}},
        {"06", {"CREDITOS (CUENTAS POR COBRAR)", "1", "1"}},
        {"99", {"OTROS", "1", "1"}}}},
      // Kinds of securitising company.
      {"927", 41, {1}, {}, {},
       {{"01", {"EMPRESA EMISORA O SOCIEDAD TITULIZADORA"}}, {"02", {"SOCIEDADES DE PROPOSITO ESPECIAL - S.A.C."}}}},
      // The lists of the declaration and its registers: the description alone.
      Plain("831", {{"1", {"Sociedades e Instituciones religiosas (inc. a) del art. 19° del TUO de la Ley del "
                           "Impuesto a la Renta)"}},
                    {"2", {"Fundaciones afectas y  asociaciones sin fines de lucro (inc. b) del art. 19° del TUO "
                           "de la Ley del Impuesto a la Renta)"}},
                    {"3", {"Univ. Privadas constituidas bajo la forma jurídica-art.6° Ley 23733(inciso m) del "
                           "art.19° del TUO de la Ley del Impto. a la Renta)"}},
                    {"4", {"Otros - Especifique"}}}),
      Plain("832", {{"1", {"Sector Público Nacional (inc. a) del art. 18° del TUO de la Ley del Impuesto a la "
                           "Renta)"}},
                    {"2", {"Fundac. establec.para fines de cultura,investig.superior,benefic.,Asist.social y "
                           "hospit.y Benef.social.(inc.c)art.18°TUO Ley Impto.a la Rta."}},
                    {"3", {"Entidades de auxilio mutuo (inc. d) del art. 18° del TUO de la Ley de Impuesto a la "
                           "Renta"}},
                    {"4", {"Comunidades campesinas (inc. e) del art. 18° del TUO de la Ley del Impuesto a la "
                           "Renta)"}},
                    {"5", {"Comunidades nativas (inc. f) del art. 18° del TUO de la Ley de Impuesto a la Renta)"}},
                    {"6", {"Otros - Especifique"}}}),
      Plain("833", {{"1", {"Ley"}},
                    {"2", {"Decreto Ley "}},
                    {"3", {"Decreto Supremo"}},
                    {"4", {"Decreto Legislativo"}},
                    {"5", {"Decreto de Urgencia"}},
                    {"9", {"Otros"}}}),
      Plain("834", {{"1", {"Sector Agrario - Ley 27360"}},
                    {"2", {"Acuicultura Ley N° 27460 Ley de Promoción y Desarrollo de la Acuicultura"}},
                    {"3", {"Empresa industrial ubicada en Zona de Frontera – Ley N° 27158"}},
                    {"4", {"Turismo – Depreciación del 10% inmuebles de establecimientos de hospedaje – Ley N° "
                           "26962"}},
                    {"5", {"Construcción - Determinación de la Renta segun Inc a) art°63° del TUO del Impuesto a "
                           "la Renta"}},
                    {"6", {"Construcción - Determinación de la Renta segun Inc b) art°63° del TUO del Impuesto a "
                           "la Renta"}},
                    {"7", {"Construcción - Determinación de la Renta segun Inc c) art°63° del TUO del Impuesto a "
                           "la Renta"}},
                    {"9", {"Otros - Especifique"}}}),
      Plain("835", {{"1", {"Fusión por Constitución"}},
                    {"2", {"Fusión por Absorción"}},
                    {"3", {"Escisión por División"}},
                    {"4", {"Escisión por Segregación"}},
                    {"5", {"Otras formas de Reorg. De Sociedades"}}}),
      Plain("836", {{"1", {"Juzgado Civil"}}, {"2", {"Juzgado Penal"}}, {"3", {"Corte superior"}},
                    {"4", {"Corte Suprema"}}}),
      Plain("838", {{"1", {"Profesional Independiente competente y colegiado"}},
                    {"2", {"Organismo Técnico Competente"}}}),
      Plain("839", {{"1", {"Notario Publico"}}, {"2", {"Juez de Paz"}}}),
      Plain("841", {{"01", {"Persona Natural Domiciliado"}},
                    {"02", {"Persona Juridica Domiciliado"}},
                    {"03", {"Persona Natural No Domiciliado"}},
                    {"04", {"Persona Juridica No Domiciliado"}},
                    {"05", {"Consolidado"}}}),
      // Document types: long description, short name, a digit, number length, six flags,
      // display order, 39 use-context flags, a flag, data kind, length kind.
      {"044", 130, {1, 32, 44, 46, 49, 56, 59, 126, 128, 130}, {}, {},
       {{"-",
         {"SIN DOCUMENTO", "", "", "15", "000000", "00",
          "000000000000100000000000000000000000000", "0", "0", "1"},
         "001"},
        {"0",
         {"OTROS TIPOS DE DOCUMENTOS", "OTROS", "", "15", "000000", "15",
          "000000000000000000000000001011101111001", "1", "0", "0"},
         "015"},
        {"1",
         {"DOC. NACIONAL DE IDENTIDAD", "DNI", "2", "08", "111110", "03",
          "111111111111111111111111110111110111111", "1", "5", "1"},
         "002"},
        {"2",
         {"CARNET DE FUERZAS POLICIALES", "CARNET FFPP", "3", "12", "111111", "05",
          "111111111111111111111111110111110111001", "1", "0", "0"},
         "006"},
        {"3",
         {"CARNET DE FUERZAS ARMADAS", "CARNET FFAA", "4", "12", "111111", "06",
          "111111111111111111111111110111110111001", "1", "0", "0"},
         "007"},
        {"4",
         {"CARNET DE EXTRANJERIA", "CARNET EXT.", "5", "12", "111111", "07",
          "111111111111111111111111111111111111111", "1", "0", "0"},
         "008"},
        {"5",
         {"LIBRETA-CEDULA TRIBUTARIA", "L.T./C.T.", "", "10", "100000", "11",
          "000000000000000000000100000000000000000", "0", "0", "0"},
         "009"},
        {"6",
         {"REG. UNICO DE CONTRIBUYENTES", "RUC", "", "11", "000110", "01",
          "000001000001100111011111010111110111111", "0", "5", "1"},
         "010"},
        {"7",
         {"PASAPORTE", "PASAPORTE", "6", "12", "111111", "08",
          "111111111111111111111111111111111111111", "1", "0", "0"},
         "011"},
        {"8",
         {"DOC. PROVISIONAL DE IDENTIDAD", "DPI", "2", "08", "111010", "04",
          "111111111111000000100000000100010111000", "1", "5", "1"},
         "012"},
        {"10",
         {"AUTOGENERADO", "AUTOGENERADO", "1", "15", "001001", "09",
          "010000011001000000100000000000000000000", "1", "0", "1"},
         "003"},
        {"11",
         {"PART. DE NACIMIENTO-IDENTIDAD", "P. NAC.", "1", "15", "001001", "10",
          "010000011001000000100000000000010111000", "1", "0", "0"},
         "014"},
        {"12",
         {"DOC. EDUCACION SUPERIOR", "ED. SUP", "", "15", "000001", "14",
          "000000001010000000100000000000000000000", "1", "0", "0"},
         "013"},
        {"13",
         {"TRAB. MENOR DE EDAD/INTERDICT", "MENOR/INTER.", "1", "15", "010001", "13",
          "100111000110000000100000000000000000000", "1", "0", "1"},
         "005"},
        {"14",
         {"TRABAJADOR MENOR DE EDAD", "MENOR EDAD", "1", "15", "010001", "13",
          "100111000110000000100000000000000000000", "1", "0", "1"},
         "017"},
        {"15",
         {"INTERDICTO", "INTERDICTO", "1", "15", "010001", "13",
          "100111000110000000100000000000000000000", "1", "0", "1"},
         "018"},
        {"99",
         {"CONSOLIDADO", "CONSOLIDADO", "9", "16", "000000", "16",
          "000000000000000000000000000001000000101", "1", "0", "0"},
         "016"}}}
  };
  return groups;
}

// The characters of a text, each as its UTF-8 bytes, viewed in place.
std::vector<std::string_view> Characters(std::string_view text) {
  // Each element views bytes of `text`, so `text` must outlive the result. In Layout the texts
  // view the static table or the caller's data.
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    // The last character stops at the end of the text even when its continuation bytes are cut
    // short.
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace

// The record is built in two passes. Characters are first dropped into a vector of one-character
// slots, and the slots are then joined into bytes.
std::string Layout(int length, std::span<const Placed> fields) {
  if (length == 0) {
    if (fields.size() != 1) throw std::logic_error("un registro sin longitud lleva un solo texto");
    // The record is the one text as it stands, with no padding and no length check.
    return std::string(fields.front().text);
  }
  std::vector<Placed> sorted(fields.begin(), fields.end());
  // Sorting by position lets one left-to-right pass detect overlap with a single running bound.
  // Sorting does not keep the given order of equal positions, but two non-empty texts at the same
  // position collide whichever comes first.
  std::ranges::sort(sorted, {}, &Placed::position);
  // Every slot starts as a blank, so any position no text reaches reads as a blank.
  std::vector<std::string_view> record(static_cast<std::size_t>(length), " ");
  int free = 1;  // the first position not yet taken
  for (const auto& [position, text] : sorted) {
    const auto characters = Characters(text);
    // `end` is one past the text's last position. For example, "1000" at 18 gives end 22, covering
    // 18 to 21.
    const int end = position + static_cast<int>(characters.size());
    // A text is refused when it starts inside an earlier text, or at a position below 1 (free
    // starts at 1), or when it runs past the record. An empty text at position p passes whenever p
    // ≥ free and p − 1 ≤ length.
    if (position < free || end - 1 > length)
      throw std::logic_error("el texto \"" + std::string(text) + "\" no cabe en la posición " +
                             std::to_string(position));
    // Slots are overwritten character by character, so multi-byte characters keep all their bytes
    // in one slot.
    std::ranges::copy(characters, record.begin() + (position - 1));
    free = std::max(free, end);
  }
  std::string out;
  // This reserve is only a lower bound. A record with multi-byte characters is longer in bytes
  // than `length`: 83 characters holding one "Ó" come to 84 bytes.
  out.reserve(record.size());
  for (const auto c : record) out += c;
  return out;
}

// Each group's codes become rows in table order. Each row holds the group's numero, the code's
// argumento, the laid-out record and the chosen correl.
std::vector<family::ParamRow> ParamRows() {
  std::vector<family::ParamRow> rows;
  for (const auto& group : Groups()) {
    for (const auto& code : group.codes) {
      // Every row starts from a fresh copy of the group's constants, so one code's fields never
      // carry into the next row.
      std::vector<Placed> placed = group.constants;
      for (std::size_t i = 0; i < code.fields.size(); ++i)
        placed.push_back({group.positions.at(i), code.fields[i]});
      // Layout runs here for every row, so a table entry that does not fit throws during
      // ParamRows, before any row is returned.
      rows.push_back({std::string(group.numero), std::string(code.argumento), Layout(group.length, placed),
                      std::string(code.correl.empty() ? group.correl : code.correl)});
    }
  }
  return rows;
}

}  // namespace zev::installer
