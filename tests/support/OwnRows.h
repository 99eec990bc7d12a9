// The rows a provider shows: the General ones first, then its own.
#pragma once

#include "support/ModuleHost.h"

#include <vector>

namespace fxtest {

// The object shows the eight General rows, then exactly `own` in that order,
// under the display class name given.
inline void ExpectGeneralThenOwnRows(const OdDbObject* object, const char* className,
                                     const std::vector<const char*>& own) {
  CKestrelonContainerPtr rows = Rows(object);
  ASSERT_EQ(rows->GetCount(), int(8 + own.size()));
  EXPECT_EQ(rows->GetAt(0)->GetName(), QLatin1String("LineColor"));
  EXPECT_EQ(rows->GetAt(7)->GetName(), QLatin1String("Transparency"));
  for (size_t i = 0; i < own.size(); ++i) EXPECT_EQ(rows->GetAt(int(8 + i))->GetName(), QLatin1String(own[i]));
  EXPECT_EQ(ProviderOf(object)->GetClassNameW(object), QLatin1String(className));
}

}  // namespace fxtest
