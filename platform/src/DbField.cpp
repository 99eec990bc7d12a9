/*
 * Attaches named field objects to any database object through a field sub-dictionary of its
 * extension dictionary, and implements the field itself: code text, cached value and ordered child
 * fields. setField, removeField and setFieldCode keep ownership consistent: a replaced or dropped
 * field is erased together with its whole subtree by eraseField. With kEvaluatedText, getFieldCode
 * replaces each child reference in the code with the evaluated text of that child, recursively.
 */
#include "DbDatabase.h"
#include "DbField.h"
#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbField, OdDbObject, NEWOBJ_CONSTR)

namespace {
// The sub-dictionary of an extension dictionary that holds the fields.
const wchar_t* const kFieldDictionary = L"ACAD_FIELD";
// A child reference is this marker, then a decimal child index, then ">%"; for example,
// "A%<\_FldIdx 0>%B" with child 0 evaluating to "x" reads "AxB".
const std::wstring kChildReference = L"%<\\_FldIdx ";

// Returns a null pointer when the open fails or the object is not a dictionary.
OdDbDictionaryPtr openDictionary(const OdDbObjectId& id, OdDb::OpenMode mode) {
  OdDbObjectPtr obj = id.openObject(mode);
  return OdDbDictionary::cast(obj.get());
}

// Erases a field and, below it, its children.
void eraseField(const OdDbObjectId& id) {
  OdDbObjectPtr obj = id.openObject(OdDb::kForWrite);
  OdDbFieldPtr field = OdDbField::cast(obj.get());
  // An id that is not a field is ignored.
  if (field.isNull()) return;
  // Children are erased depth first, before their parent.
  for (OdUInt32 i = 0; i < field->childCount(); ++i) eraseField(field->childId(i));
  field->erase();
}
}  // namespace

// Returns a null id when there is no extension dictionary, no field dictionary, or no entry under
// the name.
OdDbObjectId OdDbObject::getField(const OdString& name) const {
  assertReadEnabled();
  OdDbDictionaryPtr ext = openDictionary(extensionDictionary(), OdDb::kForRead);
  if (ext.isNull()) return OdDbObjectId();
  OdDbDictionaryPtr fields = openDictionary(ext->getAt(kFieldDictionary), OdDb::kForRead);
  return fields.get() ? fields->getAt(name) : OdDbObjectId();
}

OdDbObjectId OdDbObject::setField(const OdString& name, OdDbField* field) {
  assertWriteEnabled();
  OdDbDatabase* db = database();
  // A missing database or a null field throws rather than returning a result.
  if (!db || !field) throw OdError(eInvalidInput);
  // Ensures the extension dictionary exists before it is opened for write.
  createExtensionDictionary();
  OdDbDictionaryPtr ext = openDictionary(extensionDictionary(), OdDb::kForWrite);
  OdDbObjectId fieldsId = ext->getAt(kFieldDictionary);
  // The field sub-dictionary is created on first use.
  if (fieldsId.isNull()) {
    OdDbDictionaryPtr created(new OdDbDictionary, kOdRxObjAttach);
    fieldsId = ext->setAt(kFieldDictionary, created.get());
  }
  OdDbDictionaryPtr fields = openDictionary(fieldsId, OdDb::kForWrite);
  // The old entry is captured before the new field is attached so that it can be erased
  // afterwards.
  const OdDbObjectId previous = fields->getAt(name);
  // A field already in the database is reparented; a new one is added with this object as its
  // owner.
  if (field->isDBRO())
    field->setOwnerId(objectId());
  else
    db->addOdDbObject(field, objectId());
  // Setting the same field again under its name keeps it; any other previous field is erased with
  // its children.
  if (!previous.isNull() && previous != field->objectId()) eraseField(previous);
  return fields->setAt(name, field);
}

OdResult OdDbObject::removeField(const OdString& name) {
  assertWriteEnabled();
  OdDbDictionaryPtr ext = openDictionary(extensionDictionary(), OdDb::kForRead);
  // The extension dictionary is only read, while the field dictionary is opened for write.
  OdDbDictionaryPtr fields = ext.get() ? openDictionary(ext->getAt(kFieldDictionary), OdDb::kForWrite) : nullptr;
  const OdDbObjectId id = fields.get() ? fields->getAt(name) : OdDbObjectId();
  // A missing extension dictionary, field dictionary or entry all give eKeyNotFound.
  if (id.isNull()) return eKeyNotFound;
  // The entry is removed before the field is erased.
  fields->remove(name);
  eraseField(id);
  return eOk;
}

OdString OdDbField::getFieldCode(FieldCodeFlag flag) const {
  assertReadEnabled();
  // Without kEvaluatedText the raw code is returned; with it and no children, the cached value is
  // returned instead of the code.
  if (!(flag & kEvaluatedText)) return m_code;
  if (m_children.isEmpty()) return m_value;
  // Each reference gives way to its child's text; a reference to no child reads "####".
  const std::wstring& code = m_code.str();
  std::wstring out;
  size_t at = 0;
  for (size_t found; (found = code.find(kChildReference, at)) != std::wstring::npos;) {
    const size_t digits = found + kChildReference.size();
    const size_t close = code.find(L">%", digits);
    // An unterminated reference stops substitution, and the rest is copied unchanged.
    if (close == std::wstring::npos) break;
    out += code.substr(at, found - at);
    std::wstring index = code.substr(digits, close - digits);
    // An index must be 1 to 5 decimal digits, so stoul cannot overflow. An empty, non-numeric or
    // longer index reads "####", and so does an out-of-range one, because childId then gives a
    // null id.
    const bool numeric =
        !index.empty() && index.size() < 6 && index.find_first_not_of(L"0123456789") == std::wstring::npos;
    OdDbFieldPtr child = numeric ? getChild(OdUInt32(std::stoul(index))) : OdDbFieldPtr();
    // A child that has children of its own evaluates its own references.
    out += child.get() ? child->getFieldCode(kEvaluatedText).str() : std::wstring(L"####");
    // Skips the two characters of ">%".
    at = close + 2;
  }
  out += code.substr(at);
  return OdString(out);
}

OdResult OdDbField::setFieldCode(const OdString& code, FieldCodeFlag flag, const OdDbFieldArray* children) {
  assertWriteEnabled();
  // Without kPreserveFields or without a children list, only the code is replaced and the current
  // children stay.
  if (!(flag & kPreserveFields) || !children) {
    odStoreField(m_code, code);
    return eOk;
  }
  for (const OdDbFieldPtr& child : *children)
    if (child.isNull() || child.get() == this) return eInvalidInput;
  // A non-empty list needs a database; an empty list is accepted without one and erases every
  // current child.
  if (!children->isEmpty() && !database()) return eNotApplicable;

  OdArray<OdDbObjectId> kept;
  // Each child is reparented or added with this field as its owner, and the order given becomes
  // the reference index: with children {A, B}, index 1 reads B.
  for (const OdDbFieldPtr& child : *children) {
    if (child->isDBRO())
      child->setOwnerId(objectId());
    else
      database()->addOdDbObject(child.get(), objectId());
    kept.append(child->objectId());
  }
  // Old children missing from the new list are erased with their subtrees; a child passed again is
  // kept.
  for (const OdDbObjectId& old : m_children) {
    bool stays = false;
    for (const OdDbObjectId& id : kept) stays = stays || id == old;
    if (!stays) eraseField(old);
  }
  odStoreField(m_children, kept);
  odStoreField(m_code, code);
  return eOk;
}

OdUInt32 OdDbField::childCount() const { return odReadField(this, m_children).size(); }

OdDbObjectId OdDbField::childId(OdUInt32 index) const {
  OdDbObjectId id;
  // odReadFieldAt leaves id untouched for an index out of range, so such an index yields a null
  // id.
  odReadFieldAt(this, m_children, index, id);
  return id;
}

// Gives a null pointer for a bad index or a child that is not a field.
OdDbFieldPtr OdDbField::getChild(OdUInt32 index, OdDb::OpenMode mode) const {
  OdDbObjectPtr obj = childId(index).openObject(mode);
  return OdDbField::cast(obj.get());
}

OdString OdDbField::value() const { return odReadField(this, m_value); }

void OdDbField::setValue(const OdString& text) { odWriteField(this, m_value, text); }

void OdDbField::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbObject::dwgOutFields(f);
  f->wrString(m_code);
  f->wrString(m_value);
  // The child count is not written; only the ids follow the value.
  for (const OdDbObjectId& id : m_children) f->wrId(id);
}
