// Multiline styles: the element lines of a multiline, its fill and the caps
// at its ends.
#pragma once

#include "DbEntity.h"

class OdDbMlineStyle : public OdDbObject {
  ODRX_DECLARE_MEMBERS(OdDbMlineStyle);

public:
  OdString name() const;
  OdResult setName(const OdString& name);
  OdString description() const;
  void setDescription(const OdString& description);

  // Element lines, in the order added: an offset from the multiline's axis,
  // a colour and a linetype (null: the multiline's own).
  OdResult addElement(double offset);
  OdResult addElement(double offset, const OdCmColor& color, const OdDbObjectId& linetypeId);
  int numElements() const;
  double elementOffset(int index) const;
  OdResult getElementAt(int index, double& offset, OdCmColor& color, OdDbObjectId& linetypeId) const;

  bool filled() const;
  void setFilled(bool filled);
  OdCmColor fillColor() const;
  void setFillColor(const OdCmColor& color);
  // Lines drawn across the multiline at its vertices.
  bool showMiters() const;
  void setShowMiters(bool show);
  bool startSquareCap() const;
  void setStartSquareCap(bool cap);
  bool startRoundCap() const;
  void setStartRoundCap(bool cap);
  bool startInnerArcs() const;
  void setStartInnerArcs(bool arcs);
  bool endSquareCap() const;
  void setEndSquareCap(bool cap);
  bool endRoundCap() const;
  void setEndRoundCap(bool cap);
  bool endInnerArcs() const;
  void setEndInnerArcs(bool arcs);
  // Angles of the end caps, in radians; a right angle unless set.
  double startAngle() const;
  OdResult setStartAngle(double radians);
  double endAngle() const;
  OdResult setEndAngle(double radians);

  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  struct Element {
    double offset;
    OdCmColor color;
    OdDbObjectId linetypeId;
    bool operator==(const Element& o) const {
      return offset == o.offset && color == o.color && linetypeId == o.linetypeId;
    }
  };
  OdString m_name, m_description;
  OdArray<Element> m_elements;
  bool m_filled = false;
  OdCmColor m_fillColor = OdCmColor::fromIndex(256);
  bool m_showMiters = false;
  bool m_startSquareCap = false, m_startRoundCap = false, m_startInnerArcs = false;
  bool m_endSquareCap = false, m_endRoundCap = false, m_endInnerArcs = false;
  double m_startAngle = OdaPI / 2, m_endAngle = OdaPI / 2;
};
typedef OdSmartPtr<OdDbMlineStyle> OdDbMlineStylePtr;
