// Rows the providers of layers, styles, records and groups share: the
// host's record lists read their rows by names that are never translated,
// and one collection holds a value per item of a record (a cell style, a
// multiline element).
#pragma once

#include "framework/FxProvider.h"
#include "framework/FxValues.h"
#include "framework/domain/FxStrings.h"

#include <functional>
#include <vector>

namespace fx::objects {

// Category of every row of these providers, as the host's lists read it.
inline constexpr const char* kGeneralAsIs = "General";

// The rows of these lists: untranslated names, no icons, the value as the
// accessor hands it back.
template <class C, class T, auto Get>
Row AsIs(const char* name) {
  return Field<C, T, Get>(name, nullptr);
}

// Yes/No as a choice list, read-only: "Yes" selected when the flag is set.
typedef codec::Flag<kYes, kNo> YesNoChoice;

// One value per item, tagged with the item's place (from 0); an empty
// value where the item has none to show. Items `skip` says no to get no
// element, and the places of the others stay theirs.
struct Item {
  CFxVariant value;
  bool skip = false;
};
CFxVariant ItemList(const std::vector<Item>& items);

// The name of a symbol table record of class T (a text style, a linetype);
// empty when the id does not open as one. Opened without the class check
// of fx::OpenAs: a reference to something else shows nothing instead of
// stopping the palette.
template <class T>
CFxVariant RecordName(const OdDbObjectId& id) {
  OdDbObjectPtr object = id.openObject();
  OdSmartPtr<T> record = T::cast(object.get());
  return record.get() ? CFxVariant(fx::ToQString(record->getName())) : CFxVariant();
}

// The name of the record an id refers to, as RecordName shows it.
template <class Record>
struct RecordNameOf {
  static constexpr int kKind = kString;
  template <class T>
  static CFxVariant Show(const T*, const OdDbObjectId& id) {
    return RecordName<Record>(id);
  }
};

// A colour that shows as "None" in the palette.
bool ShowsAsNone(const OdCmColor& color);


}  // namespace fx::objects
