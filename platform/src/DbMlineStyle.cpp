/*
 * Holds a multiline style: a name, a description, an ordered list of elements, and fill, mitre and
 * end-cap settings with start and end angles. Each element has an offset, a color and a linetype
 * id. Elements can only be appended, and an element's index is its position in that order.
 * OdDbMline::setStyle reads the elements through numElements and elementOffset. dwgOutFields
 * writes the name and description, then each element's three values, then the remaining settings
 * in a fixed order.
 */
#include "DbMlineStyle.h"

#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbMlineStyle, OdDbObject, NEWOBJ_CONSTR)

OdString OdDbMlineStyle::name() const { return odReadField(this, m_name); }
OdResult OdDbMlineStyle::setName(const OdString& name) {
  // An empty name is refused.
  return odWriteFieldIf(this, m_name, name, !name.isEmpty());
}
OdString OdDbMlineStyle::description() const { return odReadField(this, m_description); }
void OdDbMlineStyle::setDescription(const OdString& value) { odWriteField(this, m_description, value); }

OdResult OdDbMlineStyle::addElement(double offset) {
  // The element takes a ByLayer color and a default-constructed linetype id.
  return addElement(offset, OdCmColor(OdCmEntityColor::kByLayer), OdDbObjectId());
}

OdResult OdDbMlineStyle::addElement(double offset, const OdCmColor& color, const OdDbObjectId& linetypeId) {
  assertWriteEnabled();
  // Only non-finite offsets are refused; duplicate and unsorted offsets are kept in the order
  // given.
  if (!std::isfinite(offset)) return eInvalidInput;
  m_elements.append(Element{offset, color, linetypeId});
  return eOk;
}

int OdDbMlineStyle::numElements() const { return int(odReadField(this, m_elements).size()); }

double OdDbMlineStyle::elementOffset(int index) const {
  double offset = 0.0;
  // Only the offset member of the element at index is read.
  odReadFieldAt(this, m_elements, index, &Element::offset, offset);
  return offset;
}

OdResult OdDbMlineStyle::getElementAt(int index, double& offset, OdCmColor& color, OdDbObjectId& linetypeId) const {
  // The element is value-initialised before the read.
  Element element{};
  const OdResult r = odReadFieldAt(this, m_elements, index, element);
  // On failure, offset, color and linetypeId are left as the caller passed them.
  if (r != eOk) return r;
  offset = element.offset;
  color = element.color;
  linetypeId = element.linetypeId;
  return eOk;
}

bool OdDbMlineStyle::filled() const { return odReadField(this, m_filled); }
void OdDbMlineStyle::setFilled(bool value) { odWriteField(this, m_filled, value); }
OdCmColor OdDbMlineStyle::fillColor() const { return odReadField(this, m_fillColor); }
void OdDbMlineStyle::setFillColor(const OdCmColor& value) { odWriteField(this, m_fillColor, value); }
bool OdDbMlineStyle::showMiters() const { return odReadField(this, m_showMiters); }
// Square cap, round cap and inner-arc flags are set independently of each other.
void OdDbMlineStyle::setShowMiters(bool value) { odWriteField(this, m_showMiters, value); }
bool OdDbMlineStyle::startSquareCap() const { return odReadField(this, m_startSquareCap); }
void OdDbMlineStyle::setStartSquareCap(bool value) { odWriteField(this, m_startSquareCap, value); }
bool OdDbMlineStyle::startRoundCap() const { return odReadField(this, m_startRoundCap); }
void OdDbMlineStyle::setStartRoundCap(bool value) { odWriteField(this, m_startRoundCap, value); }
bool OdDbMlineStyle::startInnerArcs() const { return odReadField(this, m_startInnerArcs); }
void OdDbMlineStyle::setStartInnerArcs(bool value) { odWriteField(this, m_startInnerArcs, value); }
bool OdDbMlineStyle::endSquareCap() const { return odReadField(this, m_endSquareCap); }
void OdDbMlineStyle::setEndSquareCap(bool value) { odWriteField(this, m_endSquareCap, value); }
bool OdDbMlineStyle::endRoundCap() const { return odReadField(this, m_endRoundCap); }
void OdDbMlineStyle::setEndRoundCap(bool value) { odWriteField(this, m_endRoundCap, value); }
bool OdDbMlineStyle::endInnerArcs() const { return odReadField(this, m_endInnerArcs); }
void OdDbMlineStyle::setEndInnerArcs(bool value) { odWriteField(this, m_endInnerArcs, value); }
double OdDbMlineStyle::startAngle() const { return odReadField(this, m_startAngle); }
OdResult OdDbMlineStyle::setStartAngle(double value) {
  // Start and end angles need only be finite; no range is checked.
  return odWriteFieldIf(this, m_startAngle, value, std::isfinite(value));
}
double OdDbMlineStyle::endAngle() const { return odReadField(this, m_endAngle); }
OdResult OdDbMlineStyle::setEndAngle(double value) {
  return odWriteFieldIf(this, m_endAngle, value, std::isfinite(value));
}

void OdDbMlineStyle::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbObject::dwgOutFields(f);
  f->wrString(m_name);
  f->wrString(m_description);
  // No element count is written ahead of the element values.
  for (const Element& e : m_elements) {
    f->wrDouble(e.offset);
    f->wrColor(e.color);
    f->wrId(e.linetypeId);
  }
  f->wrBool(m_filled);
  f->wrColor(m_fillColor);
  f->wrBool(m_showMiters);
  f->wrBool(m_startSquareCap);
  f->wrBool(m_startRoundCap);
  f->wrBool(m_startInnerArcs);
  f->wrBool(m_endSquareCap);
  f->wrBool(m_endRoundCap);
  f->wrBool(m_endInnerArcs);
  f->wrDouble(m_startAngle);
  f->wrDouble(m_endAngle);
}
