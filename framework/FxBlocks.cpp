#include "framework/FxBlocks.h"
#include "framework/FxStrings.h"

#include "FxUtils.h"

#include <QCoreApplication>

namespace fx {

namespace {
const wchar_t* const kCloudApp = L"PE_CLOUD";

// The reference's block definition, or null when it does not open as one.
OdDbBlockTableRecordPtr Definition(const OdDbBlockReference& reference) {
  OdDbObjectPtr obj = reference.blockTableRecord().openObject();
  return OdDbBlockTableRecord::cast(obj.get());
}
}  // namespace

CFxString BlockName(const OdDbBlockReference& reference) {
  const OdDbObjectId blockId = reference.blockTableRecord();
  const OdDbObjectId dynamicBlockId = CFxUtils::GetDynBlockId(blockId);
  if (!dynamicBlockId.isNull() && dynamicBlockId != blockId) {
    CFxString name = CFxUtils::GetDynBlockName(blockId);
    if (!name.isEmpty()) return name;
  }
  OdDbBlockTableRecordPtr block = Definition(reference);
  return block.get() ? fx::ToQString(block->getName()) : CFxString();
}

const char* BlockReferenceKind(const OdDbBlockReference& reference) {
  OdDbBlockTableRecordPtr block = Definition(reference);
  if (block.get() && block->isFromExternalReference()) return QT_TRANSLATE_NOOP("entity_types", "Reference");
  if (IsCloud(reference)) return QT_TRANSLATE_NOOP("entity_types", "Cloud");
  return QT_TRANSLATE_NOOP("entity_types", "Block");
}

bool IsCloud(const OdDbObject& object) { return !object.xData(kCloudApp).isEmpty(); }

bool ReadCloud(const OdDbObject& object, Cloud& cloud) {
  const OdResBufArray data = object.xData(kCloudApp);
  if (data.isEmpty()) return false;
  cloud = Cloud();
  bool haveShape = false;
  for (const OdResBuf& item : data) {
    const OdGePoint3d* point = std::get_if<OdGePoint3d>(&item.value());
    if (item.restype() == kDxfXdAsciiString && !haveShape) {
      cloud.shape = fx::ToQString(item.getString());
      haveShape = true;
    } else if (item.restype() == kDxfXdWorldXCoord && point) {
      cloud.points.append(*point);
    } else if (item.restype() == kDxfXdDist) {
      cloud.radius = item.getDouble();
    }
  }
  return true;
}

OdResult WriteCloudRadius(OdDbObject* object, double radius) {
  if (!object || !object->isWriteEnabled()) return eNotOpenForWrite;
  OdResBufArray data = object->xData(kCloudApp);
  if (data.isEmpty()) return eInvalidInput;
  bool written = false;
  for (OdResBuf& item : data)
    if (item.restype() == kDxfXdDist && !written) {
      item = OdResBuf(kDxfXdDist, radius);
      written = true;
    }
  if (!written) data.append(OdResBuf(kDxfXdDist, radius));
  return object->setXData(data);
}

CFxString CloudShapeLabel(const CFxString& stored) {
  static const char* const kShapes[] = {
      QT_TRANSLATE_NOOP("CFxDlgCloudSettings", "Rectangular"),
      QT_TRANSLATE_NOOP("CFxDlgCloudSettings", "Elliptical"),
      QT_TRANSLATE_NOOP("CFxDlgCloudSettings", "Freehand"),
  };
  for (const char* shape : kShapes)
    if (stored.compare(QLatin1String(shape), Qt::CaseInsensitive) == 0)
      return QCoreApplication::translate("CFxDlgCloudSettings", shape);
  return stored;
}

}  // namespace fx
