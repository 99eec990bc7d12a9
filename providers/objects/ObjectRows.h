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

// A value the accessor hands back as it is: a colour, an id, a transparency.
template <class T, auto Get>
CFxVariant GetValue(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  return p.get() ? CFxVariant(std::invoke(Get, p.get())) : CFxVariant();
}

// A whole number (a lineweight, an enumeration) as an Int32.
template <class T, auto Get>
CFxVariant GetLong(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  return p.get() ? CFxVariant(long(std::invoke(Get, p.get()))) : CFxVariant();
}

// Yes/No as a choice list: "Yes" selected when the flag is set.
template <class T, auto Get>
CFxVariant GetYesNoList(const OdDbObject* object, const CFxPropertyDescription* d, const CFxVariant& c) {
  return GetFlagChoice<T, Get, kYes, kNo>(object, d, c);
}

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

// A colour that shows as "None" in the palette.
bool ShowsAsNone(const OdCmColor& color);

// "Yes" or "No", translated, as a String.
CFxVariant YesNoText(bool yes);

}  // namespace fx::objects
