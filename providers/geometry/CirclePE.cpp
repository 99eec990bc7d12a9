#include "providers/geometry/CirclePE.h"

#include "framework/FxValues.h"

ODRX_DEFINE_MEMBERS(CFxCirclePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxCirclePE::s_Names;

namespace {
using C = OdDbCircle;
double Diameter(const C* c) { return 2.0 * c->radius(); }
void SetDiameter(C* c, double diameter) { c->setRadius(diameter * 0.5); }
double Circumference(const C* c) { return Oda2PI * c->radius(); }
void SetCircumference(C* c, double length) { c->setRadius(length / Oda2PI); }

// The area as text (AreaValue); the radius follows.
// A text that reads as 0, or does not read at all, is refused.
long SetArea(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto circle = fx::Writable<OdDbCircle>(object);
  double area = 0.0;
  if (circle.isNull() || value.GetType() != CFxVariant::kString || !fx::ParseArea(value.GetString(), area) ||
      area == 0.0 || !std::isfinite(area))
    return fx::kRefused;
  // The text it shows (rounded to the drawing's precision): the radius stays.
  double shown = 0.0;
  if (circle->getArea(shown) == eOk && value == fx::AreaValue(shown, CFxVariant())) return fx::kApplied;
  circle->setRadius(std::sqrt(std::fabs(area) / OdaPI));
  return fx::kApplied;
}
}  // namespace

const fx::Rows& CFxCirclePE::Table() {
  using namespace fx;
  static const Rows rows = fx::Table({
      ThicknessRow<C, kAuto>(),
      UcsPoint<C, &C::center, &C::setCenter>(kGeometry, row::kCenter),
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Radius"), kDouble, nullptr, "Geometry_Radius",
       &GetDouble<C, &C::radius>, &SetMagnitude<C, &C::setRadius>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Diameter"), kDouble, nullptr, "Geometry_Diameter",
       &GetDouble<C, &Diameter>, &SetMagnitude<C, &SetDiameter>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Circumference"), kDouble, nullptr, "Geometry_Circumference",
       &GetDouble<C, &Circumference>, &SetMagnitude<C, &SetCircumference>},
      {kGeometry, row::kArea, kDouble, nullptr, "Geometry_Area", &GetAreaText<C>, &SetArea},
      UcsVector<C, &C::normal>(kGeometry, row::kNormal),
  });
  return rows;
}
