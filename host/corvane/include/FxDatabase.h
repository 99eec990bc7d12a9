// The host's view of a drawing: the database with its drawing unit
// service, the active document and its current view.
#pragma once

#include "DbDatabase.h"
#include "FxVariant.h"

// Converts between WCS and the current UCS, formats and parses reals.
class CFxDrawingUnitService {
public:
  virtual ~CFxDrawingUnitService() = default;
  // In place; the two are inverse to each other.
  virtual void WCS2UCS(OdGePoint3d& point) const = 0;
  virtual void UCS2WCS(OdGePoint3d& point) const = 0;
  // mode: -1 the drawing's linear units, else 1 scientific, 2 decimal,
  // 3 engineering, 4 architectural, 5 fractional. precision -1: the drawing's.
  // suppression -1: the drawing's zero suppression (none).
  virtual CFxString FormatReal(double value, int mode = -1, int precision = -1, int suppression = -1) const = 0;
  // Angle in radians shown in the drawing's angular units.
  virtual CFxString FormatAngle(double radians, int mode = -1, int precision = -1) const = 0;
  // Text in any linear unit format to a real; 0 when it does not parse.
  // flags: 0 plain; allowNegative 1 accepts a leading minus sign.
  virtual double ParseReal(const CFxString& text, int flags, int allowNegative, bool* ok = nullptr) const = 0;
  // WCS to the current UCS as a matrix.
  virtual OdGeMatrix3d WorldToUcs() const = 0;
};

// An annotation scale of a drawing: its name ("1:2") and how many paper
// units (1) stand for how many drawing units (2).
struct CFxAnnotationScale {
  CFxString name;
  double paperUnits;
  double drawingUnits;
  // Paper units per drawing unit (0.5).
  double Factor() const { return paperUnits / drawingUnits; }
};

class CFxDatabase : public OdDbDatabase {
  ODRX_DECLARE_MEMBERS(CFxDatabase);

public:
  CFxDatabase();
  ~CFxDatabase() override;
  virtual CFxDrawingUnitService* GetDrawingUnitService() const;
  int GetLinearUnitMode() const { return getLUNITS(); }
  int GetInsertionUnits() const { return getINSUNITS(); }
  // 0 imperial, 1 metric: which pattern files apply.
  int GetMeasurement() const { return getMEASUREMENT(); }
  // Name and factor (paper units per drawing unit) of the current annotation scale.
  CFxString GetCurrentAnnotationScaleName() const { return m_annoScaleName; }
  double GetCurrentAnnotationScale() const { return m_annoScale; }
  void SetCurrentAnnotationScale(const CFxString& name, double scale);
  // Line segments per span that spline fitting generates (8 unless set).
  int GetSplineSegments() const { return m_splineSegments; }
  void SetSplineSegments(int segments) { m_splineSegments = segments; }
  // The drawing's scale list, "1:1" first.
  const std::vector<CFxAnnotationScale>& GetAnnotationScales() const;
  // Adds a scale, or gives the one of that name the new units.
  void AddAnnotationScale(const CFxString& name, double paperUnits, double drawingUnits);
  // The scale objects (OdDbScale of "ACAD_SCALELIST") of the list, in its
  // order. They are filed the first time they are asked for; from then on
  // they are the list: its names and units are read from them.
  std::vector<OdDbObjectId> GetScaleObjectIds();
  // The number of the viewport the user works in (OdDbViewport::number of
  // the database's active viewport); -1 when that is no viewport entity.
  int GetActiveViewportNumber() const;

private:
  std::unique_ptr<CFxDrawingUnitService> m_units;
  CFxString m_annoScaleName = QStringLiteral("1:1");
  double m_annoScale = 1.0;
  int m_splineSegments = 8;
  mutable std::vector<CFxAnnotationScale> m_scales;
  std::vector<OdDbObjectId> m_scaleIds;
};
typedef OdSmartPtr<CFxDatabase> CFxDatabasePtr;

// The host database of an object's drawing, or null.
CFxDatabase* FxDatabaseOf(const OdDbObject* object);

// The open drawing the user works in, and the view the user works in: a
// plan view of the world until the host sets another, null for none.
class CFxDocument {
public:
  explicit CFxDocument(CFxDatabase* db);
  CFxDatabase* GetFxDatabase() const { return m_db.get(); }
  OdRxObject* GetCurrentView() const { return m_view.get(); }
  void SetCurrentView(const OdRxObjectPtr& view) { m_view = view; }
  // Whether the user works inside a viewport of the current layout (in the
  // model through it) rather than on the sheet.
  bool IsInLayoutViewport() const { return m_inLayoutViewport; }
  void SetInLayoutViewport(bool inside) { m_inLayoutViewport = inside; }
  // Width (x) and height (y) of the current view in drawing units.
  OdGeVector2d GetCurrentViewSize() const { return m_viewSize; }
  void SetCurrentViewSize(const OdGeVector2d& size) { m_viewSize = size; }

private:
  CFxDatabasePtr m_db;
  OdRxObjectPtr m_view;
  bool m_inLayoutViewport = false;
  OdGeVector2d m_viewSize{10.0, 10.0};
};

// Registers the database classes and the host's own (odInitialize and
// CFxDatabase); counted, so nested calls pair up.
void FxHostInitialize();
void FxHostUninitialize();

CFxDocument* ACTIVE_DOCUMENT();
void SetActiveDocument(CFxDocument* doc);
