// Property descriptions: what the palette knows of one row, and the
// functions it calls to read, write and test it.
#pragma once

#include "FxVariant.h"
#include "RxObject.h"

class CFxPropertyDescription;
class OdDbObject;

typedef CFxVariant (*FxGetMethod)(const OdDbObject* object, const CFxPropertyDescription* desc,
                                  const CFxVariant& context);
typedef long (*FxSetMethod)(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                            const CFxVariant& context);
typedef bool (*FxIsReadOnlyMethod)(const OdDbObject* object, const CFxPropertyDescription* desc);
// Runs the row's action on the selected objects: a dialog (the empty
// variant back) or a value worked out over them (a Double).
typedef CFxVariant (*FxGroupActionMethod)(const OdArray<OdDbObjectId>& objects, const CFxPropertyDescription* desc);

// Setter results.
enum : long { kFxSetApplied = 5100, kFxSetRefused = -5001 };

// Custom type names: each selects a special editor of the palette.
struct CFxPropertyType {
  static const CFxString kAngleGUID, kAttributeGUID, kBackgroundColorGUID, kCoordinateXGUID, kCoordinateYGUID,
      kCoordinateZGUID, kDimStyleGUID, kHatchColorGUID, kHeightGUID, kHyperlinkGUID, kLayerGUID,
      kLineEditToolButtonGUID, kLinetypeGUID, kLineweightGUID, kMLeaderStyleGUID, kOrientGUID, kPlotStyleGUID,
      kSplineControlPointGUID, kSplineControlPointXGUID, kSplineControlPointYGUID, kSplineControlPointZGUID,
      kSplineFitPointGUID, kSplineFitPointXGUID, kSplineFitPointYGUID, kSplineFitPointZGUID, kTextStyleGUID,
      kTransparencyGUID, kVertexEndWidthGUID, kVertexGUID, kVertexStartWidthGUID, kVertexXGUID, kVertexYGUID,
      kVertexZGUID, kWidthGUID;
  // The constant's own name ("kCoordinateXGUID") for a custom type, or "".
  static CFxString NameOf(const CFxString& customType);
};

// A value kind and a custom type name.
class CFxPropertyTypeImpl {
public:
  CFxPropertyTypeImpl(int kind = CFxVariant::kAuto, const CFxString& customType = CFxString())
      : m_kind(kind), m_customType(customType) {}
  int GetKind() const { return m_kind; }
  const CFxString& GetCustomType() const { return m_customType; }

private:
  int m_kind;
  CFxString m_customType;
};

class CFxPropertyDescription {
public:
  virtual ~CFxPropertyDescription() = default;
  virtual const CFxString& GetName() const = 0;
  virtual const CFxString& GetCategory() const = 0;
  virtual const CFxString& GetDescription() const = 0;
  virtual const CFxPropertyTypeImpl& GetType() const = 0;
  virtual const CFxString& GetIcon() const = 0;
  virtual const CFxString& GetDarkIcon() const = 0;
  virtual const CFxString& GetLightIcon() const = 0;
  virtual bool IsDynamic() const = 0;
  virtual FxGetMethod GetGetMethod() const = 0;
  virtual FxSetMethod GetSetMethod() const = 0;
  virtual FxIsReadOnlyMethod GetIsReadOnlyMethod() const = 0;
  virtual FxGroupActionMethod GetGroupActionMethod() const = 0;
};
