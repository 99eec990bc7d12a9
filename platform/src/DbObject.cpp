/*
 * Implements the core database-object layer: ids that reach their objects through a shared stub,
 * open modes with a counted failure hook, and reference counting that closes an object once only
 * the database still holds it. It also keeps extended data grouped by registered application and
 * provides a text filer that writes an object's fields as a compact string. Callers open an object
 * through OdDbObjectId::openObject or safeOpenObject, and each member checks assertReadEnabled or
 * assertWriteEnabled before it reads or changes fields. dwgOutFields writes fields in a fixed
 * order through OdDbDwgFiler, and odFieldsSnapshot returns that text so two states of an object
 * can be compared.
 */
#include "DbDatabase.h"
#include "DbFields.h"
#include "testing/OdTestHooks.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <iomanip>

ODRX_DEFINE_MEMBERS(OdDbObject, OdRxObject, NEWOBJ_CONSTR)

const OdDbObjectId OdDbObjectId::kNull;

namespace {
// Opens that still succeed before every open fails; negative: no failures.
std::atomic<int> g_opensBeforeFailure{-1};

// Counts one open; true when it is to fail.
bool openFails() {
  // Worked count: after odSetOpenFailure(2) the first call sees 2 and swaps in 1, and the second
  // sees 1 and swaps in 0; both return false. From the third call on the value is 0, nothing is
  // swapped, and every call returns true. A value of -1 skips the loop and returns false.
  int left = g_opensBeforeFailure.load();
  // When compare_exchange_weak fails, it reloads left with the current value, so concurrent opens
  // each use up exactly one count.
  while (left > 0 && !g_opensBeforeFailure.compare_exchange_weak(left, left - 1)) {
  }
  return left == 0;
}
}  // namespace

// Any negative argument becomes -1, which turns failures off; 0 makes the very next open fail.
void odSetOpenFailure(int succeedingOpens) { g_opensBeforeFailure = succeedingOpens < 0 ? -1 : succeedingOpens; }

OdString OdDbHandle::ascii() const {
  std::ostringstream s;
  // Upper-case hex with no prefix or padding, so a handle of 255 gives "FF".
  s << std::uppercase << std::hex << m_value;
  return OdString(s.str().c_str());
}

// An id is valid only while its stub still points at an object; an erased object's id stays valid.
bool OdDbObjectId::isValid() const { return m_stub && m_stub->object.get(); }
bool OdDbObjectId::isErased() const { return m_stub && m_stub->erased; }
OdDbDatabase* OdDbObjectId::database() const { return m_stub ? m_stub->database : nullptr; }
OdDbHandle OdDbObjectId::getHandle() const { return m_stub ? OdDbHandle(m_stub->handle) : OdDbHandle(); }

OdDbObjectPtr OdDbObjectId::openObject(OdDb::OpenMode mode, bool openErased) const {
  if (!m_stub || !m_stub->object.get()) return OdDbObjectPtr();
  // An erased object opens only when openErased is set.
  if (m_stub->erased && !openErased) return OdDbObjectPtr();
  OdDbObject* obj = m_stub->object.get();
  // A write request is refused while the object is open for read. A read request on an object open
  // for write succeeds and leaves it open for write.
  if (mode == OdDb::kForWrite && obj->openMode() == OdDb::kForRead) return OdDbObjectPtr();  // eWasOpenForRead
  // The failure hook uses up a count only for requests that passed the checks above.
  if (openFails()) return OdDbObjectPtr();
  // Only a closed object takes the requested mode; an object that is already open keeps its mode,
  // and the caller shares it.
  if (obj->openMode() == OdDb::kNotOpen) obj->setOpenModeInternal(mode);
  return OdDbObjectPtr(obj);
}

OdDbObjectPtr OdDbObjectId::safeOpenObject(OdDb::OpenMode mode) const {
  if (!m_stub) throw OdError(eNullObjectId);
  if (m_stub->erased) throw OdError(eWasErased);
  OdDbObjectPtr obj = openObject(mode);
  // Any other null result is reported as eWasOpenForRead, including an injected open failure and a
  // stub that has no object.
  if (obj.isNull()) throw OdError(eWasOpenForRead);
  return obj;
}

OdString OdResBuf::getString() const {
  // Yields an empty string when the variant holds another type; getDouble and getInt32 yield 0 in
  // the same case.
  const OdString* s = std::get_if<OdString>(&m_value);
  return s ? *s : OdString();
}
double OdResBuf::getDouble() const {
  const double* d = std::get_if<double>(&m_value);
  return d ? *d : 0.0;
}
OdInt32 OdResBuf::getInt32() const {
  const OdInt32* i = std::get_if<OdInt32>(&m_value);
  return i ? *i : 0;
}

void OdDbDwgFiler::wrString(const OdString& s) {
  // Long texts go in as their length and a digest of their characters, so
  // snapshots of objects carrying them stay small and quick to compare.
  if (s.getLength() > 256) {
    // The length here counts characters, not UTF-8 bytes.
    m_out << 'w' << s.getLength() << ':' << std::hash<std::wstring>()(s.str()) << ';';
    return;
  }
  const std::string utf8 = s.toUtf8();
  // For example, "ab" gives s2:ab; and the byte count comes first, so a ';' inside the text can't
  // be taken for the end.
  m_out << 's' << utf8.size() << ':' << utf8 << ';';
}
void OdDbDwgFiler::wrDouble(double d) {
  // Seventeen significant digits round-trip any double, so different values never print alike; for
  // example, 0.1 prints as 0.10000000000000001.
  if (std::isnan(d))
    m_out << "dnan;";  // NaN != NaN, but a stored NaN is still the same state
  else
    m_out << 'd' << std::setprecision(17) << d << ';';
}
void OdDbDwgFiler::wrInt(long long i) { m_out << 'i' << i << ';'; }
void OdDbDwgFiler::wrPoint2d(const OdGePoint2d& p) {
  wrDouble(p.x);
  wrDouble(p.y);
}
void OdDbDwgFiler::wrScale3d(const OdGeScale3d& s) {
  wrDouble(s.sx);
  wrDouble(s.sy);
  wrDouble(s.sz);
}
void OdDbDwgFiler::wrPoint3d(const OdGePoint3d& p) {
  wrDouble(p.x);
  wrDouble(p.y);
  wrDouble(p.z);
}
void OdDbDwgFiler::wrVector3d(const OdGeVector3d& v) {
  wrDouble(v.x);
  wrDouble(v.y);
  wrDouble(v.z);
}
void OdDbDwgFiler::wrColor(const OdCmColor& c) {
  wrInt(c.colorMethod());
  wrInt(c.colorIndex());
  // Packs the three channels into one integer; for example, red 255, green 128, blue 0 gives
  // 0xFF8000, which is 16744448.
  wrInt((c.red() << 16) | (c.green() << 8) | c.blue());
}
// Only the handle number is written, so a null id writes the value of an empty OdDbHandle.
void OdDbDwgFiler::wrId(const OdDbObjectId& id) { m_out << 'h' << OdUInt64(id.getHandle()) << ';'; }

OdDbObject::OdDbObject() = default;
OdDbObject::~OdDbObject() = default;

void OdDbObject::addRef() { ++m_refs; }

void OdDbObject::release() {
  // At 0 the object deletes itself. At 1, with a stub, the only reference left is the database's,
  // so dropping a caller's last pointer closes the object and it can be opened for write again.
  long n = --m_refs;
  if (n == 0)
    delete this;
  else if (n == 1 && m_stub)
    m_openMode = OdDb::kNotOpen;  // only the database holds it: closed
}

OdDbObjectId OdDbObject::objectId() const { return OdDbObjectId(m_stub); }
OdDbObjectId OdDbObject::ownerId() const { return odReadField(this, m_ownerId); }
// The owner's bookkeeping: it holds whatever the object's open mode.
void OdDbObject::setOwnerId(const OdDbObjectId& id) { odStoreField(m_ownerId, id); }
OdDbObjectId OdDbObject::extensionDictionary() const { return odReadField(this, m_extDict); }
OdDbDatabase* OdDbObject::database() const { return m_stub ? m_stub->database : nullptr; }
OdDbHandle OdDbObject::getDbHandle() const { return m_stub ? OdDbHandle(m_stub->handle) : OdDbHandle(); }

OdResult OdDbObject::upgradeOpen() {
  if (m_openMode == OdDb::kForWrite) return eOk;
  if (m_openMode != OdDb::kForRead) return eNotApplicable;
  // An injected failure leaves the object open for read and reports eWasOpenForRead; a closed
  // object gets eNotApplicable.
  if (openFails()) return eWasOpenForRead;
  m_openMode = OdDb::kForWrite;
  return eOk;
}

OdResult OdDbObject::downgradeOpen() {
  if (m_openMode == OdDb::kForRead) return eOk;
  // Downgrading never consults the failure hook; a closed object gets eNotApplicable.
  if (m_openMode != OdDb::kForWrite) return eNotApplicable;
  m_openMode = OdDb::kForRead;
  return eOk;
}

void OdDbObject::assertReadEnabled() const {
  if (!isReadEnabled()) throw OdError(eNotApplicable, OdString(L"Object is not open for read"));
}

void OdDbObject::assertWriteEnabled() const {
  if (!isWriteEnabled()) throw OdError(eNotOpenForWrite);
}

OdResult OdDbObject::erase(bool erasing) {
  assertWriteEnabled();
  if (!m_stub) return eNotApplicable;
  // The flag lives on the shared stub, so every id of this object sees it. erase(false) clears it
  // again.
  m_stub->erased = erasing;
  return eOk;
}

bool OdDbObject::isErased() const { return m_stub && m_stub->erased; }

OdResBufArray OdDbObject::xData(const OdString& appName) const {
  assertReadEnabled();
  // Names compare case-insensitively. The returned array still begins with the application-name
  // item, and an unknown name gives an empty array.
  for (const auto& app : m_xdata)
    if (app.first.iCompare(appName) == 0) return app.second;
  return OdResBufArray();
}

OdResult OdDbObject::setXData(const OdResBufArray& data) {
  assertWriteEnabled();
  if (data.isEmpty() || data[0].restype() != kDxfRegAppName) return eInvalidInput;
  OdString app = data[0].getString();
  OdDbDatabase* db = database();
  // The application must be registered in this object's database, so an object outside a database
  // cannot take xdata.
  if (!db || !db->isRegApp(app)) return eInvalidInput;
  for (auto it = m_xdata.begin(); it != m_xdata.end(); ++it)
    if (it->first.iCompare(app) == 0) {
      // An array holding only the name item removes that application's data. When the application
      // has no data yet, the check below adds nothing.
      if (data.size() == 1)
        m_xdata.erase(it);
      else
        it->second = data;
      return eOk;
    }
  // New applications go to the end, so dwgOutFields writes them in the order they were first set.
  if (data.size() > 1) m_xdata.emplace_back(app, data);
  return eOk;
}

void OdDbObject::xDataTransformBy(const OdGeMatrix3d& xform) {
  assertWriteEnabled();
  // A distance scales by the cube root of the volume factor: exact for
  // uniform scaling, and the same whatever the order of non-uniform steps.
  const double (&e)[4][4] = xform.entry;
  // Determinant of the upper-left 3×3 (linear) part. A uniform scale of 2 gives 8, and a
  // non-uniform scale of (2,4,1) also gives 8.
  const double det = e[0][0] * (e[1][1] * e[2][2] - e[1][2] * e[2][1]) -
                     e[0][1] * (e[1][0] * e[2][2] - e[1][2] * e[2][0]) +
                     e[0][2] * (e[1][0] * e[2][1] - e[1][1] * e[2][0]);
  // Both examples above give a distance scale of 2. fabs keeps a mirror, whose determinant is
  // negative, from producing a negative scale.
  const double scale = std::cbrt(std::fabs(det));
  for (auto& app : m_xdata)
    for (OdResBuf& item : app.second) {
      const int code = item.restype();
      if (const OdGePoint3d* p = std::get_if<OdGePoint3d>(&item.value())) {
        if (code == kDxfXdWorldXCoord) {
          // World positions take the full transform, translation included.
          odStoreField(item, OdResBuf(code, xform.apply(*p)));
        } else if (code == kDxfXdWorldXDisp || code == kDxfXdWorldXDir) {
          // Displacements and directions move as vectors, so translation does not affect them;
          // directions are then rescaled to unit length.
          const OdGeVector3d turned = xform.apply(*p - OdGePoint3d::kOrigin);
          odStoreField(item, OdResBuf(code, OdGePoint3d::kOrigin + (code == kDxfXdWorldXDir ? turned.normal() : turned)));
        }
      } else if (const double* d = std::get_if<double>(&item.value())) {
        // Only distances and scale factors are multiplied; items with any other code or value type
        // are left as they are.
        if (code == kDxfXdDist || code == kDxfXdScale) odStoreField(item, OdResBuf(code, *d * scale));
      }
    }
}

OdResult OdDbObject::createExtensionDictionary() {
  assertWriteEnabled();
  OdDbDatabase* db = database();
  if (!db) return eNotApplicable;
  // A second call finds the dictionary already present and returns eOk without creating another.
  if (!m_extDict.isNull()) return eOk;
  OdDbDictionaryPtr dict(new OdDbDictionary, kOdRxObjAttach);
  // The dictionary is added to the database with this object as its owner, and its id is kept in
  // m_extDict.
  odStoreField(m_extDict, db->addOdDbObject(dict.get(), objectId()));
  return eOk;
}

void OdDbObject::dwgOutFields(OdDbDwgFiler* f) const {
  // The order is owner, extension dictionary and erased flag, then each application's name
  // followed by each item's type code and value; snapshots depend on this order.
  f->wrId(m_ownerId);
  f->wrId(m_extDict);
  f->wrBool(isErased());
  for (const auto& app : m_xdata) {
    f->wrString(app.first);
    for (const OdResBuf& rb : app.second) {
      f->wrInt(rb.restype());
      // Each value goes to the writer that matches the type the variant holds.
      std::visit(
          [f](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, OdString>) f->wrString(v);
            else if constexpr (std::is_same_v<V, double>) f->wrDouble(v);
            else if constexpr (std::is_same_v<V, OdInt32>) f->wrInt(v);
            else if constexpr (std::is_same_v<V, OdGePoint3d>) f->wrPoint3d(v);
          },
          rb.value());
    }
  }
}

std::string odFieldsSnapshot(const OdDbObject& object) {
  // A fresh filer per call means each snapshot holds this object's fields only.
  OdDbDwgFiler f;
  object.dwgOutFields(&f);
  return f.text();
}
