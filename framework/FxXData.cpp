/*
 * Copies an object's extended data for one application into a list of code/value items, and writes
 * such a list back.
 */
#include "framework/FxXData.h"

namespace fx {

XData ReadXData(const OdDbObject& object, const wchar_t* app) {
  XData items;
  for (const OdResBuf& buffer : object.xData(app)) {
    XDataItem item;
    item.code = buffer.restype();
    // std::visit copies whichever alternative the buffer holds into the item's own variant.
    std::visit([&item](const auto& v) { item.value = v; }, buffer.value());
    items.push_back(item);
  }
  return items;
}

bool HasXData(const OdDbObject& object, const wchar_t* app) { return !object.xData(app).isEmpty(); }

OdResult WriteXData(OdDbObject& object, const XData& items) {
  OdResBufArray buffers;
  for (const XDataItem& item : items) {
    OdResBuf::Value value;
    std::visit([&value](const auto& v) { value = v; }, item.value);
    buffers.append(OdResBuf(item.code, value));
  }
  // All items are passed to setXData together, in list order.
  return object.setXData(buffers);
}

}  // namespace fx
