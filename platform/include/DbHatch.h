// Hatches: a pattern or a gradient over boundary loops in a plane, and the
// area the loops enclose.
#pragma once

#include "CmColor.h"
#include "DbEntity.h"
#include "GeArrays.h"

// One family of parallel lines of a hatch pattern: the lines run at the
// angle through the base point, repeat by the offset, and are dashed by the
// dash lengths (positive drawn, negative gaps, 0 a dot; none: solid lines).
struct OdHatchPatternLine {
  double m_dLineAngle = 0.0;
  OdGePoint2d m_basePoint;
  OdGeVector2d m_patternOffset;
  OdGeDoubleArray m_dashes;
  bool operator==(const OdHatchPatternLine& o) const;
};
typedef OdArray<OdHatchPatternLine> OdHatchPattern;

// An edge of a boundary loop in the hatch's plane: a straight segment from
// start to end, or a circular arc about center from startAngle to endAngle,
// run counter-clockwise or clockwise.
struct OdDbHatchEdge {
  enum Kind { kLine = 1, kCircArc = 2 };
  Kind kind = kLine;
  OdGePoint2d start, end;
  OdGePoint2d center;
  double radius = 0.0, startAngle = 0.0, endAngle = 0.0;
  bool ccw = true;

  static OdDbHatchEdge line(const OdGePoint2d& start, const OdGePoint2d& end);
  static OdDbHatchEdge arc(const OdGePoint2d& center, double radius, double startAngle, double endAngle, bool ccw);
  OdGePoint2d startPoint() const;
  OdGePoint2d endPoint() const;
  // The turn of an arc in (0, 2pi], positive counter-clockwise; 0 for a line.
  double sweep() const;
  bool operator==(const OdDbHatchEdge& o) const;
};
typedef OdArray<OdDbHatchEdge> OdDbHatchEdgeArray;
typedef OdArray<OdCmColor> OdCmColorArray;

class OdDbHatch : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbHatch);

public:
  enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
  // Island detection: every nested loop alternates (normal), only the
  // outermost loops and their holes count (outer), holes are ignored (ignore).
  enum HatchStyle { kNormal = 0, kOuter = 1, kIgnore = 2 };
  enum HatchObjectType { kHatchObject = 0, kGradientObject = 1 };
  enum GradientPatternType { kPreDefinedGradient = 0, kUserDefinedGradient = 1 };
  // Loop type flags.
  enum HatchLoopType { kDefault = 0, kExternal = 1, kPolyline = 2, kDerived = 4, kTextbox = 8, kOutermost = 0x10 };

  // Pattern hatch or gradient.
  HatchObjectType hatchObjectType() const;
  void setHatchObjectType(HatchObjectType type);
  virtual bool isHatch() const;
  virtual bool isGradient() const;

  HatchPatternType patternType() const;
  OdString patternName() const;
  // A user-defined pattern gets one family of lines at the pattern angle,
  // the spacing apart; other types keep their definition lines.
  void setPattern(HatchPatternType type, const OdString& name);
  // Type, name, angle, scale and definition lines (as the pattern file
  // gives them) in one change.
  void setPattern(HatchPatternType type, const OdString& name, double angle, double scale,
                  const OdHatchPattern& lines);
  const OdHatchPattern& getPattern() const;
  double patternAngle() const;
  void setPatternAngle(double angle);
  double patternScale() const;
  void setPatternScale(double scale);
  // Distance between the lines of a user-defined pattern.
  double patternSpace() const;
  void setPatternSpace(double space);

  HatchStyle hatchStyle() const;
  void setHatchStyle(HatchStyle style);

  // Gradient: its name ("LINEAR", "CYLINDER", ...), colours with their
  // positions, angle and shift (0 centred).
  GradientPatternType gradientType() const;
  OdString gradientName() const;
  void setGradient(GradientPatternType type, const OdString& name);
  void getGradientColors(OdCmColorArray& colors, OdGeDoubleArray& values) const;
  OdResult setGradientColors(unsigned count, const OdCmColor* colors, const double* values);
  double gradientAngle() const;
  void setGradientAngle(double angle);
  double gradientShift() const;
  void setGradientShift(double shift);

  bool associative() const;
  void setAssociative(bool associative);
  // Where the pattern starts, in the hatch's plane.
  OdGePoint2d originPoint() const;
  void setOriginPoint(const OdGePoint2d& origin);
  // The plane: its normal, and its distance from the world origin along it.
  double elevation() const;
  void setElevation(double elevation);
  OdGeVector3d normal() const;
  void setNormal(const OdGeVector3d& normal);

  // Boundary loops in the hatch's plane: polyline loops are vertices with
  // the bulge of the segment from each vertex to the next; other loops are
  // chains of line and arc edges.
  int numLoops() const;
  OdInt32 loopTypeAt(int index) const;
  void getLoopAt(int index, OdGePoint2dArray& vertices, OdGeDoubleArray& bulges) const;
  void getLoopAt(int index, OdDbHatchEdgeArray& edges) const;
  // A polyline loop; the type gets kPolyline.
  void appendLoop(OdInt32 loopType, const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges);
  // An edge loop; the type loses kPolyline.
  void appendLoop(OdInt32 loopType, const OdDbHatchEdgeArray& edges);

  // The filled area: loops nested inside one another alternate between
  // filled and hole as the island style says.
  OdResult getArea(double& area) const;

  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  struct Loop {
    OdInt32 type;
    OdGePoint2dArray vertices;
    OdGeDoubleArray bulges;
    OdDbHatchEdgeArray edges;
  };
  static OdGeOutline2d outlineOf(const Loop& loop);

  HatchObjectType m_objectType = kHatchObject;
  HatchPatternType m_patternType = kPreDefined;
  OdString m_patternName = L"SOLID";
  OdHatchPattern m_pattern;
  double m_patternAngle = 0.0;
  double m_patternScale = 1.0;
  double m_patternSpace = 1.0;
  HatchStyle m_hatchStyle = kNormal;
  GradientPatternType m_gradientType = kPreDefinedGradient;
  OdString m_gradientName;
  OdCmColorArray m_gradientColors;
  OdGeDoubleArray m_gradientValues;
  double m_gradientAngle = 0.0;
  double m_gradientShift = 0.0;
  bool m_associative = false;
  OdGePoint2d m_origin;
  double m_elevation = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  std::vector<Loop> m_loops;
};
typedef OdSmartPtr<OdDbHatch> OdDbHatchPtr;
