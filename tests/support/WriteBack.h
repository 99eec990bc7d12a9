// Writing back what a row shows: the value its editor sends, and what the
// palette shows of an object before and after.
#pragma once

#include "FxPropertyPEImpl.h"

#include "DbClasses.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fxtest {

// The value the row's editor sends for what it shows: the chosen element of
// a list, the value itself otherwise; nothing for an empty value or the
// varies text (the object shows no one value).
inline CFxVariant EditorValue(const CFxVariant& shown) {
  if (shown.GetType() == CFxVariant::kCollection) {
    const CFxVariantCollection& list = shown.GetCollection();
    if (list.HasVaries() || list.GetCurrent() < 0 || list.GetCurrent() >= list.GetCount()) return CFxVariant();
    return CFxVariant(list.GetElements()[size_t(list.GetCurrent())]);
  }
  if (shown.GetType() == CFxVariant::kString &&
      shown.GetString() == QCoreApplication::translate("CFxVariant", CFxVariant::varies))
    return CFxVariant();
  return shown;
}

// Rows whose setter is meant to do more than store what they show: a style
// brings its own settings to the object.
inline bool WritesMoreThanItShows(const CFxPropertyDescription* d) {
  const CFxString& type = d->GetType().GetCustomType();
  return type == CFxPropertyType::kTextStyleGUID || type == CFxPropertyType::kDimStyleGUID ||
         type == CFxPropertyType::kMLeaderStyleGUID;
}

// What the palette shows of an object: each row's category, name and value.
typedef std::vector<std::pair<std::string, CFxVariant>> ShownRows;

inline ShownRows PaletteOf(CFxPropertyPEImpl* pe, const OdDbObject* object) {
  ShownRows shown;
  CKestrelonContainerPtr rows = pe->Describe(object);
  for (int i = 0; rows.get() && i < rows->GetCount(); ++i) {
    const CFxPropertyDescription* d = rows->GetAt(i);
    shown.emplace_back((d->GetCategory() + '/' + d->GetName()).toStdString(),
                       d->GetGetMethod()(object, d, CFxVariant()));
  }
  return shown;
}

inline std::string DescribeValue(const CFxVariant& v) {
  std::ostringstream out;
  out.precision(17);
  switch (v.GetType()) {
    case CFxVariant::kDouble: out << v.GetDouble(); break;
    case CFxVariant::kInt32: out << v.GetInt32(); break;
    case CFxVariant::kString: out << '"' << v.GetString().toStdString() << '"'; break;
    case CFxVariant::kCollection: {
      const CFxVariantCollection& list = v.GetCollection();
      out << "choice " << list.GetCurrent();
      if (list.GetCurrent() >= 0 && list.GetCurrent() < list.GetCount())
        out << " (" << DescribeValue(list.GetElements()[size_t(list.GetCurrent())].GetValue()) << ")";
      break;
    }
    default: out << "a value of kind " << v.GetType();
  }
  return out.str();
}

// Numbers as the palette shows them: a last bit of a coordinate gone
// through the UCS and back is the same number.
inline bool SameShown(const CFxVariant& a, const CFxVariant& b) {
  if (a.GetType() == CFxVariant::kDouble && b.GetType() == CFxVariant::kDouble) {
    const double x = a.GetDouble(), y = b.GetDouble();
    if (std::isnan(x) || std::isnan(y)) return std::isnan(x) && std::isnan(y);
    return x == y || std::fabs(x - y) <= 1e-9 * std::max(1.0, std::max(std::fabs(x), std::fabs(y)));
  }
  return a == b;
}

// The first row that differs, "" when none does.
inline std::string ShownDifference(const ShownRows& before, const ShownRows& after) {
  if (before.size() != after.size())
    return "the rows: " + std::to_string(before.size()) + " before, " + std::to_string(after.size()) + " after";
  for (size_t i = 0; i < before.size(); ++i) {
    if (before[i].first != after[i].first) return "row " + before[i].first + " became " + after[i].first;
    if (!SameShown(before[i].second, after[i].second))
      return before[i].first + ": " + DescribeValue(before[i].second) + " became " + DescribeValue(after[i].second);
  }
  return std::string();
}

}  // namespace fxtest
