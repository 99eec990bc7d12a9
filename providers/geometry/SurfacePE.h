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
template <class T, double (OdDbSweepOptions::*Get)() const>
double SweepOptionOf(const T* p) {
  OdDbSweepOptions options;
  p->getSweepOptions(options);
  return (options.*Get)();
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
  return Field<codec::Number<kAnyNumber, Units>, T, &SweepOptionOf<T, Get>, &SetSweepOption<T, Set>>(name, icon,
                                                                                                     customType);
}

// The surface type, fixed for the class whatever the surface holds.
template <class T>
bool AnySurface(const T*) {
  return true;
}

template <class T, const auto& Type, bool Translate = false>
Row SurfaceType(const char* name) {
  return Field<codec::FixedText<Type, Translate>, T, &AnySurface<T>>(name, "Geometry_SurfaceType");
}

template <class T>
bool Banks(const T* p) {
  OdDbSweepOptions options;
  p->getSweepOptions(options);
  return options.bank();
}

}  // namespace fx
