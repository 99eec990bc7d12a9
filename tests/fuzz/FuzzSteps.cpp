/*
 * Turns a string of bytes into a sequence of edits on a drawing and checks the rules each edit
 * must keep. Draws hands out bytes as choices, and the helpers in the anonymous namespace turn
 * those choices into awkward numbers, texts and values. Session holds the drawing, the objects a
 * step may pick and the ids recently edited or erased. Each Step picks one action: set one row,
 * write back every row of one object, erase, unerase, or read all an object shows. Only setting
 * and writing back can fail, and both fuzz targets load the module before any Session is made.
 */
#include "fuzz/FuzzSteps.h"

#include "support/WriteBack.h"

#include "FxPrintInfo.h"
#include "FxSystemServices.h"
#include "RxModule.h"
#include "SampleDrawing.h"
#include "testing/OdTestHooks.h"

#include "DbClasses.h"

#include <QCoreApplication>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>

namespace fxfuzz {

// Builds the number big-endian from four draws, so bytes 01 02 03 04 give 0x01020304. Past the end
// each missing byte is 0: with only AB CD left the result is 0xABCD0000, and an exhausted input
// always gives 0.
uint32_t Draws::Word() {
  uint32_t w = 0;
  for (int i = 0; i < 4; ++i) w = (w << 8) | Byte();
  return w;
}

// The eight draws become the raw bit pattern, so NaNs, infinities, subnormals and negative zero
// can all come out; memcpy moves the bits without breaking aliasing rules. An exhausted input
// gives +0.0.
double Draws::AnyDouble() {
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits = (bits << 8) | Byte();
  double d = 0.0;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

// Keeps at most 64 lines and drops the oldest first, so the log stays small over a long run.
void StepLog::Add(std::string line) {
  // The last steps are the ones that explain a failure.
  if (lines.size() == 64) lines.erase(lines.begin());
  lines.push_back(std::move(line));
}

namespace {
// Held until UnloadModule: a run that ends without it (the fuzzer's exit)
// leaves them to the process, since the platform's own statics may be gone
// by the time those of this file would be destroyed.
QCoreApplication* g_app = nullptr;
// Non-null once LoadModule has succeeded; LoadModule returns early while it is set, so the module
// loads at most once until UnloadModule clears it.
OdRxLoadedModule* g_module = nullptr;

// Class name and handle, for log lines. Erased objects may be opened here, so an erased one still
// shows its class; an id that does not open gives "?" followed by the handle.
std::string NameOf(const OdDbObjectId& id) {
  std::ostringstream out;
  OdDbObjectPtr obj = id.openObject(OdDb::kForRead, true);
  out << (obj.get() ? obj->isA()->name().toUtf8() : std::string("?")) << " " << id.getHandle().ascii().toUtf8();
  return out.str();
}

// The row provider registered on the object's class; callers treat null as an object without rows.
// The cast takes it as given that what is registered under that description is a
// CFxPropertyPEImpl.
CFxPropertyPEImpl* ProviderOf(const OdDbObject* object) {
  return static_cast<CFxPropertyPEImpl*>(object->isA()->findX(CFxPropertyBase::desc()));
}

// The listing printer, found the same way; ReadAll skips the listing when this is null.
CFxPrintObjectInfoPE* PrinterOf(const OdDbObject* object) {
  return static_cast<CFxPrintObjectInfoPE*>(object->isA()->findX(CFxPrintObjectInfoPE::desc()));
}

// Records every drawing has and no command erases.
bool IsFixedRecord(const OdString& name) {
  // Compared without regard to case, so "standard" matches too; the constructor keeps matching
  // records out of m_erasable.
  static const wchar_t* const kFixed[] = {L"0", L"Standard", L"Continuous", L"ByLayer", L"ByBlock",
                                          L"*Model_Space", L"*Paper_Space"};
  for (const wchar_t* fixed : kFixed)
    if (name.iCompare(fixed) == 0) return true;
  return false;
}

// Values that break careless setters, and now and then any bit pattern.
double Number(Draws& draws) {
  // 26 values: zeros of both signs, tiny, subnormal and huge magnitudes, the largest doubles, NaN
  // and both infinities. Below(32) picks among 32, so picks 0 to 25 take a table value and the
  // other 6 in 32 take any bit pattern from AnyDouble.
  static const double kNumbers[] = {0.0,     -0.0,    1.0,     -1.0,    0.5,    0.25,    4.0,    2.0,
                                    12.0,    100.0,   1e-10,   1e-300,  5e-324, -5e-324, 1e190,  -1e190,
                                    std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), 1e15,   3.14159, 6.3,    -6.3,    1111.0,
                                    std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity()};
  const uint32_t pick = draws.Below(32);
  return pick < std::size(kNumbers) ? kNumbers[pick] : draws.AnyDouble();
}

long Whole(Draws& draws) {
  // 24 values around byte and 16-bit limits, plus the int maximum and the long minimum, which lies
  // outside int. Picks 24 to 31 take a drawn word read as signed 32-bit, so 0xFFFFFFFF gives -1.
  static const long kWholes[] = {0,  1,   2,   3,   4,   5,     7,      8,  9, 15, 16, 20, 21, 99,
                                 -1, 255, 256, 257, 1000000, 32767, 32768, -32769,
                                 std::numeric_limits<int>::max(), std::numeric_limits<long>::min()};
  const uint32_t pick = draws.Below(32);
  return pick < std::size(kWholes) ? kWholes[pick] : long(int32_t(draws.Word()));
}

// Ten cases: empty, numeric-looking, plain, a 10000-character run, non-ASCII UTF-8, a
// feet-and-inches measure, percent-sign markup, a number with units, a lone asterisk, and by
// default the text of a drawn number, which may be that of NaN or an infinity.
QString Text(Draws& draws) {
  switch (draws.Below(10)) {
    case 0: return QString();
    case 1: return QStringLiteral("12.5");
    case 2: return QStringLiteral("abc");
    case 3: return QString(10000, QLatin1Char('x'));
    case 4: return QString::fromUtf8("\xc3\x9c\xe2\x82\xac \xf0\x9f\x98\x80");
    case 5: return QStringLiteral("1'-3 1/2\"");
    case 6: return QStringLiteral("%<\\_FldIdx 0>%<>");
    case 7: return QStringLiteral("1e308 sq. in.");
    case 8: return QStringLiteral("*");
    default: return QString::number(Number(draws));
  }
}
}  // namespace

// A function-local static shared by every Session in the process, so counts add up over a whole
// campaign; nothing here resets them.
Session::Counts& Session::Totals() {
  static Counts counts;
  return counts;
}

// readlink does not end the buffer with a NUL, so its returned length builds the string. For an
// executable at /opt/t/fuzz the result is /opt/t/ followed by the module's file name; when
// readlink fails the path is empty, find_last_of gives npos and the name lands under the root
// directory.
std::string ModulePath() {
  char buffer[4096];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  std::string path(buffer, n > 0 ? size_t(n) : 0);
  return path.substr(0, path.find_last_of('/')) + "/Kestrelon.tx";
}

// A second call returns true at once and ignores `path`. argc and argv are static because
// QCoreApplication keeps referring to them for its whole life. When an application already exists,
// g_app stays null and that one is used. release() hands ownership of the loaded module to
// g_module.
bool LoadModule(const std::string& path, std::string& error) {
  if (g_module) return true;
  FxHostInitialize();
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) g_app = new QCoreApplication(argc, argv);
  g_module = OdRxLoadedModule::load(OdString(path.c_str()), &error).release();
  return g_module != nullptr;
}

// Aborts instead of returning, so a fuzzer run never goes on without the module.
void LoadModuleOrAbort() {
  std::string error;
  if (LoadModule(ModulePath(), error)) return;
  std::fprintf(stderr, "the module did not load: %s\n", error.c_str());
  std::abort();
}

// Deletes the module, then ends the host, then deletes the application only if LoadModule made it;
// a null g_app makes that delete do nothing. Clearing g_module lets a later LoadModule load again.
void UnloadModule() {
  delete g_module;
  g_module = nullptr;
  FxHostUninitialize();
  delete g_app;
  g_app = nullptr;
}

// A null drawing makes the other constructor build the sample and pick from its model space.
Session::Session() : Session(CFxDatabasePtr(), {}) {}

// m_samples is declared before m_db, so it exists before FxCreateSampleDrawing fills it, and
// m_doc, declared after m_db, gets the finished drawing. Reordering these members would pass along
// an unconstructed vector or a null drawing.
Session::Session(CFxDatabasePtr drawing, const std::vector<OdDbObjectId>& entities)
    : m_db(drawing.isNull() ? FxCreateSampleDrawing(m_samples) : drawing),
      m_doc(std::make_unique<CFxDocument>(m_db.get())) {
  // Made active before any object is opened; the destructor clears it before m_doc goes.
  SetActiveDocument(m_doc.get());
  // With the sample, every model-space entity; with a given drawing, only the caller's list. Each
  // entity and each of its vertices is both pickable and erasable, so edits and erasures also
  // reach the parts of polylines and meshes.
  for (const OdDbObjectId& id : drawing.isNull() ? FxModelSpaceIds(m_db.get()) : entities) {
    m_objects.push_back(id);
    m_erasable.push_back(id);
    OdDbObjectPtr obj = id.openObject();
    OdDbObjectIteratorPtr vertices;
    // A cast gives null for other classes, so only a matching one sets `vertices`; for any other
    // entity it stays null and the vertex loop does not run.
    if (OdDb2dPolylinePtr p = OdDb2dPolyline::cast(obj.get())) vertices = p->vertexIterator();
    if (OdDb3dPolylinePtr p = OdDb3dPolyline::cast(obj.get())) vertices = p->vertexIterator();
    if (OdDbPolyFaceMeshPtr m = OdDbPolyFaceMesh::cast(obj.get())) vertices = m->vertexIterator();
    if (OdDbPolygonMeshPtr m = OdDbPolygonMesh::cast(obj.get())) vertices = m->vertexIterator();
    for (; vertices.get() && !vertices->done(); vertices->step()) {
      m_objects.push_back(vertices->objectId());
      m_erasable.push_back(vertices->objectId());
    }
  }
  // Every record of these four tables may be picked, but only those IsFixedRecord does not name
  // may be erased. Both casts are used without a null check, so these ids must be symbol tables
  // holding symbol table records.
  for (const OdDbObjectId& table : {m_db->getLayerTableId(), m_db->getLinetypeTableId(),
                                    m_db->getTextStyleTableId(), m_db->getBlockTableId()}) {
    OdDbObjectPtr opened = table.openObject();
    OdDbSymbolTablePtr records = OdDbSymbolTable::cast(opened.get());
    for (const OdDbObjectId& id : records->recordIds()) {
      m_objects.push_back(id);
      OdDbObjectPtr record = id.openObject();
      if (!IsFixedRecord(OdDbSymbolTableRecord::cast(record.get())->getName())) m_erasable.push_back(id);
    }
  }
  // The rest of the sample: objects on the sheet, view, viewport and
  // dimension-style records, table and multiline styles, groups. The
  // active viewport stays: the drawing always has one.
  const OdDbObjectId active = m_db->activeViewportId();
  // Adds what else the sample lists, once: unresolved handles and ids taken above are skipped. A
  // given drawing leaves m_samples empty, so this loop then adds nothing.
  for (const FxSampleObject& sample : m_samples) {
    const OdDbObjectId id = m_db->getOdDbObjectId(sample.handle);
    if (id.isNull() || std::find(m_objects.begin(), m_objects.end(), id) != m_objects.end()) continue;
    m_objects.push_back(id);
    OdDbObjectPtr object = id.openObject();
    OdDbSymbolTableRecordPtr record = OdDbSymbolTableRecord::cast(object.get());
    if (id != active && !(record.get() && IsFixedRecord(record->getName()))) m_erasable.push_back(id);
  }
}

// Clears the active document while m_doc still exists, since members are destroyed only after this
// body, then takes and drops what the system services recorded so it does not reach the next
// session.
Session::~Session() {
  SetActiveDocument(nullptr);
  GetFxSystemServices()->TakeRecorded();
}

// One Below(17) draw picks the action: 0 to 10 set a row, 11 and 12 erase, 13 unerases, 14 and 15
// read an object, 16 writes back. A word of 20 gives 20 % 17 = 3, a row set.
bool Session::Step(Draws& draws, std::string& failure) {
  const uint32_t action = draws.Below(17);
  if (action < 11) return SetRow(draws, failure);
  if (action == 16) return WriteBack(draws, failure);
  if (action < 13) {
    Erase(draws);
  } else if (action < 14) {
    Unerase(draws);
  } else {
    ReadAll(AnyObject(draws), draws);
  }
  return true;
}

// Any value whatever the row shows, over twelve cases with doubles taking two. A double's flag is
// one drawn bit, half the object ids are null, and case 9 is a collection headed by a whole number
// with zero to three text and whole-number elements.
CFxVariant Session::AnyValue(Draws& draws) {
  switch (draws.Below(12)) {
    case 0: return CFxVariant();
    case 1: return CFxVariant(Whole(draws));
    case 2:
    case 3: return CFxVariant(Number(draws), draws.Byte() & 1);
    case 4: return CFxVariant(Text(draws));
    case 5: {
      switch (draws.Below(4)) {
        case 0: return CFxVariant(OdCmColor());
        case 1: return CFxVariant(OdCmColor::fromIndex(OdInt16(Whole(draws))));
        case 2: return CFxVariant(OdCmColor::fromRGB(draws.Byte(), draws.Byte(), draws.Byte()));
        default: return CFxVariant(OdCmColor::fromIndex(0));
      }
    }
    case 6: return CFxVariant(OdCmTransparency::fromAlpha(draws.Byte()));
    case 7: return CFxVariant(draws.Byte() & 1 ? OdDbObjectId() : AnyObject(draws));
    case 8: return CFxVariant(OdGePoint2d(Number(draws), Number(draws)));
    case 9: {
      CFxVariantCollection list(Whole(draws));
      for (uint32_t n = draws.Below(4); n-- > 0;)
        list.Add(CFxVariantCollectionElement(CFxVariant(Text(draws)), CFxVariant(Whole(draws))));
      return CFxVariant(list);
    }
    case 10:
      return CFxVariant(CFxVariantCollectionElement(CFxVariant(Text(draws)),
                                                    draws.Byte() & 1 ? CFxVariant(Text(draws)) : CFxVariant()));
    default: return CFxVariant(CFxVariantCollectionElement(CFxVariant(Text(draws)), CFxVariant(Whole(draws))));
  }
}

// Mostly a value of the kind the row shows, as the palette sends: one of
// the choices it offers, a number, a text, an object.
CFxVariant Session::Fitting(Draws& draws, int kind, const CFxVariant& shown) {
  // Otherwise a non-empty shown collection counts as the row's choices and one element is sent as
  // it stands; failing that, the kind picks the maker, so a kInt32 row gets Whole, and other kinds
  // get either a double or an element with no text.
  if (draws.Below(3) == 0) return AnyValue(draws);
  if (shown.GetType() == CFxVariant::kCollection && !shown.GetCollection().GetElements().empty()) {
    const auto& choices = shown.GetCollection().GetElements();
    return CFxVariant(choices[draws.Below(uint32_t(choices.size()))]);
  }
  switch (kind) {
    case CFxVariant::kDouble: return CFxVariant(Number(draws), true);
    case CFxVariant::kInt32: return CFxVariant(Whole(draws));
    case CFxVariant::kString: return CFxVariant(Text(draws));
    case CFxVariant::kObjectId: return CFxVariant(AnyObject(draws));
    default:
      return draws.Byte() & 1 ? CFxVariant(Number(draws), true)
                              : CFxVariant(CFxVariantCollectionElement(CFxVariant(), CFxVariant(Whole(draws))));
  }
}

// The context given to getters and setters: empty, a whole number in two cases of five, the fixed
// double 1111.0 with its flag off, or a text.
CFxVariant Session::AnyContext(Draws& draws) {
  switch (draws.Below(5)) {
    case 0: return CFxVariant();
    case 1:
    case 2: return CFxVariant(Whole(draws));
    case 3: return CFxVariant(1111.0, false);
    default: return CFxVariant(Text(draws));
  }
}

// Users edit the same objects again and again, and those whose parts or
// references went.
const OdDbObjectId& Session::AnyEditedObject(Draws& draws) {
  // & binds tighter than &&, so the byte is drawn only when m_hot has ids, and then half the picks
  // go to a recent id. The result refers into m_hot or m_objects, so callers copy it before Heat
  // changes m_hot.
  return !m_hot.empty() && draws.Byte() & 1 ? m_hot[draws.Below(uint32_t(m_hot.size()))] : AnyObject(draws);
}

bool Session::SetRow(Draws& draws, std::string& failure) {
  const OdDbObjectId id = AnyEditedObject(draws);
  // Seven opens in eight are for write; the eighth checks that setters leave an object open for
  // read alone.
  const bool forWrite = draws.Below(8) != 0;
  OdDbObjectPtr obj = id.openObject(forWrite ? OdDb::kForWrite : OdDb::kForRead);
  CFxPropertyPEImpl* pe = obj.get() ? ProviderOf(obj.get()) : nullptr;
  // An object that does not open or has no provider ends the step as passed, as does one without
  // settable rows below.
  if (!pe) return true;
  CKestrelonContainerPtr rows = pe->Describe(obj.get());
  std::vector<const CFxPropertyDescription*> settable;
  for (int i = 0; rows.get() && i < rows->GetCount(); ++i)
    if (rows->GetAt(i)->GetSetMethod()) settable.push_back(rows->GetAt(i));
  if (settable.empty()) return true;
  const CFxPropertyDescription* d = settable[draws.Below(uint32_t(settable.size()))];
  const CFxVariant context = AnyContext(draws);
  // The getter runs first, with the same context the setter gets, so Fitting can pick among the
  // choices the row shows.
  const CFxVariant shown = d->GetGetMethod()(obj.get(), d, context);
  const CFxVariant value = Fitting(draws, d->GetType().GetKind(), shown);
  std::ostringstream line;
  line << "set " << NameOf(id) << (forWrite ? "" : " (open for read)") << " \"" << d->GetName().toStdString()
       << "\" kind " << value.GetType();
  // Logged before the setter runs, so a failing step's printed log ends with it.
  m_log.Add(line.str());

  // The checks below compare against this snapshot. A throw leaves `result` at 0.
  const std::string before = odFieldsSnapshot(*obj);
  long result = 0;
  bool threw = false;
  try {
    result = d->GetSetMethod()(obj.get(), d, value, context);
  } catch (const OdError_NotThatKindOfClass&) {
    threw = true;  // a reference of the wrong class is refused by exception
  }
  // Rules checked in order, only the first broken one reported: the answer is one of the two
  // codes, a refusal by code or exception leaves the fields as they were, the open mode is the one
  // asked for, and nothing is applied to an object open for read.
  if (!threw && result != kFxSetApplied && result != kFxSetRefused)
    failure = line.str() + ": answered " + std::to_string(result);
  else if ((threw || result == kFxSetRefused) && odFieldsSnapshot(*obj) != before)
    failure = line.str() + ": refused but changed the object";
  else if (obj->isWriteEnabled() != forWrite)
    failure = line.str() + ": changed the open mode";
  else if (!forWrite && result == kFxSetApplied)
    failure = line.str() + ": applied to an object open for read";
  // Counted even when a rule broke; a thrown refusal counts as refused.
  ++(result == kFxSetApplied ? Totals().applied : Totals().refused);
  // Releases the rows and closes the object before taking what was recorded, so ReadAll opens it
  // afresh; only a passing set heats the object and reads it all.
  rows = nullptr;
  obj = nullptr;
  GetFxSystemServices()->TakeRecorded();
  if (!failure.empty()) return false;
  Heat(id);
  ReadAll(id, draws);
  return true;
}

// Writing back what a row shows changes nothing the palette shows: each
// editable row of one object in turn gets the value it shows.
bool Session::WriteBack(Draws& draws, std::string& failure) {
  const OdDbObjectId id = AnyEditedObject(draws);
  OdDbObjectPtr obj = id.openObject(OdDb::kForWrite);
  CFxPropertyPEImpl* pe = obj.get() ? ProviderOf(obj.get()) : nullptr;
  if (!pe) return true;
  m_log.Add("write back every row of " + NameOf(id));
  CKestrelonContainerPtr rows = pe->Describe(obj.get());
  // Stops at the first row that changed the palette.
  for (int i = 0; rows.get() && i < rows->GetCount() && failure.empty(); ++i) {
    const CFxPropertyDescription* d = rows->GetAt(i);
    // Rows without a setter, rows read-only for this object now, and rows fxtest marks as writing
    // more than they show are not written.
    if (!d->GetSetMethod() || d->GetIsReadOnlyMethod()(obj.get(), d) || fxtest::WritesMoreThanItShows(d)) continue;
    // Captured before each row, so a change is blamed on the row just written.
    const fxtest::ShownRows before = fxtest::PaletteOf(pe, obj.get());
    const CFxVariant value = fxtest::EditorValue(d->GetGetMethod()(obj.get(), d, CFxVariant()));
    if (value.IsEmpty()) continue;
    // A class exception leaves `result` as refused; applied or refused, the palette must come out
    // the same.
    long result = kFxSetRefused;
    try {
      result = d->GetSetMethod()(obj.get(), d, value, CFxVariant());
    } catch (const OdError_NotThatKindOfClass&) {
    }
    ++Totals().writtenBack;
    const std::string changed = fxtest::ShownDifference(before, fxtest::PaletteOf(pe, obj.get()));
    if (!changed.empty())
      failure = "write back \"" + d->GetName().toStdString() + "\" of " + NameOf(id) + " (" +
                (result == kFxSetApplied ? "applied" : "refused") + ") changed " + changed;
  }
  rows = nullptr;
  obj = nullptr;
  GetFxSystemServices()->TakeRecorded();
  return failure.empty();
}

void Session::Heat(const OdDbObjectId& id) {
  // Keeps the last 8 and drops the oldest; the same id may appear several times, raising its share
  // of picks.
  if (m_hot.size() == 8) m_hot.erase(m_hot.begin());
  m_hot.push_back(id);
}

void Session::Erase(Draws& draws) {
  // Ids stay in m_erasable and m_objects after erasure, but an erased object does not open here,
  // so picking it again does nothing.
  const OdDbObjectId id = m_erasable[draws.Below(uint32_t(m_erasable.size()))];
  OdDbObjectPtr obj = id.openObject(OdDb::kForWrite);
  if (obj.isNull()) return;
  m_log.Add("erase " + NameOf(id));
  const OdDbObjectId owner = obj->ownerId();
  if (obj->erase() == eOk) {
    m_erased.push_back(id);
    ++Totals().erased;
    // The owner is heated, so later edits hit objects whose parts went.
    Heat(owner);
  }
}

void Session::Unerase(Draws& draws) {
  if (m_erased.empty()) return;
  const size_t at = draws.Below(uint32_t(m_erased.size()));
  const OdDbObjectId id = m_erased[at];
  // Taken out of m_erased before opening, so each erasure is undone at most once, even when the
  // open fails.
  m_erased.erase(m_erased.begin() + long(at));
  OdDbObjectPtr obj = id.openObject(OdDb::kForWrite, true);
  if (obj.isNull()) return;
  m_log.Add("unerase " + NameOf(id));
  // Erased objects may be opened here; erase(false) unerases.
  if (obj->erase(false) == eOk) ++Totals().unerased;
}

// Every getter with a few contexts, every read-only test, and the listing
// with and without a line limit.
void Session::ReadAll(const OdDbObjectId& id, Draws& draws) {
  // Return values are dropped; the step exercises only that each getter, read-only test and
  // listing completes.
  OdDbObjectPtr obj = id.openObject(OdDb::kForRead);
  if (obj.isNull()) return;
  m_log.Add("read " + NameOf(id));
  ++Totals().read;
  if (CFxPropertyPEImpl* pe = ProviderOf(obj.get())) {
    CKestrelonContainerPtr rows = pe->Describe(obj.get());
    const CFxVariant contexts[] = {CFxVariant(), AnyContext(draws)};
    for (int i = 0; rows.get() && i < rows->GetCount(); ++i) {
      const CFxPropertyDescription* d = rows->GetAt(i);
      for (const CFxVariant& context : contexts) d->GetGetMethod()(obj.get(), d, context);
      d->GetIsReadOnlyMethod()(obj.get(), d);
    }
  }
  if (CFxPrintObjectInfoPE* printer = PrinterOf(obj.get())) {
    // A listing with limit 0 and one with a drawn limit from 0 to 5, each with a fresh print
    // context.
    for (int limit : {0, int(draws.Below(6))}) {
      CFxPrintInfoContext context(m_db.get());
      context.SetLineLimit(limit);
      printer->PrintObjectInfo(obj.get(), context);
    }
  }
}

}  // namespace fxfuzz
