// The module object: one static instance of every provider and printer, the
// reference count and the platform handle the module was loaded with.
#pragma once

#include "RxModule.h"

#include "FxPrintInfo.h"

#include "module/Registrations.h"

#include <atomic>
#include <tuple>
#include <type_traits>

class CKestrelonModule : public OdRxModule {
public:
  explicit CKestrelonModule(void* handle);
  ~CKestrelonModule() override;
  // Freed with the runtime allocator it was made with.
  static void operator delete(void* p);

  // Counted atomically, never deleted through the count.
  void addRef() override { ++m_refs; }
  void release() override { --m_refs; }
  long numRefs() const override { return m_refs; }

  void* sysData() override { return m_handle; }
  void deleteModule() override;
  void initApp() override;
  void uninitApp() override;
  OdString moduleName() const override;

  // The single module object of the process, or null.
  static CKestrelonModule* instance();
  static void setInstance(CKestrelonModule* module);

private:
  // Attaches or detaches the providers of the table's lines attached at
  // that point, in table order.
  void AttachProviders(kestrelon::Attach when);
  void DetachProviders(kestrelon::Attach when);

  kestrelon::Instances<kestrelon::Registrations> m_instances;

  std::atomic<OdInt32> m_refs{0};
  void* m_handle;
};
