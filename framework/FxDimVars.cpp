/*
 * Builds one table entry per dimension variable listed by OD_DIMVAR_DEFS: its name, a test of
 * whether two dimension style records differ in it, and its value as text. DimVarOverrides runs
 * every entry's test against an effective record and its style to list the overridden variables.
 */
#include "framework/FxDimVars.h"

#include "FxValueText.h"

namespace fx {

// For a variable named x, both lambdas call the record's dimx() accessor.
#define FX_DIMVAR_ENTRY(Type, name, Name, initial, kind)                                                     \
  {#name,                                                                                                    \
   [](const OdDbDimStyleTableRecord& a, const OdDbDimStyleTableRecord& b) { return a.dim##name() != b.dim##name(); }, \
   [](const OdDbDimStyleTableRecord& r) { return CFxValueText::toString(r.dim##name()); }},
const DimVar kDimVars[] = {OD_DIMVAR_DEFS(FX_DIMVAR_ENTRY)};
#undef FX_DIMVAR_ENTRY
// The count comes from the array's size, so it follows the macro list.
const unsigned kDimVarCount = sizeof(kDimVars) / sizeof(kDimVars[0]);

// For example, a name "scale" gives "DIMSCALE".
CFxString DimVarLabel(const DimVar& var) { return QStringLiteral("DIM") + QString::fromLatin1(var.name).toUpper(); }

bool IsAssociativeDimension(const OdDbObject* object) {
  // A null object or one without an extension dictionary yields false, as does a dictionary
  // lacking the ACAD_DIMASSOC entry.
  OdDbObjectPtr dictionary = object ? object->extensionDictionary().openObject() : OdDbObjectPtr();
  OdDbDictionaryPtr typed = OdDbDictionary::cast(dictionary.get());
  return typed.get() && !typed->getAt(L"ACAD_DIMASSOC").isNull();
}

std::vector<const DimVar*> DimVarOverrides(const OdDbDimStyleTableRecord& effective,
                                           const OdDbDimStyleTableRecord& style) {
  std::vector<const DimVar*> out;
  // The pointers point into the static table, in table order, and stay valid for the program's
  // life.
  for (const DimVar& var : kDimVars)
    if (var.differs(effective, style)) out.push_back(&var);
  return out;
}

}  // namespace fx
