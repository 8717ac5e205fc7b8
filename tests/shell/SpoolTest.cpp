/*
 * Checks that RegistraSpool names each spool file one past the last, 00000001.PRN and then
 * 00000002.PRN. Each call also stores a SPOOL row holding the report code, a six-digit sequence,
 * the configured user, the clock's time, and the document type and number.
 */
#include "shell/Spool.h"

#include <gtest/gtest.h>

#include "shell/InstalledContext.h"

namespace zev::shell {
namespace {

class RegistraSpoolTest : public testing::InstalledContextTest {};

TEST_F(RegistraSpoolTest, TheRowCarriesTheConfiguredUserAndTheClock) {
  ctx.sSysUser = "O'HARA";
  ctx.sRutaRPT = "C:\\FAM\\RPT";
  EXPECT_EQ(ModFuncionesGenerales::RegistraSpool(ctx, "RPJ021", 6, "20100070970"), "00000001.PRN");
  EXPECT_EQ(ModFuncionesGenerales::RegistraSpool(ctx, "RPJ021", 6, "20100070970"), "00000002.PRN");

  const auto rows = ctx.dbDatos.Query("SELECT * FROM SPOOL ORDER BY Archivo");
  ASSERT_EQ(rows.size(), 2u);
  const db::Row& row = rows[1];
  EXPECT_EQ(row["CodRep"].Text(), "RPJ021");
  EXPECT_EQ(row["Secuencia"].Text(), "000002");
  EXPECT_EQ(row["Archivo"].Text(), "00000002.PRN");
  // The apostrophe in the user name must come back exactly as it was set.
  EXPECT_EQ(row["Usuario"].Text(), "O'HARA");
  EXPECT_EQ(row["Fecha"].Date(), clock.Now());
  EXPECT_EQ(row["TIP_DOC_D"].Integer(), 6);
  EXPECT_EQ(row["Doc_id_d"].Text(), "20100070970");
}

}  // namespace
}  // namespace zev::shell
