#include "providers/dimension/LeaderPE.h"

#include "framework/FxVertexList.h"

ODRX_DEFINE_MEMBERS(CFxLeaderPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxLeaderPE::s_Names;

namespace {
using Ld = OdDbLeader;
using namespace fx::dimension;

constexpr fx::RowName kLeaderStyle = {QT_TRANSLATE_NOOP("property_types", "DimStyle")};

constexpr fx::Axes kLeaderVertex = {{{QT_TRANSLATE_NOOP("property_types", "Vertex x"), "Geometry_VertexX"},
                                     {QT_TRANSLATE_NOOP("property_types", "Vertex y"), "Geometry_VertexY"},
                                     {QT_TRANSLATE_NOOP("property_types", "Vertex z"), "Geometry_VertexZ"}}};

// Spline is bit 0 of the tag, arrowhead bit 1.
enum { kSplineBit = 1, kArrowBit = 2 };
const fx::Choice kLeaderTypes[] = {
    {QT_TRANSLATE_NOOP("property_values", "Line with no arrow"), 0},
    {QT_TRANSLATE_NOOP("property_values", "Spline with no arrow"), kSplineBit},
    {QT_TRANSLATE_NOOP("property_values", "Line with arrow"), kArrowBit},
    {QT_TRANSLATE_NOOP("property_values", "Spline with arrow"), kSplineBit | kArrowBit},
};

OdGePoint3d VertexOf(const Ld* leader, long index) { return leader->vertexAt(int(index)); }
bool SetVertexOf(Ld* leader, long index, const OdGePoint3d& point) { return leader->setVertexAt(int(index), point); }
long VertexCount(const Ld* leader) { return leader->numVertices(); }

// The current vertex comes as an Int32 context; any other context names none.
template <int Axis>
CFxVariant GetVertex(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& context) {
  if (context.GetType() != CFxVariant::kInt32) return CFxVariant();
  return fx::GetVertexCoordinate<Ld, &VertexCount, &VertexOf, Axis>(object, desc, context);
}

template <int Axis>
long SetVertex(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
               const CFxVariant& context) {
  if (context.GetType() != CFxVariant::kInt32) return fx::kRefused;
  return fx::SetVertexCoordinate<Ld, &VertexCount, &VertexOf, &SetVertexOf, Axis>(object, desc, value, context);
}

template <int Axis>
fx::Row VertexRow() {
  return fx::Row{fx::kGeometry, kLeaderVertex[Axis].name, fx::kDouble, fx::kVertexGuid[Axis],
                 kLeaderVertex[Axis].icon, &GetVertex<Axis>, &SetVertex<Axis>};
}

}  // namespace

void CFxLeaderPE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  fx::Retype(container, fx::kMisc, kLeaderStyle, fx::kObjectId, CFxPropertyType::kDimStyleGUID);
  if (fx::Readable<Ld>(object).isNull()) return;
  fx::AddDynamicRows(container, AnnotativeRows<Ld>(fx::IsAnnotative(object)), "CFxLeaderPE");
}

namespace {
CFxVariant GetLeaderType(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto leader = fx::Readable<Ld>(object);
  if (leader.isNull()) return CFxVariant();
  const long type = (leader->isSplined() ? kSplineBit : 0) | (leader->hasArrowHead() ? kArrowBit : 0);
  return fx::ChoiceList(std::begin(kLeaderTypes), std::end(kLeaderTypes), type);
}

long SetLeaderType(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto leader = fx::Writable<Ld>(object);
  long tag = 0;
  if (leader.isNull() || !fx::ChosenTag(value, tag)) return fx::kRefused;
  if (tag < 0 || tag > (kSplineBit | kArrowBit)) return fx::kApplied;
  if (tag & kSplineBit)
    leader->setToSplineLeader();
  else
    leader->setToStraightLeader();
  if (tag & kArrowBit)
    leader->enableArrowHead();
  else
    leader->disableArrowHead();
  return fx::kApplied;
}

CFxVariant GetLeaderArrow(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto leader = fx::Readable<Ld>(object);
  return leader.get() ? ArrowList(leader->dimldrblk()) : CFxVariant();
}

// The first and last entries stand for the default arrowhead (no block).
long SetLeaderArrow(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto leader = fx::Writable<Ld>(object);
  long tag = 0;
  if (leader.isNull() || !fx::ChosenTag(value, tag)) return fx::kRefused;
  if (tag < 0 || tag > kCustomArrow || IsCustomArrowLabel(value)) return fx::kApplied;
  OdDbObjectId block;
  if (tag != kClosedFilled && tag != kCustomArrow) block = OdDmUtil::getArrowId(kArrows[tag].block, leader->database());
  leader->setDimldrblk(block);
  return fx::kApplied;
}

}  // namespace

const fx::Rows& CFxLeaderPE::Table() {
  using namespace fx;
  static const Rows rows = fx::Table({
      {kGeneral, QT_TRANSLATE_NOOP("property_types", "Associative"), kAuto, nullptr, "General_Associative",
       &GetAssociativeText<Ld>},
      VertexList<Ld, &Ld::numVertices>(),
      VertexRow<0>(),
      VertexRow<1>(),
      VertexRow<2>(),
      {kMisc, kLeaderStyle, kAuto, nullptr, "Misc_DimStyle", &GetObjectId<Ld, &Ld::dimensionStyle>,
       &SetStyleWithScale<Ld>},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Type"), kAuto, nullptr, "Misc_LeaderType", &GetLeaderType, &SetLeaderType},
      {kLinesArrows, QT_TRANSLATE_NOOP("property_types", "Arrow"), kAuto, nullptr, "Lines_Arrows_Arrow1", &GetLeaderArrow,
       &SetLeaderArrow},
      DimDouble<Ld, &Ld::dimasz, &Ld::setDimasz, kNotNegative>(
          kLinesArrows, QT_TRANSLATE_NOOP("property_types", "Arrow size"), "Lines_Arrows_ArrowSize"),
      DimLineweight<Ld, &Ld::dimlwd, &Ld::setDimlwd>(kLinesArrows, QT_TRANSLATE_NOOP("property_types", "DimLine LWeight"),
                                                  "Lines_Arrows_DimLineWeight"),
      DimColor<Ld, &Ld::dimclrd, &Ld::setDimclrd>(kLinesArrows, QT_TRANSLATE_NOOP("property_types", "DimLine LColor"),
                                               "Lines_Arrows_DimLineColor", kAuto),
      DimDouble<Ld, &Ld::dimscale, &Ld::setDimscale, kNotNegative, false>(
          kFit, QT_TRANSLATE_NOOP("property_types", "DimScale overall"), "Fit_DimScaleOverall",
          &IsAnnotationScaledReadOnly),
      DimDouble<Ld, &Ld::dimgap, &Ld::setDimgap>(kText, QT_TRANSLATE_NOOP("property_types", "Text offset"), "Text_Offset"),
  });
  return rows;
}
