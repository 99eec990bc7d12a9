// A listing context that keeps the raw values the printer hands over, by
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
  void PrintScale(const CFxString& label, double v) override {
    numbers[label.toStdString()] = v;
    CFxPrintInfoContext::PrintScale(label, v);
  }
  void PrintPoint(const CFxString& label, const OdGePoint3d& p) override {
    points[label.toStdString()] = p;
    CFxPrintInfoContext::PrintPoint(label, p);
  }
  void PrintString(const CFxString& label, const CFxString& value) override {
    strings[label.toStdString()] = value.toStdString();
    CFxPrintInfoContext::PrintString(label, value);
  }
  using CFxPrintInfoContext::PrintString;
  std::vector<std::string> Labels() const {
    std::vector<std::string> out;
    for (const CFxInfoLine& l : Lines()) out.push_back(l.bare ? "" : l.label.toStdString());
    return out;
  }
  std::map<std::string, double> numbers;
  std::map<std::string, OdGePoint3d> points;
  std::map<std::string, std::string> strings;
};

// Lists the object with the printer the host finds for its class.
inline void List(const OdDbObject* object, RecordingContext& context) {
  CFxPrintObjectInfoPE* printer = PrinterOf(object->isA());
  ASSERT_NE(printer, nullptr);
  printer->PrintObjectInfo(object, context);
}

}  // namespace fxtest
