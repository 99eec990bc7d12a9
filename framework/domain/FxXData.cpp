/*
 * Copies extended data between the drawing's result buffers and the module's own items, moving
 * each value alternative by alternative through std::visit.
 */
#include "framework/domain/FxXData.h"

namespace fx {

BufferValue FromResBuf(const OdResBuf::Value& value) {
  BufferValue own;
  // Whichever alternative the buffer's value holds is assigned to own.
  std::visit([&own](const auto& v) { own = v; }, value);
  return own;
}

OdResBuf::Value ToResBuf(const BufferValue& value) {
  OdResBuf::Value held;
  std::visit([&held](const auto& v) { held = v; }, value);
  return held;
}

XData ReadXData(const OdDbObject& object, const wchar_t* app) {
  XData items;
  for (const OdResBuf& buffer : object.xData(app)) {
    items.push_back({buffer.restype(), FromResBuf(buffer.value())});
  }
  return items;
}

bool HasXData(const OdDbObject& object, const wchar_t* app) { return !object.xData(app).isEmpty(); }

OdResult WriteXData(OdDbObject& object, const XData& items) {
  OdResBufArray buffers;
  // Items are appended in their given order, so the first one, the application name item, stays
  // first for setXData.
  for (const XDataItem& item : items) buffers.append(OdResBuf(item.code, ToResBuf(item.value)));
  return object.setXData(buffers);
}

}  // namespace fx
