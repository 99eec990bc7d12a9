// A listing context that keeps, besides the formatted lines, the raw values
// the printers hand over, by label, and how each line was printed.
#pragma once

#include "ModuleHost.h"

#include <map>
#include <string>
#include <vector>

namespace fxtest {

class RecordingContext : public CFxPrintInfoContext {
public:
  using CFxPrintInfoContext::CFxPrintInfoContext;
  void PrintDist(const CFxString& label, double v) override {
    numbers[label.toStdString()] = v;
    Printed("D", [&] { CFxPrintInfoContext::PrintDist(label, v); });
  }
  void PrintAngle(const CFxString& label, double v) override {
    numbers[label.toStdString()] = v;
    Printed("A", [&] { CFxPrintInfoContext::PrintAngle(label, v); });
  }
  void PrintArea(const CFxString& label, double v) override {
    numbers[label.toStdString()] = v;
    Printed("Ar", [&] { CFxPrintInfoContext::PrintArea(label, v); });
  }
  void PrintScale(const CFxString& label, double v) override {
    numbers[label.toStdString()] = v;
    Printed("Sc", [&] { CFxPrintInfoContext::PrintScale(label, v); });
  }
  void PrintInt(const CFxString& label, long v) override {
    numbers[label.toStdString()] = double(v);
    Printed("I", [&] { CFxPrintInfoContext::PrintInt(label, v); });
  }
  void PrintBool(const CFxString& label, bool v) override {
    numbers[label.toStdString()] = v ? 1.0 : 0.0;
    Printed("B", [&] { CFxPrintInfoContext::PrintBool(label, v); });
  }
  void PrintPoint(const CFxString& label, const OdGePoint3d& p) override {
    points[label.toStdString()] = p;
    Printed("P", [&] { CFxPrintInfoContext::PrintPoint(label, p); });
  }
  void PrintPoint(const CFxString& label, const OdGePoint2d& p) override {
    points[label.toStdString()] = OdGePoint3d(p.x, p.y, 0);
    Printed("P", [&] { CFxPrintInfoContext::PrintPoint(label, p); });
  }
  void PrintVector3D(const CFxString& label, const OdGeVector3d& v) override {
    vectors[label.toStdString()] = v;
    Printed("V", [&] { CFxPrintInfoContext::PrintVector3D(label, v); });
  }

  // The label of every line, "" for a bare one.
  std::vector<std::string> Labels() const {
    std::vector<std::string> out;
    for (const CFxInfoLine& l : Lines()) out.push_back(l.bare ? "" : l.label.toStdString());
    return out;
  }
  // "how label" per line after the common header (which ends with the
  // handle): P point, D distance, Ar area, A angle, Sc scale, I integer,
  // B yes/no, V vector, S labelled text, L bare text (then the text itself).
  std::vector<std::string> OwnLines() const {
    std::vector<std::string> out;
    bool own = false;
    for (size_t i = 0; i < Lines().size(); ++i) {
      const CFxInfoLine& l = Lines()[i];
      if (own) out.push_back(m_how[i] + " " + (l.bare ? l.value : l.label).toStdString());
      own = own || (!l.bare && l.label == QLatin1String("Handle"));
    }
    return out;
  }
  // The value printed with the label (the first such line), or "".
  std::string Text(const char* label) const {
    for (const CFxInfoLine& l : Lines())
      if (!l.bare && l.label == QLatin1String(label)) return l.value.toStdString();
    return std::string();
  }

  std::map<std::string, double> numbers;
  std::map<std::string, OdGePoint3d> points;
  std::map<std::string, OdGeVector3d> vectors;

protected:
  void Emit(const CFxInfoLine& line) override {
    m_how.push_back(m_pending ? m_pending : (line.bare ? "L" : "S"));
    m_pending = nullptr;
    CFxPrintInfoContext::Emit(line);
  }

private:
  // The host's operation formats the value and emits the line.
  template <class HostPrint>
  void Printed(const char* how, HostPrint hostPrint) {
    m_pending = how;
    hostPrint();
  }

  const char* m_pending = nullptr;
  std::vector<std::string> m_how;
};

// Lists the object with the printer the host finds for its class.
inline void List(const OdDbObject* object, CFxPrintInfoContext& context) {
  CFxPrintObjectInfoPE* printer = PrinterOf(object->isA());
  ASSERT_NE(printer, nullptr);
  printer->PrintObjectInfo(object, context);
}

}  // namespace fxtest
