#include "providers/geometry/MlinePE.h"

#include "framework/FxCurves.h"

ODRX_DEFINE_MEMBERS(CFxMlinePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxMlinePE::s_Names;

namespace {
using namespace fx;
using M = OdDbMline;

OdString StyleNameOf(const M* mline) { return MlineStyleName(*mline); }

// Moving every vertex onto itself builds the element lines anew.
OdResult Rebuilt(M* mline, OdResult stored) {
  if (stored != eOk) return stored;
  for (int i = 0; i < mline->numVertices(); ++i) mline->moveVertexAt(i, mline->vertexAt(i));
  return eOk;
}

OdResult SetJustification(M* mline, Mline::MlineJustification justification) {
  return Rebuilt(mline, mline->setJustification(justification));
}

OdResult SetScale(M* mline, double scale) { return Rebuilt(mline, mline->setScale(scale)); }
}  // namespace

const fx::Rows& CFxMlinePE::Table() {
  static const Rows rows = {
      {kMisc, QT_TRANSLATE_NOOP("property_types", "RLineStyle"), kString, nullptr, "Misc_MLineStyle",
       &GetText<M, &StyleNameOf>},
      ListChoice<M, &M::justification, &SetJustification, kMlineJustifications>(
          kMisc, QT_TRANSLATE_NOOP("property_types", "RLine justification"), "Misc_MLineJustification"),
      {kMisc, QT_TRANSLATE_NOOP("property_types", "RLine scale"), kDouble, nullptr, "Misc_MLineScale",
       &GetDouble<M, &M::scale, false>, &SetDouble<M, &SetScale>},
  };
  return rows;
}
