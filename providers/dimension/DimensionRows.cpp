/*
 * Builds the shared tables and helpers behind the dimension property rows: group names, choice
 * tables, the precision sample-format table and the unit-to-row maps, the arrowhead table, and
 * splitting of post texts around "<>". The codecs use these in two directions. ChoicesAt,
 * PrecisionList, ArrowList and LinetypeList build a CFxVariant collection for display.
 * IsChosenYes, RemapZeroSuppression, ChosenArrowBlock, WithPrefix and WithSuffix turn a chosen or
 * typed value back into the stored one. All tables are constant, and the only drawing state read
 * is through the object's database.
 */
#include "providers/dimension/DimensionRows.h"
#include "framework/domain/FxStrings.h"

namespace fx::dimension {

const char* const kLinesArrows = QT_TRANSLATE_NOOP("property_groups", "Lines && Arrows");
const char* const kFit = QT_TRANSLATE_NOOP("property_groups", "Fit");
const char* const kPrimaryUnits = QT_TRANSLATE_NOOP("property_groups", "Primary UnitSystem");
const char* const kAlternateUnits = QT_TRANSLATE_NOOP("property_groups", "Alternate UnitSystem");
const char* const kTolerance = QT_TRANSLATE_NOOP("property_groups", "Tolerance");

const Choice kOnTrue = {QT_TRANSLATE_NOOP("property_values", "On"), 1};
const Choice kOffFalse = {QT_TRANSLATE_NOOP("property_values", "Off"), 0};
const Choice kOffTrue = {QT_TRANSLATE_NOOP("property_values", "Off"), 1};
const Choice kOnFalse = {QT_TRANSLATE_NOOP("property_values", "On"), 0};

// Each label is translated in the given context and tagged with its own tag, so the tag written
// back does not have to equal the element's position.
CFxVariant ChoicesAt(const char* context, std::initializer_list<Choice> choices, long selected) {
  CFxVariantCollection list(0);
  for (const Choice& c : choices)
    list.Add(CFxVariantCollectionElement(CFxVariant(QCoreApplication::translate(context, c.label)),
                                         CFxVariant(c.tag)));
  // A selection outside the list falls back to element 0; for example, selected 5 with three
  // choices picks the first choice.
  list.SetCurrent(selected >= 0 && selected < long(choices.size()) ? selected : 0);
  return CFxVariant(list);
}

// The match is by label because the zero-suppression toggles give "Yes" and "No" the same tag; yes
// is left untouched when the result is false.
bool IsChosenYes(const CFxVariant& value, bool& yes) {
  const CFxVariant& label = value.GetCollectionElement().GetValue();
  if (label.GetType() != CFxVariant::kString) return false;
  const CFxString text = label.GetString();
  for (const Choice* c : {&kYes, &kNo})
    if (text == QCoreApplication::translate("property_values", c->label) || text == QLatin1String(c->label)) {
      yes = c == &kYes;
      return true;
    }
  return false;
}

namespace {
// The two low bits after the choice, for the bits 0 to 3 before it.
const int kRemap[2][2][4] = {
    {{2, 1, 2, 1}, {0, 3, 0, 3}},  // feet: No, Yes
    {{3, 1, 1, 3}, {0, 2, 2, 0}},  // inches: No, Yes
};
}  // namespace

// Feet count as suppressed when the low bits are 0 or 3, inches when they are 0 or 2; for example,
// bits 7 (low 3) suppress feet but not inches.
bool SuppressesZero(FeetOrInches which, int bits) {
  const int low = bits & 3;
  return low == 0 || low == (which == kFeet ? 3 : 2);
}

int RemapZeroSuppression(FeetOrInches which, bool suppress, int bits) {
  // The table is indexed by unit, then by the choice, then by the old low bits, and the bits above
  // 3 are kept. For example, feet set to Yes on bits 5 (low 1) gives kRemap[0][1][1] = 3, so the
  // result is 4 | 3 = 7, and the inches state (not suppressed) is unchanged.
  return (bits & ~3) | kRemap[which][suppress ? 1 : 0][bits & 3];
}

// The rows follow the PrecisionRow order and the columns are precisions 0 to 8; PrecisionList
// reads a cell as the label of the element tagged with its column.
const char* const kPrecisionFormats[8][9] = {
    {"0E+01", "0.0E+01", "0.00E+01", "0.000E+01", "0.0000E+01", "0.00000E+01", "0.000000E+01", "0.0000000E+01",
     "0.00000000E+01"},
    {"0", "0.0", "0.00", "0.000", "0.0000", "0.00000", "0.000000", "0.0000000", "0.00000000"},
    {"0'-0\"", "0'-0\"", "0'-00\"", "0'-000\"", "0'-0000\"", "0'-00000\"", "0'-000000\"", "0'-0000000\"",
     "0'-00000000\""},
    {"0'-0\"", "0'-0 1/2\"", "0'-0 1/4\"", "0'-0 1/8\"", "0'-0 1/16\"", "0'-0 1/32\"", "0'-0 1/64\"",
     "0'-0 1/128\"", "0'-0 1/256\""},
    {"0", "0 1/2", "0 1/4", "0 1/8", "0 1/16", "0 1/32", "0 1/64", "0 1/128", "0 1/256"},
    {"0d", "0d00'", "0d00'00\"", "0d00'000\"", "0d00'0000\"", "0d00'00000\"", "0d00'000000\"", "0d00'0000000\"",
     "0d00'00000000\""},
    {"0g", "0.0g", "0.00g", "0.000g", "0.0000g", "0.00000g", "0.000000g", "0.0000000g", "0.00000000g"},
    {"0r", "0.0r", "0.00r", "0.000r", "0.0000r", "0.00000r", "0.000000r", "0.0000000r", "0.00000000r"},
};

namespace {
// Indexed by dimlunit minus 1, so unit 2 maps to kDecimal and unit 6 reuses the engineering row.
const PrecisionRow kPrimaryRows[] = {kScientific, kDecimal, kEngineering, kArchitectural, kFractional, kEngineering};
// Indexed by dimaltu minus 1; units 6 to 8 reuse the architectural, fractional and decimal rows.
const PrecisionRow kAlternateRows[] = {kScientific,  kDecimal,      kEngineering, kArchitectural,
                                       kFractional,  kArchitectural, kFractional,  kDecimal};
// Indexed by dimaunit from 0; unit 4 reuses the decimal row.
const PrecisionRow kAngleRows[] = {kDecimal, kDms, kGradians, kRadians, kDecimal};
}  // namespace

// Count must equal the array length and first must equal the lowest unit value, or RowOf would
// read past an array or shift every row.
const PrecisionMap kPrimaryPrecision = {kPrimaryRows, 6, 1};
const PrecisionMap kAlternatePrecision = {kAlternateRows, 8, 1};
const PrecisionMap kAnglePrecision = {kAngleRows, 5, 0};

// For example, kAlternatePrecision.RowOf(0) gives i = -1 and so -1, and RowOf(8) gives i = 7,
// which is kDecimal.
int PrecisionMap::RowOf(int unit) const {
  const int i = unit - first;
  return i >= 0 && i < count ? rows[i] : -1;
}

// The list always has nine elements tagged 0 to 8, even for row -1, so a stored precision can
// still be selected while its labels are empty.
CFxVariant PrecisionList(int row, long selected) {
  CFxVariantCollection list(0);
  for (int tag = 0; tag < 9; ++tag) {
    const bool known = row >= 0 && row < 8;
    list.Add(CFxVariantCollectionElement(CFxVariant(known ? CFxString::fromUtf8(kPrecisionFormats[row][tag]) : CFxString()),
                                         CFxVariant(long(tag))));
  }
  // A precision outside 0 to 8 shows element 0 as current.
  list.SetCurrent(selected >= 0 && selected < 9 ? selected : 0);
  return CFxVariant(list);
}

// Only the first "<>" splits the text: "A<>B<>" gives prefix "A" and suffix "B<>". A text without
// it gives an empty prefix, the whole text as suffix, and marked false.
PostParts SplitPost(const OdString& post) {
  const QString text = ToQString(post);
  const int marker = text.indexOf(QLatin1String("<>"));
  if (marker < 0) return {OdString(), post, false};
  return {ToOdString(text.left(marker)), ToOdString(text.mid(marker + 2)), true};
}

// The result always contains "<>", even when the old text had none; for example, post "mm" with
// prefix "R" becomes "R<>mm".
OdString WithPrefix(const OdString& post, const OdString& prefix) {
  return ToOdString(ToQString(prefix) + QLatin1String("<>") + ToQString(SplitPost(post).suffix));
}

// An unmarked text is simply replaced, so no "<>" is added: "R<>mm" with suffix "in" gives
// "R<>in", but "mm" gives "in".
OdString WithSuffix(const OdString& post, const OdString& suffix) {
  const PostParts parts = SplitPost(post);
  return parts.marked ? ToOdString(ToQString(parts.prefix) + QLatin1String("<>") + ToQString(suffix)) : suffix;
}

// Tags 1 to 6 line up with kPrimaryPrecision, whose first value is 1.
const Choice kLinearUnitFormats[6] = {
    {QT_TRANSLATE_NOOP("property_values", "Scientific"), 1},   {QT_TRANSLATE_NOOP("property_values", "Decimal"), 2},
    {QT_TRANSLATE_NOOP("property_values", "Engineering"), 3},  {QT_TRANSLATE_NOOP("property_values", "Architectural"), 4},
    {QT_TRANSLATE_NOOP("property_values", "Fractional"), 5},   {QT_TRANSLATE_NOOP("property_values", "Windows Desktop"), 6},
};
// Tags 1 to 8 line up with kAlternatePrecision.
const Choice kAlternateUnitFormats[8] = {
    {QT_TRANSLATE_NOOP("property_values", "Scientific"), 1},
    {QT_TRANSLATE_NOOP("property_values", "Decimal"), 2},
    {QT_TRANSLATE_NOOP("property_values", "Engineering"), 3},
    {QT_TRANSLATE_NOOP("property_values", "Architectural (stacked)"), 4},
    {QT_TRANSLATE_NOOP("property_values", "Fractional (stacked)"), 5},
    {QT_TRANSLATE_NOOP("property_values", "Architectural"), 6},
    {QT_TRANSLATE_NOOP("property_values", "Fractional"), 7},
    {QT_TRANSLATE_NOOP("property_values", "Windows Desktop"), 8},
};
// Tags 0 to 3 are covered by kAnglePrecision, which starts at 0.
const Choice kAngleFormats[4] = {
    {QT_TRANSLATE_NOOP("property_values", "Decimal degrees"), 0},
    {QT_TRANSLATE_NOOP("property_values", "Deg/min/sec"), 1},
    {QT_TRANSLATE_NOOP("property_values", "Gradians"), 2},
    {QT_TRANSLATE_NOOP("property_values", "Radians"), 3},
};
const Choice kFractionTypes[3] = {
    {QT_TRANSLATE_NOOP("property_values", "Horizontal"), 0},
    {QT_TRANSLATE_NOOP("property_values", "Diagonal"), 1},
    {QT_TRANSLATE_NOOP("property_values", "Not stacked"), 2},
};
const Choice kFits[4] = {
    {QT_TRANSLATE_NOOP("property_values", "Text and arrows"), 0},
    {QT_TRANSLATE_NOOP("property_values", "Arrows only"), 1},
    {QT_TRANSLATE_NOOP("property_values", "Text only"), 2},
    {QT_TRANSLATE_NOOP("property_values", "Best fit"), 3},
};
const Choice kTextVertical[5] = {
    {QT_TRANSLATE_NOOP("property_values", "Centered"), 0},
    {QT_TRANSLATE_NOOP("property_values", "Above"), 1},
    {QT_TRANSLATE_NOOP("property_values", "Outside"), 2},
    {QT_TRANSLATE_NOOP("property_values", "JIS"), 3},
    {QT_TRANSLATE_NOOP("property_values", "Below"), 4},
};
const Choice kTextHorizontal[5] = {
    {QT_TRANSLATE_NOOP("property_values", "Centered"), 0},
    {QT_TRANSLATE_NOOP("property_values", "First extension line"), 1},
    {QT_TRANSLATE_NOOP("property_values", "Second extension line"), 2},
    {QT_TRANSLATE_NOOP("property_values", "Over first extension"), 3},
    {QT_TRANSLATE_NOOP("property_values", "Over second extension"), 4},
};
const Choice kTextMovements[3] = {
    {QT_TRANSLATE_NOOP("property_values", "Keep dimline with text"), 0},
    {QT_TRANSLATE_NOOP("property_values", "Move text, add leader"), 1},
    {QT_TRANSLATE_NOOP("property_values", "Move text, no leader"), 2},
};
const Choice kCenterMarks[3] = {
    {QT_TRANSLATE_NOOP("property_values", "Mark"), 0},
    {QT_TRANSLATE_NOOP("property_values", "Line"), 1},
    {QT_TRANSLATE_NOOP("property_values", "None"), 2},
};
const Choice kToleranceDisplays[5] = {
    {QT_TRANSLATE_NOOP("property_values", "None"), 0},      {QT_TRANSLATE_NOOP("property_values", "Symmetrical"), 1},
    {QT_TRANSLATE_NOOP("property_values", "Deviation"), 2}, {QT_TRANSLATE_NOOP("property_values", "Limits"), 3},
    {QT_TRANSLATE_NOOP("property_values", "Basic"), 4},
};
const Choice kToleranceVertical[3] = {
    {QT_TRANSLATE_NOOP("property_values", "Bottom"), 0},
    {QT_TRANSLATE_NOOP("property_values", "Middle"), 1},
    {QT_TRANSLATE_NOOP("property_values", "Top"), 2},
};
// Translated in the provider's context, not "property_values"; the tag 1 entry comes first, as
// with kOnTrue.
const Choice kInspectionFrame[2] = {
    {QT_TRANSLATE_NOOP("CFxDimensionPE", "On"), 1},
    {QT_TRANSLATE_NOOP("CFxDimensionPE", "Off"), 0},
};
// The tags are the values written, not positions, so "None" keeps its tag 4 while listed first.
const Choice kInspectionFrameShape[3] = {
    {QT_TRANSLATE_NOOP("CFxDimensionPE", "None"), 4},
    {QT_TRANSLATE_NOOP("CFxDimensionPE", "Round"), 1},
    {QT_TRANSLATE_NOOP("CFxDimensionPE", "Angular"), 2},
};

// Position is the tag, matching kClosedFilled at 0 and kCustomArrow at 20; the loops below
// hard-code the count of 21.
const Arrow kArrows[21] = {
    {QT_TRANSLATE_NOOP("property_values", "Closed filled"), L"_ClosedFilled"},
    {QT_TRANSLATE_NOOP("property_values", "Closed blank"), L"_ClosedBlank"},
    {QT_TRANSLATE_NOOP("property_values", "Closed"), L"_Closed"},
    {QT_TRANSLATE_NOOP("property_values", "Dot"), L"_Dot"},
    {QT_TRANSLATE_NOOP("property_values", "Architectural tick"), L"_ArchTick"},
    {QT_TRANSLATE_NOOP("property_values", "Oblique"), L"_Oblique"},
    {QT_TRANSLATE_NOOP("property_values", "Open"), L"_Open"},
    {QT_TRANSLATE_NOOP("property_values", "Origin indicator"), L"_Origin"},
    {QT_TRANSLATE_NOOP("property_values", "Origin indicator 2"), L"_Origin2"},
    {QT_TRANSLATE_NOOP("property_values", "Right angle"), L"_Open90"},
    {QT_TRANSLATE_NOOP("property_values", "Open 30"), L"_Open30"},
    {QT_TRANSLATE_NOOP("property_values", "Dot small"), L"_DotSmall"},
    {QT_TRANSLATE_NOOP("property_values", "Dot blank"), L"_DotBlank"},
    {QT_TRANSLATE_NOOP("property_values", "Dot small blank"), L"_Small"},
    {QT_TRANSLATE_NOOP("property_values", "Box"), L"_BoxBlank"},
    {QT_TRANSLATE_NOOP("property_values", "Box filled"), L"_BoxFilled"},
    {QT_TRANSLATE_NOOP("property_values", "Datum triangle"), L"_DatumBlank"},
    {QT_TRANSLATE_NOOP("property_values", "Datum triangle filled"), L"_DatumFilled"},
    {QT_TRANSLATE_NOOP("property_values", "Integral"), L"_Integral"},
    {QT_TRANSLATE_NOOP("property_values", "None"), L"_None"},
    {QT_TRANSLATE_NOOP("property_values", "Custom arrow"), L"_User"},
};

// A null or unopenable id maps to entry 0. Names are compared ignoring case, and any other block
// name maps to "Custom arrow".
int ArrowIndex(const OdDbObjectId& block) {
  OdDbObjectPtr object = block.openObject();
  OdDbBlockTableRecordPtr record = OdDbBlockTableRecord::cast(object.get());
  if (record.isNull()) return kClosedFilled;
  const OdString name = record->getName();
  for (int i = 0; i < 21; ++i)
    if (name.iCompare(kArrows[i].block) == 0) return i;
  return kCustomArrow;
}

// A block of its own shows as "Custom arrow", not by its own name.
CFxVariant ArrowList(const OdDbObjectId& block) {
  CFxVariantCollection list(0);
  for (int i = 0; i < 21; ++i)
    list.Add(CFxVariantCollectionElement(CFxVariant(QCoreApplication::translate("property_values", kArrows[i].label)),
                                         CFxVariant(long(i))));
  list.SetCurrent(ArrowIndex(block));
  return CFxVariant(list);
}

// The comparison ignores case, against the label as translated in "property_values".
bool IsCustomArrowLabel(const CFxVariant& value) {
  const CFxVariant& label = value.GetCollectionElement().GetValue();
  return label.GetType() == CFxVariant::kString &&
         label.GetString().compare(QCoreApplication::translate("property_values", kArrows[kCustomArrow].label),
                                   Qt::CaseInsensitive) == 0;
}

// The custom label itself is rejected first, so only a standard entry or a tag of 20 carrying a
// block name of its own reaches the lookups.
bool ChosenArrowBlock(const OdDbObject* object, const CFxVariant& value, OdDbObjectId& block) {
  long tag = 0;
  OdDbDatabase* db = object ? object->database() : nullptr;
  if (!db || !ChosenTag(value, tag) || tag < 0 || tag > kCustomArrow || IsCustomArrowLabel(value)) return false;
  if (tag != kCustomArrow) {
    // A standard entry is resolved through OdDmUtil::getArrowId with the table's block name.
    block = OdDmUtil::getArrowId(kArrows[tag].block, db);
    return true;
  }
  // A user arrow: the label names a block of the drawing.
  const CFxVariant& label = value.GetCollectionElement().GetValue();
  if (label.GetType() != CFxVariant::kString || label.GetString().isEmpty()) return false;
  OdDbObjectPtr blocks = db->getBlockTableId().openObject();
  OdDbSymbolTablePtr table = OdDbSymbolTable::cast(blocks.get());
  // The name is looked up in the block table before getArrowId, so a name the drawing lacks
  // returns false and nothing is created.
  if (table.isNull() || table->getAt(fx::ToOdString(label.GetString())).isNull()) return false;
  block = OdDmUtil::getArrowId(fx::ToOdString(label.GetString()), db);
  return !block.isNull();
}

// Only the two-line and the three-point angular classes count; a null object casts to null and
// gives false.
bool IsAngularDimension(const OdDbObject* object) {
  return OdDb2LineAngularDimension::cast(object).get() || OdDb3PointAngularDimension::cast(object).get();
}

// An object that cannot be read counts as read-only.
bool IsExtLineFixedLengthReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto dim = Readable<OdDbDimension>(object);
  return dim.isNull() || !dim->getExtLineFixLenEnable();
}

// The length row stays read-only until the first row turns the fixed length on; the color row
// edits dimclre.
Rows FixedExtensionRows() {
  using T = OdDbDimension;
  return Section(kLinesArrows,
                 {
                     OnWhenTrue<T, &T::getExtLineFixLenEnable, &T::setExtLineFixLenEnable>(
                         QT_TRANSLATE_NOOP("property_types", "ExtLine fixed"), "Lines_Arrows_ExtLineFixed"),
                     DimDouble<T, &T::getExtLineFixLen, &T::setExtLineFixLen>(
                         QT_TRANSLATE_NOOP("property_types", "ExtLine fixed length"), "Lines_Arrows_ExtLineFixedLength")
                         .ReadOnlyWhen(&IsExtLineFixedLengthReadOnly),
                     ColorValue<T, &T::dimclre, &T::setDimclre>(QT_TRANSLATE_NOOP("property_types", "ExtLine LColor"),
                                                                "Lines_Arrows_ExtLineColor"),
                 });
}

// Must pick the same variable as SetPrimaryZeroBits so the toggle reads and writes one value.
long PrimaryZeroBits(const OdDbDimension* dim) { return IsAngularDimension(dim) ? dim->dimazin() : dim->dimzin(); }

void SetPrimaryZeroBits(OdDbDimension* dim, OdInt16 bits) {
  if (IsAngularDimension(dim))
    dim->setDimazin(bits);
  else
    dim->setDimzin(bits);
}

// With separate arrowheads off, the common dimblk is shown. Otherwise large radial dimensions read
// dimblk1 and the others dimblk2.
OdDbObjectId OneArrowBlock(const OdDbDimension* dim) {
  if (!dim->dimsah()) return dim->dimblk();
  return OdDbRadialDimensionLarge::cast(dim).get() ? dim->dimblk1() : dim->dimblk2();
}

// Separating first copies the common arrow to both ends, so "keep" leaves the look unchanged.
// Setting both ends means OneArrowBlock sees the choice whichever end it reads.
void SetOneArrowBlock(OdDbDimension* dim, ChosenArrow arrow) {
  SeparateArrowheads(dim);
  if (arrow.keep) return;
  dim->setDimblk1(arrow.block);
  dim->setDimblk2(arrow.block);
}

// Without a database or linetype table, the result is an empty list.
CFxVariant LinetypeList(const OdDbObject* object, const OdDbObjectId& current) {
  CFxVariantCollection list(0);
  OdDbDatabase* db = object ? object->database() : nullptr;
  OdDbObjectPtr linetypes = db ? db->getLinetypeTableId().openObject() : OdDbObjectPtr();
  OdDbSymbolTablePtr table = OdDbSymbolTable::cast(linetypes.get());
  if (table.isNull()) return CFxVariant(list);
  long index = 0;
  // Records that do not cast are skipped without consuming an index, so index stays equal to the
  // position of the next element added.
  for (OdDbSymbolTableIteratorPtr records = table->newIterator(); !records->done(); records->step()) {
    const OdDbObjectId id = records->getRecordId();
    OdDbObjectPtr record = id.openObject();
    OdDbSymbolTableRecordPtr linetype = OdDbSymbolTableRecord::cast(record.get());
    if (linetype.isNull()) continue;  // erased
    // SetCurrent runs before Add with the position this element is about to take.
    if (id == current) list.SetCurrent(index);
    list.Add(CFxVariantCollectionElement(CFxVariant(fx::ToQString(linetype->getName())),
                                         CFxVariant(id)));
    ++index;
  }
  return CFxVariant(list);
}

}  // namespace fx::dimension
