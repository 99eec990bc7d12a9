// An object's extended data as the module reads and writes it: the items of
// one application, each a group code with its value. The only module code
// that touches the drawing's result buffers.
#pragma once

#include "DbObject.h"

#include <variant>
#include <vector>

namespace fx {

// A value as the drawing's result buffers carry one (extended data, a
// dynamic block's property), and the conversions to and from the
// stand-in's own shape of it.
using BufferValue = std::variant<std::monostate, OdString, double, OdInt32, OdGePoint3d>;
BufferValue FromResBuf(const OdResBuf::Value& value);
OdResBuf::Value ToResBuf(const BufferValue& value);

struct XDataItem {
  int code = 0;
  BufferValue value;
};
using XData = std::vector<XDataItem>;

// The application's items, its name item first; empty when the object has
// none of it.
XData ReadXData(const OdDbObject& object, const wchar_t* app);
bool HasXData(const OdDbObject& object, const wchar_t* app);
// Replaces the items of the application the first item names; only the
// name item removes them.
OdResult WriteXData(OdDbObject& object, const XData& items);

}  // namespace fx
