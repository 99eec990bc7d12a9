/*
 * Sets a text's string while keeping the child fields whose codes still appear in the new
 * contents. The "TEXT" field's code is rewritten with an index placeholder per kept child, or the
 * field is dropped when none survive. Returns false only when the field id does not open as a
 * field.
 */
#include "framework/FxFieldText.h"

#include "DbField.h"

#include <string>

namespace fx {

namespace {
// The key of the field that makes a text's string.
const wchar_t* const kTextField = L"TEXT";
}  // namespace

bool SetTextKeepingFields(OdDbText& text, const OdString& contents) {
  // Unchanged contents leave the field and its children untouched.
  if (contents == text.textString()) return true;
  const OdDbObjectId fieldId = text.getField(kTextField);
  if (fieldId.isNull()) {
    text.setTextString(contents);
    return true;
  }
  OdDbObjectPtr opened = fieldId.openObject(OdDb::kForWrite);
  OdDbFieldPtr field = OdDbField::cast(opened.get());
  if (field.isNull()) return false;

  std::wstring code = contents.str();
  OdDbFieldArray kept;
  for (OdUInt32 i = 0; i < field->childCount(); ++i) {
    OdDbFieldPtr child = field->getChild(i);
    const std::wstring childCode = child.get() ? child->getFieldCode(OdDbField::kFieldCode).str() : std::wstring();
    // Only the first occurrence of each child's code is used, and children with an empty code are
    // skipped.
    const size_t at = childCode.empty() ? std::wstring::npos : code.find(childCode);
    if (at == std::wstring::npos) continue;
    // For example, a kept child's code found at offset 4 becomes "%<\_FldIdx 0>%" and the next
    // kept child gets 1, matching its index in kept.
    code.replace(at, childCode.size(), L"%<\\_FldIdx " + std::to_wstring(kept.size()) + L">%");
    kept.append(child);
  }
  if (kept.isEmpty()) {
    text.removeField(kTextField);
    text.setTextString(contents);
    return true;
  }
  field->setFieldCode(OdString(code), OdDbField::kPreserveFields, &kept);
  // The text stores the field's evaluated result, not the raw code.
  text.setTextString(field->getFieldCode(OdDbField::kEvaluatedText));
  return true;
}

}  // namespace fx
