// Attributes.
#pragma once

#include "DbText.h"

// An attribute of a block reference.
class OdDbAttribute : public OdDbText {
  ODRX_DECLARE_MEMBERS(OdDbAttribute);

public:
  OdString tag() const;
  OdResult setTag(const OdString& tag);
  bool isInvisible() const;
  void setInvisible(bool on);
  bool isConstant() const;
  void setConstant(bool on);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdString m_tag;
  // Both start false, so a new attribute is visible and not constant until the setters change it.
  bool m_invisible = false, m_constant = false;
};
typedef OdSmartPtr<OdDbAttribute> OdDbAttributePtr;
