/*
 * Builds the table of dimension variables that listings walk. The Var template turns a name and an
 * OdDbDimStyleTableRecord accessor into an entry that holds a comparer and a formatter.
 * DimVarOverrides runs every entry over an effective record and its style record, and DimVarLabel
 * turns an entry's name into the variable's label. IsAssociativeDimension looks only at a
 * dimension's extension dictionary.
 */
#include "framework/domain/FxDimVars.h"

#include "FxValueText.h"

namespace fx {

namespace {
using R = OdDbDimStyleTableRecord;

// A variable read with its accessor: whether two records differ in it
// (exact comparison) and its value as the host writes values of its type.
template <auto Get>
constexpr DimVar Var(const char* name) {
  // Neither lambda captures anything, so each converts to the plain function pointer that DimVar
  // holds. Because Get is fixed at compile time, each accessor gets its own pair of functions. The
  // formatter passes the accessor's result to CFxValueText::toString, so the type of that result
  // decides the text.
  return {name, [](const R& a, const R& b) { return (a.*Get)() != (b.*Get)(); },
          [](const R& r) { return CFxValueText::toString((r.*Get)()); }};
}
}  // namespace

// In the order the listing walks them.
const DimVar kDimVars[] = {
    Var<&R::dimadec>("adec"), Var<&R::dimalt>("alt"), Var<&R::dimaltd>("altd"), Var<&R::dimaltf>("altf"),
    Var<&R::dimaltrnd>("altrnd"), Var<&R::dimalttd>("alttd"), Var<&R::dimalttz>("alttz"),
    Var<&R::dimaltu>("altu"), Var<&R::dimaltz>("altz"), Var<&R::dimapost>("apost"), Var<&R::dimasz>("asz"),
    Var<&R::dimatfit>("atfit"), Var<&R::dimaunit>("aunit"), Var<&R::dimazin>("azin"), Var<&R::dimblk>("blk"),
    Var<&R::dimblk1>("blk1"), Var<&R::dimblk2>("blk2"), Var<&R::dimcen>("cen"), Var<&R::dimclrd>("clrd"),
    Var<&R::dimclre>("clre"), Var<&R::dimclrt>("clrt"), Var<&R::dimdec>("dec"), Var<&R::dimdle>("dle"),
    Var<&R::dimdli>("dli"), Var<&R::dimdsep>("dsep"), Var<&R::dimexe>("exe"), Var<&R::dimexo>("exo"),
    Var<&R::dimfrac>("frac"), Var<&R::dimgap>("gap"), Var<&R::dimjust>("just"), Var<&R::dimldrblk>("ldrblk"),
    Var<&R::dimlfac>("lfac"), Var<&R::dimlim>("lim"), Var<&R::dimlunit>("lunit"), Var<&R::dimlwd>("lwd"),
    Var<&R::dimlwe>("lwe"), Var<&R::dimpost>("post"), Var<&R::dimrnd>("rnd"), Var<&R::dimsah>("sah"),
    Var<&R::dimscale>("scale"), Var<&R::dimsd1>("sd1"), Var<&R::dimsd2>("sd2"), Var<&R::dimse1>("se1"),
    Var<&R::dimse2>("se2"), Var<&R::dimsoxd>("soxd"), Var<&R::dimtad>("tad"), Var<&R::dimtdec>("tdec"),
    Var<&R::dimtfac>("tfac"), Var<&R::dimtih>("tih"), Var<&R::dimtix>("tix"), Var<&R::dimtm>("tm"),
    Var<&R::dimtmove>("tmove"), Var<&R::dimtofl>("tofl"), Var<&R::dimtoh>("toh"), Var<&R::dimtol>("tol"),
    Var<&R::dimtolj>("tolj"), Var<&R::dimtp>("tp"), Var<&R::dimtsz>("tsz"), Var<&R::dimtvp>("tvp"),
    Var<&R::dimtxsty>("txsty"), Var<&R::dimtxt>("txt"), Var<&R::dimtzin>("tzin"), Var<&R::dimupt>("upt"),
    Var<&R::dimzin>("zin"), Var<&R::dimfxl>("fxl"), Var<&R::dimfxlon>("fxlon"), Var<&R::dimjogang>("jogang"),
    Var<&R::dimtfill>("tfill"), Var<&R::dimtfillclr>("tfillclr"), Var<&R::dimarcsym>("arcsym"),
    Var<&R::dimltype>("ltype"), Var<&R::dimltex1>("ltex1"), Var<&R::dimltex2>("ltex2"),
    Var<&R::dimtxtdirection>("txtdirection"), Var<&R::dimmzf>("mzf"), Var<&R::dimmzs>("mzs"),
    Var<&R::dimaltmzf>("altmzf"), Var<&R::dimaltmzs>("altmzs")
};
// Counted from the array itself, so adding an entry to kDimVars changes the count with it.
const unsigned kDimVarCount = sizeof(kDimVars) / sizeof(kDimVars[0]);

// For example, "altmzf" becomes "DIMALTMZF".
CFxString DimVarLabel(const DimVar& var) { return QStringLiteral("DIM") + QString::fromLatin1(var.name).toUpper(); }

bool IsAssociativeDimension(const OdDbObject* object) {
  // A null object gives false, and so does one whose extension dictionary does not open as a
  // dictionary or a dictionary with no ACAD_DIMASSOC entry.
  OdDbObjectPtr dictionary = object ? object->extensionDictionary().openObject() : OdDbObjectPtr();
  OdDbDictionaryPtr typed = OdDbDictionary::cast(dictionary.get());
  return typed.get() && !typed->getAt(L"ACAD_DIMASSOC").isNull();
}

std::vector<const DimVar*> DimVarOverrides(const OdDbDimStyleTableRecord& effective,
                                           const OdDbDimStyleTableRecord& style) {
  std::vector<const DimVar*> out;
  // Because the comparison is exact, a real value that differs only in its last bit counts as an
  // override. The pointers returned point into the static table.
  for (const DimVar& var : kDimVars)
    if (var.differs(effective, style)) out.push_back(&var);
  return out;
}

}  // namespace fx
