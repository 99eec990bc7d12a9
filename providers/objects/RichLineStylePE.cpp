/*
 * Shows a multiline style's miters, cap flags, angles, fill and name as plain rows, and its
 * element lines as three collections of offset, colour and linetype name. Each collection getter
 * goes through PerElement, which reads the style once per call and hands each element's data to a
 * lambda that picks the value to show. The rows are built once on the first call of Table.
 */
#include "providers/objects/RichLineStylePE.h"

#include "providers/objects/ObjectRows.h"

fx::DescriptorList CFxRichLineStylePE::s_Names;

namespace {
// Holds what getElementAt writes out for one element line.
struct Element {
  double offset = 0.0;
  OdCmColor color;
  OdDbObjectId linetypeId;
};

// One value per element line, read once, in the style's order.
template <class F>
CFxVariant PerElement(const OdDbObject* object, F value) {
  auto style = fx::Readable<OdDbMlineStyle>(object);
  if (style.isNull()) return CFxVariant();
  std::vector<fx::objects::Item> items;
  const int count = style->numElements();
  for (int i = 0; i < count; ++i) {
    Element e;
    // An element that fails to read still takes its place with an empty value, so element i has
    // tag i in each of the three collections.
    if (style->getElementAt(i, e.offset, e.color, e.linetypeId) == eOk)
      items.push_back({value(e)});
    else
      items.push_back({CFxVariant()});
  }
  return fx::objects::ItemList(items);
}

// The fill colour of a filled style; the colour "None" otherwise.
CFxVariant GetRichLineStyleColor(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto style = fx::Readable<OdDbMlineStyle>(object);
  if (style.isNull()) return CFxVariant();
  // An unfilled style answers with a colour of method None rather than an empty value, so a
  // readable style always gives a colour here.
  return CFxVariant(style->filled() ? style->fillColor() : OdCmColor(OdCmEntityColor::kNone));
}

CFxVariant GetLineOffset(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return PerElement(object, [](const Element& e) { return CFxVariant(e.offset, true); });
}

CFxVariant GetLineColor(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return PerElement(object, [](const Element& e) { return CFxVariant(e.color); });
}

CFxVariant GetLineStyleName(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return PerElement(object, [](const Element& e) {
    // A linetype id that does not open as a linetype record gives an empty value for that element.
    return fx::objects::RecordName<OdDbLinetypeTableRecord>(e.linetypeId);
  });
}
}  // namespace

const fx::Rows& CFxRichLineStylePE::Table() {
  using namespace fx;
  using namespace fx::objects;
  using M = OdDbMlineStyle;
  typedef codec::YesNoText YN;
  static const Rows rows = Section(kGeneralAsIs, {
      AsIs<YN, M, &M::showMiters>("Show junctions"),
      Direct("Color", kColor, nullptr, &GetRichLineStyleColor),
      // Radians as stored.
      AsIs<codec::Number<>, M, &M::startAngle>("Angle start"),
      AsIs<codec::Number<>, M, &M::endAngle>("Angle end"),
      AsIs<YN, M, &M::startRoundCap>("Start external arc"),
      AsIs<YN, M, &M::endRoundCap>("End external arc"),
      AsIs<YN, M, &M::startInnerArcs>("Start internal arc"),
      AsIs<YN, M, &M::endInnerArcs>("End internal arc"),
      AsIs<YN, M, &M::startSquareCap>("Start line"),
      AsIs<YN, M, &M::endSquareCap>("End line"),
      Direct("LineOffset", kCollection, nullptr, &GetLineOffset),
      Direct("LineColor", kCollection, nullptr, &GetLineColor),
      Direct("LineStyleName", kCollection, nullptr, &GetLineStyleName),
      AsIs<codec::Text, M, &M::name>("RichLineStyleName"),
  });
  return rows;
}
