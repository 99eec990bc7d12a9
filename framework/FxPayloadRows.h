// Per-object rows that carry data of their own: the row of one attribute of
// a block reference, the row of one property of a dynamic block. Their
// names come from the drawing (a tag, a property name) and are shown as
// they are; a row finds what it stands for through its payload, never
// through its name, so several rows may share a name.
#pragma once

#include "framework/FxRows.h"

#include <memory>
#include <vector>

#pragma GCC visibility push(default)

namespace fx {

// A descriptor with a payload. Two descriptors stand for the same row when
// they are of the same class, in the same category, with equal payloads.
// It keeps the name and category it was given (FillPayloadRow), as the
// module's own record.
class PayloadDescription : public CFxPropertyDescriptionImpl {
public:
  virtual bool SamePayload(const PayloadDescription& other) const = 0;
  const CFxString& ShownName() const { return m_shownName; }
  const CFxString& ShownCategory() const { return m_shownCategory; }

private:
  friend void FillPayloadRow(PayloadDescription& d, const Row& row, const CFxString& name);
  CFxString m_shownName;
  CFxString m_shownCategory;
};

}  // namespace fx

// The row of one attribute: its tag and its occurrence among the
// reference's attributes with that tag (0 for the first).
class CFxAttributeDescription : public fx::PayloadDescription {
public:
  CFxAttributeDescription(const CFxString& tag, OdUInt32 occurrence) : m_tag(tag), m_occurrence(occurrence) {}
  const CFxString& Tag() const { return m_tag; }
  OdUInt32 Occurrence() const { return m_occurrence; }
  bool SamePayload(const fx::PayloadDescription& other) const override;

private:
  CFxString m_tag;
  OdUInt32 m_occurrence;
};

// The row of one property of a dynamic block reference: its place in the
// reference's property list and its name, which must both still hold.
class CFxDynBlockDescription : public fx::PayloadDescription {
public:
  CFxDynBlockDescription(OdUInt32 index, const CFxString& propertyName)
      : m_index(index), m_propertyName(propertyName) {}
  OdUInt32 Index() const { return m_index; }
  const CFxString& PropertyName() const { return m_propertyName; }
  bool SamePayload(const fx::PayloadDescription& other) const override;

private:
  OdUInt32 m_index;
  CFxString m_propertyName;
};

namespace fx {

// Fills a payload descriptor as BuildDescriptor fills a row's: the category
// and the description translated ("property_groups", "property_descriptions"),
// the name as given, marked per-object.
void FillPayloadRow(PayloadDescription& d, const Row& row, const CFxString& name);

// Adds the descriptors in order, each unless the container holds a row of
// the same payload already (the host asks for per-object rows after the
// provider's own pass). The container is asked by name and category, which
// answers with the first row of the name: the rows sharing a name are
// there when the first of them is. A null container takes nothing; the
// descriptors not added are dropped.
void AddPayloadRows(CKestrelonContainerPtr& container, std::vector<std::unique_ptr<PayloadDescription>> rows);

// The descriptor as the payload class, or null.
template <class D>
const D* PayloadOf(const CFxPropertyDescription* desc) {
  return dynamic_cast<const D*>(desc);
}

}  // namespace fx

#pragma GCC visibility pop
