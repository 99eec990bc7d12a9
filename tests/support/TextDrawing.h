// A drawing to put texts in: texts, multiline texts, styles and annotation
// scales, made the way a drawing file would hold them.
#pragma once

#include "ModuleHost.h"

#include "FxAnnotationContext.h"

namespace fxtest {

class TextDrawingTest : public DrawingTest {
protected:
  OdDbTextPtr AddText(const wchar_t* contents, const OdGePoint3d& position = OdGePoint3d(), double height = 2.0) {
    OdDbTextPtr text = Add(OdDbText::createObject());
    text->setTextString(contents);
    text->setPosition(position);
    text->setHeight(height);
    return text;
  }

  // A justified text whose position follows from its alignment point.
  OdDbTextPtr AddJustified(OdDb::TextHorzMode h, OdDb::TextVertMode v, const OdGePoint3d& alignment,
                           const wchar_t* contents = L"Text") {
    OdDbTextPtr text = AddText(contents);
    text->setHorizontalMode(h);
    text->setVerticalMode(v);
    text->setAlignmentPoint(alignment);
    text->adjustAlignment();
    return text;
  }

  OdDbMTextPtr AddMText(const wchar_t* contents, const OdGePoint3d& location = OdGePoint3d(), double height = 2.5) {
    OdDbMTextPtr text = Add(OdDbMText::createObject());
    text->setContents(contents);
    text->setLocation(location);
    text->setTextHeight(height);
    return text;
  }

  OdDbObjectId AddStyle(const wchar_t* name) {
    return odAddRecord<OdDbTextStyleTableRecord>(db->getTextStyleTableId(), name);
  }

  // Makes the object annotative at a scale of the drawing's list; the
  // drawing itself stays at 1:1.
  void Annotate(const OdDbObject* object, const wchar_t* scale = L"1:1") {
    const QString name = QString::fromWCharArray(scale);
    for (const CFxAnnotationScale& s : db->GetAnnotationScales())
      if (s.name == name) db->SetCurrentAnnotationScale(s.name, s.Factor());
    ASSERT_TRUE(CFxObjectAnnotationContext::SetAnnotative(object->objectId(), true));
    db->SetCurrentAnnotationScale(QStringLiteral("1:1"), 1.0);
  }

  static CFxVariant Number(double v) { return CFxVariant(v, true); }

  // The label of the choice a list row shows.
  static QString Chosen(const OdDbObject* object, const char* name) { return CurrentLabel(Get(object, name)); }

  // A row of a container the test holds (per-object rows live as long as it).
  static const CFxPropertyDescription* RowOf(const CKestrelonContainerPtr& rows, const char* name) {
    for (int i = 0; rows.get() && i < rows->GetCount(); ++i)
      if (rows->GetAt(i)->GetName() == QLatin1String(name)) return rows->GetAt(i);
    ADD_FAILURE() << "no row " << name;
    return nullptr;
  }

  // The names of the object's rows after the General ones.
  static std::vector<std::string> OwnRowNames(const OdDbObject* object) {
    std::vector<std::string> names;
    CKestrelonContainerPtr rows = Rows(object);
    for (int i = 8; rows.get() && i < rows->GetCount(); ++i) names.push_back(rows->GetAt(i)->GetName().toStdString());
    return names;
  }
};

}  // namespace fxtest
