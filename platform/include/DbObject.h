// Database objects: ids, open modes, extended data, extension dictionaries
// and the field writer used to compare an object's state.
#pragma once

#include "CmColor.h"
#include "Ge.h"
#include "RxObject.h"

#include <sstream>
#include <variant>

class OdDbDatabase;
class OdDbObject;
class OdDbField;
struct OdDbStub;
typedef OdSmartPtr<OdDbObject> OdDbObjectPtr;

class OdDbHandle {
public:
  OdDbHandle(OdUInt64 v = 0) : m_value(v) {}
  operator OdUInt64() const { return m_value; }
  bool isNull() const { return m_value == 0; }
  // Upper-case hexadecimal, as drawings show handles.
  OdString ascii() const;

private:
  OdUInt64 m_value;
};

class OdDbObjectId {
public:
  OdDbObjectId() = default;
  explicit OdDbObjectId(OdDbStub* stub) : m_stub(stub) {}
  static const OdDbObjectId kNull;
  bool isNull() const { return m_stub == nullptr; }
  bool isValid() const;
  bool isErased() const;
  OdDbDatabase* database() const;
  OdDbHandle getHandle() const;
  // Opens the object; null for a null id, an erased object (unless asked),
  // or a write request on an object that is open for read.
  OdDbObjectPtr openObject(OdDb::OpenMode mode = OdDb::kForRead, bool openErased = false) const;
  // As openObject, but throws OdError instead of returning null.
  OdDbObjectPtr safeOpenObject(OdDb::OpenMode mode = OdDb::kForRead) const;
  bool operator==(const OdDbObjectId& o) const { return m_stub == o.m_stub; }
  bool operator!=(const OdDbObjectId& o) const { return m_stub != o.m_stub; }
  bool operator<(const OdDbObjectId& o) const { return m_stub < o.m_stub; }
  OdDbStub* stub() const { return m_stub; }

private:
  OdDbStub* m_stub = nullptr;
};

// Extended-data group codes used by the module.
enum OdDxfCode {
  kDxfXdAsciiString = 1000,
  kDxfRegAppName = 1001,
  kDxfXdControlString = 1002,
  kDxfXdLayerName = 1003,
  kDxfXdHandle = 1005,
  kDxfXdXCoord = 1010,
  kDxfXdWorldXCoord = 1011,
  kDxfXdWorldXDisp = 1012,
  kDxfXdWorldXDir = 1013,
  kDxfXdReal = 1040,
  kDxfXdDist = 1041,
  kDxfXdScale = 1042,
  kDxfXdInteger16 = 1070,
  kDxfXdInteger32 = 1071,
};

// One item of extended data: a group code and its value.
class OdResBuf {
public:
  typedef std::variant<std::monostate, OdString, double, OdInt32, OdGePoint3d> Value;
  OdResBuf() = default;
  OdResBuf(int code, const Value& v) : m_code(code), m_value(v) {}
  int restype() const { return m_code; }
  const Value& value() const { return m_value; }
  OdString getString() const;
  double getDouble() const;
  OdInt32 getInt32() const;
  bool operator==(const OdResBuf& o) const { return m_code == o.m_code && m_value == o.m_value; }

private:
  int m_code = 0;
  Value m_value;
};
// Extended data of one application: the kDxfRegAppName item first.
typedef OdArray<OdResBuf> OdResBufArray;

// Writes an object's fields as text; two objects in the same state write
// the same text. Every database class writes its own fields after its base's.
class OdDbDwgFiler {
public:
  void wrString(const OdString& s);
  void wrDouble(double d);
  void wrInt(long long i);
  void wrBool(bool b) { wrInt(b ? 1 : 0); }
  void wrPoint2d(const OdGePoint2d& p);
  void wrPoint3d(const OdGePoint3d& p);
  void wrScale3d(const OdGeScale3d& s);
  void wrVector3d(const OdGeVector3d& v);
  void wrColor(const OdCmColor& c);
  void wrId(const OdDbObjectId& id);
  std::string text() const { return m_out.str(); }

private:
  std::ostringstream m_out;
};

class OdDbObject : public OdRxObject {
  ODRX_DECLARE_MEMBERS(OdDbObject);

public:
  OdDbObject();
  ~OdDbObject() override;

  // A database-resident object is closed when only the database holds it.
  void addRef() override;
  void release() override;
  long numRefs() const override { return m_refs; }

  OdDbObjectId objectId() const;
  OdDbObjectId ownerId() const;
  // Set by the owner, whatever the object's open mode.
  void setOwnerId(const OdDbObjectId& id);
  OdDbDatabase* database() const;
  OdDbHandle getDbHandle() const;
  bool isDBRO() const { return m_stub != nullptr; }

  OdDb::OpenMode openMode() const { return m_openMode; }
  bool isReadEnabled() const { return m_openMode == OdDb::kForRead || m_openMode == OdDb::kForWrite; }
  bool isWriteEnabled() const { return m_openMode == OdDb::kForWrite; }
  // Read to write and back; errors when the object is not open that way.
  OdResult upgradeOpen();
  OdResult downgradeOpen();
  void assertReadEnabled() const;
  void assertWriteEnabled() const;

  OdResult erase(bool erasing = true);
  bool isErased() const;

  // Extended data of one application (empty when none).
  OdResBufArray xData(const OdString& appName) const;
  // Replaces the data of the application named by the first item; the
  // application must be registered in the database. An array holding only
  // the name item removes the application's data.
  OdResult setXData(const OdResBufArray& data);
  // Moves the extended data with the object: world points (1011) are
  // transformed, displacements (1012) and directions (1013) turned and
  // scaled, distances (1041) and scale factors (1042) scaled by the cube
  // root of the volume factor.
  virtual void xDataTransformBy(const OdGeMatrix3d& xform);
  OdDbObjectId extensionDictionary() const;
  OdResult createExtensionDictionary();

  // Fields of the object by name ("TEXT"), kept in its extension dictionary.
  OdDbObjectId getField(const OdString& name) const;
  // Adds the field to the database (owned by this object) under the name.
  OdDbObjectId setField(const OdString& name, OdDbField* field);
  // Takes the field off the object and erases it with its children.
  OdResult removeField(const OdString& name);

  virtual void dwgOutFields(OdDbDwgFiler* filer) const;

private:
  // The database places the object and the id opens it.
  friend class OdDbDatabase;
  friend class OdDbObjectId;
  void setOpenModeInternal(OdDb::OpenMode m) { m_openMode = m; }
  void setStubInternal(OdDbStub* stub) { m_stub = stub; }

  std::atomic<long> m_refs{1};
  OdDb::OpenMode m_openMode = OdDb::kForWrite;  // new objects are open for write
  OdDbStub* m_stub = nullptr;
  OdDbObjectId m_ownerId;
  OdDbObjectId m_extDict;
  std::vector<std::pair<OdString, OdResBufArray>> m_xdata;
};

