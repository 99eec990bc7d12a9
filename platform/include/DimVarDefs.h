// The dimension variables, written once: what a dimension style holds, what
// a dimension overrides, and the order in which listings walk them.
// OD_DIMVAR_DEFS(X) calls X(Type, name, Name, initial value, kind) for each,
// with the initial values of a new drawing (DXF header reference, imperial).
#pragma once

#include "DbObject.h"

#include <optional>

// How a variable's value reads as text.
enum class OdDimVarKind { kInt, kBool, kReal, kId, kString, kColor, kLineWeight };

// Expands to a newly built by-block color at every use. It is the initial value of each of the
// four color variables in the list: clrd, clre, clrt and tfillclr. Because it is a macro and not a
// constant, it has no storage of its own, and OdCmColor and OdCmEntityColor must be visible
// wherever the list is expanded.
#define OD_DIMVAR_BYBLOCK OdCmColor(OdCmEntityColor::kByBlock)

// X receives the type, the lower-case name, the capitalised name, the initial value and the kind
// for each variable. Entries have no separators, so each expansion of X must be a complete
// declaration that carries its own semicolon. An entry added here appears at once as a field of
// OdDimVarValues, as an optional of OdDimVarOverrides, and as an accessor pair wherever
// OD_DIMVAR_DECLARE_ACCESSORS is applied, and each such class then needs definitions for those
// accessors. Every line except the last must end with a backslash.
#define OD_DIMVAR_DEFS(X)                                                          \
  X(OdInt16, adec, Adec, 0, OdDimVarKind::kInt)                                   \
  X(bool, alt, Alt, false, OdDimVarKind::kBool)                                   \
  X(OdInt16, altd, Altd, 2, OdDimVarKind::kInt)                                   \
  X(double, altf, Altf, 25.4, OdDimVarKind::kReal)                                \
  X(double, altrnd, Altrnd, 0.0, OdDimVarKind::kReal)                             \
  X(OdInt16, alttd, Alttd, 2, OdDimVarKind::kInt)                                 \
  X(OdInt16, alttz, Alttz, 0, OdDimVarKind::kInt)                                 \
  X(OdInt16, altu, Altu, 2, OdDimVarKind::kInt)                                   \
  X(OdInt16, altz, Altz, 0, OdDimVarKind::kInt)                                   \
  X(OdString, apost, Apost, OdString(), OdDimVarKind::kString)                    \
  X(double, asz, Asz, 0.18, OdDimVarKind::kReal)                                  \
  X(OdInt16, atfit, Atfit, 3, OdDimVarKind::kInt)                                 \
  X(OdInt16, aunit, Aunit, 0, OdDimVarKind::kInt)                                 \
  X(OdInt16, azin, Azin, 0, OdDimVarKind::kInt)                                   \
  X(OdDbObjectId, blk, Blk, OdDbObjectId(), OdDimVarKind::kId)                    \
  X(OdDbObjectId, blk1, Blk1, OdDbObjectId(), OdDimVarKind::kId)                  \
  X(OdDbObjectId, blk2, Blk2, OdDbObjectId(), OdDimVarKind::kId)                  \
  X(double, cen, Cen, 0.09, OdDimVarKind::kReal)                                  \
  X(OdCmColor, clrd, Clrd, OD_DIMVAR_BYBLOCK, OdDimVarKind::kColor)               \
  X(OdCmColor, clre, Clre, OD_DIMVAR_BYBLOCK, OdDimVarKind::kColor)               \
  X(OdCmColor, clrt, Clrt, OD_DIMVAR_BYBLOCK, OdDimVarKind::kColor)               \
  X(OdInt16, dec, Dec, 4, OdDimVarKind::kInt)                                     \
  X(double, dle, Dle, 0.0, OdDimVarKind::kReal)                                   \
  X(double, dli, Dli, 0.38, OdDimVarKind::kReal)                                  \
  X(OdInt16, dsep, Dsep, OdInt16('.'), OdDimVarKind::kInt)                        \
  X(double, exe, Exe, 0.18, OdDimVarKind::kReal)                                  \
  X(double, exo, Exo, 0.0625, OdDimVarKind::kReal)                                \
  X(OdInt16, frac, Frac, 0, OdDimVarKind::kInt)                                   \
  X(double, gap, Gap, 0.09, OdDimVarKind::kReal)                                  \
  X(OdInt16, just, Just, 0, OdDimVarKind::kInt)                                   \
  X(OdDbObjectId, ldrblk, Ldrblk, OdDbObjectId(), OdDimVarKind::kId)              \
  X(double, lfac, Lfac, 1.0, OdDimVarKind::kReal)                                 \
  X(bool, lim, Lim, false, OdDimVarKind::kBool)                                   \
  X(OdInt16, lunit, Lunit, 2, OdDimVarKind::kInt)                                 \
  X(OdDb::LineWeight, lwd, Lwd, OdDb::kLnWtByBlock, OdDimVarKind::kLineWeight)    \
  X(OdDb::LineWeight, lwe, Lwe, OdDb::kLnWtByBlock, OdDimVarKind::kLineWeight)    \
  X(OdString, post, Post, OdString(), OdDimVarKind::kString)                      \
  X(double, rnd, Rnd, 0.0, OdDimVarKind::kReal)                                   \
  X(bool, sah, Sah, false, OdDimVarKind::kBool)                                   \
  X(double, scale, Scale, 1.0, OdDimVarKind::kReal)                               \
  X(bool, sd1, Sd1, false, OdDimVarKind::kBool)                                   \
  X(bool, sd2, Sd2, false, OdDimVarKind::kBool)                                   \
  X(bool, se1, Se1, false, OdDimVarKind::kBool)                                   \
  X(bool, se2, Se2, false, OdDimVarKind::kBool)                                   \
  X(bool, soxd, Soxd, false, OdDimVarKind::kBool)                                 \
  X(OdInt16, tad, Tad, 0, OdDimVarKind::kInt)                                     \
  X(OdInt16, tdec, Tdec, 4, OdDimVarKind::kInt)                                   \
  X(double, tfac, Tfac, 1.0, OdDimVarKind::kReal)                                 \
  X(bool, tih, Tih, true, OdDimVarKind::kBool)                                    \
  X(bool, tix, Tix, false, OdDimVarKind::kBool)                                   \
  X(double, tm, Tm, 0.0, OdDimVarKind::kReal)                                     \
  X(OdInt16, tmove, Tmove, 0, OdDimVarKind::kInt)                                 \
  X(bool, tofl, Tofl, false, OdDimVarKind::kBool)                                 \
  X(bool, toh, Toh, true, OdDimVarKind::kBool)                                    \
  X(bool, tol, Tol, false, OdDimVarKind::kBool)                                   \
  X(OdInt16, tolj, Tolj, 1, OdDimVarKind::kInt)                                   \
  X(double, tp, Tp, 0.0, OdDimVarKind::kReal)                                     \
  X(double, tsz, Tsz, 0.0, OdDimVarKind::kReal)                                   \
  X(double, tvp, Tvp, 0.0, OdDimVarKind::kReal)                                   \
  X(OdDbObjectId, txsty, Txsty, OdDbObjectId(), OdDimVarKind::kId)                \
  X(double, txt, Txt, 0.18, OdDimVarKind::kReal)                                  \
  X(OdInt16, tzin, Tzin, 0, OdDimVarKind::kInt)                                   \
  X(bool, upt, Upt, false, OdDimVarKind::kBool)                                   \
  X(OdInt16, zin, Zin, 0, OdDimVarKind::kInt)                                     \
  X(double, fxl, Fxl, 1.0, OdDimVarKind::kReal)                                   \
  X(bool, fxlon, Fxlon, false, OdDimVarKind::kBool)                               \
  X(double, jogang, Jogang, 0.7853981633974483, OdDimVarKind::kReal)              \
  X(OdInt16, tfill, Tfill, 0, OdDimVarKind::kInt)                                 \
  X(OdCmColor, tfillclr, Tfillclr, OD_DIMVAR_BYBLOCK, OdDimVarKind::kColor)       \
  X(OdInt16, arcsym, Arcsym, 0, OdDimVarKind::kInt)                               \
  X(OdDbObjectId, ltype, Ltype, OdDbObjectId(), OdDimVarKind::kId)                \
  X(OdDbObjectId, ltex1, Ltex1, OdDbObjectId(), OdDimVarKind::kId)                \
  X(OdDbObjectId, ltex2, Ltex2, OdDbObjectId(), OdDimVarKind::kId)                \
  X(bool, txtdirection, Txtdirection, false, OdDimVarKind::kBool)                 \
  X(double, mzf, Mzf, 100.0, OdDimVarKind::kReal)                                 \
  X(OdString, mzs, Mzs, OdString(), OdDimVarKind::kString)                        \
  X(double, altmzf, Altmzf, 100.0, OdDimVarKind::kReal)                           \
  X(OdString, altmzs, Altmzs, OdString(), OdDimVarKind::kString)

// Every variable as a plain field with its initial value.
struct OdDimVarValues {
// Ignores Name and kind and makes initial a default member initialiser. A default-constructed
// OdDimVarValues therefore already holds every listed initial value, for example asz 0.18, dec 4,
// tih true, and dsep the character code of '.'. Members follow the list's order, and each initial
// expression must convert to its Type.
#define OD_DIMVAR_FIELD(Type, name, Name, initial, kind) Type name = initial;
  // One member per entry. The struct declares no constructors, so the implicit copy and assignment
  // carry every variable at once.
  OD_DIMVAR_DEFS(OD_DIMVAR_FIELD)
#undef OD_DIMVAR_FIELD
};

// The accessor pair of every variable, as dimension styles and dimensions
// declare them: dimasz() and setDimasz(value).
#define OD_DIMVAR_DECLARE_ACCESSORS(Type, name, Name, initial, kind) \
  Type dim##name() const;                                             \
  void setDim##name(const Type& value);

// The variables an object overrides: one optional value per variable.
struct OdDimVarOverrides {
// Each variable becomes an empty std::optional and initial is ignored, so a new OdDimVarOverrides
// overrides nothing. An engaged value counts as an override even when it equals the initial value.
// For example, asz set to 0.18 is still overridden, a state a plain OdDimVarValues cannot express.
#define OD_DIMVAR_OPTIONAL(Type, name, Name, initial, kind) std::optional<Type> name;
  // Names and order match OdDimVarValues, so one X-macro can pair each optional here with its
  // namesake there. It takes the engaged value when has_value() is true and the plain field
  // otherwise.
  OD_DIMVAR_DEFS(OD_DIMVAR_OPTIONAL)
#undef OD_DIMVAR_OPTIONAL
};
