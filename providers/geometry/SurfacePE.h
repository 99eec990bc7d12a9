// Surfaces: the isoline densities every surface shows first, and the sweep
// option rows of extruded and swept surfaces.
#pragma once

#include "providers/entity/EntityPE.h"

#include "framework/FxValues.h"

#include "DbSurfaces.h"

class CFxSurfacePE : public fx::Provider<CFxSurfacePE, CFxEntityPE, OdDbSurface> {
  ODRX_DECLARE_MEMBERS(CFxSurfacePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Surface (Planar)");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};

namespace fx {

// One value of a surface's sweep options.
template <class T, double (OdDbSweepOptions::*Get)() const, bool Units = true>
CFxVariant GetSweepOption(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  if (p.isNull()) return CFxVariant();
  OdDbSweepOptions options;
  p->getSweepOptions(options);
  return CFxVariant((options.*Get)(), Units);
}

// Reads the options, changes the one value and writes them back.
template <class T, void (OdDbSweepOptions::*Set)(double)>
OdResult SetSweepOption(T* p, double value) {
  OdDbSweepOptions options;
  p->getSweepOptions(options);
  (options.*Set)(value);
  return p->setSweepOptions(options);
}

template <class T, double (OdDbSweepOptions::*Get)() const, void (OdDbSweepOptions::*Set)(double), bool Units = true>
Row SweepOption(const char* name, const CFxString* customType, const char* icon) {
  return Row{kGeometry, name, kDouble, customType, icon, &GetSweepOption<T, Get, Units>,
             &SetDouble<T, &SetSweepOption<T, Set>>};
}

template <class T>
bool Banks(const T* p) {
  OdDbSweepOptions options;
  p->getSweepOptions(options);
  return options.bank();
}

}  // namespace fx
