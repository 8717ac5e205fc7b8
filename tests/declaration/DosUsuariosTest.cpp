// Two programs of one family: the working tables are one set for the whole family, so while
// one program has a declaration open no other opens one, and one taxpayer's rows are never
// saved under another's.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "declaration/DeclarationTesting.h"
#include "platform/host/HostTesting.h"
#include "shell/FrmContAbrir.h"
#include "support/InstallerTesting.h"

namespace zev::declaration {
namespace {

namespace fs = std::filesystem;

const std::string kA = "20100000009";
const std::string kB = "20500000008";

// One running program: its own desktop, connection, main window and form.
struct Programa {
  explicit Programa(const fs::path& base) {
    ctx.dbDatos = db::Database::Open(base.string());
    ctx.oUtil = std::make_unique<family::ZEVUtil>(desktop);
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    ctx.sSysUser = "CONTADOR";
    mdi = std::make_unique<shell::MDIFrm>(ctx);
    ctx.mdi = mdi.get();
    ctx.windows.Register("Frm917", [this](shell::Context& c) {
      return std::make_unique<testing::Frm917DePrueba>(c, revisa, consistente);
    });
  }
  ~Programa() {
    ctx.mdi = nullptr;
    mdi.reset();
  }
  // Opens the registered declaration of `ruc` and acts in it; false when the form did not open.
  bool Abre(const std::string& ruc, const std::function<void(Frm917&)>& mientras = {}) {
    bool abierta = false;
    desktop.OnModal("Frm917", [&](forms::Form& f) {
      abierta = true;
      if (mientras) mientras(dynamic_cast<Frm917&>(f));
      f.Unload();
    });
    shell::ModObjetos::AbreDeclaracion(ctx, 1, {ruc, "EMPRESA " + ruc, "False"});
    return abierta && desktop.AllUsed();
  }

  forms::ScriptedDesktop desktop;
  rt::FixedClock clock{rt::DateTime::Serial(2006, 3, 15)};
  shell::Context ctx{desktop, clock};
  std::unique_ptr<shell::MDIFrm> mdi;
  const bool revisa = false;
  const std::optional<bool> consistente = true;
};

class DosUsuariosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    familia_.emplace(raiz_);
    forms::ScriptedDesktop instalador;
    ASSERT_EQ(familia_->Install(instalador), 0);
    auto db = familia_->Open();
    Declaracion(db, kA, "100", 3);
    Declaracion(db, kB, "999", 2);
    db.Execute("INSERT INTO CLAVES VALUES ('CONTADOR', '0')");
    for (const auto& ruc : {kA, kB}) db.Execute("INSERT INTO CONT VALUES (6, ?, 1, ?, 'CONTADOR')", {ruc, "EMPRESA " + ruc});
    base_ = familia_->Folder() / "ZEVBASE.MDB";
  }
  void TearDown() override {
    familia_.reset();
    fs::remove_all(raiz_);
  }

  // A registered declaration of `ruc` with one month of `saldo` and `socios` partners.
  static void Declaracion(db::Database& db, const std::string& ruc, const std::string& saldo, int socios) {
    db.Execute("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero)"
               " VALUES (6, ?, '2005', '0917', 1, '0')",
               {ruc});
    db.Execute("INSERT INTO ACTA (tip_doc_d, doc_id_d, periodo, formulario, per_pag, tipo_asist, saluti, factor)"
               " VALUES (6, ?, '2005', '0917', '200501', '4', ?, 1)",
               {ruc, saldo});
    for (int i = 1; i <= socios; ++i)
      db.Execute("INSERT INTO F917SOCIOS (tip_doc_d, doc_id_d, periodo, formulario, tipo_socio, tipo_doc_socio,"
                 " nro_doc_socio, porcentaje, cnumero) VALUES (6, ?, '2005', '0917', '01', 6, ?, '10', '0')",
                 {ruc, ruc.substr(0, 4) + std::to_string(i)});
  }
  // What is stored of `ruc`: its month's balance and its partners' documents.
  std::vector<std::string> Guardado(const std::string& ruc) const {
    auto db = familia_->Open();
    std::vector<std::string> filas;
    for (const auto& f : db.Query("SELECT saluti FROM ACTA WHERE doc_id_d = ?", {ruc})) filas.push_back(f[0].Text());
    for (const auto& f : db.Query("SELECT nro_doc_socio FROM F917SOCIOS WHERE doc_id_d = ? ORDER BY 1", {ruc}))
      filas.push_back(f[0].Text());
    return filas;
  }

  fs::path raiz_ = installer::testing::FreshTempFolder("dos-usuarios");
  std::optional<installer::testing::Family> familia_;
  fs::path base_;
};

TEST_F(DosUsuariosTest, WhileOneProgramHasADeclarationOpenAnotherIsToldWhoAndOpensNone) {
  const auto antesB = Guardado(kB);
  ASSERT_EQ(Guardado(kA), (std::vector<std::string>{"100", "20101", "20102", "20103"}));

  // User 1 opens A, waits while user 2 tries, then saves A's working tables.
  host::testing::ChildProcess usuario1([&](const auto& espera) {
    Programa p(base_);
    const bool abierta = p.Abre(kA, [&](Frm917& f) {
      espera();
      p.ctx.dbDatos.Execute("UPDATE TMPACTA SET saluti = '150'");  // what user 1 typed
      db::Transaction tx(p.ctx.dbDatos);
      f.CopiaActa(kA);
      f.CopiaTablas(kA);
      tx.Commit();
    });
    if (!abierta) ::_exit(2);
  });
  ASSERT_TRUE(usuario1.Started());

  {
    Programa usuario2(base_);
    usuario2.desktop.Answer(forms::MsgResult::OK);
    // Were B open, user 1 would save while B's rows fill the working tables.
    EXPECT_FALSE(usuario2.Abre(kB, [&](Frm917&) { usuario1.Release(); })) << "the second program opens no declaration";
    const auto& mensajes = usuario2.desktop.Messages();
    EXPECT_EQ(mensajes.size(), 1u);
    if (!mensajes.empty()) {
      EXPECT_EQ(mensajes[0].prompt,
                "El usuario CONTADOR está trabajando la declaración del RUC " + kA +
                    " en esta familia. Solo una declaración puede estar abierta a la vez: espere a que la cierre.");
      EXPECT_EQ(mensajes[0].Icon(), forms::mb::Exclamation);
    }
  }
  usuario1.Release();

  EXPECT_EQ(Guardado(kA), (std::vector<std::string>{"150", "20101", "20102", "20103"}))
      << "A holds what user 1 typed and loaded";
  EXPECT_EQ(Guardado(kB), antesB);

  // Once user 1 has closed, user 2 opens B and works on B's rows.
  Programa usuario2(base_);
  std::string socios;
  EXPECT_TRUE(usuario2.Abre(kB, [&](Frm917&) {
    socios = usuario2.ctx.dbDatos.Query("SELECT COUNT(*) FROM TMPF917SOCIOS").First()[0].Text();
  }));
  EXPECT_EQ(socios, "2");
}

// Deleting a declaration while another program has one open would let that program's save
// bring rows back under a deleted header, or delete what it works on.
TEST_F(DosUsuariosTest, NoDeclarationIsDeletedWhileAnotherProgramHasOneOpen) {
  const auto antes = Guardado(kA);
  host::testing::ChildProcess usuario1([&](const auto& espera) {
    Programa p(base_);
    p.Abre(kB, [&](Frm917&) { espera(); });
  });
  ASSERT_TRUE(usuario1.Started());
  {
    Programa usuario2(base_);
    shell::FrmContAbrir lista(usuario2.ctx);
    lista.iOpcion = 3;
    lista.Load();
    usuario2.desktop.Answer(forms::MsgResult::Yes);
    usuario2.desktop.Answer(forms::MsgResult::OK);
    forms::user::Click(lista.Get<forms::CommandButton>("CmdOpciones", 0));
    const auto& mensajes = usuario2.desktop.Messages();
    ASSERT_EQ(mensajes.size(), 2u);
    EXPECT_EQ(mensajes[1].prompt, "El usuario CONTADOR está trabajando la declaración del RUC " + kB +
                                      " en esta familia. Solo una declaración puede estar abierta a la vez: espere a "
                                      "que la cierre.");
  }
  usuario1.Release();
  EXPECT_EQ(Guardado(kA), antes);
}

TEST_F(DosUsuariosTest, AProgramKilledWithADeclarationOpenDoesNotKeepTheFamily) {
  host::testing::ChildProcess muerto([&](const auto& espera) {
    Programa p(base_);
    p.Abre(kA, [&](Frm917&) { espera(); });
  });
  ASSERT_TRUE(muerto.Started());
  ::kill(muerto.Pid(), SIGKILL);
  muerto.Release();

  Programa siguiente(base_);
  EXPECT_TRUE(siguiente.Abre(kB));
  EXPECT_TRUE(siguiente.desktop.Messages().empty());
}

TEST_F(DosUsuariosTest, ANewDeclarationNotYetGivenItsTaxpayerIsNamedAsSuch) {
  Programa primero(base_);
  primero.desktop.OnModal("Frm917", [&](forms::Form& f) {
    Programa segundo(base_);
    segundo.desktop.Answer(forms::MsgResult::OK);
    EXPECT_FALSE(segundo.Abre(kB));
    ASSERT_EQ(segundo.desktop.Messages().size(), 1u);
    EXPECT_EQ(segundo.desktop.Messages()[0].prompt,
              "El usuario CONTADOR está registrando una declaración nueva en esta familia. Solo una declaración "
              "puede estar abierta a la vez: espere a que la cierre.");
    f.Unload();
  });
  shell::ModObjetos::AbreDeclaracion(primero.ctx, 0, {});
  EXPECT_TRUE(primero.desktop.AllUsed());
}

}  // namespace
}  // namespace zev::declaration
