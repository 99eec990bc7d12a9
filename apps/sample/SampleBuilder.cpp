/*
 * Helpers that add sample entities to a drawing: 2D and 3D polylines built vertex by vertex, and a
 * text whose string comes from a field made of two child fields.
 */
#include "SampleBuilder.h"

#include "DbField.h"

// The polyline is appended before its vertices, so polyline->database() gives the drawing whose
// defaults each vertex takes; width and bulge are set per vertex.
OdDb2dPolylinePtr FxSampleBuilder::polyline2d(const std::vector<Vertex2d>& vertices, bool closed) const {
  OdDb2dPolylinePtr polyline = OdDb2dPolyline::createObject();
  appendNew(polyline);
  if (closed) polyline->makeClosed();
  for (const Vertex2d& v : vertices) {
    OdDb2dVertexPtr vertex = OdDb2dVertex::createObject();
    vertex->setDatabaseDefaults(polyline->database());
    vertex->setPosition(v.at);
    vertex->setStartWidth(v.startWidth);
    vertex->setEndWidth(v.endWidth);
    vertex->setBulge(v.bulge);
    polyline->appendVertex(vertex.get());
  }
  return polyline;
}

OdDb3dPolylinePtr FxSampleBuilder::polyline3d(const std::vector<OdGePoint3d>& points) const {
  OdDb3dPolylinePtr polyline = OdDb3dPolyline::createObject();
  appendNew(polyline);
  for (const OdGePoint3d& p : points) {
    OdDb3dPolylineVertexPtr vertex = OdDb3dPolylineVertex::createObject();
    vertex->setDatabaseDefaults(polyline->database());
    vertex->setPosition(p);
    polyline->appendVertex(vertex.get());
  }
  return polyline;
}

// Each child field gets a code and a preset value. The parent's code refers to the children by
// _FldIdx in array order, and the text shows the evaluated result.
void FxSampleBuilder::addDrawnByFields(OdDbText* text) {
  OdDbFieldArray children;
  const wchar_t* const sources[][2] = {{L"%<\\AcVar SaveDate>%", L"2024-05-02"}, {L"%<\\AcVar Author>%", L"Ann"}};
  for (const auto& source : sources) {
    OdDbFieldPtr child = OdDbField::createObject();
    child->setFieldCode(source[0]);
    child->setValue(source[1]);
    children.append(child);
  }
  OdDbFieldPtr field = OdDbField::createObject();
  text->setField(L"TEXT", field.get());
  field->setFieldCode(L"Drawn %<\\_FldIdx 0>% by %<\\_FldIdx 1>%", OdDbField::kPreserveFields, &children);
  text->setTextString(field->getFieldCode(OdDbField::kEvaluatedText));
}
