// What each key filter does with a key: keeps it, changes it (a letter turned upper case) or
// discards it. The rules that once shared a name in two places are told apart here.
#include "platform/family/Teclas.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/forms/ScriptedDesktop.h"

namespace zev::family {
namespace {

// Backspace and Enter are not treated alike by every filter: Digitos keeps Backspace but discards
// Enter, while Ninguno keeps both.
constexpr int kBack = 8;
constexpr int kEnter = 13;
constexpr int kEnie = 0xD1;  // Ñ in the code page

// Filtra needs only a ZEVUtil built on a scripted desktop, so each test gets a fresh one and needs
// no database.
class TeclasTest : public ::testing::Test {
 protected:
  forms::ScriptedDesktop desktop;
  // Held const, so each filter here works through a const ZEVUtil.
  const ZEVUtil util{desktop};
};

TEST_F(TeclasTest, EachFilterKeepsChangesOrDiscardsEachKey) {
  // One row per filter and key. queda is what Filtra returns: the key itself, the key turned upper
  // case, or 0.
  struct Caso {
    Filtro filtro;
    int tecla;
    int queda;  // 0: discarded
  };
  const Caso casos[] = {
      {Filtro::Ninguno, 'a', 'a'},           {Filtro::Ninguno, kEnter, kEnter},
      {Filtro::Digitos, '7', '7'},           {Filtro::Digitos, kBack, kBack},
      {Filtro::Digitos, '.', 0},             {Filtro::Digitos, 'a', 0},
      {Filtro::Digitos, kEnter, 0},          {Filtro::Porcentaje, '.', '.'},
      {Filtro::Porcentaje, '5', '5'},        {Filtro::Porcentaje, '-', 0},
      {Filtro::LetrasYBlanco, 'a', 'a'},     {Filtro::LetrasYBlanco, 'Z', 'Z'},
      {Filtro::LetrasYBlanco, ' ', ' '},     {Filtro::LetrasYBlanco, '-', 0},
      {Filtro::LetrasYBlanco, kEnie, 0},     {Filtro::LetrasYBlanco, kBack, kBack},
      {Filtro::LetrasYGuion, 'a', 'a'},      {Filtro::LetrasYGuion, '-', '-'},
      {Filtro::LetrasYGuion, ' ', 0},        {Filtro::LetrasYGuion, '.', 0},
      {Filtro::MayusculasYBlanco, 'a', 'A'}, {Filtro::MayusculasYBlanco, ' ', ' '},
      {Filtro::MayusculasYBlanco, '-', 0},   {Filtro::MayusculasYBlanco, '9', '9'},
      {Filtro::MayusculasYSignos, 'b', 'B'}, {Filtro::MayusculasYSignos, ' ', ' '},
      {Filtro::MayusculasYSignos, '-', '-'}, {Filtro::MayusculasYSignos, '.', '.'},
      {Filtro::MayusculasYSignos, '/', '/'}, {Filtro::MayusculasYSignos, ',', 0},
      {Filtro::MayusculasYSignos, kEnie, 0}, {Filtro::UnoODos, '1', '1'},
      {Filtro::UnoODos, '2', '2'},           {Filtro::UnoODos, '3', 0},
      {Filtro::UnoODos, kBack, kBack},       {Filtro::Documento, 'x', 0},
      {Filtro::Documento, '4', '4'},         {Filtro::Documento, kEnter, 0},
  };
  // The rows carry no names, so a failure is labelled with the filter's underlying integer and the
  // key code.
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.filtro)) + " " + std::to_string(c.tecla));
    EXPECT_EQ(Filtra(util, c.filtro, c.tecla), c.queda);
  }
}

// The two name filters differ on Enter: Nombre discards it and NombreMayusculas keeps it. Both
// keep Backspace and refuse '*'.
TEST_F(TeclasTest, TheNameFiltersKeepANamesSignsAndTheUpperCaseOneKeepsEnter) {
  // The lower-case counterpart that NombreMayusculas turns into kEnie, the upper-case letter of
  // the code page.
  constexpr int kEnieMinuscula = 0xF1;
  struct Caso {
    Filtro filtro;
    int tecla;
    int queda;
  };
  const Caso casos[] = {
      {Filtro::Nombre, 'a', 'a'},           {Filtro::Nombre, '\'', '\''},
      {Filtro::Nombre, '-', '-'},           {Filtro::Nombre, kBack, kBack},
      {Filtro::Nombre, kEnter, 0},          {Filtro::Nombre, '*', 0},
      {Filtro::NombreMayusculas, 'e', 'E'}, {Filtro::NombreMayusculas, kEnieMinuscula, kEnie},
      {Filtro::NombreMayusculas, ' ', ' '}, {Filtro::NombreMayusculas, kEnter, kEnter},
      {Filtro::NombreMayusculas, '*', 0},   {Filtro::NombreMayusculas, kBack, kBack},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.filtro)) + " " + std::to_string(c.tecla));
    EXPECT_EQ(Filtra(util, c.filtro, c.tecla), c.queda);
  }
}

// The one capitaliser of the registers' and the blocks' keys: every letter of the code page,
// and nothing else changed.
TEST(MayusculaDePaginaTest, TurnsThePagesLettersAndLeavesTheRest) {
  // Each pair is a key and what it becomes. Only lower-case letters change; upper-case letters,
  // digits, signs, control keys and 0 come back as they went in.
  const std::pair<int, int> casos[] = {
      {'a', 'A'},   {'z', 'Z'},   {'A', 'A'}, {0xF1, kEnie}, {0xE1, 0xC1}, {0xFC, 0xDC},
      {'1', '1'},   {'-', '-'},   {' ', ' '}, {kBack, kBack}, {kEnter, kEnter}, {0, 0},
  };
  for (const auto& [tecla, queda] : casos) EXPECT_EQ(MayusculaDePagina(tecla), queda) << tecla;
}

// Options change the answer: with conPunto (the field already holds a point) Porcentaje discards a
// second '.', and RepitePunto is true only for that key under that filter. With
// documentoConLetras, Documento takes a letter upper-cased, yet '-' is still refused.
TEST_F(TeclasTest, WhatAFieldHoldsDecidesThePointAndTheDocumentsLetters) {
  // Without options, the first table shows Porcentaje keeping '.'; once the field holds a point,
  // the same key gives 0.
  EXPECT_EQ(Filtra(util, Filtro::Porcentaje, '.', {.conPunto = true}), 0);
  EXPECT_TRUE(RepitePunto(Filtro::Porcentaje, '.', {.conPunto = true}));
  EXPECT_FALSE(RepitePunto(Filtro::Porcentaje, '5', {.conPunto = true}));
  EXPECT_FALSE(RepitePunto(Filtro::MayusculasYSignos, '.', {.conPunto = true}));
  // The first table shows 'x' discarded by Documento without options; with documentoConLetras it
  // passes as 'X'.
  EXPECT_EQ(Filtra(util, Filtro::Documento, 'x', {.documentoConLetras = true}), 'X');
  EXPECT_EQ(Filtra(util, Filtro::Documento, '-', {.documentoConLetras = true}), 0);
}

}  // namespace
}  // namespace zev::family
