// OLE frames: the lower-left corner, the edge lengths and their scales, the
// aspect lock, the kind of object and its print quality.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbOle2Frame.h"

class CFxOle2FramePE : public fx::Provider<CFxOle2FramePE, CFxEntityPE, OdDbOle2Frame> {
  ODRX_DECLARE_MEMBERS(CFxOle2FramePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "OLE");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  static CFxVariant GetType(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& context);
  static CFxVariant GetPrintQuality(const OdDbObject* object, const CFxPropertyDescription* desc,
                                    const CFxVariant& context);

  static long SetWidth(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                       const CFxVariant& context);
  static long SetHeight(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                        const CFxVariant& context);
  static long SetScaleWidth(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                            const CFxVariant& context);
  static long SetScaleHeight(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                             const CFxVariant& context);
  static long SetPrintQuality(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                              const CFxVariant& context);
};
