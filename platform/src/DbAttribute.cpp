/*
 * Adds a tag and invisible and constant flags to a text entity, and writes them after the text
 * fields.
 */
#include "DbAttribute.h"

#include "DbFields.h"
#include "DbTextGeometry.h"

ODRX_DEFINE_MEMBERS(OdDbAttribute, OdDbText, NEWOBJ_CONSTR)

using oddb_text::isTag;

OdString OdDbAttribute::tag() const { return odReadField(this, m_tag); }
bool OdDbAttribute::isInvisible() const { return odReadField(this, m_invisible); }
void OdDbAttribute::setInvisible(bool value) { odWriteField(this, m_invisible, value); }
bool OdDbAttribute::isConstant() const { return odReadField(this, m_constant); }
void OdDbAttribute::setConstant(bool value) { odWriteField(this, m_constant, value); }

OdResult OdDbAttribute::setTag(const OdString& tag) {
  // The tag is handed to odWriteFieldIf with the isTag check, and its result is returned.
  return odWriteFieldIf(this, m_tag, tag, isTag(tag));
}

void OdDbAttribute::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbText::dwgOutFields(f);
  f->wrString(m_tag);
  f->wrBool(m_invisible);
  f->wrBool(m_constant);
}
