/*
 * Supplies the properties of leaders (OdDbLeader). These are associativity, a vertex list with x,
 * y and z rows for one vertex, dimension style, a type that packs spline and arrowhead flags into
 * one tag, arrowhead, sizes, line colour, overall scale and text offset. Table() builds the rows
 * once, and GetPropertyNamesDynamic retypes the style row and adds annotative rows for readable
 * leaders. The coordinate rows only work when the caller passes the chosen vertex index as an
 * Int32 context.
 */
#include "providers/dimension/LeaderPE.h"

#include "framework/FxVertexList.h"

ODRX_DEFINE_MEMBERS(CFxLeaderPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxLeaderPE::s_Names;

namespace {
using Ld = OdDbLeader;
using namespace fx::dimension;

// Shared by the style row in Table() and the Retype call, so both refer to the same row name.
constexpr fx::RowName kLeaderStyle = {QT_TRANSLATE_NOOP("property_types", "DimStyle")};

// Indexed by Axis 0 to 2 in VertexRow, which gives each coordinate row its name and icon key.
constexpr fx::Axes kLeaderVertex = {{{QT_TRANSLATE_NOOP("property_types", "Vertex x"), "Geometry_VertexX"},
                                     {QT_TRANSLATE_NOOP("property_types", "Vertex y"), "Geometry_VertexY"},
                                     {QT_TRANSLATE_NOOP("property_types", "Vertex z"), "Geometry_VertexZ"}}};

// Spline is bit 0 of the tag, arrowhead bit 1.
enum { kSplineBit = 1, kArrowBit = 2 };
// Tags equal what LeaderType returns. For example, a splined leader with an arrowhead gives 1 | 2
// = 3, which is "Spline with arrow".
const fx::Choice kLeaderTypes[] = {
    {QT_TRANSLATE_NOOP("property_values", "Line with no arrow"), 0},
    {QT_TRANSLATE_NOOP("property_values", "Spline with no arrow"), kSplineBit},
    {QT_TRANSLATE_NOOP("property_values", "Line with arrow"), kArrowBit},
    {QT_TRANSLATE_NOOP("property_values", "Spline with arrow"), kSplineBit | kArrowBit},
};

// Adapters between the generic vertex helpers, which pass a long index, and the leader's int-based
// vertex calls.
OdGePoint3d VertexOf(const Ld* leader, long index) { return leader->vertexAt(int(index)); }
bool SetVertexOf(Ld* leader, long index, const OdGePoint3d& point) { return leader->setVertexAt(int(index), point); }
long VertexCount(const Ld* leader) { return leader->numVertices(); }

// The current vertex comes as an Int32 context; any other context names none.
template <int Axis>
CFxVariant GetVertex(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& context) {
  // Without a vertex index no coordinate is shown.
  if (context.GetType() != CFxVariant::kInt32) return CFxVariant();
  return fx::GetVertexCoordinate<Ld, &VertexCount, &VertexOf, Axis>(object, desc, context);
}

template <int Axis>
long SetVertex(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
               const CFxVariant& context) {
  // A write without a vertex index is refused before reaching the generic setter.
  if (context.GetType() != CFxVariant::kInt32) return fx::kRefused;
  return fx::SetVertexCoordinate<Ld, &VertexCount, &VertexOf, &SetVertexOf, Axis>(object, desc, value, context);
}

template <int Axis>
fx::Row VertexRow() {
  // Each axis gets its own getter and setter instantiation and its GUID from kVertexGuid.
  return fx::Direct(kLeaderVertex[Axis].name, fx::kDouble, kLeaderVertex[Axis].icon, &GetVertex<Axis>, &SetVertex<Axis>,
                    fx::kVertexGuid[Axis]);
}

}  // namespace

void CFxLeaderPE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  fx::Retype(container, fx::kMisc, kLeaderStyle, fx::kObjectId, CFxPropertyType::kDimStyleGUID);
  // The retype above still happens for unreadable objects; only the annotative rows are skipped.
  if (fx::Readable<Ld>(object).isNull()) return;
  fx::AddDynamicRows(container, AnnotativeRows<Ld>(fx::IsAnnotative(object), kEditAnnotationScales), "CFxLeaderPE");
}

namespace {
// Rebuilds the tag from the two flags, e.g. a straight leader with an arrowhead gives 0 | 2 = 2.
long LeaderType(const Ld* leader) {
  return (leader->isSplined() ? kSplineBit : 0) | (leader->hasArrowHead() ? kArrowBit : 0);
}

// Each bit both sets and clears its flag on every call. For example, tag 2 makes the leader
// straight and turns its arrowhead on.
void SetLeaderType(Ld* leader, long type) {
  if (type & kSplineBit)
    leader->setToSplineLeader();
  else
    leader->setToStraightLeader();
  if (type & kArrowBit)
    leader->enableArrowHead();
  else
    leader->disableArrowHead();
}

// The arrowhead of a leader: the first and last entries stand for the
// default arrowhead (no block); "Custom arrow" itself changes nothing.
struct LeaderArrow : fx::codec::Arrow {
  // Turns a chosen list entry into a block id. If no tag is chosen, the edit is refused. A tag
  // outside 0 to kCustomArrow, or the Custom arrow label, returns kApplied and leaves block
  // untouched.
  static long Take(const Ld* leader, const CFxVariant& in, OdDbObjectId& block) {
    long tag = 0;
    if (!fx::ChosenTag(in, tag)) return fx::kRefused;
    if (tag < 0 || tag > kCustomArrow || IsCustomArrowLabel(in)) return fx::kApplied;
    // For kClosedFilled and kCustomArrow, block keeps the value it came in with before kWrite.
    // Every other tag looks up the arrow block by name in the leader's own database.
    if (tag != kClosedFilled && tag != kCustomArrow)
      block = OdDmUtil::getArrowId(kArrows[tag].block, leader->database());
    return fx::kWrite;
  }
  // The stored value is the block's object id, matching dimldrblk and setDimldrblk.
  typedef OdDbObjectId Stored;
};
}  // namespace

const fx::Rows& CFxLeaderPE::Table() {
  using namespace fx;
  // Arrow size and overall scale are limited by kNotNegative. The overall scale row turns
  // read-only when IsAnnotationScaledReadOnly holds, and the dimension style is written through
  // SetStyleWithScale.
  static const Rows rows = fx::Table({
      Section(kGeneral, {YesNoText<Ld, &IsAssociative<Ld>>(QT_TRANSLATE_NOOP("property_types", "Associative"),
                                                           "General_Associative")
                             .Declared(kAuto)}),
      Section(kGeometry, {VertexList<Ld, &Ld::numVertices>(), VertexRow<0>(), VertexRow<1>(), VertexRow<2>()}),
      Section(kMisc,
              {
                  Id<Ld, &Ld::dimensionStyle, &SetStyleWithScale<Ld>>(kLeaderStyle, "Misc_DimStyle").Declared(kAuto),
                  Choose<Ld, &LeaderType, &SetLeaderType, kLeaderTypes>(QT_TRANSLATE_NOOP("property_types", "Type"),
                                                                        "Misc_LeaderType"),
              }),
      Section(kLinesArrows,
              {
                  Field<LeaderArrow, Ld, &Ld::dimldrblk, &Ld::setDimldrblk>(
                      QT_TRANSLATE_NOOP("property_types", "Arrow"), "Lines_Arrows_Arrow1"),
                  DimDouble<Ld, &Ld::dimasz, &Ld::setDimasz, kNotNegative>(
                      QT_TRANSLATE_NOOP("property_types", "Arrow size"), "Lines_Arrows_ArrowSize"),
                  Lineweight<Ld, &Ld::dimlwd, &Ld::setDimlwd>(QT_TRANSLATE_NOOP("property_types", "DimLine LWeight"),
                                                              "Lines_Arrows_DimLineWeight"),
                  ColorValue<Ld, &Ld::dimclrd, &Ld::setDimclrd>(QT_TRANSLATE_NOOP("property_types", "DimLine LColor"),
                                                                "Lines_Arrows_DimLineColor")
                      .Declared(kAuto),
              }),
      Section(kFit, {DimRatio<Ld, &Ld::dimscale, &Ld::setDimscale, kNotNegative>(
                         QT_TRANSLATE_NOOP("property_types", "DimScale overall"), "Fit_DimScaleOverall")
                         .ReadOnlyWhen(&IsAnnotationScaledReadOnly)}),
      Section(kText, {DimDouble<Ld, &Ld::dimgap, &Ld::setDimgap>(QT_TRANSLATE_NOOP("property_types", "Text offset"),
                                                                 "Text_Offset")}),
  });
  return rows;
}
