/*
 * Replaces a text's string while keeping the child fields that the new contents still quote. It
 * does this by rewriting the code of the TEXT field so that each kept child is replaced by a
 * reference to its index.
 */
#include "framework/domain/FxFieldText.h"
#include "framework/domain/FxStrings.h"

#include "DbField.h"

#include <string>

namespace fx {

namespace {
// The key of the field that makes a text's string.
const wchar_t* const kTextField = L"TEXT";
}  // namespace

bool SetTextKeepingFields(OdDbText& text, const OdString& contents) {
  // Unchanged contents return at once and leave the field alone.
  if (contents == text.textString()) return true;
  const OdDbObjectId fieldId = text.getField(kTextField);
  if (fieldId.isNull()) {
    text.setTextString(contents);
    return true;
  }
  OdDbObjectPtr opened = fieldId.openObject(OdDb::kForWrite);
  OdDbFieldPtr field = OdDbField::cast(opened.get());
  if (field.isNull()) return false;

  QString code = ToQString(contents);
  OdDbFieldArray kept;
  for (OdUInt32 i = 0; i < field->childCount(); ++i) {
    OdDbFieldPtr child = field->getChild(i);
    const QString childCode = child.get() ? ToQString(child->getFieldCode(OdDbField::kFieldCode)) : QString();
    const int at = childCode.isEmpty() ? -1 : code.indexOf(childCode);
    if (at < 0) continue;
    // Only the first occurrence of the child's code is replaced. With two children kept, the
    // second one's code becomes %<\_FldIdx 1>%, its place in kept.
    code.replace(at, childCode.size(), QStringLiteral("%<\\_FldIdx %1>%").arg(kept.size()));
    kept.append(child);
  }
  if (kept.isEmpty()) {
    text.removeField(kTextField);
    text.setTextString(contents);
    return true;
  }
  field->setFieldCode(ToOdString(code), OdDbField::kPreserveFields, &kept);
  // The text then shows the field's evaluated result, not the code that was just written.
  text.setTextString(field->getFieldCode(OdDbField::kEvaluatedText));
  return true;
}

}  // namespace fx
