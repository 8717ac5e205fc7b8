/*
 * Drives the router that opens dialogs by key. AbreFormulario looks the key up in its fixed table
 * and makes the dialog from the factory registered under that key in ctx.dialogs. It sets the
 * common members, plus the members named for that key from the box value, box number and data
 * list, then shows the dialog modally. The totals the dialog leaves become a RouterResult holding
 * nothing, a number or a text. ProbeDialog logs what it received when it loads, and scripted
 * OnModal handlers stand in for the user; the declaration, print and preview windows come from
 * ctx.windows.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <sstream>

#include "platform/family/FamilyDatabase.h"
#include "platform/forms/User.h"
#include "runtime/Errors.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/ModObjetos.h"
#include "shell/ShellTesting.h"

namespace zev::shell {

// gtest finds this printer by argument-dependent lookup, so it sits in the result's namespace
// rather than the anonymous one; failure messages then show the result's kind and value.
void PrintTo(const RouterResult& r, std::ostream* os) {
  if (r.IsNothing()) *os << "nothing";
  else if (r.IsNumber()) *os << "number " << r.AsNumber()->ToString();
  else *os << "text \"" << *r.AsText() << '"';
}

namespace {

using Log = std::vector<std::string>;

// A dialog under any of the router's names. It declares the members named in `members`
// ("?" before a Boolean, "#" before an amount, text otherwise), writes what it finds when it
// loads into the log, and has the total box and labels that some keys read.
class ProbeDialog : public DetailDialog {
 public:
  ProbeDialog(Context& ctx, std::string name, std::string_view members, Log& log)
      : DetailDialog(ctx, std::move(name)), log_(log) {
    // Members are whitespace-separated words, so an empty string declares none.
    std::istringstream words{std::string(members)};
    for (std::string word; words >> word;) {
      const char mark = word.front();
      const std::string member = mark == '?' || mark == '#' ? word.substr(1) : word;
      // Keeps declaration order, which the log line follows; the maps would sort by name.
      order_.push_back(member);
      // Expose binds the map entry itself, and std::map never moves elements on insertion, so
      // declaring later members leaves earlier bindings valid.
      if (mark == '?') Expose(member, flags_[member]);
      else if (mark == '#') Expose(member, numbers_[member]);
      else Expose(member, texts_[member]);
    }
    // The boxes and labels whose text frasiscasillasef, frasiscasillasefing and
    // frmAsistGastosSujRet hand back.
    Add<forms::TextBox>("TxtTotalImp");
    Add<forms::TextBox>("txtSaldo");
    Add<forms::Label>("lblTotalGastoCosto");
    Add<forms::Label>("lblTotMtoRet");
  }
  // Public so the scripted close can read a text dTotal.
  std::map<std::string, std::string> texts_;

 protected:
  void Form_Load() override {
    // By load time the router has already set the members, so the line shows what it handed over.
    std::string line = "ruc=" + sRuc + " accion=" + std::to_string(iAccion) +
                       " historico=" + (bHistorico ? "True" : "False") + " correl=" + sCorrel + " |";
    for (const auto& m : order_) {
      line += " " + m + "=";
      if (flags_.count(m)) line += flags_[m] ? "True" : "False";
      else if (numbers_.count(m)) line += numbers_[m].ToString();
      else line += '"' + texts_[m] + '"';
    }
    log_.push_back(line);
  }

 private:
  Log& log_;
  std::vector<std::string> order_;
  std::map<std::string, rt::Currency> numbers_;
  std::map<std::string, bool> flags_;
};

// Each test opens ZEVBASE.MDB and gives the context a ZEVUtil. Probe, CloseWithTotals and Route
// register, script and call one key.
class RouterTest : public testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ctx.dbDatos = family::OpenFamilyDatabase(Family() + "ZEVBASE.MDB", {});
    ctx.oUtil = std::make_unique<family::ZEVUtil>(desktop);
  }
  void Probe(const std::string& key, const std::string& dialog, std::string members = {}) {
    // The factory runs only when a key is routed, so the dialog name and members are copied into
    // it.
    ctx.dialogs.Register(key, [this, dialog, members](Context& c) {
      return std::make_unique<ProbeDialog>(c, dialog, members, log);
    });
  }
  // What the user does inside the dialog: sets every kind of total and closes it.
  void CloseWithTotals(const std::string& dialog) {
    // Sets every total a key might read, each to a different value, so the result shows which one
    // the router took. The currency dTotal gives kNumber, sTotal gives kListTotal, and each
    // control gives its own text.
    desktop.OnModal(dialog, [](forms::Form& f) {
      auto& d = dynamic_cast<ProbeDialog&>(f);
      d.dTotal = rt::Currency::Parse("-1250.5");
      d.sTotal = "3,400";
      // Only a dialog declaring dTotal as text gets it back wrapped in angle brackets, which shows
      // that the router read the text and not the currency.
      if (d.texts_.count("dTotal")) d.SetMember("dTotal", "<" + d.texts_["dTotal"] + ">");
      d.Get<forms::TextBox>("TxtTotalImp").SetText("12,345");
      d.Get<forms::TextBox>("txtSaldo").SetText("9901");
      d.Get<forms::Label>("lblTotalGastoCosto").SetCaption("1,000");
      d.Unload();
    });
  }
  RouterResult Route(const std::string& key, std::int16_t accion = 2, std::vector<std::string> datos = kDatos) {
    // Fixed RUC, box value 1,250 and box number 126, historic with correlative 003; callers vary
    // only the key, mode and data list.
    return ModObjetos::AbreFormulario(ctx, "20100070970", accion, key, "1,250", "126", true, "003", datos);
  }

  // Seven entries cover the longest member list. The padded 12.5 shows that text members get data
  // untrimmed while amount members parse it.
  static inline const std::vector<std::string> kDatos{" 12.5 ", "7", "1", "0", "e", "O'HARA", "02"};
  Log log;
};

const RouterResult kEmpty{std::string()};
const RouterResult kNumber{rt::Currency::Parse("-1250.5")};
const RouterResult kListTotal{std::string("3,400")};

TEST_F(RouterTest, EveryKeyHandsItsMembersAndItsResult) {
  struct Case {
    const char* key;
    const char* dialog;
    const char* members;  // as the dialog declares them
    bool rucOnly;
    const char* received;
    RouterResult result;
  };
  // Most keys hand the data list to their members in order. Some take the box number 126 or value
  // 1,250 first, and frmDetEmpresasReorg and frmDetalleFuenteExt start from the second entry. Keys
  // marked rucOnly get only the RUC, with mode 0, not historic and no correlative.
  // frmAsistGastosSujRet returns lblTotalGastoCosto padded to 30 characters followed by the empty
  // lblTotMtoRet padded to 30, hence 1,000 plus 55 spaces.
  const Case cases[] = {
      {"frmDetalleSocios", "frmDetalleSocios", "sTipoSocio sTipoDoc sNumDoc", false,
       R"(sTipoSocio=" 12.5 " sTipoDoc="7" sNumDoc="1")", kEmpty},
      {"frmImportarSocios", "frmImportarSocios", "sRegActuales", true, R"(sRegActuales=" 12.5 ")", kEmpty},
      {"frmDetVehiculos", "frmDetVehiculos", "sCategoria sPlaca", false, R"(sCategoria=" 12.5 " sPlaca="7")", kEmpty},
      {"frmDetalleMermas", "frmDetalleMermas", "sIndInfTecnico sNumInfTecnico sTipDocumento sNumDocumento", false,
       R"(sIndInfTecnico=" 12.5 " sNumInfTecnico="7" sTipDocumento="1" sNumDocumento="0")", kEmpty},
      {"frmDetalleDesmedros", "frmDetalleDesmedros", "sIndDestrucc sTipDocumento sNumDocumento sIndJuzPaz sNumDesmedro",
       false, R"(sIndDestrucc=" 12.5 " sTipDocumento="7" sNumDocumento="1" sIndJuzPaz="0" sNumDesmedro="e")", kEmpty},
      {"frmDetalleRegalias", "frmDetalleRegalias", "sTipDocumento sNumDocumento sFechaContrato", false,
       R"(sTipDocumento=" 12.5 " sNumDocumento="7" sFechaContrato="1")", kEmpty},
      {"frmDetalleAlquileres", "frmDetalleAlquileres", "sTipoDoc sNumDoc", false, R"(sTipoDoc=" 12.5 " sNumDoc="7")",
       kEmpty},
      {"frmOperacFinancieras", "frmOperacFinancieras", "sIndTipo sCorrContrato sTipDocumento sNumDocumento", false,
       R"(sIndTipo=" 12.5 " sCorrContrato="7" sTipDocumento="1" sNumDocumento="0")", kEmpty},
      {"frmPerdidasExtraord", "frmPerdidasExtraord", "sNumPerdida", false, R"(sNumPerdida=" 12.5 ")", kEmpty},
      {"frmDetalleHidrocarburos", "frmDetalleHidrocarburos", "sNumAnexo sNumLote ?bActivaRei ?bActivaPerdOtrCont",
       false, R"(sNumAnexo=" 12.5 " sNumLote="7" bActivaRei=True bActivaPerdOtrCont=False)", kEmpty},
      {"frmDetalleMineras", "frmDetalleMineras", "sNumAnexo sNumConcesion ?bActivaRei", false,
       R"(sNumAnexo=" 12.5 " sNumConcesion="7" bActivaRei=True)", kEmpty},
      {"frmNoDomic", "frmNoDomic", "", false, "", kEmpty},
      {"frmAsistGastosSujRet", "frmAsistGastosSujRet", "sTipoDoc sNumeroDoc sCodPais", false,
       R"(sTipoDoc=" 12.5 " sNumeroDoc="7" sCodPais="1")", RouterResult("1,000" + std::string(55, ' '))},
      {"frmGastosNoDomDet", "frmGastosNoDomDet", "sTipoDoc sNumeroDoc sCodServ sCodPais", false,
       R"(sTipoDoc=" 12.5 " sNumeroDoc="7" sCodServ="1" sCodPais="0")", kEmpty},
      {"frmRetDistribucionUtil", "frmRetDistribucionUtil", "sTipoDoc sNumDoc sFecDist sFecPago", false,
       R"(sTipoDoc=" 12.5 " sNumDoc="7" sFecDist="1" sFecPago="0")", kEmpty},
      {"frmImportarU41", "frmImportarU41", "", true, "", kEmpty},
      {"frasiscasillasefimp", "frmImportarCasEF", "sCasilla", true, R"(sCasilla=" 12.5 ")", kEmpty},
      {"frasiscasillasef", "frmAsisCasillasEF", "sCasilla sTitulo", false, R"(sCasilla=" 12.5 " sTitulo="7")",
       RouterResult(std::string("12,345"))},
      {"frasiscasillasefing", "frmAsisCasillasEFIng", "sCasilla sTipoDoc sNumDoc", false,
       R"(sCasilla=" 12.5 " sTipoDoc="7" sNumDoc="1")", RouterResult(std::string("9901"))},
      {"frmanexo128", "FrmAnexo128", "", false, "", kNumber},
      {"frmAnexo126", "FrmAnexo126", "sCasilla", false, R"(sCasilla="126")", kNumber},
      {"frmAnexo130", "FrmAnexo130", "sCasilla dTotal", false, R"(sCasilla="126" dTotal="")",
       RouterResult(std::string("<>"))},
      {"frmAnexo131", "FrmAnexo131", "sCasilla", false, R"(sCasilla="126")", kNumber},
      {"frmAnexo127", "frmSaldoFavorEjercAnt", "dTotal", false, R"(dTotal="1250")",
       RouterResult(std::string("<1250>"))},
      {"frmAnexo103", "FrmAnexo103", "sCasilla481 sCasilla483", false, R"(sCasilla481="1,250" sCasilla483="126")",
       kNumber},
      {"frmAnexo105", "FrmAnexo105", "", false, "", kNumber},
      {"frmAnexo108", "FrmAnexo108", "#sValor106 #sValor107", false, "sValor106=12.5 sValor107=7", kNumber},
      {"frmanexo317A", "FrmAnexo317A", "", false, "", kNumber},
      {"frmanexo328B", "FrmAnexo328B", "", false, "", kNumber},
      {"frmAnexo227", "frmDetalleDonaciones", "", false, "", kListTotal},
      {"frmAnexo278", "frmListaDetEmpReorg", "", false, "", kListTotal},
      {"frmDetEmpresasReorg", "frmDetEmpresasReorg", "sNumRuc", false, R"(sNumRuc="7")", kEmpty},
      {"frmAnexo150", "frmListDetInverAmazonia", "", false, "", kListTotal},
      {"frmDetInverAmazoniaIng", "frmDetInverAmazoniaIng", "sCasilla sNumRuc", false,
       R"(sCasilla=" 12.5 " sNumRuc="7")", kEmpty},
      {"frmAnexo123", "frmLstDetFuenteExt", "", false, "", kListTotal},
      {"frmDetalleFuenteExt", "frmDetalleFuenteExt", "sCodPais", false, R"(sCodPais="7")", kEmpty},
      {"frmAnexo136", "frmLstDetalleCredReinvers", "sCasilla", false, R"(sCasilla="126")", kListTotal},
      {"frmDetalleCredReinversIng", "frmDetalleCredReinversIng", "sCasilla sTipoNorma sNumNorma sAnhoNorma sArticNorma",
       false, R"(sCasilla="1,250" sTipoNorma=" 12.5 " sNumNorma="7" sAnhoNorma="1" sArticNorma="0")", kEmpty},
      {"frmInverExtranjero", "frmInverExtranjero", "sEmpresa sPais sVinculo sOperacion", false,
       R"(sEmpresa=" 12.5 " sPais="7" sVinculo="1" sOperacion="0")", kEmpty},
      {"frmAnexo332", "frmDetalleCasilla332", "", false, "", kEmpty},
      {"frmFideicomiso", "frmFideicomiso",
       "sTipoDocFide sNroDocFide sTipoEmpFidu sRazonFidu sTipoDocBen sNroDocBen sCodPatFide", false,
       R"(sTipoDocFide=" 12.5 " sNroDocFide="7" sTipoEmpFidu="1" sRazonFidu="0" sTipoDocBen="e" sNroDocBen="O'HARA" sCodPatFide="02")",
       kEmpty},
  };
  // Nothing is wired before any factory is registered.
  EXPECT_TRUE(ModObjetos::WiredKeys(ctx).empty());
  std::vector<std::string> keys;
  for (const auto& c : cases) {
    keys.push_back(c.key);
    Probe(c.key, c.dialog, c.members);
    CloseWithTotals(c.dialog);
    // Cleared so each case sees only the line its own dialog logs.
    log.clear();
    EXPECT_EQ(Route(c.key), c.result) << c.key;
    const std::string common = c.rucOnly ? "ruc=20100070970 accion=0 historico=False correl= |"
                                         : "ruc=20100070970 accion=2 historico=True correl=003 |";
    // A dialog with no members logs no trailing space after the bar.
    EXPECT_EQ(log, Log{common + (*c.received ? " " : "") + c.received}) << c.key;
  }
  // Keys lists the table in the order of these cases, and WiredKeys lists the keys with a factory,
  // in the same order.
  EXPECT_EQ(ModObjetos::Keys(), keys);
  EXPECT_EQ(ModObjetos::WiredKeys(ctx), keys);
  // Every scripted close was used, so every key showed its dialog.
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(RouterTest, AKeyOutsideTheTableOrWithoutItsDialogOpensNothing) {
  Probe("frmanexo128", "FrmAnexo128");
  // A factory under a name the table does not hold is never reached.
  for (const char* name : {"frmAnexo128", "FRMANEXO128"}) Probe(name, "FrmAnexo128");
  // Keys match exactly, so case and a trailing space count. An unknown or empty key opens nothing,
  // and frmAnexo105 is in the table but has no factory.
  for (const char* key : {"frmAnexo128", "FRMANEXO128", "frmanexo128 ", "frmCualquiera", "", "frmAnexo105"}) {
    const RouterResult r = Route(key);
    EXPECT_TRUE(r.IsNothing()) << key;
    EXPECT_EQ(r.BoxText(), "") << key;
  }
  EXPECT_TRUE(desktop.ShownForms().empty());
  // Factories under names outside the table are not listed as wired.
  EXPECT_EQ(ModObjetos::WiredKeys(ctx), std::vector<std::string>{"frmanexo128"});
}

TEST_F(RouterTest, TheTextACallerWritesIntoTheBox) {
  const std::pair<RouterResult, std::string> cases[] = {
      {RouterResult(), ""},
      {RouterResult(std::string(" 1,234 ")), " 1,234 "},
      {RouterResult(rt::Currency::FromUnits(1234567)), "1234567"},
      {RouterResult(rt::Currency::FromUnits(-1250)), "-1250"},
      {RouterResult(rt::Currency::FromUnits(0)), "0"},
      {RouterResult(rt::Currency::FromUnits(99999999999999)), "99999999999999"},
  };
  for (const auto& [result, text] : cases) EXPECT_EQ(result.BoxText(), text) << text;
}

// The box-127 assistant as its real window declares it: its total is a text.
class frmSaldoFavorEjercAnt : public DetailDialog {
 public:
  explicit frmSaldoFavorEjercAnt(Context& ctx) : DetailDialog(ctx, "frmSaldoFavorEjercAnt") {
    Expose("dTotal", dTotal);
  }
  std::string dTotal;
};

TEST_F(RouterTest, Box127OpensWithItsValueAsAWholeNumber) {
  ctx.dialogs.Register("frmAnexo127", [](Context& c) { return std::make_unique<frmSaldoFavorEjercAnt>(c); });
  // The box value becomes a whole number: the comma is a thousands separator, 1250.5 rounds up to
  // 1251, and empty or non-numeric text gives 0.
  const std::pair<const char*, const char*> cases[] = {
      {"", "0"}, {"1,250", "1250"}, {"1250.5", "1251"}, {"-3", "-3"}, {"abc", "0"}, {"0", "0"},
  };
  for (const auto& [box, preset] : cases) {
    std::string seen;
    desktop.OnModal("frmSaldoFavorEjercAnt", [&](forms::Form& f) {
      seen = dynamic_cast<frmSaldoFavorEjercAnt&>(f).dTotal;
      f.Unload();
    });
    // Mode 1, not historic and no data, so only the box value matters here.
    const RouterResult r = ModObjetos::AbreFormulario(ctx, "20100070970", 1, "frmAnexo127", box, "", false, "", {});
    EXPECT_EQ(seen, preset) << box;
    // Closed without a change, it hands the preset back.
    EXPECT_EQ(r, RouterResult(std::string(preset))) << box;
  }
}

TEST_F(RouterTest, ModesAndPositionsTheDialogCannotTake) {
  Probe("frmDetalleSocios", "frmDetalleSocios", "sTipoSocio sTipoDoc sNumDoc");
  Probe("frmNoDomic", "frmNoDomic");
  Probe("frmImportarU41", "frmImportarU41");
  Probe("frmDetalleDesmedros", "frmDetalleDesmedros",
        "sIndDestrucc sTipDocumento sNumDocumento sIndJuzPaz sNumDesmedro");
  const auto errorOf = [&](const std::string& key, std::int16_t accion, std::vector<std::string> datos) {
    try {
      Route(key, accion, std::move(datos));
    } catch (const rt::RuntimeError& e) {
      return e.Number();
    }
    return 0;
  };
  // This key's mode has to fit 0 to 255, so 256 and -1 overflow.
  EXPECT_EQ(errorOf("frmDetalleSocios", 256, kDatos), rt::err::Overflow);
  EXPECT_EQ(errorOf("frmDetalleSocios", -1, kDatos), rt::err::Overflow);
  // Four data entries for five members raise error 9.
  EXPECT_EQ(errorOf("frmDetalleDesmedros", 1, {"a", "b", "c", "d"}), 9);
  // Each of these errors comes before any dialog is shown.
  EXPECT_TRUE(desktop.ShownForms().empty());
  // An Integer mode passes whole; an import is not given the mode at all.
  for (const char* key : {"frmNoDomic", "frmImportarU41"}) desktop.OnModal(key, [](forms::Form& f) { f.Unload(); });
  EXPECT_EQ(errorOf("frmNoDomic", 300, {}), 0);
  EXPECT_EQ(errorOf("frmImportarU41", 300, {}), 0);
  EXPECT_EQ(log, (Log{"ruc=20100070970 accion=300 historico=True correl=003 |",
                      "ruc=20100070970 accion=0 historico=False correl= |"}));
}

TEST_F(RouterTest, WiringMistakesAreReported) {
  // The factory makes a dialog whose name is not the one the table gives this key.
  Probe("frmanexo128", "FrmAnexo126");  // another dialog under the key
  EXPECT_THROW(Route("frmanexo128"), std::logic_error);
  Probe("frmAnexo126", "FrmAnexo126");  // a dialog that lacks sCasilla
  try {
    Route("frmAnexo126");
    ADD_FAILURE() << "no error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), 438);
  }
  // sCasilla is set and the dialog is shown before the total is read, so a close is scripted.
  // Without a text dTotal, that read fails.
  Probe("frmAnexo130", "FrmAnexo130", "sCasilla");  // its total must be a text
  desktop.OnModal("FrmAnexo130", [](forms::Form& f) { f.Unload(); });
  try {
    Route("frmAnexo130");
    ADD_FAILURE() << "no error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), rt::err::TypeMismatch);
  }
}

// The non-domiciled chain, three dialogs deep, each with fields of its own.
class frmGastosNoDomDet : public DetailDialog {
 public:
  explicit frmGastosNoDomDet(Context& ctx) : DetailDialog(ctx, "frmGastosNoDomDet") {
    Expose("sTipoDoc", sTipoDoc);
    Expose("sNumeroDoc", sNumeroDoc);
    Expose("sCodServ", sCodServ);
    Expose("sCodPais", sCodPais);
  }
  std::string sTipoDoc, sNumeroDoc, sCodServ, sCodPais;
};

class frmAsistGastosSujRet : public DetailDialog {
 public:
  explicit frmAsistGastosSujRet(Context& ctx) : DetailDialog(ctx, "frmAsistGastosSujRet") {
    Expose("sTipoDoc", sTipoDoc);
    Expose("sNumeroDoc", sNumeroDoc);
    Expose("sCodPais", sCodPais);
    Add<forms::Label>("lblTotalGastoCosto");
    Add<forms::Label>("lblTotMtoRet");
    Add<forms::CommandButton>("cmdNuevo").On(forms::Event::Click, [this](forms::EventArgs&) {
      // Mode 0, the RUC, history and correlative this dialog received, and an empty service code,
      // which the inner dialog shows as [].
      ModObjetos::AbreFormulario(ctx_, sRuc, 0, "frmGastosNoDomDet", "", "", bHistorico, sCorrel,
                                 {sTipoDoc, sNumeroDoc, "", sCodPais});
      // The captions change only after the inner dialog closes, so without a click both labels
      // stay empty.
      Get<forms::Label>("lblTotalGastoCosto").SetCaption("1,500");
      Get<forms::Label>("lblTotMtoRet").SetCaption("150");
    });
  }
  std::string sTipoDoc, sNumeroDoc, sCodPais;
};

// The outer dialog: its button opens the middle one with its own mode and fixed data, then splits
// the returned text into two boxes.
class frmNoDomic : public DetailDialog {
 public:
  explicit frmNoDomic(Context& ctx) : DetailDialog(ctx, "frmNoDomic") {
    Add<forms::TextBox>("txtSinRet");
    Add<forms::TextBox>("txtConRet");
    Add<forms::CommandButton>("cmdRetencion").On(forms::Event::Click, [this](forms::EventArgs&) {
      // The middle dialog's result is two 30-character fields, read back by position.
      const std::string both =
          ModObjetos::AbreFormulario(ctx_, sRuc, iAccion, "frmAsistGastosSujRet", "", "", bHistorico, sCorrel,
                                     {"06", "B1234567", "0101"})
              .BoxText();
      // rt::Mid counts from 1, so the halves start at 1 and 31; a blank half becomes 0.
      const auto half = [&](long start) {
        const std::string part = rt::Trim(rt::Mid(both, start, 30));
        return part.empty() ? std::string("0") : part;
      };
      length = rt::Len(both);
      Get<forms::TextBox>("txtSinRet").SetText(half(1));
      Get<forms::TextBox>("txtConRet").SetText(half(31));
    });
  }
  long length = 0;
};

TEST_F(RouterTest, ThreeDialogsDeepEachKeepsItsOwn) {
  ctx.dialogs.Register("frmNoDomic", [](Context& c) { return std::make_unique<frmNoDomic>(c); });
  ctx.dialogs.Register("frmAsistGastosSujRet", [](Context& c) { return std::make_unique<frmAsistGastosSujRet>(c); });
  ctx.dialogs.Register("frmGastosNoDomDet", [](Context& c) { return std::make_unique<frmGastosNoDomDet>(c); });
  std::vector<std::string> seen;
  for (bool withRows : {false, true}) {
    // Set by the outer script and read inside the middle one, which runs during the outer click.
    frmNoDomic* outer = nullptr;
    desktop.OnModal("frmNoDomic", [&](forms::Form& f) {
      outer = &dynamic_cast<frmNoDomic&>(f);
      forms::user::Click(f.Get<forms::CommandButton>("cmdRetencion"));
      seen.push_back(outer->Get<forms::TextBox>("txtSinRet").Text() + " " +
                     outer->Get<forms::TextBox>("txtConRet").Text() + " " + std::to_string(outer->length));
      f.Unload();
    });
    desktop.OnModal("frmAsistGastosSujRet", [&](forms::Form& f) {
      auto& middle = dynamic_cast<frmAsistGastosSujRet&>(f);
      if (withRows) forms::user::Click(f.Get<forms::CommandButton>("cmdNuevo"));
      // The inner dialog has come and gone; this one and the outer one are as they were.
      seen.push_back(middle.sTipoDoc + " " + middle.sNumeroDoc + " " + middle.sCodPais + " " +
                     std::to_string(middle.iAccion) + " " + outer->sRuc);
      EXPECT_TRUE(outer->IsLoaded());
      f.Unload();
    });
    if (withRows)
      desktop.OnModal("frmGastosNoDomDet", [&](forms::Form& f) {
        auto& inner = dynamic_cast<frmGastosNoDomDet&>(f);
        seen.push_back(inner.sTipoDoc + " " + inner.sNumeroDoc + " [" + inner.sCodServ + "] " + inner.sCodPais + " " +
                       std::to_string(inner.iAccion) + " " + inner.sRuc);
        f.Unload();
      });
    // The outer dialog's own result is an empty text.
    EXPECT_EQ(ModObjetos::AbreFormulario(ctx, "20555555551", 1, "frmNoDomic", "", "", false, "", {}),
              RouterResult(std::string()));
  }
  // Round one skips the inner dialog. Round two shows it with mode 0 and the passed-down RUC;
  // afterwards the middle dialog keeps its own fields and mode 1, and the outer one is still
  // loaded.
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "06 B1234567 0101 1 20555555551", "0 0 60",  // no expenses: two empty halves
                      "06 B1234567 [] 0101 0 20555555551", "06 B1234567 0101 1 20555555551", "1,500 150 60"}));
  EXPECT_TRUE(desktop.AllUsed());
}

// The declaration form, the print dialog and the viewer as later parts give them.
class FakeDeclaracion : public forms::Form, public DeclarationWindow {
 public:
  FakeDeclaracion(Context& ctx, Log& log) : Form(ctx.desktop, "Frm917"), log_(log) {}

 protected:
  void Form_Load() override {
    log_.push_back(std::to_string(iAccion) + "|" + sRuc + "|" + sRazon + "|" + (bHistorico ? "True" : "False") + "|" +
                   sCorrel + "|" + sNumControl);
  }

 private:
  Log& log_;
};

TEST_F(RouterTest, TheDeclarationFormReceivesTheChosenDeclaration) {
  // With no window registered under Frm917, the call shows nothing and does not throw.
  ModObjetos::AbreDeclaracion(ctx, 0, {});  // not registered yet: nothing
  EXPECT_TRUE(desktop.ShownForms().empty());
  ctx.windows.Register("Frm917", [this](Context& c) { return std::make_unique<FakeDeclaracion>(c, log); });
  struct Case {
    int accion;
    std::vector<std::string> datos;
    const char* received;
  };
  const Case cases[] = {
      {0, {}, "0|||False||"},
      // A registered declaration: positions 3 and 4 are not read.
      {1, {"20100070970", "EMPRESA S.A.", "False"}, "1|20100070970|EMPRESA S.A.|False||"},
      {1, {"20100070970", "EMPRESA S.A.", "True", "002", "1234567890"},
       "1|20100070970|EMPRESA S.A.|True|002|1234567890"},
  };
  for (const auto& c : cases) {
    desktop.OnModal("Frm917", [](forms::Form& f) { f.Unload(); });
    log.clear();
    ModObjetos::AbreDeclaracion(ctx, c.accion, c.datos);
    EXPECT_EQ(log, Log{c.received});
  }
  EXPECT_TRUE(desktop.AllUsed());
}

class FakeImpresion : public forms::Form, public PrintWindow {
 public:
  explicit FakeImpresion(Context& ctx) : Form(ctx.desktop, "FrmTipPrnR") {}
};

class FakePreview : public forms::Form, public PreviewWindow {
 public:
  FakePreview(Context& ctx, Log& log) : Form(ctx.desktop, "frmPreview"), log_(log) {}
  // Records the file, the type and the sRut already set before the call.
  void pDesencripta(const std::string& sArchivo, const std::string& sTipo) override {
    log_.push_back("imprime " + sArchivo + " " + sTipo + " " + sRut);
  }

 private:
  Log& log_;
};

TEST_F(RouterTest, PrintDialogAndViewer) {
  // Registered under FrmImpresion but shown under its form name FrmTipPrnR, which is what the
  // scripts match.
  ctx.windows.Register("FrmImpresion", [](Context& c) { return std::make_unique<FakeImpresion>(c); });
  ctx.windows.Register("frmPreview", [this](Context& c) { return std::make_unique<FakePreview>(c, log); });
  for (bool historico : {false, true}) {
    desktop.OnModal("FrmTipPrnR", [&](forms::Form& f) {
      log.push_back(dynamic_cast<FakeImpresion&>(f).bHistorico ? "enviadas" : "registradas");
      f.Unload();
    });
    // The historic flag reaches the dialog's bHistorico.
    ModObjetos::AbreImpresion(ctx, historico);
  }
  desktop.OnModal("frmPreview", [&](forms::Form& f) {
    log.push_back("muestra " + dynamic_cast<FakePreview&>(f).sRut);
    f.Unload();
  });
  // Only the exact type Vprevia shows the viewer. Any other type, lowercase vprevia included,
  // calls pDesencripta with the file and type and shows nothing, with sRut already holding the
  // file name.
  ModObjetos::AbreVistaPrevia(ctx, "00000012.PRN", "Vprevia");
  ModObjetos::AbreVistaPrevia(ctx, "00000013.PRN", "vprevia");
  ModObjetos::AbreVistaPrevia(ctx, "00000014.PRN", "xx");
  EXPECT_EQ(log, (Log{"registradas", "enviadas", "muestra 00000012.PRN", "imprime 00000013.PRN vprevia 00000013.PRN",
                      "imprime 00000014.PRN xx 00000014.PRN"}));
  EXPECT_EQ(desktop.ShownForms(), (std::vector<std::string>{"FrmTipPrnR", "FrmTipPrnR", "frmPreview"}));
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(RouterTest, LeeValorDetReadsOneStoredBox) {
  const std::string ruc = "20100070970";
  auto& db = ctx.dbDatos;
  // Current values go in DET, and 483 is stored empty.
  for (const auto& [casilla, valor] : {std::pair{"481", "150000"}, {"483", ""}})
    db.Execute("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, idcasilla, cNumero)"
               " VALUES (6, ?, '2005', '0917', ?, ?, '01', '000000')",
               {ruc, casilla, valor});
  // Historic values go in HDET under correlatives 001 and 002, for box 481 only.
  for (const auto& [correl, valor] : {std::pair{"001", "900"}, {"002", "950"}})
    db.Execute("INSERT INTO HDET (tip_doc_d, doc_id_d, periodo, formulario, correl, casilla, i_valor, idcasilla,"
               " estado, cNumero) VALUES (6, ?, '2005', '0917', ?, '481', ?, '01', 0, '000000')",
               {ruc, correl, valor});
  struct Case {
    const char* casilla;
    std::string ruc;
    bool historico;
    const char* correl;
    const char* valor;
  };
  const Case cases[] = {
      {"481", ruc, false, "", "150000"},
      {"483", ruc, false, "", ""},  // stored empty: as stored
      {"485", ruc, false, "", "0"},
      {"481", "20500000008", false, "", "0"},
      {"481", "O'HARA", false, "", "0"},
      {"481", ruc, true, "001", "900"},
      {"481", ruc, true, "002", "950"},
      {"481", ruc, true, "003", "0"},
      {"483", ruc, true, "001", "0"},
  };
  // Historic reads take the HDET row of the given correlative, and current reads take the DET row.
  // A missing row gives 0, also when the RUC holds an apostrophe, while a value stored empty comes
  // back empty.
  for (const auto& c : cases)
    EXPECT_EQ(ModObjetos::LeeValorDet(ctx, c.casilla, c.ruc, "2005", "0917", c.historico, c.correl), c.valor)
        << c.casilla << " " << c.ruc << " " << c.correl;
  // The period is part of the lookup, and 2004 has no rows.
  EXPECT_EQ(ModObjetos::LeeValorDet(ctx, "481", ruc, "2004", "0917", false, ""), "0");
}

}  // namespace
}  // namespace zev::shell
