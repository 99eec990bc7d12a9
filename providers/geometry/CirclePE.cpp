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

// The area typed as text (ParseArea); the radius follows. A text that
// reads as 0, or does not read at all, is refused; the text the circle
// shows (rounded to the drawing's precision) leaves the radius as it is.
struct CircleAreaInput : fx::codec::AreaText {
  typedef double Stored;
  static long Take(const C* circle, const CFxVariant& in, double& area) {
    if (in.GetType() != CFxVariant::kString || !fx::ParseArea(in.GetString(), area) || area == 0.0 ||
        !std::isfinite(area))
      return fx::kRefused;
    double shown = 0.0;
    if (circle->getArea(shown) == eOk && in == fx::AreaValue(shown, CFxVariant())) return fx::kApplied;
    return fx::kWrite;
  }
};

void SetCircleArea(C* c, double area) { c->setRadius(std::sqrt(std::fabs(area) / OdaPI)); }
}  // namespace

const fx::Rows& CFxCirclePE::Table() {
  using namespace fx;
  static const Rows rows = fx::Table({
      ThicknessRow<C, kAuto>(),
      Section(
          kGeometry,
          {
              UcsPoint<C, &C::center, &C::setCenter>(row::kCenter),
              Magnitude<C, &C::radius, &C::setRadius>(QT_TRANSLATE_NOOP("property_types", "Radius"), "Geometry_Radius"),
              Magnitude<C, &Diameter, &SetDiameter>(QT_TRANSLATE_NOOP("property_types", "Diameter"),
                                                    "Geometry_Diameter"),
              Magnitude<C, &Circumference, &SetCircumference>(QT_TRANSLATE_NOOP("property_types", "Circumference"),
                                                              "Geometry_Circumference"),
              Field<CircleAreaInput, C, &C::getArea, &SetCircleArea>(row::kArea, "Geometry_Area"),
              UcsVector<C, &C::normal>(row::kNormal),
          }),
  });
  return rows;
}
