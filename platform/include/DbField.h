// Fields: objects that produce part of another object's data (the text of
// a text, for instance). A field's code may refer to child fields by index
// ("Drawn %<\_FldIdx 0>%"); its evaluated text puts each child's
// evaluated text in place of the reference.
#pragma once

#include "DbObject.h"

class OdDbField;
typedef OdSmartPtr<OdDbField> OdDbFieldPtr;
typedef OdArray<OdDbFieldPtr> OdDbFieldArray;

class OdDbField : public OdDbObject {
  ODRX_DECLARE_MEMBERS(OdDbField);

public:
  enum FieldCodeFlag {
    kFieldCode = 2,        // the code as written, child references included
    kEvaluatedText = 4,    // the text the field produces
    kPreserveFields = 256, // setFieldCode: the given children become the field's children
  };

  OdString getFieldCode(FieldCodeFlag flag = kFieldCode) const;
  // Sets the code. With kPreserveFields the children given replace the
  // field's children (in that order; the field must be in a database to
  // take them) and children left out are erased.
  OdResult setFieldCode(const OdString& code, FieldCodeFlag flag = kFieldCode,
                        const OdDbFieldArray* children = nullptr);
  OdUInt32 childCount() const;
  OdDbObjectId childId(OdUInt32 index) const;
  OdDbFieldPtr getChild(OdUInt32 index, OdDb::OpenMode mode = OdDb::kForRead) const;
  // What the field's source gives; a field without children evaluates to it.
  OdString value() const;
  void setValue(const OdString& text);

  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdString m_code;
  OdString m_value;
  OdArray<OdDbObjectId> m_children;
};
