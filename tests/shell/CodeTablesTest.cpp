/*
 * Tests the look-ups over the parameter code tables: reading one field of a row, naming and
 * checking document types and locations, filling a combo box with a group's entries, choosing an
 * entry by its code, checking document numbers, and building value lists for grids. Each list test
 * fills the fixture's one combo box and reads it back through Items and Codes, so the expected
 * texts are checked by fixed character positions with Left, Mid and Right. Conditions that callers
 * append carry `?` marks bound to the trailing values, so apostrophes and SQL signs in codes or
 * patterns count as plain characters.
 */
#include "shell/CodeTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/Text.h"
#include "shell/InstalledContext.h"

namespace zev::shell {
namespace {

using namespace ModFuncionesGenerales;

// Pads `text` on the right with blanks to `n` characters. For example, Padded("RUC", 11) is "RUC"
// followed by eight blanks, which matches fields that are read back with their blanks kept.
std::string Padded(std::string_view text, long n) {
  return std::string(text) + rt::Space(n - static_cast<long>(rt::Len(text)));
}

// Every test fills the same combo box `lista`, and each new fill is expected to replace the
// previous entries.
class CodeTablesTest : public testing::InstalledContextTest {
 protected:
  // Reads the entries in list order, from index 0 to ListCount() - 1.
  std::vector<std::string> Items() const {
    std::vector<std::string> items;
    for (int i = 0; i < lista.ListCount(); ++i) items.push_back(lista.List(i));
    return items;
  }
  // The codes of a document-type list, cut where the callers cut them.
  std::vector<std::string> Codes() const {
    // Keeps the first two characters of each entry. A leading blank entry gives "  ", so the blank
    // entry shows up among the expected codes.
    std::vector<std::string> codes;
    for (const auto& item : Items()) codes.push_back(rt::Left(item, 2));
    return codes;
  }

  // `lista` is declared after `form` and is a reference into it, so the form must be built first
  // and must outlive every use of the list.
  forms::Form form{desktop, "frmPrueba"};
  forms::ComboBox& lista = form.Add<forms::ComboBox>("cboLista");
};

// ------------------------------------------------------------------ one-row look-ups

TEST_F(CodeTablesTest, LeeParamReturnsTheFieldAsStored) {
  // Each case gives the group, the code, the number of characters to read, the 1-based starting
  // character, and the expected text. Trailing blanks are part of the expected text, as in "RUC"
  // padded to 11 when read from character 32.
  const std::tuple<const char*, const char*, int, int, std::string> cases[] = {
      {"044", "6", 11, 32, Padded("RUC", 11)},
      {"044", "0", 11, 32, ""},  // "OTROS" reads as nothing
      {"044", "0", 30, 1, Padded("OTROS TIPOS DE DOCUMENTOS", 30)},
      {"404", "20050101", 12, 1, "00003300.00"},
      {"840", "16", 6, 78, "004.99"},
      {"044", "9", 11, 32, ""},       // no such code
      {"044", " 6", 11, 32, ""},      // the code is not trimmed
      {"044", "O'HARA", 11, 32, ""},  // an apostrophe is just a character
  };
  // The lengths are cast to std::int16_t to match LeeParam's parameters. The group and code are
  // printed when a case fails.
  for (const auto& [grupo, codigo, longitud, inicio, esperado] : cases)
    EXPECT_EQ(LeeParam(ctx, grupo, codigo, static_cast<std::int16_t>(longitud), static_cast<std::int16_t>(inicio)),
              esperado)
        << grupo << " " << codigo;
}

TEST_F(CodeTablesTest, DocumentTypeNamesAndExistence) {
  // The second argument picks the name. Name 1 is the long name, padded to 30 characters; name 2
  // is the short name of 11 characters. The code is trimmed here, so " 6 " finds type 6, unlike
  // LeeParam.
  EXPECT_EQ(DescTipoDoc(ctx, " 6 ", 1), Padded("REG. UNICO DE CONTRIBUYENTES", 30));
  EXPECT_EQ(DescTipoDoc(ctx, "10", 2), "AUTOGENERAD");
  EXPECT_EQ(DescTipoDoc(ctx, "9", 1), "");

  // The third argument is a use. Type 5 is admitted to use 80 but not to use 82, and an unknown
  // type fails whatever the use.
  EXPECT_TRUE(ExisteTipoDoc(ctx, " 6 ", 0));
  EXPECT_TRUE(ExisteTipoDoc(ctx, "6", 82));
  EXPECT_FALSE(ExisteTipoDoc(ctx, "5", 82));  // not admitted to that use
  EXPECT_TRUE(ExisteTipoDoc(ctx, "5", 80));
  EXPECT_FALSE(ExisteTipoDoc(ctx, "9", 0));

  // ExisteParam trims the code, so " 9589 " is found in group 976. A code carrying quoted SQL
  // finds no row.
  EXPECT_TRUE(ExisteParam(ctx, "976", " 9589 "));
  EXPECT_FALSE(ExisteParam(ctx, "044", "9589"));
  EXPECT_FALSE(ExisteParam(ctx, "976", "9589' OR '1'='1"));
}

TEST_F(CodeTablesTest, LocationNamesFromTheParts) {
  // All three names come from the same six-character location code. A code that names no place
  // gives an empty text for each of the three.
  EXPECT_EQ(ModGen00::NombreDepartamento(ctx, "080910"), "CUSCO");
  EXPECT_EQ(ModGen00::NombreProvincia(ctx, "080910"), "LA CONVENCION");
  EXPECT_EQ(ModGen00::NombreDistrito(ctx, "080910"), "PICHARI");
  EXPECT_EQ(ModGen00::NombreDistrito(ctx, "150105"), "BREÑA");
  // The loop holds the three functions as one type, so they must share a signature.
  for (auto nombre : {ModGen00::NombreDepartamento, ModGen00::NombreProvincia, ModGen00::NombreDistrito})
    EXPECT_EQ(nombre(ctx, "990000"), "");
}

// ------------------------------------------------------------------ document-type lists

TEST_F(CodeTablesTest, DocumentTypesOfAUseInTheirDisplayOrder) {
  // Use 82 lists its types in display order rather than code order, which is why RUC ("06") comes
  // before "01".
  CargaComboTipoDoc(ctx, lista, 82, false);
  EXPECT_EQ(Codes(), (std::vector<std::string>{"06", "01", "02", "03", "04", "07"}));
  const std::string ruc = Items()[0];
  // Each entry is laid out as: the two-character code, "  -  ", the name padded to 60 characters
  // (characters 8 to 67), then "11" at 68, "5" at 71 and "1" at 73. That is 73 characters in all.
  EXPECT_EQ(ruc, "06  -  " + Padded("REG. UNICO DE CONTRIBUYENTES", 60) + "11 5 1");
  EXPECT_EQ(rt::Mid(ruc, 68, 2), "11");
  EXPECT_EQ(rt::Mid(ruc, 71, 1), "5");
  EXPECT_EQ(rt::Mid(ruc, 73, 1), "1");

  // Filling again replaces the entries; the blank entry comes first.
  CargaComboTipoDoc(ctx, lista, 88, true);
  // With the blank entry asked for, use 88 adds types "00" and "99" after the ones of use 82.
  EXPECT_EQ(Codes(), (std::vector<std::string>{"  ", "06", "01", "02", "03", "04", "07", "00", "99"}));
  EXPECT_EQ(Items()[0], rt::Space(75));
}

TEST_F(CodeTablesTest, ShortNamesKeepTheSamePositions) {
  // The short names are padded to the same 60 characters as the long names. Callers that read
  // fixed positions therefore work on either list.
  ModGen00::CargaComboTipoDocAbrev(ctx, lista, 97, false);
  ASSERT_GT(lista.ListCount(), 0);
  for (const auto& item : Items()) {
    EXPECT_EQ(rt::Mid(item, 3, 5), "  -  ") << item;
    EXPECT_NE(rt::Mid(item, 68, 2), "  ") << item;
  }
  EXPECT_EQ(Items()[0], "06  -  " + Padded("RUC", 60) + "11 5 1");
}

// ------------------------------------------------------------------ code-table lists

TEST_F(CodeTablesTest, CodeFirstAndDescriptionFirstEntries) {
  // In this layout the code is padded to 20 characters and the description follows it. The
  // description "Decreto Ley " keeps its trailing blank.
  CargaComboParam(ctx, lista, "833", "", 25, 1, false, false, 1);
  EXPECT_EQ(Items().front(), Padded("1", 20) + "Ley");
  EXPECT_EQ(Items()[1], Padded("2", 20) + "Decreto Ley ");
  EXPECT_EQ(lista.ListCount(), 6);

  // Ordered by the description; the code at the end, whatever characters come before it.
  CargaComboParam(ctx, lista, "834", "", 130, 1, true, true, 2);
  // There are nine entries: one blank entry of 75 characters, then eight entries of 171 characters
  // each. The code sits in the last ten characters and is read with Right and then Trim.
  ASSERT_EQ(lista.ListCount(), 9);
  EXPECT_EQ(Items()[0], rt::Space(75));
  std::vector<std::string> codes;
  for (int i = 1; i < lista.ListCount(); ++i) {
    EXPECT_EQ(rt::Len(lista.List(i)), 171u);
    codes.push_back(rt::Trim(rt::Right(lista.List(i), 10)));
  }
  // The codes come out of order (2, 5, 6, 7, 3, ...) because the entries are sorted by their
  // descriptions.
  EXPECT_EQ(codes, (std::vector<std::string>{"2", "5", "6", "7", "3", "9", "1", "4"}));
}

TEST_F(CodeTablesTest, TheCallersConditionTakesBoundValues) {
  // The `?` is bound to "9", which drops one of the group's six rows. Binding "O'HARA" drops none
  // and does not break the statement.
  CargaComboParam(ctx, lista, "833", " and argumento <> ? ", 25, 1, false, false, 1, {"9"});
  EXPECT_EQ(lista.ListCount(), 5);
  CargaComboParam(ctx, lista, "833", " and argumento <> ? ", 25, 1, false, false, 1, {"O'HARA"});
  EXPECT_EQ(lista.ListCount(), 6);
  // Group 777 has no rows, yet the blank entry is still added.
  CargaComboParam(ctx, lista, "777", "", 25, 1, false, true, 1);
  EXPECT_EQ(Items(), std::vector<std::string>{rt::Space(75)});
}

TEST_F(CodeTablesTest, LikeListsTakeThePatternAndABoundCondition) {
  // The code in 12, five blanks, the description from the 18th character.
  CargaComboParamLike(ctx, lista, "918", "*", 115, 1, false, 1);
  // The pattern "*" takes all eight rows of group 918.
  ASSERT_EQ(lista.ListCount(), 8);
  EXPECT_EQ(rt::Mid(Items()[1], 1, 17), Padded("02", 17));
  EXPECT_EQ(rt::Trim(rt::Mid(Items()[1], 18, 69)), "PARTICIPACION EN LA EMPRESA DEL EXTERIOR - ACCIONES");
  // This only checks character 123 of the entry; the test does not say what it holds.
  EXPECT_EQ(rt::Mid(Items()[1], 123, 1), "1");

  // The operations by a flag of their record: every one has its 71st character "1", the
  // loans alone a "0" at the 70th.
  CargaComboParamLike(ctx, lista, "919", "*", 75, 1, false, 1, " and mid(funcion,?,1)=? ", {71, "1"});
  EXPECT_EQ(lista.ListCount(), 8);
  CargaComboParamLike(ctx, lista, "919", "*", 75, 1, false, 1, " and mid(funcion,?,1)=? ", {70, "1"});
  EXPECT_EQ(Codes(), (std::vector<std::string>{"01", "02", "03", "05", "06", "07", "99"}));

  // The patterns use "?" for one character and "*" for any run. "%" and an apostrophe only ever
  // match themselves, so both of those give an empty list.
  const std::pair<const char*, std::vector<std::string>> patrones[] = {
      {"0?", {"01", "02", "03", "04", "05", "06", "07"}},
      {"9*", {"99"}},
      {"%", {}},  // a sign of SQL's own is a plain character here
      {"O'HARA*", {}},
  };
  for (const auto& [patron, codigos] : patrones) {
    CargaComboParamLike(ctx, lista, "919", patron, 75, 1, false, 1);
    EXPECT_EQ(Codes(), codigos) << patron;
  }
  // The blank entry comes first even with a condition, and the bound "9589" leaves that code out.
  CargaComboParamLike(ctx, lista, "976", "*", 50, 1, true, 2, " and Argumento <> ? ", {"9589"});
  EXPECT_EQ(Items().front(), rt::Space(75));
  EXPECT_TRUE(std::ranges::none_of(Items(), [](const std::string& i) { return i.starts_with("9589"); }));
}

TEST_F(CodeTablesTest, ABlankDescriptionShowsEmpty) {
  // The short name of "-" is all blanks.
  CargaComboParam(ctx, lista, "044", " and argumento = ? ", 11, 32, false, false, 1, {"-"});
  EXPECT_EQ(Items(), std::vector<std::string>{Padded("-", 20)});
  const auto values = CargaValoresTipoDoc(ctx);
  // any_of is used rather than the first match because the value list can hold "0" more than once.
  // The display lambda further down keeps only the first entry of a value.
  EXPECT_TRUE(std::ranges::any_of(values, [](const auto& v) { return v.value == "0" && v.display.empty(); }));
}

// ------------------------------------------------------------------ choosing by code

TEST_F(CodeTablesTest, ChoosingByTheCodeAtTheStart) {
  // The blank entry sits at index 0, so "01" is at index 2.
  CargaComboTipoDoc(ctx, lista, 82, true);
  std::vector<int> clicked;
  // Records the index that is selected each time a Click fires, to show how the search walks the
  // list.
  lista.On(forms::Event::Click, [&](forms::EventArgs&) { clicked.push_back(lista.ListIndex()); });

  // The code is trimmed and compared with the first 2 characters of each entry. Each entry is
  // selected in turn until one matches, so Click fires for 0, 1 and 2.
  BuscaCodigoInicio(ctx, lista, " 01 ", 2);
  EXPECT_EQ(lista.ListIndex(), 2);
  EXPECT_EQ(clicked, (std::vector<int>{0, 1, 2}));  // every entry tried was chosen

  // When no entry matches, the search ends on the last entry and leaves it selected.
  BuscaCodigoInicio(ctx, lista, "55", 2);
  EXPECT_EQ(lista.ListIndex(), lista.ListCount() - 1);

  // On an empty list the search neither throws nor selects, and ListIndex stays -1.
  lista.Clear();
  EXPECT_NO_THROW(BuscaCodigoInicio(ctx, lista, "01", 2));
  EXPECT_EQ(lista.ListIndex(), -1);
}

TEST_F(CodeTablesTest, ChoosingByTheCodeAtTheEnd) {
  // With these arguments the description comes first and the code is at the end of each entry.
  CargaComboParam(ctx, lista, "841", "", 35, 1, true, false, 1);
  BuscaCodigoFinal(ctx, lista, "04", 2);
  EXPECT_EQ(rt::Left(lista.Text(), 31), "Persona Juridica No Domiciliado");
  // Only the first `n` characters of the code are compared. "0" with n = 1 matches the entry at
  // index 0.
  BuscaCodigoFinal(ctx, lista, "0", 1);  // the first n characters of the code
  EXPECT_EQ(lista.ListIndex(), 0);
  // As with the search from the start, a code that is not found leaves the last entry selected.
  BuscaCodigoFinal(ctx, lista, "77", 2);
  EXPECT_EQ(lista.ListIndex(), lista.ListCount() - 1);
}

// ------------------------------------------------------------------ document numbers

TEST_F(CodeTablesTest, DocumentNumbersByLengthAndCharacters) {
  // Each case gives the type, the number and whether it should be valid. The type is compared by
  // its numeric value, while the number is checked exactly as given.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"6", "20100070970", true},
      {" 06 ", "20100070970", true},   // the type by its numeric value
      {"6", "2010007097", false},      // RUC: exactly 11
      {"6", "2010007097A", false},     // RUC: digits only
      {"6", " 20100070970", false},    // the characters are checked untrimmed
      {"1", "1234567", false},         // DNI: exactly 8
      {"1", "12345678", true},
      {"7", "AB12", true},             // passport: up to 12, letters and digits
      {"7", "AB1234567890", true},
      {"7", "AB12345678901", false},
      {"7", "AB-12", false},
      {"9", "123", false},             // no such type
      {"", "123", false},
      {"6", "   ", false},
  };
  for (const auto& [tipo, numero, valido] : cases)
    EXPECT_EQ(ValidaNumeroDoc(ctx, tipo, numero), valido) << "'" << tipo << "' '" << numero << "'";
}

// A run's one reader keeps each type's row, never an answer: the same type asked for another
// use, or by another spelling, answers as the single look-ups do.
TEST_F(CodeTablesTest, OneReaderForARunAnswersAsTheSingleLookUps) {
  // Each case either asks whether a type exists for a use or checks a number of that type.
  enum class Pregunta { Existe, Numero };
  const std::tuple<Pregunta, const char*, int, const char*, bool> cases[] = {
      {Pregunta::Existe, "5", 80, "", true},
      {Pregunta::Existe, "5", 82, "", false},  // the same row, another use
      {Pregunta::Existe, " 6 ", 82, "", true},
      {Pregunta::Existe, "06", 0, "", false},  // no row of that code as written
      {Pregunta::Numero, " 06 ", 0, "20100070970", true},
      {Pregunta::Numero, "6", 0, "2010007097", false},
      {Pregunta::Existe, "9", 0, "", false},
      {Pregunta::Numero, "9", 0, "123", false},
      {Pregunta::Numero, "7", 0, "AB12", true},
      {Pregunta::Numero, "7", 0, "AB-12", false},
  };
  // One reader answers every case in turn. Later questions about the same type therefore reach it
  // after it has already read that type's row.
  TiposDocumento tipos;
  for (const auto& [pregunta, tipo, contexto, numero, esperado] : cases) {
    const auto uso = static_cast<std::int16_t>(contexto);
    // The single look-up and the reader are asked the same question, and both must give the
    // expected answer.
    const bool suelta = pregunta == Pregunta::Existe ? ExisteTipoDoc(ctx, tipo, uso) : ValidaNumeroDoc(ctx, tipo, numero);
    const bool leida = pregunta == Pregunta::Existe ? tipos.Existe(ctx, tipo, uso) : tipos.NumeroValido(ctx, tipo, numero);
    EXPECT_EQ(suelta, esperado) << "'" << tipo << "' " << contexto << " '" << numero << "'";
    EXPECT_EQ(leida, esperado) << "'" << tipo << "' " << contexto << " '" << numero << "'";
  }
}

// ------------------------------------------------------------------ grid value lists

TEST_F(CodeTablesTest, DocumentTypeValuesShowTheShortName) {
  const auto values = CargaValoresTipoDoc(ctx);
  // The list holds 17 entries, and its last value is "99".
  ASSERT_EQ(values.size(), 17u);
  // Returns the display text of the first entry with that value, or "?" when there is none.
  auto display = [&](std::string_view value) {
    for (const auto& v : values)
      if (v.value == value) return v.display;  // the first entry of a value is the one a grid shows
    return std::string("?");
  };
  EXPECT_EQ(display("6"), Padded("RUC", 11));
  EXPECT_EQ(display("10"), "AUTOGENERAD");
  EXPECT_EQ(display("0"), Padded("OTROS", 11));
  EXPECT_EQ(values.back().value, "99");
}

TEST_F(CodeTablesTest, DocumentTypeValuesOfAUseShowTheirShortNameCut) {
  // With use 88 and a cut of 10, the short names are shortened and lose their padding. For
  // example, "0" shows "OTROS" here, not the padded 11 characters shown by the full list. The
  // entries come in code order, unlike the combo list of the same use.
  const auto values = CargaValoresTipoDoc(ctx, 88, 10);
  std::vector<std::string> shown;
  for (const auto& v : values) shown.push_back(v.value + "=" + v.display);
  EXPECT_EQ(shown, (std::vector<std::string>{"0=OTROS", "1=DNI", "2=CARNET FFP", "3=CARNET FFA", "4=CARNET EXT",
                                             "6=RUC", "7=PASAPORTE", "99=CONSOLIDAD"}));
}

TEST_F(CodeTablesTest, GroupValuesAsTextOrAsNumbers) {
  // A length of 30 cuts "Persona Juridica No Domiciliado" to "Persona Juridica No Domiciliad".
  // With the last argument false, the codes stay as text, such as "01".
  const auto socios = CargaValoresParam(ctx, "841", 1, 30, false);
  ASSERT_EQ(socios.size(), 5u);
  EXPECT_EQ(socios[0].value, "01");
  EXPECT_EQ(socios[0].display, "Persona Natural Domiciliado");
  EXPECT_EQ(socios[3].display, "Persona Juridica No Domiciliad");

  const auto normas = CargaValoresParam(ctx, "833", 1, 25, true);
  ASSERT_EQ(normas.size(), 6u);
  EXPECT_EQ(normas[1].value, "2");
  EXPECT_EQ(normas[1].display, "Decreto Ley ");
  EXPECT_EQ(normas.back().value, "9");

  // A group with no rows gives an empty list.
  EXPECT_TRUE(CargaValoresParam(ctx, "777", 1, 25, true).empty());
}

}  // namespace
}  // namespace zev::shell
