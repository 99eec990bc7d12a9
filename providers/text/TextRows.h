// What the text providers share: the justification of single-line text and
// the attachment of multiline text, the contents setter that keeps fields,
// the change of style, the alignment and position rows with their
// read-only tests, the height shown under its model title, and the
// annotative group of texts.
#pragma once

#include "framework/FxAnnotative.h"
#include "framework/FxObjectRows.h"
#include "framework/FxValues.h"

#include "DbText.h"
#include "DbTextStyle.h"
#include "FxAnnotationContext.h"

namespace fx::text {

// Justification: the fifteen entries, index and tag 0 to 14.
struct Justification {
  const char* label;
  OdDb::TextHorzMode horizontal;
  OdDb::TextVertMode vertical;
};
extern const Justification kJustifications[15];
enum { kLeft = 0, kAligned = 3, kFit = 5 };
// The entry the text shows: the first with both its modes, else "Left".
int CurrentJustification(const OdDbText& text);

// The style record of an id; null when it is none.
OdDbTextStyleTableRecordPtr StyleRecord(const OdDbObjectId& id);

// The height of a text through the host, which reads it as the sheet
// height of an annotative text.
OdResult UpdateTextHeight(OdDbEntity* text, double height);

// Sets the style when the id is a text style and brings the text in line
// with it; any other id is refused.
template <class T>
long SetStyleAndUpdate(T* p, OdDbObjectId style) {
  if (StyleRecord(style).isNull()) return fx::kRefused;
  p->setTextStyle(style);
  CFxObjectAnnotationContext::UpdateTextFromTextStyle(p);
  return fx::kApplied;
}

// "Justify" of single-line text: the fifteen entries as choices, the one
// the text shows, and the change to another.
extern const Choice kJustifyChoices[15];
long JustificationOf(const OdDbText* text);
long SetJustify(OdDbText* text, long justification);
// Keeps the child fields whose codes the new contents still hold
// (fx::SetTextKeepingFields).
long SetContents(OdDbText* text, OdString contents);

bool IsRotationReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);

// "Text alignment X/Y/Z" (read-only for left text, rows of Text) and
// "Position X/Y/Z" (read-only where the alignment point places the text,
// rows of Geometry), declared Auto without the coordinate types, or Double
// with them.
Rows AlignmentRows();
Rows PositionRows(int kind);

// A model size of the object ("Model text height", "Model defined width"):
// read-only for an annotative object, whose setter refuses it.
template <class C, class T, auto Get, auto Set>
Row ModelSize(const char* name, const char* icon) {
  return Direct(name, C::kKind, icon, &FieldGet<C, T, Get>, &SetModelSize<&FieldSet<C, T, Get, Set>>)
      .ReadOnlyWhen(&IsModelSizeReadOnly);
}

// "Height" and "Model text height".
extern const ModelTitle kHeightTitle;
// The height of a single-line text or attribute definition under that
// title (Text): read-only for annotative text.
Row HeightRow();

// The annotative group of single-line texts and attribute definitions:
// "Annotative" alone for plain text; for annotative text also the scale,
// the sheet height and the orientation. "Annotative" refuses aligned and
// fit text.
const AnnotativeGroup& TextAnnotativeGroup();

// Multiline text: the attachment points, tags 1 to 9.
extern const Choice kAttachments[9];
// Moves the location to the new attachment point of the text's box, so
// the text stays where it is.
long SetAttachment(OdDbMText* text, long attachment);
// The width (of a column, for a text in columns); setting it in columns
// sets both the column width and the gutter.
double MTextWidth(const OdDbMText* text);
long SetMTextWidth(OdDbMText* text, double width);

}  // namespace fx::text
