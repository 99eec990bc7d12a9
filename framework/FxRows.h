// A palette row as a line of data, and the descriptor lists built from rows.
#pragma once

#include "FxPropertyPEImpl.h"

#include <QCoreApplication>

#include <initializer_list>
#include <vector>

#if defined(_WIN32)
#define FX_MODULE_EXPORT __declspec(dllexport)
#else
#define FX_MODULE_EXPORT __attribute__((visibility("default")))
#endif

// The framework is the module's interface for providers of other modules.
#pragma GCC visibility push(default)

namespace fx {

// Categories shared by the providers ("property_groups").
extern const char* const kGeneral;
extern const char* const kGeometry;
extern const char* const kMisc;
extern const char* const kText;
extern const char* const kMesh;

// Declared value kinds.
enum Kind : int {
  kAuto = CFxVariant::kAuto,
  kDouble = CFxVariant::kDouble,
  kString = CFxVariant::kString,
  kInt32 = CFxVariant::kInt32,
  kColor = CFxVariant::kColor,
  kCollection = CFxVariant::kCollection,
  kCollectionElement = CFxVariant::kCollectionElement,
  kObjectId = CFxVariant::kObjectId,
  kTransparency = CFxVariant::kTransparency,
};

// What a setter returns to the palette: the value is written, or it is
// refused (or the write failed).
constexpr long kApplied = 5100;
constexpr long kRefused = -5001;

// One palette row. Category and name are source strings, translated in the
// contexts "property_groups" and "property_types" when the descriptor is
// built. Without a setter the row is read-only (IsReadOnlyTrue); with one
// and no test of its own it is editable (IsReadOnlyFalse).
struct Row {
  const char* category;
  const char* name;
  int kind;
  const CFxString* customType;  // a CFxPropertyType constant, or null
  const char* icon;             // icon base name ("Geometry_StartX"), or null
  FxGetMethod get;
  FxSetMethod set = nullptr;
  FxIsReadOnlyMethod readOnly = nullptr;
  FxGroupActionMethod groupAction = nullptr;
  // What the group action does; per-object rows only, translated in the
  // provider's own class context.
  const char* description = nullptr;

  // The row with a read-only test of its own, declared of another kind, or
  // with a custom type.
  Row ReadOnlyWhen(FxIsReadOnlyMethod test) const {
    Row row = *this;
    row.readOnly = test;
    return row;
  }
  Row Declared(int otherKind) const {
    Row row = *this;
    row.kind = otherKind;
    return row;
  }
  Row OfType(const CFxString* type) const {
    Row row = *this;
    row.customType = type;
    return row;
  }
  // The row with a group action and what it does.
  Row Acting(FxGroupActionMethod action, const char* what) const {
    Row row = *this;
    row.groupAction = action;
    row.description = what;
    return row;
  }
};

typedef std::vector<Row> Rows;

// The name of a row that is looked up as well as declared (a source string
// of "property_types"). Lookups take only these, so a lookup cannot name a
// row with a string typed again; tables use them as plain names.
struct RowName {
  const char* text;
  constexpr operator const char*() const { return text; }
};

// A piece of a table: one row or a group of rows (a point's X, Y and Z, the
// rows a subsystem shares).
struct Piece {
  Piece(const Row& row) : rows{row} {}
  Piece(Rows group) : rows(std::move(group)) {}
  Rows rows;
};

// A table from its pieces, in order. Every row has its category.
Rows Table(std::initializer_list<Piece> pieces);

// The rows of one category, in order. A row made for the table takes the
// category; one that brings its own must bring this one.
Rows Section(const char* category, std::initializer_list<Piece> pieces);

// The name and icon of each row of a point or vector, X, Y and Z in that
// order: the axis a row shows is its place here.
struct Axes {
  struct Axis {
    const char* name;
    const char* icon;
  };
  Axis axis[3];
  constexpr const Axis& operator[](int i) const { return axis[i]; }
};

// A provider's descriptors, built once and handed to every container. The
// list owns them; they go when the module is unloaded.
class DescriptorList : public OdArray<const CFxPropertyDescription*> {
public:
  DescriptorList() = default;
  DescriptorList(const DescriptorList&) = delete;
  DescriptorList& operator=(const DescriptorList&) = delete;
  ~DescriptorList() {
    for (const CFxPropertyDescription* d : *this) delete d;
  }
};

// Icon paths of a base name: ":/F/B.png" and ":/F/svg_icons/F/B.svg", the
// folder F being the part of B before its own name. An icon whose name does
// not begin with its folder is written "F/B". Empty for no icon.
CFxString IconPath(const char* baseName);
CFxString DarkIconPath(const char* baseName);

// Makes the descriptor of a row. Providers of non-graphical objects pass
// translate=false: their categories and names stay as written.
CFxPropertyDescriptionImpl* BuildDescriptor(const Row& row, bool dynamic, bool translate = true);

// The descriptor-list step of every provider: builds the list on first use
// (whether or not this object passes the class filter), then adds it to the
// container when the provider class and the object class allow. True when
// it was added.
bool AddOwnList(const OdRxClass* providerRecord, const OdRxClass* dbClass, DescriptorList& list, const Rows& rows,
                CKestrelonContainerPtr& container, const OdRxClass* objectClass, const OdRxClass* providerClass,
                bool translate = true);

}  // namespace fx

#pragma GCC visibility pop
