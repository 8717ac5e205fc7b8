/*
 * Builds the detail import window and runs its import. A click on Aceptar goes to ImportaArchivo,
 * which reads every line and checks its shape, and then to PasaRegistros, which opens the report
 * and the transaction and runs RecorreLineas. For each record, Procesa calls ValidaRegistro, whose
 * look-up in ExisteRegistro leaves the record's rows in filas_, and then GrabaRegistro, which
 * writes into that same set, so the look-up must come first. The counters, filas_, sinPrevias_ and
 * claveSuelta_ are the shared state of one run.
 */
#include "imports/frmImportarDetalle.h"

#include <algorithm>
#include <array>

#include "assistants/Asistente.h"
#include "platform/forms/Design.h"
#include "runtime/Errors.h"
#include "runtime/FileSystem.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "shell/CodeTables.h"
#include "shell/Spool.h"

namespace zev::imports {

namespace {

using namespace forms::design;

// File names are this prefix, the RUC, the box number for the box import, and the suffix; for
// partners that is "0917" + sRuc + "SOCIOS.TXT".
constexpr const char* kFormulario = "0917";
constexpr char kSeparador = '|';
// Positions in a line were counted in a byte: a separator past it overflowed.
constexpr long kUltimaPosicion = 255;
constexpr int kMaximoSocios = 50;

constexpr const char* kSinArchivo = "En el directorio no existen archivos a importar.";
constexpr const char* kSinSeparadorFinal = "Cada línea del archivo debe terminar con el separardor |";
constexpr const char* kCamposIncorrectos = "El archivo de Importación no tiene el número de campos correctos";
constexpr const char* kLimiteSocios = "Solo deben registrarse los 50 principales socios";
// Reported for a valid record whose key already has a row; that row is rewritten rather than
// added.
constexpr const char* kYaExiste = "Ya existe el tipo y número de documento. Se está actualizando el existente";

// The window's places that differ between the box import and the other two.
struct Geometria {
  // The defaults are the layout of the two imports without a box; the constructor gives the box
  // layout its own values.
  int altoFrame2 = 885;
  int topFrame1 = 1065;
  int topFrame3 = 4185;
  int altoFrame3 = 1275;
};

constexpr forms::FormSpec kVentana{.left = 1875,
                                   .top = 690,
                                   .width = 6135,
                                   // Room under the buttons once the title bar is drawn within the height.
                                   .height = 6135 + assistants::kPieVentana,
                                   .border = forms::BorderStyle::FixedDialog,
                                   .controlBox = false,
                                   .minButton = false,
                                   .maxButton = false,
                                   .showInTaskbar = false};

constexpr std::array<Node, 12> Arbol(const Geometria& g) {
  return {
      Fixed(Kind::Frame, kForm, "Frame2").At(120, 60, 5925, g.altoFrame2),
      Fixed(Kind::Label, Inside("Frame2"), "Label1", 1,
            "Seleccione la unidad y el directorio desde el que se desea importar la información :")
          .At(120, 240, 5655, 495),
      Fixed(Kind::Frame, kForm, "Frame1", -1, "Directorio :").At(150, g.topFrame1, 5820, 2985),
      Fixed(Kind::DriveList, Inside("Frame1"), "Drive1").At(240, 345, 2415, 315),
      Fixed(Kind::DirList, Inside("Frame1"), "DirDirectorio").At(2760, 360, 2895, 2340),
      Fixed(Kind::FileList, Inside("Frame1"), "flFiles").At(240, 840, 2415, 1845).Disabled(),
      Fixed(Kind::Frame, kForm, "Frame3", -1, "Resultados de la Importación")
          .At(150, g.topFrame3, 5775, g.altoFrame3),
      Fixed(Kind::Label, Inside("Frame3"), "lblTransferidos", -1, "0          Registros Transferidos")
          .At(255, 300, 3015, 255),
      Fixed(Kind::Label, Inside("Frame3"), "lblModificados", -1, "0          Registros Modificados")
          .At(240, 600, 3015, 255),
      Fixed(Kind::Label, Inside("Frame3"), "lblRechazados", -1, "0          Registros Rechazados")
          .At(240, 900, 3015, 255),
      Button(kForm, "cmdTransferir", "&Aceptar").At(3000, 5640, 1305, 375),
      Button(kForm, "cmCancelar", "&Salir").At(4560, 5640, 1305, 375),
  };
}

forms::FormSpec Ventana(const char* titulo) {
  forms::FormSpec v = kVentana;
  v.caption = titulo;
  return v;
}

// The shape of one line: nothing when it is good, else the message that stops the run.
// Error 6 for a separator past the last countable position.
std::optional<std::string> Forma(std::string_view linea, int campos) {
  // The end test trims the line, but the count below walks the untrimmed line.
  if (rt::Right(rt::Trim(linea), 1) != "|") return kSinSeparadorFinal;
  long posicion = 0;
  int separadores = 0;
  // Positions count characters, not bytes: UTF-8 continuation bytes are skipped, so in "ñ|" the
  // separator sits at position 2.
  for (const unsigned char c : linea) {
    if ((c & 0xC0) == 0x80) continue;  // within a character
    ++posicion;
    if (c != kSeparador) continue;
    // This throw reaches ImportaArchivo's handler, which reports it through FallaGeneral before
    // any row is written.
    if (posicion > kUltimaPosicion) throw rt::RuntimeError(rt::err::Overflow);
    ++separadores;
  }
  // A line must end in a separator and hold exactly campos of them; with 8 required, "a|b|" fails
  // here.
  if (separadores != campos) return kCamposIncorrectos;
  return std::nullopt;
}

// Restores the pointer however the run ends.
class Reloj {
 public:
  explicit Reloj(forms::Desktop& desktop) : desktop_(desktop) { desktop_.SetMousePointer(forms::MousePointer::Hourglass); }
  ~Reloj() { desktop_.SetMousePointer(forms::MousePointer::Default); }
  Reloj(const Reloj&) = delete;
  Reloj& operator=(const Reloj&) = delete;

 private:
  forms::Desktop& desktop_;
};

}  // namespace

// d_ keeps a reference, so the descriptor must outlive the window.
frmImportarDetalle::frmImportarDetalle(shell::Context& ctx, const Descriptor& d) : DetailDialog(ctx, d.nombre), d_(d) {
  static constexpr auto kArbolComun = Arbol(Geometria{});
  static constexpr auto kArbolCasilla = Arbol(Geometria{.altoFrame2 = 825, .topFrame1 = 1005, .topFrame3 = 4125,
                                                        .altoFrame3 = 1335});
  const auto& arbol = d.conCasilla ? kArbolCasilla : kArbolComun;
  forms::Build(*this, Ventana(d.conCasilla ? "Importar Detalle de Casilla XXX" : d.titulo), arbol);
  HelpContextID = d.ayuda;
  forms::Bind(*this, Manejadores());
  // Each flag exposes only the field that its kind of import reads: sCasilla for the box import's
  // names, and sRegActuales for the partner limit.
  if (d.conCasilla) Expose("sCasilla", sCasilla);
  if (d.limiteSocios) Expose("sRegActuales", sRegActuales);
}

std::span<const forms::On<frmImportarDetalle>> frmImportarDetalle::Manejadores() {
  using forms::Event;
  static const forms::On<frmImportarDetalle> kManejadores[] = {
      {"Drive1", Event::Change, &frmImportarDetalle::Drive1_Change},
      {"DirDirectorio", Event::Change, &frmImportarDetalle::DirDirectorio_Change},
      {"cmdTransferir", Event::Click, &frmImportarDetalle::cmdTransferir_Click},
      {"cmCancelar", Event::Click, &frmImportarDetalle::cmCancelar_Click},
  };
  return kManejadores;
}

// ---- the window ---------------------------------------------------------------------------------

void frmImportarDetalle::Form_Load() {
  auto& unidad = Get<forms::DriveList>("Drive1");
  sUnidadAnterior = unidad.Drive();
  if (d_.conCasilla) SetCaption(std::string(d_.titulo) + sCasilla);
  // decl_ copies sRuc and sCasilla now, and the records built by Parte and the key in
  // MiraFilasPrevias read them from decl_.
  decl_.sRuc = sRuc;
  decl_.sCasilla = sCasilla;
  try {
    Get<forms::DirList>("DirDirectorio").SetPath(rt::NativePath(ctx_.sSysPath).root_path().string());
  } catch (const rt::RuntimeError&) {
    // A program folder without a root leaves the lists empty; the user walks to the file.
  }
  // The pattern is one exact file name, so the list holds that file or nothing, which
  // cmdTransferir_Click tests by the list's count.
  Get<forms::FileList>("flFiles").SetPattern(NombreArchivo());
  if (d_.carga == Descriptor::Carga::Tasa)
    decl_.cTasaRetencion = shell::ModFuncionesGenerales::TasaRetencionVigente(ctx_, ctx_.sPeriodoDecl);
  if (d_.carga == Descriptor::Carga::Uit) decl_.sUit = shell::ModFuncionesGenerales::UitVigente(ctx_, ctx_.sPeriodoDecl);
  HelpContextID = d_.ayuda;
}

void frmImportarDetalle::Form_Activate() { HelpContextID = d_.ayuda; }

void frmImportarDetalle::Drive1_Change() {
  auto& unidad = Get<forms::DriveList>("Drive1");
  try {
    Get<forms::DirList>("DirDirectorio").SetPath(unidad.Drive());
    // The remembered drive changes only after the folder list has accepted the new one; on failure
    // the message is shown and the drive list goes back to the remembered drive.
    sUnidadAnterior = unidad.Drive();
  } catch (const rt::RuntimeError& e) {
    ctx_.desktop.MsgBox(e.Description(), forms::mb::OKOnly, Caption());
    unidad.SetDrive(sUnidadAnterior);
  }
}

void frmImportarDetalle::DirDirectorio_Change() {
  Get<forms::FileList>("flFiles").SetPath(Get<forms::DirList>("DirDirectorio").Path());
}

void frmImportarDetalle::cmdTransferir_Click() {
  // An empty list means the file named by NombreArchivo is not in the chosen folder.
  if (Get<forms::FileList>("flFiles").ListCount() == 0) {
    ctx_.desktop.MsgBox(kSinArchivo, forms::mb::Critical, Caption());
    return;
  }
  ImportaArchivo();
}

void frmImportarDetalle::cmCancelar_Click() { Unload(); }

std::string frmImportarDetalle::NombreArchivo() const {
  return kFormulario + sRuc + (d_.conCasilla ? sCasilla : "") + d_.sufijo;
}

std::string frmImportarDetalle::RutaArchivo() const {
  const std::string carpeta = Get<forms::DirList>("DirDirectorio").Path();
  // A backslash is added only when the folder lacks a separator: "C:\" gives "C:\0917…", while
  // "C:\datos" gives "C:\datos\0917…".
  const bool conBarra = !carpeta.empty() && (carpeta.back() == '\\' || carpeta.back() == '/');
  return carpeta + (conBarra ? "" : "\\") + NombreArchivo();
}

// ---- the run ------------------------------------------------------------------------------------

void frmImportarDetalle::ImportaArchivo() {
  const Reloj reloj(ctx_.desktop);
  // Each run restarts these counters. sRegActuales is not reset, so it keeps counting from the
  // value it was given.
  lModificados = agregados_ = rechazados_ = 0;
  std::vector<std::string> lineas;
  try {
    lineas = rt::ReadLines(RutaArchivo());
    // Reading an empty file's first line goes past its end.
    if (lineas.empty()) throw rt::RuntimeError(rt::err::PastEndOfFile);
    // Every line is checked before the report or the transaction opens, so a bad shape ends the
    // run with nothing written and no report.
    for (const auto& linea : lineas)
      if (const auto mensaje = Forma(linea, d_.campos)) {
        ctx_.desktop.MsgBox(*mensaje, forms::mb::Critical, Caption());
        return;
      }
  } catch (const rt::RuntimeError& e) {
    FallaGeneral(e);
    return;
  }
  PasaRegistros(lineas);
}

void frmImportarDetalle::PasaRegistros(const std::vector<std::string>& lineas) {
  std::string archivo;
  std::optional<rt::TextFile> salida;
  try {
    // The spool row is registered first; the name it returns places the report under sRutaRPT, and
    // the print destination is set to a file.
    archivo = shell::ModFuncionesGenerales::RegistraSpool(ctx_, d_.codigoReporte, 6, sRuc);
    sArchivoRep = ctx_.sRutaRPT + "\\" + archivo;
    ctx_.impresion.sDestino = "ARCHIVO";
    salida.emplace(sArchivoRep, rt::TextFile::Mode::Output);
  } catch (const rt::RuntimeError& e) {
    FallaGeneral(e);
    return;
  }
  ReporteErrores reporte(*salida,
                         {sRuc, std::string(d_.tituloReporte) + (d_.conCasilla ? sCasilla : ""), !d_.conCasilla},
                         ctx_.clock);
  try {
    reporte.CabeceraReporte("0000");
    decl_.tiposDoc = {};  // a run reads the code table as it stands when it begins
    // Commit is reached only when the whole pass returns, and a thrown error skips it. A stop at
    // the limit returns normally, so the rows written before it are committed.
    db::Transaction corrida(ctx_.dbDatos);
    MiraFilasPrevias();
    RecorreLineas(lineas, reporte);
    sinPrevias_.reset();
    corrida.Commit();
    salida->Close();
  } catch (const rt::RuntimeError& e) {
    // The report keeps what it had when the run stopped.
    try {
      // A failing Close is swallowed, so the message shows the error that stopped the run.
      salida->Close();
    } catch (const rt::RuntimeError&) {
    }
    FallaGeneral(e);
    return;
  }
  // A run in which every record was added shows no report.
  if (rechazados_ > 0 || lModificados > 0) shell::ModObjetos::AbreVistaPrevia(ctx_, archivo, "Vprevia");
}

void frmImportarDetalle::RecorreLineas(const std::vector<std::string>& lineas, ReporteErrores& reporte) {
  for (const auto& linea : lineas) {
    if (linea.empty()) continue;
    // Para ends the pass at the partner limit, and the counters are not refreshed for that record.
    if (Procesa(Parte(linea), reporte) == Paso::Para) return;
    MuestraContadores();
    Get<forms::Frame>("Frame3").Refresh();
  }
}

Registro frmImportarDetalle::Parte(const std::string& linea) const {
  const auto piezas = rt::Split(linea, kSeparador);
  std::vector<std::string> campos;
  // The line ends in a separator, so splitting gives campos + 1 pieces and the last, empty piece
  // is dropped; with 8 fields, nine pieces are split and eight kept.
  for (int k = 0; k < d_.campos; ++k) {
    const std::string_view pieza = piezas.at(static_cast<std::size_t>(k));
    campos.push_back(d_.recorta ? rt::Trim(pieza) : std::string(pieza));
  }
  return Registro(ctx_, decl_, std::move(campos));
}

frmImportarDetalle::Paso frmImportarDetalle::Procesa(const Registro& r, ReporteErrores& reporte) {
  // nullopt means the record was refused, true means a new row, and false means a row was found
  // and already counted in lModificados.
  const auto nuevo = ValidaRegistro(r, reporte);
  if (!nuevo) {
    ++rechazados_;
    return Paso::Sigue;
  }
  if (d_.limiteSocios && LimiteAlcanzado(*nuevo)) {
    // Undoes the count that ValidaRegistro made, because this record is not written.
    if (!*nuevo) --lModificados;
    ctx_.desktop.MsgBox(kLimiteSocios, forms::mb::Exclamation, Caption());
    return Paso::Para;
  }
  try {
    // A row the table refuses leaves nothing of itself behind: it is written by one statement,
    // which SQLite undoes whole when it fails, without a unit of its own for every record.
    GrabaRegistro(r);
    // The key is recorded only after the write succeeds, so later records in the same run that
    // carry this key are looked up in the table instead of taking the empty set.
    if (sinPrevias_) sinPrevias_->escritas.Anota(claveSuelta_);
  } catch (const rt::RuntimeError& e) {
    // A failed rewrite moves from the modified count to the rejected count, and its report line
    // carries the error text.
    if (!*nuevo) --lModificados;
    ++rechazados_;
    reporte.InsertaLineaRep(d_.columnas(r) + e.Description());
    return Paso::Sigue;
  }
  // Only new rows raise the added count and, for partners, sRegActuales, which is held as text:
  // "12" becomes "13".
  if (!*nuevo) return Paso::Sigue;
  ++agregados_;
  if (d_.limiteSocios) sRegActuales = rt::CStr(rt::Val(sRegActuales) + 1);
  return Paso::Sigue;
}

bool frmImportarDetalle::LimiteAlcanzado(bool nuevo) const {
  // With sRegActuales at "50", a new partner gives 51 > 50 and stops the run; a rewritten partner
  // stops it only once more than 50 rows have been rewritten in this run.
  return nuevo ? rt::Val(sRegActuales) + 1 > kMaximoSocios : lModificados > kMaximoSocios;
}

std::optional<bool> frmImportarDetalle::ValidaRegistro(const Registro& r, ReporteErrores& reporte) {
  try {
    // Every failing check adds its own report line, and any single failure refuses the record.
    const auto mensajes = Chequea(d_.chequeos, r);
    for (const auto& m : mensajes) reporte.InsertaLineaRep(d_.columnas(r) + m);
    if (!mensajes.empty()) return std::nullopt;
    if (!ExisteRegistro(r)) return true;
    ++lModificados;
    reporte.InsertaLineaRep(d_.columnas(r) + kYaExiste);
    return false;
  } catch (const rt::RuntimeError& e) {
    // An error during the checks or the look-up shows a message for that record and refuses it,
    // and the run goes on.
    ctx_.desktop.MsgBox(std::to_string(e.Number()) + " - " + e.Description(), forms::mb::Critical, Caption());
    return std::nullopt;
  }
}

void frmImportarDetalle::MiraFilasPrevias() {
  sinPrevias_.reset();
  const auto clave = Declarada(ctx_, decl_);
  const std::string tabla = d_.tabla;
  // The condition and values come from the declaration alone, so this probe asks whether the
  // declaration has any row in the table.
  if (!ctx_.dbDatos.Query("SELECT 1 FROM " + tabla + " WHERE " + clave.Condicion() + " LIMIT 1", clave.Valores())
           .Empty())
    return;
  // The condition "0" selects no row, which gives an empty set over the table for new records to
  // be added to.
  sinPrevias_.emplace(SinFilasPrevias{ctx_.dbDatos.OpenTable(tabla, "0"), {}});
}

bool frmImportarDetalle::ExisteRegistro(const Registro& r) {
  const Filtro f = d_.clave(r);
  // The run's own rows are the only ones: a key none of them can match is new.
  if (sinPrevias_) {
    // The key is kept in claveSuelta_ so that Procesa can record it after the write.
    claveSuelta_ = ClavesEscritas::Suelta(f.valores);
    // When the written keys rule this key out, a copy of the empty set stands in for the query;
    // otherwise the table is queried.
    if (!sinPrevias_->escritas.PuedeEstar(claveSuelta_)) {
      filas_ = sinPrevias_->vacia;
      return false;
    }
  }
  // filas_ is replaced for each record and read by GrabaRegistro, so this look-up must be the last
  // one before the write.
  filas_ = ctx_.dbDatos.OpenTable(d_.tabla, f.condicion, f.valores);
  return !filas_->Empty();
}

void frmImportarDetalle::GrabaRegistro(const Registro& r) {
  auto& filas = *filas_;
  // The first row found is rewritten; when there is none, a new row gets its key columns from
  // nueva before escribe fills in the rest.
  db::Row* fila = filas.Empty() ? nullptr : &filas[0];
  if (!fila) {
    fila = &filas.AddNew();
    d_.nueva(r, *fila);
  }
  d_.escribe(r, *fila);
  filas.Update();
}

void frmImportarDetalle::FallaGeneral(const rt::RuntimeError& e) {
  ctx_.desktop.MsgBox("Error Número " + std::to_string(e.Number()) + " - " + e.Description(), forms::mb::Critical,
                      Caption());
}

void frmImportarDetalle::MuestraContadores() {
  Get<forms::Label>("lblTransferidos").SetCaption(std::to_string(agregados_) + "  Registros Adicionados.");
  Get<forms::Label>("lblRechazados").SetCaption(std::to_string(rechazados_) + "  Registros Rechazados.");
  Get<forms::Label>("lblModificados").SetCaption(std::to_string(lModificados) + "  Registros Modificados.");
}

}  // namespace zev::imports
