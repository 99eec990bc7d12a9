// A listing context that keeps the raw values the printers hand over, by
// label, besides the formatted lines.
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
    CFxPrintInfoContext::PrintDist(label, v);
  }
  void PrintAngle(const CFxString& label, double v) override {
    numbers[label.toStdString()] = v;
    CFxPrintInfoContext::PrintAngle(label, v);
  }
  void PrintArea(const CFxString& label, double v) override {
    numbers[label.toStdString()] = v;
    CFxPrintInfoContext::PrintArea(label, v);
  }
  void PrintScale(const CFxString& label, double v) override {
    numbers[label.toStdString()] = v;
    CFxPrintInfoContext::PrintScale(label, v);
  }
  void PrintInt(const CFxString& label, long v) override {
    numbers[label.toStdString()] = double(v);
    CFxPrintInfoContext::PrintInt(label, v);
  }
  void PrintPoint(const CFxString& label, const OdGePoint3d& p) override {
    points[label.toStdString()] = p;
    CFxPrintInfoContext::PrintPoint(label, p);
  }
  void PrintVector3D(const CFxString& label, const OdGeVector3d& v) override {
    vectors[label.toStdString()] = v;
    CFxPrintInfoContext::PrintVector3D(label, v);
  }
  // The label of every line, "" for a bare one.
  std::vector<std::string> Labels() const {
    std::vector<std::string> out;
    for (const CFxInfoLine& l : Lines()) out.push_back(l.bare ? "" : l.label.toStdString());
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
};

// Lists the object with the printer the host finds for its class.
inline void List(const OdDbObject* object, CFxPrintInfoContext& context) {
  CFxPrintObjectInfoPE* printer = PrinterOf(object->isA());
  ASSERT_NE(printer, nullptr);
  printer->PrintObjectInfo(object, context);
}

}  // namespace fxtest
