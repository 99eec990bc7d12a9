// Runtime-extension modules: the module base class and the loader that
// opens a module file, checks its API version and initialises it.
#pragma once

#include "RxObject.h"

#include <memory>

// The four numbers a module reports through odrxGetAPIVersion.
struct OdRxApiVersion {
  int major = 0, minor = 0, majorBuild = 0, minorBuild = 0;
};
const OdRxApiVersion kOdRxRuntimeApiVersion = {4, 1, 1, 72561};

// Base of the object a module creates in odrxCreateModuleObject.
class ds_OdRxModule : public OdRxObject {
public:
  // The platform handle the module was loaded with.
  virtual void* sysData() = 0;
  // Destroys the module object (clears the module's own singleton first).
  virtual void deleteModule() = 0;
  virtual void initApp() = 0;
  virtual void uninitApp() = 0;
  // Full path of the module file.
  virtual OdString moduleName() const = 0;
};
typedef ds_OdRxModule OdRxModule;

typedef void (*OdGetApiVersionFn)(OdInt32* major, OdInt32* minor, OdInt32* majorBuild, OdInt32* minorBuild);
typedef OdRxModule* (*OdCreateModuleFn)(void** moduleHandleWord);

// Loads module files as the host's module manager does: open the file,
// check odrxGetAPIVersion against the runtime's, create the module object
// with the handle word, call initApp. Unload calls uninitApp, the module's
// delete operation and closes the file.
class OdRxLoadedModule {
public:
  ~OdRxLoadedModule();
  OdRxModule* module() const { return m_module; }
  const OdString& path() const { return m_path; }
  // Returns null and sets error when the file cannot be loaded.
  static std::unique_ptr<OdRxLoadedModule> load(const OdString& path, std::string* error = nullptr);
  void unload();

private:
  OdRxLoadedModule() = default;
  void* m_handle = nullptr;
  OdRxModule* m_module = nullptr;
  OdString m_path;
};

// Path of the shared object behind a handle returned by the platform's loader.
OdString odrxModulePathOfHandle(void* handle);
