// Single-line text: contents with their fields, style, justification,
// height, angles, alignment point, position and mirroring, and the
// annotative group. Attribute definitions share most of these rows.
#pragma once

#include "providers/entity/EntityPE.h"
#include "framework/FxObjectRows.h"
#include "framework/FxValues.h"

#include "DbText.h"
#include "DbTextStyle.h"
#include "FxAnnotationContext.h"

class CFxTextPE : public fx::Provider<CFxTextPE, CFxEntityPE, OdDbText> {
  ODRX_DECLARE_MEMBERS(CFxTextPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Simplenote");
  static constexpr bool kObjectRowsWithList = true;
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  bool HasDynamicProperties() const override { return true; }
  void GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) override;

  // Justification: the fifteen entries, index and tag 0 to 14.
  struct Justification {
    const char* label;
    OdDb::TextHorzMode horizontal;
    OdDb::TextVertMode vertical;
  };
  static const Justification kJustifications[15];
  enum { kLeft = 0, kAligned = 3, kFit = 5 };
  // The entry the text shows: the first with both its modes, else "Left".
  static int CurrentJustification(const OdDbText& text);

  // The style record of an id; null when it is none.
  static OdDbTextStyleTableRecordPtr StyleRecord(const OdDbObjectId& id);

  // Rows of a text point the attribute definitions share.
  template <int Axis>
  static fx::Row AlignmentRow();
  template <int Axis>
  static fx::Row PositionRow(int kind);
  // "Height" and "Model text height".
  static const fx::ModelTitle kHeightTitle;
  // The annotative group of a text: "Annotative" alone for plain text, with
  // the scale, sheet height and orientation rows for annotative text.
  static const fx::Rows& AnnotativeRows(bool annotative);
  // "Annotative" refuses aligned and fit text.
  static long SetAnnotative(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                            const CFxVariant& context);

  static CFxVariant GetJustify(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& context);
  static CFxVariant GetRotation(const OdDbObject* object, const CFxPropertyDescription* desc,
                                const CFxVariant& context);
  static CFxVariant GetUpsideDown(const OdDbObject* object, const CFxPropertyDescription* desc,
                                  const CFxVariant& context);
  static CFxVariant GetBackward(const OdDbObject* object, const CFxPropertyDescription* desc,
                                const CFxVariant& context);

  // Keeps the child fields whose codes the new contents still hold.
  static long SetContents(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                          const CFxVariant& context);
  static long SetTextStyle(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                           const CFxVariant& context);
  static long SetJustify(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                         const CFxVariant& context);

  static bool IsRotationReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);
  static bool IsAlignmentReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);
  static bool IsPositionReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);
  static bool IsUpsideDownReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);
  static bool IsBackwardReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);
};

// The height of a text through the host, which reads it as the sheet
// height of an annotative text.
OdResult FxUpdateTextHeight(OdDbEntity* text, double height);

// Sets the style when the id is a text style and brings the text in line
// with it; any other id is refused.
template <class T>
long FxSetStyleAndUpdate(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                         const CFxVariant&) {
  OdSmartPtr<T> p = fx::Writable<T>(object);
  if (p.isNull() || value.GetType() != CFxVariant::kObjectId || CFxTextPE::StyleRecord(value.GetId()).isNull())
    return kFxSetRefused;
  p->setTextStyle(value.GetId());
  CFxObjectAnnotationContext::UpdateTextFromTextStyle(p.get());
  return kFxSetApplied;
}

template <int Axis>
fx::Row CFxTextPE::AlignmentRow() {
  static const char* const names[] = {QT_TRANSLATE_NOOP("property_types", "Text alignment X"),
                                      QT_TRANSLATE_NOOP("property_types", "Text alignment Y"),
                                      QT_TRANSLATE_NOOP("property_types", "Text alignment Z")};
  static const char* const icons[] = {"Text_TextAlignmentX", "Text_TextAlignmentY", "Text_TextAlignmentZ"};
  return {fx::kText,
          names[Axis],
          fx::kAuto,
          nullptr,
          icons[Axis],
          &fx::GetUcsCoordinate<OdDbText, &OdDbText::alignmentPoint, Axis>,
          &fx::SetUcsCoordinate<OdDbText, &OdDbText::alignmentPoint, &OdDbText::setAlignmentPoint, Axis>,
          &IsAlignmentReadOnly};
}

// Declared Double with the coordinate type, or Auto without.
template <int Axis>
fx::Row CFxTextPE::PositionRow(int kind) {
  static const char* const names[] = {QT_TRANSLATE_NOOP("property_types", "Position X"),
                                      QT_TRANSLATE_NOOP("property_types", "Position Y"),
                                      QT_TRANSLATE_NOOP("property_types", "Position Z")};
  static const char* const icons[] = {"Geometry_CoordinateX", "Geometry_CoordinateY", "Geometry_CoordinateZ"};
  fx::Row row = fx::UcsCoordinate<OdDbText, &OdDbText::position, &OdDbText::setPosition, Axis>(
      fx::kGeometry, names[Axis], icons[Axis]);
  row.kind = kind;
  if (kind != fx::kDouble) row.customType = nullptr;
  row.readOnly = &IsPositionReadOnly;
  return row;
}
