/*
 * Reads what a block reference shows of itself: its block's name, which kind of reference it is,
 * and the revision-cloud data kept as "PE_CLOUD" extended data. ReadCloud and WriteCloudRadius
 * work on that application's item list through ReadXData and WriteXData. CloudShapeLabel maps a
 * stored shape text to its translated label.
 */
#include "framework/FxBlocks.h"
#include "framework/FxStrings.h"
#include "framework/FxXData.h"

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
  // This branch runs only when the definition differs from its dynamic block, that is, for an
  // anonymous representation; an empty dynamic name falls back to the definition's own.
  if (!dynamicBlockId.isNull() && dynamicBlockId != blockId) {
    CFxString name = CFxUtils::GetDynBlockName(blockId);
    if (!name.isEmpty()) return name;
  }
  OdDbBlockTableRecordPtr block = Definition(reference);
  return block.get() ? fx::ToQString(block->getName()) : CFxString();
}

const char* BlockReferenceKind(const OdDbBlockReference& reference) {
  OdDbBlockTableRecordPtr block = Definition(reference);
  // External references are tested before clouds, so an external block carrying cloud data still
  // shows "Reference".
  if (block.get() && block->isFromExternalReference()) return QT_TRANSLATE_NOOP("entity_types", "Reference");
  if (IsCloud(reference)) return QT_TRANSLATE_NOOP("entity_types", "Cloud");
  return QT_TRANSLATE_NOOP("entity_types", "Block");
}

bool IsCloud(const OdDbObject& object) { return fx::HasXData(object, kCloudApp); }

bool ReadCloud(const OdDbObject& object, Cloud& cloud) {
  const fx::XData data = fx::ReadXData(object, kCloudApp);
  // On no data, cloud is left untouched.
  if (data.empty()) return false;
  // Reset so that values from an earlier read do not survive into this one.
  cloud = Cloud();
  bool haveShape = false;
  for (const fx::XDataItem& item : data) {
    const OdGePoint3d* point = std::get_if<OdGePoint3d>(&item.value);
    // Only the first 1000 item is the shape, and later ones are ignored; a 1000 item without a
    // string value gives an empty shape.
    if (item.code == kDxfXdAsciiString && !haveShape) {
      const OdString* text = std::get_if<OdString>(&item.value);
      cloud.shape = text ? fx::ToQString(*text) : CFxString();
      haveShape = true;
    } else if (item.code == kDxfXdWorldXCoord && point) {
      // Every 1011 point is appended in the order stored.
      cloud.points.append(*point);
    } else if (item.code == kDxfXdDist) {
      const double* radius = std::get_if<double>(&item.value);
      // If several 1041 items exist, the last one wins; a non-double value gives 0.0.
      cloud.radius = radius ? *radius : 0.0;
    }
  }
  return true;
}

OdResult WriteCloudRadius(OdDbObject* object, double radius) {
  if (!object || !object->isWriteEnabled()) return eNotOpenForWrite;
  fx::XData data = fx::ReadXData(*object, kCloudApp);
  // Cloud data is never created here: an object without it is refused.
  if (data.empty()) return eInvalidInput;
  bool written = false;
  for (fx::XDataItem& item : data)
    if (item.code == kDxfXdDist && !written) {
      item.value = radius;
      written = true;
    }
  if (!written) data.push_back({kDxfXdDist, radius});
  return fx::WriteXData(*object, data);
}

CFxString CloudShapeLabel(const CFxString& stored) {
  static const char* const kShapes[] = {
      QT_TRANSLATE_NOOP("CFxDlgCloudSettings", "Rectangular"),
      QT_TRANSLATE_NOOP("CFxDlgCloudSettings", "Elliptical"),
      QT_TRANSLATE_NOOP("CFxDlgCloudSettings", "Freehand"),
  };
  // The comparison ignores case, so "ELLIPTICAL" returns the translated "Elliptical"; an unknown
  // text comes back as stored.
  for (const char* shape : kShapes)
    if (stored.compare(QLatin1String(shape), Qt::CaseInsensitive) == 0)
      return QCoreApplication::translate("CFxDlgCloudSettings", shape);
  return stored;
}

}  // namespace fx
