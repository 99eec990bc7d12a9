/*
 * Extends a text entity with the data of an attribute definition: tag, prompt, flags, and an
 * optional multiline text held by the definition itself. The multiline text is copied on the way
 * in and on the way out, so no caller shares the stored object.
 * convertIntoMTextAttributeDefinition switches between the single-line and multiline forms.
 * Writing puts a presence flag before the multiline text's fields.
 */
#include "DbAttributeDefinition.h"

#include "DbFields.h"
#include "DbTextGeometry.h"

ODRX_DEFINE_MEMBERS(OdDbAttributeDefinition, OdDbText, NEWOBJ_CONSTR)

using oddb_text::isTag;

namespace {
// A copy of a multiline text's own data (not its entity properties).
OdDbMTextPtr copyOf(const OdDbMText& from) {
  OdDbMTextPtr to(new OdDbMText, kOdRxObjAttach);
  to->setLocation(from.location());
  to->setNormal(from.normal());
  to->setRotation(from.rotation());
  to->setWidth(from.width());
  to->setHeight(from.height());
  to->setTextHeight(from.textHeight());
  to->setAttachment(from.attachment());
  to->setFlowDirection(from.flowDirection());
  to->setContents(from.contents());
  to->setTextStyle(from.textStyle());
  to->setLineSpacingFactor(from.lineSpacingFactor());
  to->setLineSpacingStyle(from.lineSpacingStyle());
  to->setBackgroundFill(from.backgroundFillOn());
  to->setColumnType(from.getColumnType());
  to->setColumnCount(from.columnCount());
  // Column width and gutter are copied only when the source has columns.
  if (from.getColumnType() != OdDbMText::kNoColumns) {
    to->setColumnWidth(from.getColumnWidth());
    to->setColumnGutterWidth(from.columnGutterWidth());
  }
  return to;
}
}  // namespace

OdString OdDbAttributeDefinition::tag() const { return odReadField(this, m_tag); }
OdString OdDbAttributeDefinition::prompt() const { return odReadField(this, m_prompt); }
bool OdDbAttributeDefinition::isInvisible() const { return odReadField(this, m_invisible); }
void OdDbAttributeDefinition::setInvisible(bool value) { odWriteField(this, m_invisible, value); }
bool OdDbAttributeDefinition::isConstant() const { return odReadField(this, m_constant); }
void OdDbAttributeDefinition::setConstant(bool value) { odWriteField(this, m_constant, value); }
bool OdDbAttributeDefinition::isVerifiable() const { return odReadField(this, m_verifiable); }
void OdDbAttributeDefinition::setVerifiable(bool value) { odWriteField(this, m_verifiable, value); }
bool OdDbAttributeDefinition::isPreset() const { return odReadField(this, m_preset); }
void OdDbAttributeDefinition::setPreset(bool value) { odWriteField(this, m_preset, value); }
bool OdDbAttributeDefinition::lockPositionInBlock() const { return odReadField(this, m_lockPosition); }
void OdDbAttributeDefinition::setLockPositionInBlock(bool value) { odWriteField(this, m_lockPosition, value); }

OdResult OdDbAttributeDefinition::setTag(const OdString& tag) {
  return odWriteFieldIf(this, m_tag, tag, isTag(tag));
}

void OdDbAttributeDefinition::setPrompt(const OdString& value) { odWriteField(this, m_prompt, value); }

bool OdDbAttributeDefinition::isMTextAttributeDefinition() const { return odReadField(this, m_mtext).get() != nullptr; }

OdDbMTextPtr OdDbAttributeDefinition::getMTextAttributeDefinition() const {
  assertReadEnabled();
  // Returns a fresh copy, so editing the result leaves the stored text unchanged; returns null
  // when there is none.
  return m_mtext.get() ? copyOf(*m_mtext) : OdDbMTextPtr();
}

void OdDbAttributeDefinition::setMTextAttributeDefinition(const OdDbMText* mtext) {
  assertWriteEnabled();
  // A null argument removes the multiline text; otherwise a copy is stored and the caller keeps
  // its own object.
  m_mtext = mtext ? copyOf(*mtext) : OdDbMTextPtr();
}

void OdDbAttributeDefinition::convertIntoMTextAttributeDefinition(bool multiline) {
  assertWriteEnabled();
  // Asking for the form already in use does nothing.
  if (multiline == isMTextAttributeDefinition()) return;
  if (!multiline) {
    // Going back to a single line keeps only the contents, moved into the text string; the other
    // multiline settings are dropped with the object.
    setTextString(m_mtext->contents());
    m_mtext = nullptr;
    return;
  }
  // The new multiline text is built from the single-line text's position, normal, rotation,
  // height, contents and style, anchored at the bottom left. Width and columns keep their
  // defaults.
  m_mtext = OdDbMTextPtr(new OdDbMText, kOdRxObjAttach);
  m_mtext->setLocation(position());
  m_mtext->setNormal(normal());
  m_mtext->setRotation(rotation());
  m_mtext->setTextHeight(height());
  m_mtext->setAttachment(OdDbMText::kBottomLeft);
  m_mtext->setContents(textString());
  m_mtext->setTextStyle(textStyle());
}

void OdDbAttributeDefinition::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbText::dwgOutFields(f);
  f->wrString(m_tag);
  f->wrString(m_prompt);
  f->wrBool(m_invisible);
  f->wrBool(m_constant);
  f->wrBool(m_verifiable);
  f->wrBool(m_preset);
  f->wrBool(m_lockPosition);
  // The flag tells a reader whether the multiline text's fields follow.
  f->wrBool(m_mtext.get() != nullptr);
  if (m_mtext.get()) m_mtext->dwgOutFields(f);
}
