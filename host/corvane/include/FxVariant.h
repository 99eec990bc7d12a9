// The host's variant: the value type of every palette row.
#pragma once

#include "CmColor.h"
#include "DbObject.h"

#include <QString>

#include <memory>
#include <variant>
#include <vector>

typedef QString CFxString;

class CFxVariantCollection;
class CFxVariantCollectionElement;

class CFxVariant {
public:
  // Kind codes as GetType reports them.
  enum Type {
    kAuto = 0,
    kDouble = 2,
    kString = 3,
    kInt32 = 4,
    kColor = 5,
    kCollection = 6,
    kCollectionElement = 7,
    kObjectId = 8,
    kPoint2d = 9,
    kPoint3d = 10,
    kTransparency = 11,
  };

  CFxVariant();
  CFxVariant(long v);
  CFxVariant(int v) : CFxVariant(long(v)) {}
  // hasUnits: false for dimensionless factors, true for lengths, coordinates and angles.
  CFxVariant(double v, bool hasUnits);
  CFxVariant(const CFxString& v);
  CFxVariant(const char* v) : CFxVariant(CFxString::fromUtf8(v)) {}
  CFxVariant(const OdCmColor& v);
  CFxVariant(const OdCmTransparency& v);
  CFxVariant(const OdDbObjectId& v);
  CFxVariant(const OdGePoint2d& v);
  CFxVariant(const OdGePoint3d& v);
  CFxVariant(const CFxVariantCollection& v);
  CFxVariant(const CFxVariantCollectionElement& v);
  CFxVariant(const CFxVariant& o);
  CFxVariant& operator=(const CFxVariant& o);
  ~CFxVariant();

  Type GetType() const;
  bool IsEmpty() const { return GetType() == kAuto; }
  bool HasUnits() const { return m_hasUnits; }

  // Each accessor answers a default value for a variant of another kind.
  double GetDouble() const;
  long GetInt32() const;
  CFxString GetString() const;
  OdCmColor GetColor() const;
  OdCmTransparency GetTransparency() const;
  OdDbObjectId GetId() const;
  OdGePoint2d GetPoint2d() const;
  OdGePoint3d GetPoint3d() const;
  const CFxVariantCollection& GetCollection() const;
  const CFxVariantCollectionElement& GetCollectionElement() const;

  bool operator==(const CFxVariant& o) const;
  bool operator!=(const CFxVariant& o) const { return !(*this == o); }

  // The marker a getter returns where one object holds several values.
  static const char* const varies;

private:
  typedef std::variant<std::monostate, double, CFxString, long, OdCmColor, std::unique_ptr<CFxVariantCollection>,
                       std::unique_ptr<CFxVariantCollectionElement>, OdDbObjectId, OdGePoint2d, OdGePoint3d,
                       OdCmTransparency>
      Storage;
  Storage m_value;
  bool m_hasUnits = false;
};

// One choice of a list: the shown value and the tag the setter receives.
class CFxVariantCollectionElement {
public:
  CFxVariantCollectionElement() = default;
  CFxVariantCollectionElement(const CFxVariant& value, const CFxVariant& tag) : m_value(value), m_tag(tag) {}
  void SetValue(const CFxVariant& v) { m_value = v; }
  void SetTag(const CFxVariant& t) { m_tag = t; }
  const CFxVariant& GetValue() const { return m_value; }
  const CFxVariant& GetTag() const { return m_tag; }
  bool operator==(const CFxVariantCollectionElement& o) const { return m_value == o.m_value && m_tag == o.m_tag; }

private:
  CFxVariant m_value;
  CFxVariant m_tag;
};

// A choice list: the index of the current choice and the choices in order.
class CFxVariantCollection {
public:
  CFxVariantCollection() = default;
  explicit CFxVariantCollection(long current) : m_current(current) {}
  long GetCurrent() const { return m_current; }
  void SetCurrent(long i) { m_current = i; }
  void Add(const CFxVariantCollectionElement& e) { m_elements.push_back(e); }
  const std::vector<CFxVariantCollectionElement>& GetElements() const { return m_elements; }
  int GetCount() const { return int(m_elements.size()); }
  // True when an element shows the varies marker.
  bool HasVaries() const;
  bool operator==(const CFxVariantCollection& o) const {
    return m_current == o.m_current && m_elements == o.m_elements;
  }

private:
  long m_current = 0;
  std::vector<CFxVariantCollectionElement> m_elements;
};
