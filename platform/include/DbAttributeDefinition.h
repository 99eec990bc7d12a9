// Attribute definitions.
#pragma once

#include "DbMText.h"
#include "DbText.h"

// The template of an attribute, kept in a block definition. A multiline
// definition carries its text as an OdDbMText.
class OdDbAttributeDefinition : public OdDbText {
  ODRX_DECLARE_MEMBERS(OdDbAttributeDefinition);

public:
  OdString tag() const;
  OdResult setTag(const OdString& tag);
  OdString prompt() const;
  void setPrompt(const OdString& prompt);
  bool isInvisible() const;
  void setInvisible(bool on);
  bool isConstant() const;
  void setConstant(bool on);
  bool isVerifiable() const;
  void setVerifiable(bool on);
  bool isPreset() const;
  void setPreset(bool on);
  bool lockPositionInBlock() const;
  void setLockPositionInBlock(bool on);

  bool isMTextAttributeDefinition() const;
  // A copy of the multiline text; null for a single-line definition.
  OdDbMTextPtr getMTextAttributeDefinition() const;
  void setMTextAttributeDefinition(const OdDbMText* mtext);
  // Makes the definition multiline (its text becomes the multiline text's
  // contents) or single-line again (the contents become its text).
  void convertIntoMTextAttributeDefinition(bool multiline);

  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdString m_tag, m_prompt;
  bool m_invisible = false, m_constant = false, m_verifiable = false, m_preset = false, m_lockPosition = false;
  OdDbMTextPtr m_mtext;
};
typedef OdSmartPtr<OdDbAttributeDefinition> OdDbAttributeDefinitionPtr;
