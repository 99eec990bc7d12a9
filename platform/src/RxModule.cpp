/*
 * Loads shared libraries as runtime-extension modules. load opens the file, rejects it if its path
 * key is already listed, checks the two entry points and the API version, creates the module
 * object and runs initApp. Only then does it record the key, and each failure closes the library.
 * unload reverses this, and the destructor calls unload.
 */
#include "RxModule.h"

#include <dlfcn.h>
#include <link.h>

#include <set>

namespace {
// Files loaded through OdRxLoadedModule; a module is loaded once at a time.
std::set<std::string>& loadedPaths() {
  // A function-local static, built on first use.
  static std::set<std::string> paths;
  return paths;
}
}  // namespace

// Returns the dynamic loader's own name for the handle, not the path as passed, or an empty string
// on failure; load and unload both use it as the key.
OdString odrxModulePathOfHandle(void* handle) {
  struct link_map* map = nullptr;
  if (!handle || dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) return OdString();
  return OdString(map->l_name);
}

std::unique_ptr<OdRxLoadedModule> OdRxLoadedModule::load(const OdString& path, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return std::unique_ptr<OdRxLoadedModule>();
  };
  // RTLD_NOW resolves every symbol at open, so unresolved symbols fail here; RTLD_LOCAL keeps the
  // module's symbols out of the global scope.
  void* handle = dlopen(path.toUtf8().c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return fail(std::string("cannot open module: ") + dlerror());
  const std::string key = odrxModulePathOfHandle(handle).toUtf8();
  if (loadedPaths().count(key)) {
    // Opening a file that is already open returns the existing handle with its count raised; this
    // close only drops that extra count.
    dlclose(handle);
    return fail("module is loaded already: " + key);
  }

  auto version = reinterpret_cast<OdGetApiVersionFn>(dlsym(handle, "odrxGetAPIVersion"));
  auto create = reinterpret_cast<OdCreateModuleFn>(dlsym(handle, "odrxCreateModuleObject"));
  if (!version || !create) {
    dlclose(handle);
    return fail("not a runtime-extension module: entry points missing");
  }
  OdInt32 major = 0, minor = 0, majorBuild = 0, minorBuild = 0;
  version(&major, &minor, &majorBuild, &minorBuild);
  // Only major and minor must match; build numbers are ignored.
  if (major != kOdRxRuntimeApiVersion.major || minor != kOdRxRuntimeApiVersion.minor) {
    dlclose(handle);
    return fail("module was built for another runtime version");
  }

  void* handleWord = handle;
  OdRxModule* module = create(&handleWord);
  if (!module) {
    dlclose(handle);
    return fail("module object was not created");
  }
  // Only OdError is caught; the module object is deleted before the library holding its code is
  // closed.
  try {
    module->initApp();
  } catch (const OdError& e) {
    module->deleteModule();
    dlclose(handle);
    return fail("module failed to initialise: " + e.description().toUtf8());
  }
  std::unique_ptr<OdRxLoadedModule> loaded(new OdRxLoadedModule);
  loaded->m_handle = handle;
  loaded->m_module = module;
  loaded->m_path = path;
  loadedPaths().insert(key);
  return loaded;
}

void OdRxLoadedModule::unload() {
  if (!m_module) return;
  // The key is erased first, the module is torn down next and dlclose comes last, because the
  // module's code lives in the library. A null m_module makes a second call do nothing.
  loadedPaths().erase(odrxModulePathOfHandle(m_handle).toUtf8());
  m_module->uninitApp();
  m_module->deleteModule();
  m_module = nullptr;
  dlclose(m_handle);
  m_handle = nullptr;
}

OdRxLoadedModule::~OdRxLoadedModule() { unload(); }
