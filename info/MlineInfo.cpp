/*
 * Prints a multiline's justification, scale, style name and numbered vertices. The listing's class
 * name comes from the entity_types translation context.
 */
#include "info/MlineInfo.h"

#include "framework/domain/FxCurves.h"
#include "framework/domain/FxStrings.h"

#include <iterator>


void CFxMlineInfo::Print(const OdDbMline& mline, CFxPrintInfoContext& context) {
  // The words the palette shows for the justification.
  CFxString justification;
  // If several choices share the tag, the last one wins. With no match, the Justification line is
  // empty.
  for (const fx::Choice& c : fx::kMlineJustifications)
    if (c.tag == mline.justification()) justification = QCoreApplication::translate("property_values", c.label);
  context.PrintString(info_items::tr("Justification"), justification);
  context.PrintScale(info_items::tr("Scale"), mline.scale());
  context.PrintString(info_items::tr("TextStyle"), fx::ToQString(fx::MlineStyleName(mline)));
  for (int i = 0; i < mline.numVertices(); ++i) {
    // Vertices are numbered from 1. The listing stops as soon as the context's counter says so.
    context.PrintPoint(info_items::tr("Vertex %1").arg(i + 1), mline.vertexAt(i));
    if (!context.CheckCounter()) return;
  }
}

// The class name shown in the listing is the translated display name, not the database class name.
CFxString CFxMlineInfo::GetClassNameW(const OdDbObject*) const {
  return QCoreApplication::translate("entity_types", fx::kMlineDisplayName);
}
