// A second module that derives a provider from the exported CFxEntityPE, as
// another vendor's module would: multileaders get the General rows, then a
// "Visible" Yes/No row of its own.
#include "providers/entity/EntityPE.h"
#include "framework/FxValues.h"

#include "RxModule.h"

#include "DbClasses.h"

// Derives from CFxEntityPE through fx::Provider for OdDbMLeader. Its Table holds the one Misc row
// that the tests expect after the General rows.
class CFxTestMLeaderPE : public fx::Provider<CFxTestMLeaderPE, CFxEntityPE, OdDbMLeader> {
  ODRX_DECLARE_MEMBERS(CFxTestMLeaderPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "MLeader");
  static fx::DescriptorList s_Names;
  // The function-local static builds the rows once, on first use. The YesNo row reads
  // OdDbEntity::visibility and writes through SetVisible.
  static const fx::Rows& Table() {
    static const fx::Rows rows = fx::Section(
        fx::kMisc, {fx::YesNo<OdDbEntity, &OdDbEntity::visibility, &CFxTestMLeaderPE::SetVisible>(
                       QT_TRANSLATE_NOOP("property_types", "Visible"), "Misc_Visible")});
    return rows;
  }

private:
  // Writer of the Visible row; it takes the chosen value as a bool.
  static void SetVisible(OdDbEntity* e, bool visible) { e->setVisibility(visible); }
};

ODRX_DEFINE_MEMBERS(CFxTestMLeaderPE, CFxEntityPE, RXIMPL_CONSTR)
fx::DescriptorList CFxTestMLeaderPE::s_Names;

namespace {
class DerivedModule : public OdRxModule {
public:
  explicit DerivedModule(void* handle) : m_handle(handle) {}
  // Reference counting is a no-op here; the module object ends only in deleteModule.
  void addRef() override {}
  void release() override {}
  void* sysData() override { return m_handle; }
  void deleteModule() override;
  // rxInit must register the class before its static instance is attached as the CFxPropertyBase
  // extension of OdDbMLeader.
  void initApp() override {
    CFxTestMLeaderPE::rxInit();
    OdDbMLeader::desc()->addX(CFxPropertyBase::desc(), &m_mleaderPE);
  }
  // Tears down in the reverse order: the extension is detached before the class is unregistered.
  void uninitApp() override {
    OdDbMLeader::desc()->delX(CFxPropertyBase::desc());
    CFxTestMLeaderPE::rxUninit();
  }
  OdString moduleName() const override { return odrxModulePathOfHandle(m_handle); }

private:
  OdStaticRxObject<CFxTestMLeaderPE> m_mleaderPE;
  void* m_handle;
};
// Holds the single module instance that odrxCreateModuleObject hands out.
DerivedModule* g_module = nullptr;
void DerivedModule::deleteModule() {
  // Clears the pointer first, so a later create call builds a new module instead of returning a
  // deleted one.
  g_module = nullptr;
  delete this;
}
}  // namespace

// Creates the module only on the first call, taking the handle and clearing *handleWord. Later
// calls return the same object and leave *handleWord untouched.
extern "C" FX_MODULE_EXPORT OdRxModule* odrxCreateModuleObject(void** handleWord) {
  if (!g_module) {
    g_module = new DerivedModule(*handleWord);
    *handleWord = nullptr;
  }
  return g_module;
}

extern "C" FX_MODULE_EXPORT void odrxGetAPIVersion(OdInt32* major, OdInt32* minor, OdInt32* majorBuild,
                                                   OdInt32* minorBuild) {
  *major = 4;
  *minor = 1;
  *majorBuild = 1;
  *minorBuild = 72561;
}
