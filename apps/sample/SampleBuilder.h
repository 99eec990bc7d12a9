// Builds drawing objects for the sample drawing and for the tests.
#pragma once

#include "FxDatabase.h"

#include "DbClasses.h"
#include "FxAnnotationContext.h"

#include <initializer_list>
#include <utility>
#include <vector>

// Makes objects in a drawing: table records, blocks, and entities appended
// to model space with the drawing's defaults. The sample's recipes and the
// tests build through it.
class FxSampleBuilder {
 public:
  explicit FxSampleBuilder(CFxDatabase* db) : m_db(db) {}

  OdDbObjectId layerId(const OdString& name) const { return recordId(m_db->getLayerTableId(), name); }
  OdDbObjectId linetypeId(const OdString& name) const { return recordId(m_db->getLinetypeTableId(), name); }
  OdDbObjectId textStyleId(const OdString& name) const { return recordId(m_db->getTextStyleTableId(), name); }
  OdDbObjectId dimStyleId(const OdString& name) const { return recordId(m_db->getDimStyleTableId(), name); }
  CFxDatabase* database() const { return m_db; }

  OdDbObjectId addLayer(const OdString& name, const OdCmColor& color = OdCmColor::fromIndex(7), bool hidden = false) {
    OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::createObject();
    layer->setName(name);
    layer->setColor(color);
    layer->setLinetypeObjectId(m_db->getLinetypeContinuousId());
    layer->setIsHidden(hidden);
    return odAddRecord(m_db->getLayerTableId(), layer.get());
  }

  // A style in a TrueType font, or (without a typeface) in a shape font
  // that draws upside down and backwards.
  OdDbObjectId addTextStyle(const OdString& name, const OdString& typeface, const OdString& fileName) {
    OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::createObject();
    style->setName(name);
    style->setFont(typeface, false, false, 0, 34);
    style->setFileName(fileName);
    if (typeface.isEmpty()) {
      style->setIsUpsideDown(true);
      style->setIsBackwards(true);
      style->setObliquingAngle(OdaPI / 12);
      style->setXScale(0.8);
    }
    return odAddRecord(m_db->getTextStyleTableId(), style.get());
  }

  OdDbObjectId addLinetype(const OdString& name, const OdString& comments, double patternLength) {
    OdDbLinetypeTableRecordPtr linetype = OdDbLinetypeTableRecord::createObject();
    linetype->setName(name);
    linetype->setComments(comments);
    linetype->setPatternLength(patternLength);
    return odAddRecord(m_db->getLinetypeTableId(), linetype.get());
  }

  // A new line with the drawing's defaults, not yet in model space.
  OdDbLinePtr line(const OdGePoint3d& start, const OdGePoint3d& end) const {
    OdDbLinePtr line = OdDbLine::createObject();
    line->setDatabaseDefaults(m_db);
    line->setStartPoint(start);
    line->setEndPoint(end);
    return line;
  }

  // Appends to model space; the entity stays open for write for the caller.
  OdDbObjectId append(OdDbEntity* entity) const {
    OdDbObjectPtr space = m_db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    return OdDbBlockTableRecord::cast(space.get())->appendOdDbEntity(entity);
  }

  // Annotative at the given scale of the drawing's list.
  void makeAnnotative(const OdDbObjectId& id, const CFxString& scale) const {
    const CFxString current = m_db->GetCurrentAnnotationScaleName();
    const double currentFactor = m_db->GetCurrentAnnotationScale();
    for (const CFxAnnotationScale& s : m_db->GetAnnotationScales())
      if (s.name == scale) m_db->SetCurrentAnnotationScale(s.name, s.Factor());
    CFxObjectAnnotationContext::SetAnnotative(id, true);
    m_db->SetCurrentAnnotationScale(current, currentFactor);
  }

  OdDbObjectId appendNew(const OdDbEntityPtr& entity) const {
    entity->setDatabaseDefaults(m_db);
    return append(entity.get());
  }

  OdDbObjectId blockId(const OdString& name) const { return recordId(m_db->getBlockTableId(), name); }

  // A block definition drawn by the given lines.
  OdDbObjectId addBlock(const OdString& name, std::initializer_list<std::pair<OdGePoint3d, OdGePoint3d>> lines) {
    OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::createObject();
    block->setName(name);
    OdDbObjectId id = odAddRecord(m_db->getBlockTableId(), block.get());
    for (const auto& l : lines) block->appendOdDbEntity(line(l.first, l.second).get());
    return id;
  }

  // A reference to the block, not yet in model space.
  OdDbBlockReferencePtr blockReference(const OdString& block, const OdGePoint3d& position) const {
    OdDbBlockReferencePtr reference = OdDbBlockReference::createObject();
    reference->setDatabaseDefaults(m_db);
    reference->setBlockTableRecord(blockId(block));
    reference->setPosition(position);
    return reference;
  }

  // A vertex of a heavy 2D polyline.
  struct Vertex2d {
    OdGePoint3d at;
    double startWidth, endWidth, bulge;
  };
  // Heavy polylines in model space: the vertices are appended once the
  // polyline is in the drawing.
  OdDb2dPolylinePtr polyline2d(const std::vector<Vertex2d>& vertices, bool closed) const;
  OdDb3dPolylinePtr polyline3d(const std::vector<OdGePoint3d>& points) const;

  // Gives a text in the drawing the contents "Drawn <date> by <author>", the
  // date and the author from fields.
  static void addDrawnByFields(OdDbText* text);

  CFxDatabase* db() const { return m_db; }

 private:
  static OdDbObjectId recordId(const OdDbObjectId& tableId, const OdString& name) {
    OdDbObjectPtr table = tableId.safeOpenObject();
    return OdDbSymbolTable::cast(table.get())->getAt(name);
  }

  CFxDatabase* m_db;
};
