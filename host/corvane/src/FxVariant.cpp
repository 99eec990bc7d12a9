/*
 * Holds one property value of a fixed set of kinds in a std::variant. Collections and collection
 * elements are kept behind unique_ptr, which is why the copy operations deep-copy them. The typed
 * getters never convert: asking for a kind the value does not hold returns that kind's default, or
 * a shared empty collection. Equality compares kinds first, then contents.
 * CFxVariantCollection::HasVaries looks for the varies marker among a collection's elements.
 */
#include "FxVariant.h"

#include <QtGlobal>

#include <cmath>

// Only marked for translation, so the stored text is the untranslated marker, which is what
// HasVaries compares against.
const char* const CFxVariant::varies = QT_TRANSLATE_NOOP("CFxVariant", "*VARIES*");

// The default value holds the variant's first alternative, which GetType reports as kAuto.
CFxVariant::CFxVariant() = default;
CFxVariant::CFxVariant(long v) : m_value(v) {}
// Only a double sets the units flag; the other constructors leave it at its default.
CFxVariant::CFxVariant(double v, bool hasUnits) : m_value(v), m_hasUnits(hasUnits) {}
CFxVariant::CFxVariant(const CFxString& v) : m_value(v) {}
CFxVariant::CFxVariant(const OdCmColor& v) : m_value(v) {}
CFxVariant::CFxVariant(const OdCmTransparency& v) : m_value(v) {}
CFxVariant::CFxVariant(const OdDbObjectId& v) : m_value(v) {}
CFxVariant::CFxVariant(const OdGePoint2d& v) : m_value(v) {}
CFxVariant::CFxVariant(const OdGePoint3d& v) : m_value(v) {}
CFxVariant::CFxVariant(const CFxVariantCollection& v) : m_value(std::make_unique<CFxVariantCollection>(v)) {}
CFxVariant::CFxVariant(const CFxVariantCollectionElement& v)
    : m_value(std::make_unique<CFxVariantCollectionElement>(v)) {}
CFxVariant::~CFxVariant() = default;

// A unique_ptr cannot be copied, so each alternative is copied by hand. A pointer gets a fresh
// object copied from its pointee; every other kind is copied as is.
CFxVariant::CFxVariant(const CFxVariant& o) : m_hasUnits(o.m_hasUnits) {
  std::visit(
      [this](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::unique_ptr<CFxVariantCollection>> ||
                      std::is_same_v<V, std::unique_ptr<CFxVariantCollectionElement>>)
          m_value = std::make_unique<typename V::element_type>(*v);
        else
          m_value = v;
      },
      o.m_value);
}

// Copying into a temporary first, then moving its value in, leaves this object unchanged if the
// copy throws.
CFxVariant& CFxVariant::operator=(const CFxVariant& o) {
  if (this != &o) {
    CFxVariant copy(o);
    m_value = std::move(copy.m_value);
    m_hasUnits = o.m_hasUnits;
  }
  return *this;
}

CFxVariant::Type CFxVariant::GetType() const {
  // Must list the kinds in the same order as the alternatives of m_value, because the variant's
  // index picks the entry. A new alternative needs a new entry here.
  static const Type kByIndex[] = {kAuto,    kDouble,  kString,  kInt32,  kColor,       kCollection,
                                  kCollectionElement, kObjectId, kPoint2d, kPoint3d, kTransparency};
  return kByIndex[m_value.index()];
}

double CFxVariant::GetDouble() const {
  // No conversion: a variant holding a long gives 0.0 here, not its value.
  const double* d = std::get_if<double>(&m_value);
  return d ? *d : 0.0;
}
long CFxVariant::GetInt32() const {
  const long* i = std::get_if<long>(&m_value);
  return i ? *i : 0;
}
CFxString CFxVariant::GetString() const {
  const CFxString* s = std::get_if<CFxString>(&m_value);
  return s ? *s : CFxString();
}
OdCmColor CFxVariant::GetColor() const {
  const OdCmColor* c = std::get_if<OdCmColor>(&m_value);
  return c ? *c : OdCmColor();
}
OdCmTransparency CFxVariant::GetTransparency() const {
  const OdCmTransparency* t = std::get_if<OdCmTransparency>(&m_value);
  return t ? *t : OdCmTransparency();
}
OdDbObjectId CFxVariant::GetId() const {
  const OdDbObjectId* id = std::get_if<OdDbObjectId>(&m_value);
  return id ? *id : OdDbObjectId();
}
OdGePoint2d CFxVariant::GetPoint2d() const {
  const OdGePoint2d* p = std::get_if<OdGePoint2d>(&m_value);
  return p ? *p : OdGePoint2d();
}
OdGePoint3d CFxVariant::GetPoint3d() const {
  const OdGePoint3d* p = std::get_if<OdGePoint3d>(&m_value);
  return p ? *p : OdGePoint3d();
}
const CFxVariantCollection& CFxVariant::GetCollection() const {
  // A function-local static, so the returned reference stays valid when the variant holds no
  // collection.
  static const CFxVariantCollection kEmpty;
  const auto* c = std::get_if<std::unique_ptr<CFxVariantCollection>>(&m_value);
  return c ? **c : kEmpty;
}
const CFxVariantCollectionElement& CFxVariant::GetCollectionElement() const {
  static const CFxVariantCollectionElement kEmpty;
  const auto* e = std::get_if<std::unique_ptr<CFxVariantCollectionElement>>(&m_value);
  return e ? **e : kEmpty;
}

bool CFxVariant::operator==(const CFxVariant& o) const {
  // Different kinds never compare equal, so a long 1 and a double 1.0 differ.
  if (m_value.index() != o.m_value.index()) return false;
  switch (GetType()) {
    case kAuto: return true;
    // Collections are compared by content. Comparing the variants directly would compare
    // unique_ptr addresses and fail for equal copies.
    case kCollection: return GetCollection() == o.GetCollection();
    case kCollectionElement: return GetCollectionElement() == o.GetCollectionElement();
    case kPoint2d: return GetPoint2d() == o.GetPoint2d();
    case kPoint3d: return GetPoint3d() == o.GetPoint3d();
    default: return m_value == o.m_value;
  }
}

bool CFxVariantCollection::HasVaries() const {
  // Only string elements whose text equals the untranslated marker count.
  for (const auto& e : m_elements)
    if (e.GetValue().GetType() == CFxVariant::kString && e.GetValue().GetString() == QLatin1String(CFxVariant::varies))
      return true;
  return false;
}
