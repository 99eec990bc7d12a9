#include "framework/domain/FxCloud.h"

#include "framework/domain/FxBlocks.h"
#include "framework/domain/FxGeometry.h"
#include "framework/domain/FxStrings.h"
#include "framework/domain/FxXData.h"

#include "DbPolyline.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <vector>

namespace fx {

namespace {
const wchar_t* const kCloudApp = L"PE_CLOUD";

// More arcs than this make no cloud anyone could draw or edit.
const double kMaxCloudArcs = 10000.0;

bool IsShape(const Cloud& cloud, const char* shape) {
  return cloud.shape.compare(QLatin1String(shape), Qt::CaseInsensitive) == 0;
}

// The length of the cloud's outline through its points: the box of two
// corners, the ellipse in that box, or the closed polygon of a freehand
// cloud.
double OutlineLength(const Cloud& cloud) {
  const OdGePoint3dArray& p = cloud.points;
  if (p.size() < 2) return 0.0;
  const double w = std::fabs(p[1].x - p[0].x), h = std::fabs(p[1].y - p[0].y);
  if (IsShape(cloud, "Rectangular")) return 2.0 * (w + h);
  if (IsShape(cloud, "Elliptical")) {
    const double a = w / 2.0, b = h / 2.0;  // Ramanujan's perimeter of an ellipse
    return OdaPI * (3.0 * (a + b) - std::sqrt((3.0 * a + b) * (a + 3.0 * b)));
  }
  double length = 0.0;
  for (unsigned i = 0; i < p.size(); ++i) length += (p[(i + 1) % p.size()] - p[i]).length();
  return length;
}

// The cloud's outline in world coordinates, counter-clockwise: the box of
// two corners, the ellipse in that box, or the freehand polygon.
std::vector<OdGePoint3d> Outline(const Cloud& cloud) {
  const OdGePoint3dArray& p = cloud.points;
  std::vector<OdGePoint3d> outline;
  if (p.size() < 2) return outline;
  const double z = p[0].z;
  if (IsShape(cloud, "Rectangular")) {
    outline = {p[0], OdGePoint3d(p[1].x, p[0].y, z), OdGePoint3d(p[1].x, p[1].y, z), OdGePoint3d(p[0].x, p[1].y, z)};
  } else if (IsShape(cloud, "Elliptical")) {
    const OdGePoint3d c((p[0].x + p[1].x) / 2, (p[0].y + p[1].y) / 2, z);
    const double a = std::fabs(p[1].x - p[0].x) / 2, b = std::fabs(p[1].y - p[0].y) / 2;
    const int kSteps = 256;
    for (int i = 0; i < kSteps; ++i) {
      const double t = Oda2PI * i / kSteps;
      outline.emplace_back(c.x + a * std::cos(t), c.y + b * std::sin(t), z);
    }
  } else {
    outline.assign(p.begin(), p.end());
  }
  double area = 0.0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const OdGePoint3d& u = outline[i];
    const OdGePoint3d& v = outline[(i + 1) % outline.size()];
    area += u.x * v.y - v.x * u.y;
  }
  if (area < 0) std::reverse(outline.begin(), outline.end());
  return outline;
}

// Points spaced evenly along the closed outline, `count` of them.
std::vector<OdGePoint3d> EvenlyAlong(const std::vector<OdGePoint3d>& outline, double length, int count) {
  std::vector<OdGePoint3d> out;
  const double step = length / count;
  double at = 0.0;  // distance of the next point from the start
  double walked = 0.0;
  for (size_t i = 0; i < outline.size() && int(out.size()) < count; ++i) {
    const OdGePoint3d& u = outline[i];
    const OdGePoint3d& v = outline[(i + 1) % outline.size()];
    const double side = u.distanceTo(v);
    while (int(out.size()) < count && at <= walked + side) {
      out.push_back(side > 0 ? u + (v - u) * ((at - walked) / side) : u);
      at += step;
    }
    walked += side;
  }
  return out;
}

// A new drawing of the cloud, worked out and with everything it changes
// open for write; nothing is changed until Apply. Without arcs (an outline
// of no length) there is nothing to draw.
struct Redraw {
  OdDbPolylinePtr cloudArcs;
  OdDbObjectPtr definition;
  std::vector<OdDbObjectPtr> old;

  void Apply() {
    if (cloudArcs.isNull()) return;
    for (const OdDbObjectPtr& entity : old) entity->erase();
    OdDbBlockTableRecord::cast(definition.get())->appendOdDbEntity(cloudArcs.get());
  }
};

// One closed polyline of arcs bulging outwards, each of about 120 degrees.
OdResult PrepareRedraw(const OdDbBlockReference& reference, const Cloud& cloud, double radius, Redraw& redraw) {
  const std::vector<OdGePoint3d> outline = Outline(cloud);
  double length = 0.0;
  for (size_t i = 0; i < outline.size(); ++i) length += outline[i].distanceTo(outline[(i + 1) % outline.size()]);
  if (outline.size() < 2 || !(length > 0.0)) return eOk;  // nothing to draw around
  const int count = std::max(3, int(std::ceil(length / (radius * std::sqrt(3.0)))));
  const OdGeScale3d scale = reference.scaleFactors();
  for (double f : {scale.sx, scale.sy, scale.sz})
    if (!std::isfinite(f) || f == 0.0) return eInvalidInput;  // no way back into the block
  const OdGeMatrix3d toBlock = BlockTransform(reference, scale).inverse();
  OdDbPolylinePtr arcs = OdDbPolyline::createObject();
  const std::vector<OdGePoint3d> points = EvenlyAlong(outline, length, count);
  for (size_t i = 0; i < points.size(); ++i) {
    const double chord = points[i].distanceTo(points[(i + 1) % points.size()]);
    const double sweep = 2.0 * std::asin(std::min(1.0, chord / (2.0 * radius)));
    const OdGePoint3d q = toBlock * points[i];
    if (!IsFinitePoint(q)) return eInvalidInput;
    arcs->addVertexAt(unsigned(i), OdGePoint2d(q.x, q.y), std::tan(sweep / 4.0));
  }
  arcs->setClosed(true);
  redraw.definition = reference.blockTableRecord().openObject(OdDb::kForWrite);
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(redraw.definition.get());
  if (block.isNull()) return eInvalidInput;
  for (OdDbObjectIteratorPtr entities = block->newIterator(); !entities->done(); entities->step()) {
    OdDbObjectPtr entity = entities->objectId().openObject(OdDb::kForWrite);
    if (entity.isNull()) return eInvalidInput;
    redraw.old.push_back(entity);
  }
  redraw.cloudArcs = arcs;
  return eOk;
}

// Stores the cloud's arc radius (its 1041 item, added when missing).
OdResult WriteCloudRadius(OdDbObject* object, double radius) {
  if (!object || !object->isWriteEnabled()) return eNotOpenForWrite;
  fx::XData data = fx::ReadXData(*object, kCloudApp);
  if (data.empty()) return eInvalidInput;
  auto item = std::find_if(data.begin(), data.end(), [](const XDataItem& i) { return i.code == kDxfXdDist; });
  if (item == data.end()) item = data.insert(data.end(), XDataItem{kDxfXdDist, BufferValue()});
  item->value = radius;
  return WriteXData(*object, data);
}
}  // namespace

bool IsCloud(const OdDbObject& object) { return fx::HasXData(object, kCloudApp); }

bool ReadCloud(const OdDbObject& object, Cloud& cloud) {
  const fx::XData data = fx::ReadXData(object, kCloudApp);
  if (data.empty()) return false;
  cloud = Cloud();
  bool haveShape = false;
  for (const fx::XDataItem& item : data) {
    const OdGePoint3d* point = std::get_if<OdGePoint3d>(&item.value);
    if (item.code == kDxfXdAsciiString && !haveShape) {
      const OdString* text = std::get_if<OdString>(&item.value);
      cloud.shape = text ? fx::ToQString(*text) : CFxString();
      haveShape = true;
    } else if (item.code == kDxfXdWorldXCoord && point) {
      cloud.points.append(*point);
    } else if (item.code == kDxfXdDist) {
      const double* radius = std::get_if<double>(&item.value);
      cloud.radius = radius ? *radius : 0.0;
    }
  }
  return true;
}

CFxString CloudShapeLabel(const CFxString& stored) {
  static const char* const kShapes[] = {
      QT_TRANSLATE_NOOP("CFxDlgCloudSettings", "Rectangular"),
      QT_TRANSLATE_NOOP("CFxDlgCloudSettings", "Elliptical"),
      QT_TRANSLATE_NOOP("CFxDlgCloudSettings", "Freehand"),
  };
  for (const char* shape : kShapes)
    if (stored.compare(QLatin1String(shape), Qt::CaseInsensitive) == 0)
      return QCoreApplication::translate("CFxDlgCloudSettings", shape);
  return stored;
}

OdResult SetCloudRadius(OdDbBlockReference& reference, double radius) {
  Cloud cloud;
  if (!reference.isWriteEnabled()) return eNotOpenForWrite;
  if (!ReadCloud(reference, cloud) || !std::isfinite(radius) || radius <= 0.0) return eInvalidInput;
  if (radius == cloud.radius) return eOk;
  if (!(OutlineLength(cloud) / radius <= kMaxCloudArcs)) return eInvalidInput;
  Redraw redraw;
  OdResult result = PrepareRedraw(reference, cloud, radius, redraw);
  // The radius before the drawing: it is the last step that may refuse.
  if (result == eOk) result = WriteCloudRadius(&reference, radius);
  if (result == eOk) redraw.Apply();
  return result;
}

}  // namespace fx
