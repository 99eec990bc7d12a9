/*
 * Shows a table style's settings per cell style as collections, one element per cell style in the
 * order getCellStyles gives them, plus its flow direction and name. PerCellStyle reads the style
 * and its cell style names once per call and lets each getter's lambda append items for a name;
 * ItemList then tags each item with its position. Colour rows pass through ColorPerCellStyle,
 * which skips colours shown as None, and the grid rows append six items per cell style, so their
 * tags run six to a cell style.
 */
#include "providers/objects/TableStylePE.h"

#include "providers/objects/ObjectRows.h"

#include "DbTextStyle.h"

fx::DescriptorList CFxTableStylePE::s_Names;

namespace {
using fx::objects::Item;

// Display names for stored alignments 1 to 9, indexed by alignment minus one and translated when
// read.
const char* const kAlignments[] = {
    QT_TRANSLATE_NOOP("property_values", "Top Left"),      QT_TRANSLATE_NOOP("property_values", "Top Center"),
    QT_TRANSLATE_NOOP("property_values", "Top Right"),     QT_TRANSLATE_NOOP("property_values", "Middle Left"),
    QT_TRANSLATE_NOOP("property_values", "Middle Center"), QT_TRANSLATE_NOOP("property_values", "Middle Right"),
    QT_TRANSLATE_NOOP("property_values", "Bottom Left"),   QT_TRANSLATE_NOOP("property_values", "Bottom Center"),
    QT_TRANSLATE_NOOP("property_values", "Bottom Right"),
};

// The grid lines read for each cell style, in this order: three horizontal, then three vertical.
const OdDb::GridLineType kGridLines[] = {OdDb::kHorzTop,  OdDb::kHorzInside,  OdDb::kHorzBottom,
                                         OdDb::kVertLeft, OdDb::kVertInside, OdDb::kVertRight};

// The items of each cell style in the style's order; the cell styles are
// read once per call.
template <class F>
CFxVariant PerCellStyle(const OdDbObject* object, F items) {
  auto style = fx::Readable<OdDbTableStyle>(object);
  if (style.isNull()) return CFxVariant();
  OdStringArray names;
  style->getCellStyles(names);
  std::vector<Item> all;
  // A style with no cell styles gives an empty collection rather than an empty value.
  for (const OdString& name : names) items(*style, name, all);
  return fx::objects::ItemList(all);
}

// A colour per cell style; one that shows as "None" gets no element.
template <class F>
CFxVariant ColorPerCellStyle(const OdDbObject* object, F color) {
  return PerCellStyle(object, [&color](const OdDbTableStyle& s, const OdString& name, std::vector<Item>& out) {
    const OdCmColor c = color(s, name);
    // Skipped colours keep the places of the rest: with cell styles A, B and C and B's colour
    // None, the elements are tagged 0 and 2.
    out.push_back({CFxVariant(c), fx::objects::ShowsAsNone(c)});
  });
}

// A stored alignment outside 1 to 9 shows nothing.
CFxVariant GetAlign(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return PerCellStyle(object, [](const OdDbTableStyle& s, const OdString& name, std::vector<Item>& out) {
    const int a = int(s.alignment(name));
    // Alignment 5 reads kAlignments[4], Middle Center; 0 or 10 gives an empty value that still
    // takes its place.
    out.push_back({a >= 1 && a <= 9 ? CFxVariant(QCoreApplication::translate("property_values", kAlignments[a - 1]))
                                    : CFxVariant()});
  });
}

CFxVariant GetBackgroundColor(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return ColorPerCellStyle(object, [](const OdDbTableStyle& s, const OdString& name) {
    return s.backgroundColor(name);
  });
}

CFxVariant GetTableStyleColor(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return ColorPerCellStyle(object, [](const OdDbTableStyle& s, const OdString& name) { return s.color(name); });
}

CFxVariant GetTextHeight(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return PerCellStyle(object, [](const OdDbTableStyle& s, const OdString& name, std::vector<Item>& out) {
    out.push_back({CFxVariant(s.textHeight(name), true)});
  });
}

CFxVariant GetTextStyle(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return PerCellStyle(object, [](const OdDbTableStyle& s, const OdString& name, std::vector<Item>& out) {
    // A text style id that does not open as a text style record gives an empty element.
    out.push_back({fx::objects::RecordName<OdDbTextStyleTableRecord>(s.textStyle(name))});
  });
}

CFxVariant GetHorzCellMargin(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return PerCellStyle(object, [](const OdDbTableStyle& s, const OdString& name, std::vector<Item>& out) {
    // The left margin is shown as the horizontal cell margin.
    out.push_back({CFxVariant(s.margin(OdDb::kCellMarginLeft, name), true)});
  });
}

CFxVariant GetVertCellMargin(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return PerCellStyle(object, [](const OdDbTableStyle& s, const OdString& name, std::vector<Item>& out) {
    // The top margin is shown as the vertical cell margin.
    out.push_back({CFxVariant(s.margin(OdDb::kCellMarginTop, name), true)});
  });
}

// Per cell style, its six grid lines in turn.
CFxVariant GetGridColor(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return PerCellStyle(object, [](const OdDbTableStyle& s, const OdString& name, std::vector<Item>& out) {
    // With two cell styles this yields twelve items, tags 0 to 5 for the first and 6 to 11 for the
    // second, less any colour shown as None.
    for (OdDb::GridLineType line : kGridLines) {
      const OdCmColor c = s.gridColor(line, name);
      out.push_back({CFxVariant(c), fx::objects::ShowsAsNone(c)});
    }
  });
}

CFxVariant GetGridLineWeight(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return PerCellStyle(object, [](const OdDbTableStyle& s, const OdString& name, std::vector<Item>& out) {
    // Weights are never skipped, so each cell style adds six elements, each weight shown as its
    // number.
    for (OdDb::GridLineType line : kGridLines) out.push_back({CFxVariant(long(s.gridLineWeight(line, name)))});
  });
}

// Rows flowing from the title downwards read "Down".
CFxVariant GetDirection(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto style = fx::Readable<OdDbTableStyle>(object);
  if (style.isNull()) return CFxVariant();
  static const fx::Choice kDown = {QT_TRANSLATE_NOOP("property_values", "Down"), 1};
  static const fx::Choice kUp = {QT_TRANSLATE_NOOP("property_values", "Up"), 0};
  // Any flow other than top to bottom reads Up.
  const fx::Choice& shown = style->flowDirection() == OdDb::kTtoB ? kDown : kUp;
  // The list holds only the shown choice, with its tag, 1 for Down or 0 for Up, passed alongside
  // it.
  return fx::ChoiceList({shown}, shown.tag);
}
}  // namespace

const fx::Rows& CFxTableStylePE::Table() {
  using namespace fx;
  using namespace fx::objects;
  using S = OdDbTableStyle;
  // Rows 1 to 9 hold one value per cell style.
  static const Rows rows = Section(kGeneralAsIs, {
      Direct("Align", kCollection, nullptr, &GetAlign),
      Direct("backgroundColor", kCollection, nullptr, &GetBackgroundColor),
      Direct("Color", kCollection, nullptr, &GetTableStyleColor),
      Direct("textHeight", kCollection, nullptr, &GetTextHeight),
      Direct("textStyle", kCollection, nullptr, &GetTextStyle),
      Direct("horzCellMargin", kCollection, nullptr, &GetHorzCellMargin),
      Direct("vertCellMargin", kCollection, nullptr, &GetVertCellMargin),
      Direct("gridColor", kCollection, nullptr, &GetGridColor),
      Direct("gridLineWeight", kCollection, nullptr, &GetGridLineWeight),
      Direct("Direction", kCollection, nullptr, &GetDirection),
      AsIs<codec::Text, S, &S::name>("TableStyleName"),
  });
  return rows;
}
