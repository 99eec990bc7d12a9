// Views of a drawing kept as table records: the model viewports (the
// current one is "*Active"), named views and named coordinate systems.
#pragma once

#include "DbSymbolTable.h"

// What every kind of view holds: where it looks and how much it shows.
class OdDbAbstractViewTableRecord : public OdDbSymbolTableRecord {
  ODRX_DECLARE_MEMBERS(OdDbAbstractViewTableRecord);

public:
  // The view's centre, in display coordinates about the target.
  OdGePoint2d centerPoint() const;
  void setCenterPoint(const OdGePoint2d& center);
  double height() const;
  OdResult setHeight(double height);
  double width() const;
  OdResult setWidth(double width);
  OdGePoint3d target() const;
  void setTarget(const OdGePoint3d& target);
  // The named coordinate system (OdDbUCSTableRecord) the view is set to;
  // null for the world.
  OdDbObjectId ucsName() const;
  void setUcs(const OdDbObjectId& ucsId);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint2d m_center;
  double m_height = 1.0, m_width = 1.0;
  OdGePoint3d m_target;
  OdDbObjectId m_ucs;
};
typedef OdSmartPtr<OdDbAbstractViewTableRecord> OdDbAbstractViewTableRecordPtr;

class OdDbViewportTableRecord : public OdDbAbstractViewTableRecord {
  ODRX_DECLARE_MEMBERS(OdDbViewportTableRecord);

public:
  bool iconEnabled() const;
  void setIconEnabled(bool enabled);
  bool iconAtOrigin() const;
  void setIconAtOrigin(bool atOrigin);
  // Each viewport keeps a coordinate system of its own.
  bool isUcsSavedWithViewport() const;
  void setUcsPerViewport(bool perViewport);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  bool m_iconEnabled = true, m_iconAtOrigin = true, m_ucsPerViewport = true;
};
typedef OdSmartPtr<OdDbViewportTableRecord> OdDbViewportTableRecordPtr;

class OdDbViewTableRecord : public OdDbAbstractViewTableRecord {
  ODRX_DECLARE_MEMBERS(OdDbViewTableRecord);

public:
  bool isPaperspaceView() const;
  void setIsPaperspaceView(bool paperspace);
  // The category the view is filed under in the view manager.
  OdString getCategoryName() const;
  OdResult setCategoryName(const OdString& name);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  bool m_paperspace = false;
  OdString m_category;
};
typedef OdSmartPtr<OdDbViewTableRecord> OdDbViewTableRecordPtr;

class OdDbUCSTableRecord : public OdDbSymbolTableRecord {
  ODRX_DECLARE_MEMBERS(OdDbUCSTableRecord);

public:
  OdGePoint3d origin() const;
  void setOrigin(const OdGePoint3d& origin);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d m_origin;
};
typedef OdSmartPtr<OdDbUCSTableRecord> OdDbUCSTableRecordPtr;

OD_DECLARE_TABLE(OdDbViewportTable, OdDbViewportTableRecord)
OD_DECLARE_TABLE(OdDbViewTable, OdDbViewTableRecord)
OD_DECLARE_TABLE(OdDbUCSTable, OdDbUCSTableRecord)
