// Two programs of one family: the working tables are one set for the whole family, so while
// one program has a declaration open no other opens one, and one taxpayer's rows are never
// saved under another's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "declaration/DeclarationTesting.h"
#include "platform/family/FamilyDatabase.h"
#include "platform/host/HostTesting.h"
#include "platform/host/WorkLock.h"
#include "shell/FrmContAbrir.h"
#include "support/Contribuyente.h"
#include "support/InstallerTesting.h"

namespace zev::declaration {
namespace {

namespace fs = std::filesystem;

// The declarations the first user and the second open.
const std::string kA = ::zev::testing::kRucPrueba;
const std::string kB = ::zev::testing::kRucAlfa;

// One running program: its own desktop, connection, main window and form.
struct Programa {
  explicit Programa(const fs::path& base) : Programa(base.string()) {}
  // `base` as its configuration spells it (DBPath + DBName).
  explicit Programa(const std::string& base) {
    ctx.dbDatos = family::OpenFamilyDatabase(base, {});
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

const std::string kMensajeA = "El usuario CONTADOR está trabajando la declaración del RUC " + kA +
                              " en esta familia. Solo una declaración puede estar abierta a la vez: espere a que la "
                              "cierre.";

// Another user's configuration may name the one database in its own way: each spelling meets
// the same lock, so its "Nueva" and "Modificar" are refused as the first one's are.
TEST_F(DosUsuariosTest, EverySpellingOfTheDatabaseInTheConfigurationMeetsOneLock) {
  const fs::path carpeta = familia_->Folder();
  fs::create_directory_symlink(carpeta, raiz_ / "enlace");
  struct Caso {
    const char* que;
    std::string base;
  };
  const Caso casos[] = {{"the name in another case", (carpeta / "zevbase.mdb").string()},
                        {"a folder written with a final \\", carpeta.string() + "\\ZEVBASE.MDB"},
                        {"through a linked folder", (raiz_ / "enlace" / "ZEVBASE.MDB").string()}};
  Programa primero(base_);
  EXPECT_TRUE(primero.Abre(kA, [&](Frm917&) {
    for (const auto& c : casos) {
      for (const bool nueva : {false, true}) {
        Programa segundo(c.base);
        segundo.desktop.Answer(forms::MsgResult::OK, kMensajeA);
        // No form is scripted: one that showed would be an unexpected window.
        if (nueva) shell::ModObjetos::AbreDeclaracion(segundo.ctx, 0, {});
        else shell::ModObjetos::AbreDeclaracion(segundo.ctx, 1, {kB, "EMPRESA " + kB, "False"});
        EXPECT_TRUE(segundo.desktop.AllUsed()) << c.que << (nueva ? ", Nueva" : ", Modificar");
      }
    }
  }));
}

// The installer rebuilds the working tables: it waits for no form, it is refused while one is
// open, and no form opens while it runs.
TEST_F(DosUsuariosTest, TheInstallerIsRefusedWhileADeclarationIsOpenAndChangesNothing) {
  Programa usuario(base_);
  EXPECT_TRUE(usuario.Abre(kA, [&](Frm917&) {
    usuario.ctx.dbDatos.Execute("UPDATE TMPACTA SET saluti = '150'");  // typed, not yet saved
    forms::ScriptedDesktop instalador;
    instalador.Answer(forms::MsgResult::OK, kMensajeA);
    EXPECT_EQ(familia_->Install(instalador), 1);
    ASSERT_EQ(instalador.Messages().size(), 1u);
    EXPECT_EQ(instalador.Messages()[0].title, "zevinst");
    EXPECT_EQ(instalador.Messages()[0].Icon(), forms::mb::Exclamation);
    const auto tmp = usuario.ctx.dbDatos.Query("SELECT saluti FROM TMPACTA");
    ASSERT_EQ(tmp.size(), 1u) << "the working table is not rebuilt under the open form";
    EXPECT_EQ(tmp.First()[0].Text(), "150");
  }));
  forms::ScriptedDesktop instalador;
  EXPECT_EQ(familia_->Install(instalador), 0) << "once the form is closed";
}

TEST_F(DosUsuariosTest, NoDeclarationOpensWhileTheInstallerRuns) {
  const auto lock = host::WorkLock::Of(base_.string()).file;
  std::ofstream(lock, std::ios::trunc).flush();  // the set-up's run left its name there
  // Holding the database keeps the run in its middle, with the family taken.
  auto otro = familia_->Open();
  std::optional<db::Transaction> retiene(std::in_place, otro, db::Transaction::Kind::Immediate);
  int estado = -1;
  forms::ScriptedDesktop instalador;
  std::thread corrida([&] { estado = familia_->Install(instalador, std::chrono::seconds(30)); });
  for (int i = 0; i < 1000 && !host::Occupant::Of(lock).installing; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  {
    Programa usuario(base_);
    usuario.desktop.Answer(forms::MsgResult::OK,
                           "El usuario ADMIN está instalando el formulario 0917 en esta familia: espere a que "
                           "termine.");
    EXPECT_FALSE(usuario.Abre(kB));
    EXPECT_EQ(usuario.desktop.Messages().size(), 1u);
  }
  retiene.reset();
  corrida.join();
  EXPECT_EQ(estado, 0) << "the run completes once the database is free";
  EXPECT_TRUE(instalador.Messages().empty());
  Programa usuario(base_);
  EXPECT_TRUE(usuario.Abre(kB));
}

}  // namespace
}  // namespace zev::declaration
