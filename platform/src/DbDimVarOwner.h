// Objects that carry a dimension style and overrides of its variables
// (dimensions, leaders, tolerance frames): a variable reads as the object's
// override, else as its style's value, else as the initial value.
#pragma once

#include "DbDimStyleTableRecord.h"
#include "DbFields.h"

const OdDimVarValues& odDimVarInitial();
OdDbDimStyleTableRecordPtr odOpenDimStyle(const OdDbObjectId& style);

// Defines dimXxx()/setDimXxx() of the class named by OD_DIMVAR_OWNER over its
// members m_overrides and m_style.
#define OD_DIMVAR_DEFINE_OWNER_ACCESSORS(Type, name, Name, initial, kind)     \
  Type OD_DIMVAR_OWNER::dim##name() const {                                   \
    const std::optional<Type>& own = odReadField(this, m_overrides.name);     \
    if (own) return *own;                                                     \
    OdDbDimStyleTableRecordPtr s = odOpenDimStyle(m_style);                   \
    return s.get() ? s->dim##name() : odDimVarInitial().name;                 \
  }                                                                           \
  void OD_DIMVAR_OWNER::setDim##name(const Type& value) {                     \
    odWriteField(this, m_overrides.name, std::optional<Type>(value));         \
  }

// The effective values written into the record.
void odEffectiveDimVars(const OdDimVarOverrides& own, const OdDbObjectId& style, OdDbDimStyleTableRecord* record);
// Overrides wherever the record differs from the style, none elsewhere.
OdDimVarOverrides odDimVarsTaken(const OdDbDimStyleTableRecord* record, const OdDbObjectId& style);
// Writes each override only where it changes.
void odStoreDimVarOverrides(OdDimVarOverrides& own, const OdDimVarOverrides& taken);
void odWriteDimVarOverrides(OdDbDwgFiler* filer, const OdDimVarOverrides& own);
