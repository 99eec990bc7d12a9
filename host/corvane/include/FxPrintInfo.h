// The object-information listing: the context printers write into and the
// base class of every printer.
#pragma once

#include "FxDatabase.h"

#include <functional>

struct CFxInfoLine {
  CFxString label;  // empty for a bare line
  CFxString value;
  bool bare = false;
};

// Formats labelled values and hands each line to a sink. Points and vectors
// arrive in world coordinates and are shown in the UCS when printing in UCS.
class CFxPrintInfoContext {
public:
  explicit CFxPrintInfoContext(CFxDatabase* db);
  virtual ~CFxPrintInfoContext();

  // Each operation formats its value and emits one line.

  virtual void PrintString(const CFxString& label, const CFxString& value);
  virtual void PrintString(const CFxString& text);
  virtual void PrintPoint(const CFxString& label, const OdGePoint3d& point);
  virtual void PrintPoint(const CFxString& label, const OdGePoint2d& point);
  virtual void PrintDist(const CFxString& label, double value);
  virtual void PrintArea(const CFxString& label, double value);
  virtual void PrintAngle(const CFxString& label, double radians);
  virtual void PrintInt(const CFxString& label, long value);
  virtual void PrintBool(const CFxString& label, bool value);
  virtual void PrintScale(const CFxString& label, double value);
  virtual void PrintVector3D(const CFxString& label, const OdGeVector3d& vector);

  // Counts an entry of a repeated list; false once the listing is to stop
  // (the line limit is reached), after which the printer emits nothing more.
  virtual bool CheckCounter();
  bool IsPrintInUCS() const { return m_printInUcs; }
  void SetPrintInUCS(bool ucs) { m_printInUcs = ucs; }
  OdGeMatrix3d GetWorldToWorkingPlaneMatrix() const;

  // 0: no limit.
  void SetLineLimit(int lines) { m_lineLimit = lines; }
  int LineCount() const { return m_lineCount; }
  bool Stopped() const { return m_stopped; }
  const std::vector<CFxInfoLine>& Lines() const { return m_lines; }
  // Lines go to the sink as they are printed; without one they are kept.
  void SetSink(std::function<void(const CFxInfoLine&)> sink) { m_sink = std::move(sink); }
  CFxDatabase* Database() const { return m_db; }

protected:
  virtual void Emit(const CFxInfoLine& line);

private:
  CFxString FormatPoint(const OdGePoint3d& p) const;
  CFxDatabase* m_db;
  bool m_printInUcs = false;
  int m_lineLimit = 0;
  int m_lineCount = 0;
  bool m_stopped = false;
  std::vector<CFxInfoLine> m_lines;
  std::function<void(const CFxInfoLine&)> m_sink;
};

// Printer base: prints the common header lines. Attached to database classes
// under its own class as key.
class CFxPrintObjectInfoPE : public OdRxObject {
  ODRX_DECLARE_MEMBERS(CFxPrintObjectInfoPE);

public:
  // Display name of the object's class for the header line.
  virtual CFxString GetClassNameW(const OdDbObject* object) const;
  virtual void PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const;
  virtual void PrintObjectHeader(const OdDbObject* object, CFxPrintInfoContext& context) const;
};
