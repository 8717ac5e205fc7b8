/*
 * Runs the import dialog for one kind of monthly payment schedule, chosen by the PagosMensuales it
 * is built with. Form_Load sets the file list to show only the archive named after the
 * declaration's RUC, and points the drive and folder lists at the program folder; the folder list
 * then drives the file list. Aceptar takes the first listed file, extracts its member ending in
 * ".001" into a private folder, checks each payment line's separators, and then, in one
 * transaction, clears the schedule and inserts one TMPACTA row per line. enCorrida_ and
 * salirPedido_ hold off Salir until a run ends, and bImportado tells the opener whether any run of
 * this showing succeeded.
 */
#include "imports/FrmImportar.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "assistants/ActaMensual.h"
#include "assistants/Asistente.h"
#include "platform/archive/Archive.h"
#include "platform/database/Database.h"
#include "platform/family/ZEVUtil.h"
#include "platform/forms/Design.h"
#include "runtime/Errors.h"
#include "runtime/FileSystem.h"
#include "runtime/PrivateFolder.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::imports {

namespace {

using namespace forms::design;

constexpr int kAyuda = 1032;
constexpr const char* kFormulario = "917";
constexpr char kSeparador = '|';
constexpr const char* kEspere = "Espere un momento...";
constexpr const char* kSinPagos = "El archivo de importación no tiene pagos.";
// The progress bar runs from 0 to this; Paso sets steps 1 and 2, and Transferencia fills it before
// the rows are written.
constexpr int kPasos = 8;
// The member that holds the schedule: part 1 of the archive.
constexpr const char* kParte = "1";

// The digit that stands for each digit of the RUC in the archive's name; the archives'
// producer codes with the same table.
constexpr std::array<char, 10> kSustitucion{'3', '0', '7', '4', '1', '8', '5', '2', '9', '6'};

// Columns in field order, after tipo_asist; each kind's count equals its separadores (5 and 2), so
// a line that passes CuentaPye gives one field per column.
constexpr const char* kColumnasACuenta[] = {"per_pag", "saluti", "compen", "otrcre", "pago_r"};
constexpr const char* kColumnasItan[] = {"per_pag", "saluti"};

// flListaFiles is disabled, so the user cannot pick a file and Aceptar always takes the first one
// listed. Frame3, the progress frame, starts hidden and is shown by Importa.
constexpr Node kArbol[] = {
    Fixed(Kind::Frame, kForm, "Frame1", -1, "Archivo").At(120, 120, 5895, 2580),
    Fixed(Kind::Label, Inside("Frame1"), "Label1", 3,
          "Seleccione la unidad y el directorio desde el que desea importar la información")
        .At(240, 240, 5535, 450),
    Fixed(Kind::Label, Inside("Frame1"), "Label1", 4, "Unidades de Disco :").At(240, 480, 1455, 210),
    Fixed(Kind::Label, Inside("Frame1"), "Label1", 5, "Directorios :").At(2520, 480, 870, 270),
    Fixed(Kind::DriveList, Inside("Frame1"), "DrvLst").At(240, 720, 2055, 315),
    Fixed(Kind::DirList, Inside("Frame1"), "DirList").At(2520, 720, 3135, 1665),
    Fixed(Kind::Label, Inside("Frame1"), "Label1", 0, "Archivos a Importar :").At(240, 1080, 1815, 195),
    Fixed(Kind::FileList, Inside("Frame1"), "flListaFiles").At(240, 1320, 2055, 1065).Disabled(),
    Button(kForm, "CmdGrabar", "&Aceptar").At(840, 3840, 1575, 375),
    Button(kForm, "CmdCancelar", "&Salir").At(3720, 3840, 1575, 375),
    Fixed(Kind::Frame, kForm, "Frame3", -1, kEspere).At(120, 2760, 5895, 975).Hidden(),
    Fixed(Kind::Label, Inside("Frame3"), "lblbar1").At(240, 240, 5415, 255),
    Fixed(Kind::ProgressBar, Inside("Frame3"), "pbar1").At(240, 480, 5460, 255),
};

// A line of only spaces counts as blank too.
bool EsBlanca(std::string_view linea) { return rt::Trim(linea).empty(); }

// The payment lines: those before the first blank one.
std::vector<std::string> LineasDePago(std::vector<std::string> lineas) {
  // With no blank line, find_if returns end and nothing is erased; a blank first line leaves
  // nothing, which TraDatos reports as a file without payments.
  lineas.erase(std::ranges::find_if(lineas, EsBlanca), lineas.end());
  return lineas;
}

// The table's refusals that leave the line out and let the load go on.
bool EsRechazoDeFila(int numero) {
  // Any other database error is rethrown by GrabaLinea and ends the load in TraDatos before
  // Commit.
  return numero == db::jet::DuplicateKey || numero == db::jet::NullInKey || numero == db::jet::ZeroLength;
}

// Marks a run, so "&Salir" pressed meanwhile waits for its end.
class EnCorrida {
 public:
  // Sets the flag on construction and clears it on destruction, also when Importa throws. Copying
  // is deleted so that only one object clears the flag.
  explicit EnCorrida(bool& bandera) : bandera_(bandera) { bandera_ = true; }
  ~EnCorrida() { bandera_ = false; }
  EnCorrida(const EnCorrida&) = delete;
  EnCorrida& operator=(const EnCorrida&) = delete;

 private:
  bool& bandera_;
};

}  // namespace

// Fields in order: window name, caption, archive suffix, separators a line, columns, tipo_asist
// value.
const PagosMensuales kPagosACuenta{"FrmImportar", "Importar Pagos a Cuenta", "_PC.ZIP", 5, kColumnasACuenta, "4"};
const PagosMensuales kPagosItan{"frmImportAnticipo", "Importar Pagos del ITAN", "_ITAN.ZIP", 2, kColumnasItan, "9"};

std::string NombreArchivo(const family::ZEVUtil& util, std::string_view ruc, std::string_view sufijo) {
  constexpr std::size_t kLargoRuc = 11;
  // Both the runtime length and the byte count must be 11; any other RUC gives the empty name.
  if (rt::Len(ruc) != static_cast<long>(kLargoRuc) || ruc.size() != kLargoRuc) return {};
  std::string codificado;
  // Each character is looked up by its digit value: '1' becomes kSustitucion[1], which is '0'. A
  // character that is not a digit is coded as '0' would be.
  for (const char c : ruc) codificado += kSustitucion[c >= '0' && c <= '9' ? static_cast<std::size_t>(c - '0') : 0];
  // The check is worked out over "917" followed by the coded RUC, and only its last character
  // leads the name. So the name is 1 + 3 + 11 characters, then the suffix, for example "_PC.ZIP".
  const std::string digito = util.DigitoControl(std::string(kFormulario) + codificado);
  return rt::Right(digito, 1) + kFormulario + codificado + std::string(sufijo);
}

FrmImportar::FrmImportar(shell::Context& ctx, const PagosMensuales& pagos)
    : Form(ctx.desktop, pagos.ventana), ctx_(ctx), pagos_(pagos) {
  // The buttons need room under them once the title bar is drawn within the window's height.
  forms::Build(*this, forms::FixedDialog(pagos.titulo, 6135, 4350 + assistants::kPieVentana), kArbol);
  HelpContextID = kAyuda;
  // Binding comes after Build because the handler table names controls that Build creates.
  forms::Bind(*this, Manejadores());
}

std::span<const forms::On<FrmImportar>> FrmImportar::Manejadores() {
  using forms::Event;
  // Click and Change on DirList share one handler, so a click also refreshes the file list.
  static const forms::On<FrmImportar> kManejadores[] = {
      {"CmdGrabar", Event::Click, &FrmImportar::CmdGrabar_Click},
      {"CmdCancelar", Event::Click, &FrmImportar::CmdCancelar_Click},
      {"DirList", Event::Change, &FrmImportar::DirList_Change},
      {"DirList", Event::Click, &FrmImportar::DirList_Change},
      {"DirList", Event::KeyPress, &FrmImportar::DirList_KeyPress},
      {"DrvLst", Event::KeyPress, &FrmImportar::DrvLst_KeyPress},
      {"DrvLst", Event::Change, &FrmImportar::DrvLst_Change},
  };
  return kManejadores;
}

// ---- opening, folder and drive ---------------------------------------------------------------

void FrmImportar::Form_Load() {
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  // An RUC that is not 11 characters long gives an empty pattern here, because NombreArchivo
  // returns "".
  nombre_ = KeyNombreArchivo(ctx_.sRucDecl);
  Get<forms::FileList>("flListaFiles").SetPattern(nombre_);
  const std::string carpeta = rt::NativePath(ctx_.sSysPath).lexically_normal().string();
  try {
    // The drive is set to the root of the program folder before the folder list is moved into it.
    Get<forms::DriveList>("DrvLst").SetDrive(rt::NativePath(carpeta).root_path().string());
    Get<forms::DirList>("DirList").SetPath(carpeta);
  } catch (const rt::RuntimeError&) {
    // A program folder that is gone leaves the user to pick one.
  }
  Get<forms::Frame>("Frame3").SetVisible(false);
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  HelpContextID = kAyuda;
}

std::string FrmImportar::KeyNombreArchivo(std::string_view ruc) const {
  return NombreArchivo(*ctx_.oUtil, ruc, pagos_.sufijo);
}

void FrmImportar::DirList_Change() {
  // The file list follows the folder list, so it shows only the matching archive in the chosen
  // folder.
  Get<forms::FileList>("flListaFiles").SetPath(Get<forms::DirList>("DirList").Path());
}

void FrmImportar::DirList_KeyPress(int& keyAscii) {
  // Space refreshes the file list; Return moves on as Tab would.
  if (keyAscii == forms::keys::Space) DirList_Change();
  if (keyAscii == forms::keys::Return) shell::ModFuncionesGenerales::EnviaTecla(*this, "TAB");
}

void FrmImportar::DrvLst_KeyPress(int& keyAscii) {
  if (keyAscii == forms::keys::Return) shell::ModFuncionesGenerales::EnviaTecla(*this, "TAB");
}

// Both lists agree again after a drive that cannot be read.
void FrmImportar::DrvLst_Change() {
  // SetDrive below raises Change again; without this flag, that second call would retry the same
  // drive and loop.
  if (volviendoUnidad_) return;
  auto& unidad = Get<forms::DriveList>("DrvLst");
  auto& carpetas = Get<forms::DirList>("DirList");
  try {
    carpetas.SetPath(unidad.Drive());
  } catch (const rt::RuntimeError& e) {
    ctx_.desktop.MsgBox(MensajeUnidad(e.Number(), unidad.Drive(), e.Description()),
                        forms::mb::OKOnly | forms::mb::Critical, pagos_.titulo);
    volviendoUnidad_ = true;
    // Puts the drive list back on the root of the folder that the folder list still shows.
    unidad.SetDrive(rt::NativePath(carpetas.Path()).root_path().string());
    volviendoUnidad_ = false;
  }
}

// ---- Aceptar and Salir -----------------------------------------------------------------------

void FrmImportar::CmdCancelar_Click() {
  // During a run, Salir only records the request; CmdGrabar_Click unloads once the run has ended.
  if (enCorrida_) {
    salirPedido_ = true;
    return;
  }
  Unload();
}

void FrmImportar::CmdGrabar_Click() {
  ctx_.iOpcionMenu = 0;
  // If the shared check refuses, Aceptar does nothing beyond resetting the cursor.
  if (!ctx_.oUtil->PuedeContinuar()) {
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    return;
  }
  auto& archivos = Get<forms::FileList>("flListaFiles");
  // An empty list means no file in the folder matches the archive name.
  if (archivos.ListCount() == 0) {
    ctx_.desktop.MsgBox("No se ha encontrado el archivo de información", forms::mb::Exclamation, pagos_.titulo);
    Get<forms::Label>("lblbar1").SetCaption("");
    return;
  }
  {
    // The block ends before the Unload check below, so enCorrida_ is already false when the form
    // unloads.
    EnCorrida corrida(enCorrida_);
    Importa(archivos.List(0));
  }
  if (salirPedido_) Unload();
}

void FrmImportar::Importa(const std::string& archivo) {
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  auto& marco = Get<forms::Frame>("Frame3");
  marco.SetVisible(true);
  auto& barra = Get<forms::ProgressBar>("pbar1");
  // The progress bar's range is 0 to kPasos (8).
  barra.SetRange(0, kPasos);
  Paso(1, "Verificando y descomprimiendo archivo zip");
  marco.Refresh();

  const auto ruta = rt::NativePath(Get<forms::FileList>("flListaFiles").Path()) / archivo;
  // Drops the last four characters, the ".ZIP": "X_PC.ZIP" gives the base "X_PC.00", and the
  // member read is "X_PC.001".
  const std::string base = rt::Left(archivo, rt::Len(archivo) - 4) + ".00";
  // The extracted member is read only while this folder object lives, which covers the call to
  // Transferencia below.
  const rt::PrivateFolder carpeta;
  const auto extraido = archive::ExtractMember(ruta, base + kParte, carpeta.Path());
  // A missing member is not treated as an extraction error here; Transferencia then reports the
  // file as damaged.
  if (!extraido.Ok() && extraido.failure != archive::Failure::NoMember) {
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    ctx_.desktop.MsgBox("¡Ha ocurrido un error al descomprimir. Reintente la operación!.", forms::mb::Critical,
                        pagos_.titulo);
    return;
  }
  Paso(2, "Verificando archivos descomprimidos");
  if (Transferencia((carpeta.Path() / base).string())) {
    ctx_.desktop.MsgBox("La importación ha terminado satisfactoriamente", forms::mb::Information, pagos_.titulo);
    // huboImportacion_ stays true after a later run fails, so the opener still reloads.
    huboImportacion_ = true;
  }
  ctx_.bImportado = huboImportacion_;
  // Aceptar is enabled again after every run that got past extraction, because TraDatos disables
  // it even when it fails.
  Get<forms::CommandButton>("CmdGrabar").SetEnabled(true);
  barra.SetValue(0);
  Get<forms::Label>("lblbar1").SetCaption("");
  marco.SetCaption("");
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
}

void FrmImportar::Paso(int valor, const char* texto) {
  Get<forms::ProgressBar>("pbar1").SetValue(valor);
  auto& paso = Get<forms::Label>("lblbar1");
  paso.SetCaption(texto);
  paso.Refresh();
}

// A member that is missing counts as one that fails its check.
bool FrmImportar::Transferencia(const std::string& base) {
  const std::string miembro = base + kParte;
  if (!rt::FileExists(miembro) || !CuentaPye(miembro, pagos_.separadores)) {
    ctx_.desktop.MsgBox("El Archivo esta dañado", forms::mb::Critical, "");
    return false;
  }
  // std::stoi("1") * 8 = 8, so the bar is full before the rows are written.
  Get<forms::ProgressBar>("pbar1").SetValue(std::stoi(kParte) * kPasos);
  return TraDatos(miembro);
}

bool FrmImportar::CuentaPye(const std::string& ruta, int separadores) const {
  bool valido = true;
  // Reading stops at the first blank line, as LineasDePago does, so the check and the load see the
  // same lines. An empty file passes, and TraDatos then reports it as having no payments.
  for (const auto& linea : rt::ReadLines(ruta)) {
    const std::string limpia = rt::Trim(linea);
    if (limpia.empty()) break;
    // A line that does not end in "|" fails at once.
    if (limpia.back() != kSeparador) return false;
    // A wrong count marks the file as invalid but reading goes on: with 2 separators, "X|100|"
    // passes and "X|100|5|" does not.
    if (std::count(limpia.begin(), limpia.end(), kSeparador) != separadores) valido = false;
  }
  return valido;
}

// The kind's rows are replaced as one unit: a member without payments, or a failure other than
// the table's refusal of a line, leaves the rows as they were.
bool FrmImportar::TraDatos(const std::string& ruta) {
  // Importa enables Aceptar again after the run.
  Get<forms::CommandButton>("CmdGrabar").SetEnabled(false);
  try {
    // Reading is inside the try, so a failure to read shows its error number like any other
    // failure.
    const auto lineas = LineasDePago(rt::ReadLines(ruta));
    // A member without payments would only empty the schedule.
    if (lineas.empty()) {
      ctx_.desktop.MsgBox(kSinPagos, forms::mb::Critical, pagos_.titulo);
      return false;
    }
    // The transaction opens before BorraActa, so the delete and every insert are committed
    // together.
    db::Transaction unidad(ctx_.dbDatos);
    assistants::BorraActa(ctx_, pagos_.tipo);
    for (const auto& linea : lineas) GrabaLinea(linea);
    // Commit is reached only after every line has been written or skipped as a refused row.
    unidad.Commit();
    return true;
  } catch (const rt::RuntimeError& e) {
    ctx_.desktop.MsgBox("Error Número " + std::to_string(e.Number()) + " - " + e.Description(), forms::mb::Critical,
                        pagos_.titulo);
    return false;
  }
}

// Fields are trimmed of blanks and in capitals; an empty amount stays Null.
void FrmImportar::GrabaLinea(const std::string& linea) {
  const std::string limpia = rt::Trim(linea);
  // Fields are cut at each "|", in the order of pagos_.columnas.
  rt::LineCutter corte(limpia, kSeparador);
  std::string columnas = "tipo_asist";
  std::string marcas = "?";
  db::Params valores{std::string(pagos_.tipo)};
  // The column list and the placeholders grow together; for the ITAN kind the statement becomes
  // "INSERT INTO TMPACTA (tipo_asist, per_pag, saluti) VALUES (?, ?, ?)".
  for (const char* columna : pagos_.columnas) {
    const std::string campo = rt::UCase(rt::Trim(corte.Next()));
    columnas += std::string(", ") + columna;
    marcas += ", ?";
    valores.push_back(campo.empty() ? db::Value() : db::Value(campo));
  }
  try {
    ctx_.dbDatos.Execute("INSERT INTO TMPACTA (" + columnas + ") VALUES (" + marcas + ")", valores);
  } catch (const rt::RuntimeError& e) {
    // A refused row is skipped and the load goes on; any other error goes back to TraDatos.
    if (!EsRechazoDeFila(e.Number())) throw;
  }
}

}  // namespace zev::imports
