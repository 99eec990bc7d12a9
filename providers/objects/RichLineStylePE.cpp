#include "providers/objects/RichLineStylePE.h"

#include "providers/objects/ObjectRows.h"

fx::DescriptorList CFxRichLineStylePE::s_Names;

namespace {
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
    return fx::objects::RecordName<OdDbLinetypeTableRecord>(e.linetypeId);
  });
}
}  // namespace

const fx::Rows& CFxRichLineStylePE::Table() {
  using namespace fx;
  using namespace fx::objects;
  using M = OdDbMlineStyle;
  static const Rows rows = {
      {kGeneralAsIs, "Show junctions", kString, nullptr, nullptr, &GetYesNoText<M, &M::showMiters>},
      {kGeneralAsIs, "Color", kColor, nullptr, nullptr, &GetRichLineStyleColor},
      // Radians as stored.
      {kGeneralAsIs, "Angle start", kDouble, nullptr, nullptr, &GetDouble<M, &M::startAngle>},
      {kGeneralAsIs, "Angle end", kDouble, nullptr, nullptr, &GetDouble<M, &M::endAngle>},
      {kGeneralAsIs, "Start external arc", kString, nullptr, nullptr, &GetYesNoText<M, &M::startRoundCap>},
      {kGeneralAsIs, "End external arc", kString, nullptr, nullptr, &GetYesNoText<M, &M::endRoundCap>},
      {kGeneralAsIs, "Start internal arc", kString, nullptr, nullptr, &GetYesNoText<M, &M::startInnerArcs>},
      {kGeneralAsIs, "End internal arc", kString, nullptr, nullptr, &GetYesNoText<M, &M::endInnerArcs>},
      {kGeneralAsIs, "Start line", kString, nullptr, nullptr, &GetYesNoText<M, &M::startSquareCap>},
      {kGeneralAsIs, "End line", kString, nullptr, nullptr, &GetYesNoText<M, &M::endSquareCap>},
      {kGeneralAsIs, "LineOffset", kCollection, nullptr, nullptr, &GetLineOffset},
      {kGeneralAsIs, "LineColor", kCollection, nullptr, nullptr, &GetLineColor},
      {kGeneralAsIs, "LineStyleName", kCollection, nullptr, nullptr, &GetLineStyleName},
      {kGeneralAsIs, "RichLineStyleName", kString, nullptr, nullptr, &GetText<M, &M::name>},
  };
  return rows;
}
