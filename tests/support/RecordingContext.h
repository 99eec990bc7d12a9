// A listing context that keeps the raw values printers hand over, by label.
#pragma once

#include "support/ModuleHost.h"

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
  void PrintPoint(const CFxString& label, const OdGePoint3d& p) override {
    points[label.toStdString()] = p;
    CFxPrintInfoContext::PrintPoint(label, p);
  }
  // Labels in order; a bare line shows as "".
  std::vector<std::string> Labels() const {
    std::vector<std::string> out;
    for (const CFxInfoLine& l : Lines()) out.push_back(l.bare ? "" : l.label.toStdString());
    return out;
  }
  // The value of the last line with the label, or of the last bare line for "".
  CFxString Value(const std::string& label) const {
    CFxString value;
    for (const CFxInfoLine& l : Lines())
      if ((l.bare ? "" : l.label.toStdString()) == label) value = l.value;
    return value;
  }
  std::map<std::string, double> numbers;
  std::map<std::string, OdGePoint3d> points;
};

// Lists the object with the printer the host finds for its class.
inline void ListObject(const OdDbObject* object, RecordingContext& context) {
  CFxPrintObjectInfoPE* printer = PrinterOf(object->isA());
  ASSERT_NE(printer, nullptr);
  printer->PrintObjectInfo(object, context);
}

}  // namespace fxtest
