// Dynamic blocks as the host's dynamic-block module serves them.
//
// A dynamic block is a block definition whose references each carry
// properties of their own (a distance, a flip state, a visibility name...).
// A reference whose properties differ from the definition's inserts an
// anonymous definition that represents the dynamic block in that state; the
// representation names the dynamic block it stands for
// (CFxUtils::GetDynBlockId).
#pragma once

#include "DbSymbolTable.h"

#include <vector>

class CFxModuleDynBlocks {
public:
  // The host's dynamic-block module; null when the host runs without it.
  static CFxModuleDynBlocks* instance();

  // What a property holds and how it is shown.
  enum PropertyKind {
    kString,    // text
    kInteger,   // a whole number
    kReal,      // a number without unit (a scale, a count along a path)
    kDistance,  // a length
    kAngle,     // radians
    kArea,
    kPoint,     // a world point
    kFlip,      // 1 flipped, 0 not flipped
  };

  // One property of a dynamic block reference.
  class DbDynBlockReferenceProperty_wrapper {
  public:
    typedef std::vector<OdResBuf::Value> ValueArray;
    DbDynBlockReferenceProperty_wrapper(const OdString& name, PropertyKind kind, const OdResBuf::Value& value,
                                        const OdString& description = OdString(), bool show = true,
                                        bool readOnly = false, const ValueArray& allowedValues = ValueArray());
    OdString propertyName() const { return m_name; }
    OdString description() const { return m_description; }
    PropertyKind kind() const { return m_kind; }
    // The value as the kind holds it: OdString for kString, OdInt32 for
    // kInteger and kFlip, OdGePoint3d for kPoint, double for the others.
    const OdResBuf::Value& value() const { return m_value; }
    // Whether the palette shows the property, and whether it may change it.
    bool show() const { return m_show; }
    bool readOnly() const { return m_readOnly; }
    // The values the property may take (a visibility's states, a list of
    // distances), of the property's kind; empty when any value goes.
    const ValueArray& getAllowedValues() const { return m_allowed; }

  private:
    OdString m_name, m_description;
    PropertyKind m_kind;
    OdResBuf::Value m_value;
    bool m_show, m_readOnly;
    ValueArray m_allowed;
  };
  typedef std::vector<DbDynBlockReferenceProperty_wrapper> PropertyArray;

  // The dynamic-block side of a block reference.
  class DbDynBlockReference_wrapper {
  public:
    explicit DbDynBlockReference_wrapper(const OdDbObject* reference) : m_reference(reference) {}
    // True when the reference carries dynamic-block properties.
    bool isDynamicBlock() const;
    // The reference's properties in the block's own order.
    PropertyArray getBlockProperties() const;
    // Stores the properties with the reference (open for write, in a
    // database); an empty list makes it an ordinary reference again. A value
    // of another kind, or one outside a property's allowed values, is
    // refused (eInvalidInput) and nothing is stored.
    OdResult setBlockProperties(OdDbObject* reference, const PropertyArray& properties) const;

  private:
    const OdDbObject* m_reference;
  };

  // Records that the anonymous definition (open for write) represents the
  // dynamic block definition `dynamicBlockId`.
  static OdResult SetRepresentedBlock(OdDbBlockTableRecord* anonymous, const OdDbObjectId& dynamicBlockId);
};
