/*
 * Lists a multiline's Misc rows: its style name, justification and scale. A write of justification
 * or scale is followed by a rebuild that moves each vertex onto its own position, so the element
 * lines follow the new setting. The style name is read only.
 */
#include "providers/geometry/MlinePE.h"

#include "framework/FxValues.h"
#include "framework/domain/FxCurves.h"

ODRX_DEFINE_MEMBERS(CFxMlinePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxMlinePE::s_Names;

namespace {
using namespace fx;
using Ml = OdDbMline;

OdString StyleNameOf(const Ml* mline) { return MlineStyleName(*mline); }

// Moving every vertex onto itself builds the element lines anew.
OdResult Rebuilt(Ml* mline, OdResult stored) {
  // A failed setter result is returned as it is, and no vertex is touched.
  if (stored != eOk) return stored;
  // The loop reads numVertices on each pass.
  for (int i = 0; i < mline->numVertices(); ++i) mline->moveVertexAt(i, mline->vertexAt(i));
  return eOk;
}

OdResult SetJustification(Ml* mline, Mline::MlineJustification justification) {
  return Rebuilt(mline, mline->setJustification(justification));
}

OdResult SetScale(Ml* mline, double scale) { return Rebuilt(mline, mline->setScale(scale)); }
}  // namespace

const fx::Rows& CFxMlinePE::Table() {
  static const Rows rows = fx::Table({
      Section(
          kMisc,
          {
              Text<Ml, &StyleNameOf>(QT_TRANSLATE_NOOP("property_types", "RLineStyle"), "Misc_MLineStyle"),
              Choose<Ml, &Ml::justification, &SetJustification, kMlineJustifications>(
                  QT_TRANSLATE_NOOP("property_types", "RLine justification"), "Misc_MLineJustification"),
              Ratio<Ml, &Ml::scale, &SetScale>(QT_TRANSLATE_NOOP("property_types", "RLine scale"), "Misc_MLineScale"),
          }),
  });
  return rows;
}
