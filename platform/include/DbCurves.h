// Curves with data: arcs, circles, ellipses, lightweight polylines, splines
// and helices. Planar curves lie in the plane of their normal; their own
// coordinate system takes its X axis from the normal by the arbitrary axis
// algorithm (OdGePlane through the origin).
#pragma once

#include "DbEntity.h"
#include "GeCurve3d.h"

// A circular arc, counter-clockwise about its normal from the start angle to
// the end angle. Angles are kept in [0, 2pi).
class OdDbArc : public OdDbCurve {
  ODRX_DECLARE_MEMBERS(OdDbArc);

public:
  OdGePoint3d center() const;
  void setCenter(const OdGePoint3d& center);
  double radius() const;
  void setRadius(double radius);
  double startAngle() const;
  void setStartAngle(double angle);
  double endAngle() const;
  void setEndAngle(double angle);
  double thickness() const;
  void setThickness(double thickness);
  OdGeVector3d normal() const;
  void setNormal(const OdGeVector3d& normal);

  OdResult getStartPoint(OdGePoint3d& point) const override;
  OdResult getEndPoint(OdGePoint3d& point) const override;
  // Between the arc and its chord.
  OdResult getArea(double& area) const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGeCircArc3d geometry() const;
  OdGePoint3d m_center;
  double m_radius = 1.0, m_startAngle = 0.0, m_endAngle = 0.0, m_thickness = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
typedef OdSmartPtr<OdDbArc> OdDbArcPtr;

class OdDbCircle : public OdDbCurve {
  ODRX_DECLARE_MEMBERS(OdDbCircle);

public:
  OdGePoint3d center() const;
  void setCenter(const OdGePoint3d& center);
  double radius() const;
  void setRadius(double radius);
  double thickness() const;
  void setThickness(double thickness);
  OdGeVector3d normal() const;
  void setNormal(const OdGeVector3d& normal);

  bool isClosed() const override { return true; }
  // Start and end are the point at angle 0.
  OdResult getStartPoint(OdGePoint3d& point) const override;
  OdResult getEndPoint(OdGePoint3d& point) const override;
  OdResult getArea(double& area) const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d m_center;
  double m_radius = 1.0, m_thickness = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
typedef OdSmartPtr<OdDbCircle> OdDbCirclePtr;

// An ellipse or elliptical arc. The minor axis is normal x major axis scaled
// by the radius ratio. Start and end angles are measured from the major axis
// and stored as given; the arc runs counter-clockwise from start to end, and
// equal angles (or angles a full turn apart) make the whole ellipse.
class OdDbEllipse : public OdDbCurve {
  ODRX_DECLARE_MEMBERS(OdDbEllipse);

public:
  OdGePoint3d center() const;
  void setCenter(const OdGePoint3d& center);
  OdGeVector3d normal() const;
  OdGeVector3d majorAxis() const;
  OdGeVector3d minorAxis() const;
  double radiusRatio() const;
  // eInvalidInput unless 0 < ratio <= 1.
  OdResult setRadiusRatio(double ratio);
  double startAngle() const;
  void setStartAngle(double angle);
  double endAngle() const;
  void setEndAngle(double angle);

  void get(OdGePoint3d& center, OdGeVector3d& unitNormal, OdGeVector3d& majorAxis, double& radiusRatio,
           double& startAngle, double& endAngle) const;
  // eInvalidInput, and nothing changes, for a zero normal or major axis, a
  // major axis not square to the normal, a ratio outside (0, 1] or any value
  // that is not a number.
  OdResult set(const OdGePoint3d& center, const OdGeVector3d& unitNormal, const OdGeVector3d& majorAxis,
               double radiusRatio, double startAngle = 0.0, double endAngle = Oda2PI);

  bool isClosed() const override;
  OdResult getStartPoint(OdGePoint3d& point) const override;
  OdResult getEndPoint(OdGePoint3d& point) const override;
  // The whole ellipse, or an arc and its chord.
  OdResult getArea(double& area) const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  // Parameter of the point seen at an angle from the major axis.
  double paramAtAngle(double angle) const;
  OdGePoint3d pointAtParam(double param) const;
  double sweptParam() const;
  OdGePoint3d m_center;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdGeVector3d m_majorAxis = OdGeVector3d::kXAxis;
  double m_radiusRatio = 1.0, m_startAngle = 0.0, m_endAngle = Oda2PI;
};
typedef OdSmartPtr<OdDbEllipse> OdDbEllipsePtr;

// Lightweight polyline: 2D vertices in its own coordinate system at its
// elevation, each with the bulge and widths of the segment that starts there.
// A non-zero constant width stands for every segment's widths.
class OdDbPolyline : public OdDbCurve {
  ODRX_DECLARE_MEMBERS(OdDbPolyline);

public:
  enum SegType { kLine = 0, kArc = 1, kCoincident = 2, kPoint = 3, kEmpty = 4 };

  unsigned int numVerts() const;
  // Inserts before index (numVerts() appends).
  OdResult addVertexAt(unsigned int index, const OdGePoint2d& point, double bulge = 0.0, double startWidth = 0.0,
                       double endWidth = 0.0);
  OdResult removeVertexAt(unsigned int index);
  // The vertex in world coordinates.
  OdResult getPointAt(unsigned int index, OdGePoint3d& point) const;
  OdResult getPointAt(unsigned int index, OdGePoint2d& point) const;
  OdResult setPointAt(unsigned int index, const OdGePoint2d& point);
  OdResult getBulgeAt(unsigned int index, double& bulge) const;
  OdResult setBulgeAt(unsigned int index, double bulge);
  OdResult getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
  OdResult setWidthsAt(unsigned int index, double startWidth, double endWidth);
  double getConstantWidth() const;
  void setConstantWidth(double width);

  bool isClosed() const override;
  void setClosed(bool closed);
  bool hasPlinegen() const;
  void setPlinegen(bool plinegen);
  double elevation() const;
  void setElevation(double elevation);
  double thickness() const;
  void setThickness(double thickness);
  OdGeVector3d normal() const;
  void setNormal(const OdGeVector3d& normal);

  // The segment from the vertex at index to the next one (to the first from
  // the last of a closed polyline), in world coordinates.
  SegType segType(unsigned int index) const;
  OdResult getLineSegAt(unsigned int index, OdGeLineSeg3d& segment) const;
  OdResult getArcSegAt(unsigned int index, OdGeCircArc3d& arc) const;

  OdResult getStartPoint(OdGePoint3d& point) const override;
  OdResult getEndPoint(OdGePoint3d& point) const override;
  // Of the figure the polyline bounds; an open one is closed by a straight line.
  OdResult getArea(double& area) const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  struct Vertex {
    OdGePoint2d point;
    double bulge, startWidth, endWidth;
  };
  OdGePoint3d toWorld(const OdGePoint2d& p) const;
  unsigned int nextIndex(unsigned int index) const;
  std::vector<Vertex> m_vertices;
  double m_constantWidth = 0.0, m_elevation = 0.0, m_thickness = 0.0;
  bool m_closed = false, m_plinegen = false;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
typedef OdSmartPtr<OdDbPolyline> OdDbPolylinePtr;

// A NURBS curve, given by its control points and knots or by fit points a
// cubic passes through. Moving a control point of a spline made from fit
// points drops the fit points, as the spline no longer passes through them.
class OdDbSpline : public OdDbCurve {
  ODRX_DECLARE_MEMBERS(OdDbSpline);

public:
  // knots: numControlPoints + degree + 1 values, non-decreasing; weights one
  // per control point for a rational spline, else empty. A periodic spline
  // lists its control polygon unwrapped (the first degree points again at
  // the end). eInvalidInput, and nothing changes, for data that makes no curve.
  OdResult setNurbsData(int degree, bool rational, bool closed, bool periodic, const OdGePoint3dArray& controlPoints,
                        const OdGeDoubleArray& knots, const OdGeDoubleArray& weights, double controlPtTol = 1e-10,
                        double knotTol = 1e-10);
  void getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic, OdGePoint3dArray& controlPoints,
                    OdGeDoubleArray& knots, OdGeDoubleArray& weights, double& controlPtTol, double& knotTol) const;
  // A cubic through at least two points, no two in a row alike; a zero
  // tangent leaves the direction at that end to the spline.
  OdResult setFitData(const OdGePoint3dArray& fitPoints, int degree, double fitTolerance,
                      const OdGeVector3d& startTangent, const OdGeVector3d& endTangent);
  // eNotApplicable for a spline without fit points.
  OdResult getFitData(OdGePoint3dArray& fitPoints, int& degree, double& fitTolerance, bool& tangentsExist,
                      OdGeVector3d& startTangent, OdGeVector3d& endTangent) const;

  int degree() const;
  bool isRational() const;
  bool isPeriodic() const;
  // Start and end meet.
  bool isClosed() const override;
  // Every control point in one plane / on one line, within the control tolerance.
  bool isPlanar() const;
  bool isLinear() const;

  int numControlPoints() const;
  OdResult getControlPointAt(int index, OdGePoint3d& point) const;
  OdResult setControlPointAt(int index, const OdGePoint3d& point);
  int numFitPoints() const;
  OdResult getFitPointAt(int index, OdGePoint3d& point) const;
  OdResult setFitPointAt(int index, const OdGePoint3d& point);
  // The tangents given with the fit points; eNotApplicable without fit points.
  OdResult getFitTangents(OdGeVector3d& startTangent, OdGeVector3d& endTangent) const;
  double fitTolerance() const;
  // eInvalidInput for a negative tolerance.
  OdResult setFitTol(double tolerance);

  OdResult getStartPoint(OdGePoint3d& point) const override;
  OdResult getEndPoint(OdGePoint3d& point) const override;
  // Of the figure a planar spline bounds, closed by a straight line;
  // eNotApplicable when the spline is not planar.
  OdResult getArea(double& area) const override;
  OdResult getEndParam(double& param) const override;
  OdResult getDistAtParam(double param, double& dist) const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d evaluate(double param) const;
  // Points along the curve up to the parameter, close enough to measure it by.
  std::vector<OdGePoint3d> samples(double upToParam) const;
  OdResult interpolateFitPoints(const OdGePoint3dArray& fitPoints, const OdGeVector3d& startTangent,
                                const OdGeVector3d& endTangent);
  int m_degree = 1;
  bool m_rational = false, m_periodic = false;
  OdGePoint3dArray m_controlPoints;
  OdGeDoubleArray m_knots, m_weights;
  double m_controlPtTol = 1e-10, m_knotTol = 1e-10;
  OdGePoint3dArray m_fitPoints;
  OdGeVector3d m_startTangent, m_endTangent;
  double m_fitTol = 0.0;
};
typedef OdSmartPtr<OdDbSpline> OdDbSplinePtr;

// A helix about an axis: it starts at the start point on the base circle and
// climbs the turn height along the axis on every turn, its radius changing
// evenly to the top radius. The height is turns x turn height; the constraint
// says which of the three stays when another is changed.
class OdDbHelix : public OdDbSpline {
  ODRX_DECLARE_MEMBERS(OdDbHelix);

public:
  enum ConstrainType { kTurnHeight = 0, kTurns = 1, kHeight = 2 };
  // Turns allowed on a helix.
  static constexpr double kMaxTurns = 500.0;

  OdGePoint3d axisPoint() const;
  // With moveStartPoint the start point moves along, keeping the shape.
  void setAxisPoint(const OdGePoint3d& point, bool moveStartPoint = true);
  OdGeVector3d axisVector() const;
  void setAxisVector(const OdGeVector3d& axis);
  OdGePoint3d startPoint() const;
  void setStartPoint(const OdGePoint3d& point);
  ConstrainType constrain() const;
  void setConstrain(ConstrainType constrain);
  // Each mutator answers eInvalidInput, and changes nothing, for a value
  // that is not a number or would leave turns outside (0, kMaxTurns], a
  // base radius not above 0 or a negative top radius.
  double height() const;
  OdResult setHeight(double height);
  double turns() const;
  OdResult setTurns(double turns);
  double turnHeight() const;
  OdResult setTurnHeight(double turnHeight);
  // Distance of the start point from the axis.
  double baseRadius() const;
  OdResult setBaseRadius(double radius);
  double topRadius() const;
  OdResult setTopRadius(double radius);
  // True: counter-clockwise seen from the top of the axis.
  bool twist() const;
  void setTwist(bool counterClockwise);
  // Incline of a turn on the base circle.
  double turnSlope() const;
  double totalLength() const;

  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d m_axisPoint;
  OdGeVector3d m_axis = OdGeVector3d::kZAxis;
  OdGePoint3d m_startPoint = OdGePoint3d(1, 0, 0);
  double m_topRadius = 1.0, m_turns = 3.0, m_turnHeight = 1.0;
  bool m_ccw = true;
  ConstrainType m_constrain = kTurnHeight;
};
typedef OdSmartPtr<OdDbHelix> OdDbHelixPtr;
