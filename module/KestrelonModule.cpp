#include "module/KestrelonModule.h"

#include "framework/domain/FxStrings.h"

#include "DbClasses.h"

#include <QFile>

#include <algorithm>
#include <cctype>
#include <new>
#include <string_view>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <link.h>
#endif

namespace {
using kestrelon::Attach;

CKestrelonModule* g_module = nullptr;

// A provider class's runtime class record: its name, how it is registered
// and removed.
struct ProviderClass {
  std::string_view name;
  void (*init)();
  void (*uninit)();
};

static_assert(kestrelon::CppName<CFxSplinePE_Prop>() == "CFxSplinePE_Prop",
              "class records are ordered by the C++ names the compiler gives");

template <class P>
ProviderClass RecordOf() {
  return {kestrelon::CppName<P>(), static_cast<void (*)()>(&P::rxInit), &P::rxUninit};
}

template <class... Bases>
std::vector<ProviderClass> BaseRecords(kestrelon::BaseProviders<Bases...>) {
  return {RecordOf<Bases>()...};
}

template <class P, class... Bases>
constexpr bool IsBase(kestrelon::BaseProviders<Bases...>) {
  return (std::is_same_v<P, Bases> || ...);
}

bool NameBefore(const ProviderClass& a, const ProviderClass& b) {
  return std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                                      [](char x, char y) { return std::tolower(x) < std::tolower(y); });
}

// Registered after the bases, in the order of their names as the host's
// class list shows them (case ignored): every other provider of the table
// with a class record of its own.
std::vector<ProviderClass> PlainRecords() {
  std::vector<ProviderClass> records;
  kestrelon::ForEachLine(kestrelon::Registrations{}, [&records](auto line) {
    using P = typename decltype(line)::ProviderClass;
    if constexpr (kestrelon::kHasOwnClassRecord<P> && !IsBase<P>(kestrelon::BaseProviderClasses{}))
      records.push_back(RecordOf<P>());
  });
  std::sort(records.begin(), records.end(), &NameBefore);
  return records;
}

// The key a line's provider is attached under.
template <class Line>
const OdRxClass* ProviderKey() {
  if constexpr (Line::kWhen == Attach::kUnderOwnClass) return Line::ProviderClass::desc();
  return CFxPropertyBase::desc();
}
}  // namespace

void CKestrelonModule::AttachProviders(Attach when) {
  // The table hands back what was attached before; it is released at once.
  kestrelon::ForEachLine(kestrelon::Registrations{}, [this, when](auto line) {
    using Line = decltype(line);
    if (Line::kWhen == when)
      Line::DbClass::desc()->addX(ProviderKey<Line>(), m_instances.Of<typename Line::ProviderClass>());
  });
}

void CKestrelonModule::DetachProviders(Attach when) {
  kestrelon::ForEachLine(kestrelon::Registrations{}, [when](auto line) {
    using Line = decltype(line);
    if (Line::kWhen == when) Line::DbClass::desc()->delX(ProviderKey<Line>());
  });
}

CKestrelonModule::CKestrelonModule(void* handle) : m_handle(handle) {}
CKestrelonModule::~CKestrelonModule() = default;

void CKestrelonModule::operator delete(void* p) { odrxFree(p); }

CKestrelonModule* CKestrelonModule::instance() { return g_module; }
void CKestrelonModule::setInstance(CKestrelonModule* module) { g_module = module; }

void CKestrelonModule::deleteModule() {
  g_module = nullptr;
  delete this;
}

// The file the operating system loaded the module from.
OdString CKestrelonModule::moduleName() const {
#if defined(_WIN32)
  wchar_t path[MAX_PATH] = {};
  const DWORD length = m_handle ? GetModuleFileNameW(static_cast<HMODULE>(m_handle), path, MAX_PATH) : 0;
  return length && length < MAX_PATH ? OdString(path) : OdString();
#else
  struct link_map* map = nullptr;
  if (!m_handle || dlinfo(m_handle, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) return OdString();
  return fx::ToOdString(QFile::decodeName(map->l_name));
#endif
}

void CKestrelonModule::initApp() {
  CFxPropertyBase::rxInit();
  CFxPropertyPEClassFactory::create();

  AttachProviders(Attach::kWithEntities);
  for (const ProviderClass& c : BaseRecords(kestrelon::BaseProviderClasses{})) c.init();
  for (const ProviderClass& c : PlainRecords()) c.init();
  AttachProviders(Attach::kWithRecords);

  CFxPrintObjectInfoPE::rxInit();
  kestrelon::ForEachLine(kestrelon::Registrations{}, [this](auto line) {
    using Printer = typename decltype(line)::PrinterClass;
    if constexpr (!std::is_void_v<Printer>)
      decltype(line)::DbClass::desc()->addX(CFxPrintObjectInfoPE::desc(), m_instances.Of<Printer>());
  });

  AttachProviders(Attach::kUnderOwnClass);
}

void CKestrelonModule::uninitApp() {
  // A class we attach only a printer to keeps the provider another module gave it.
  kestrelon::ForEachLine(kestrelon::Registrations{}, [](auto line) {
    using Line = decltype(line);
    if (Line::kWhen != Attach::kUnderOwnClass) Line::DbClass::desc()->delX(CFxPropertyBase::desc());
  });
  DetachProviders(Attach::kUnderOwnClass);

  for (const ProviderClass& c : PlainRecords()) c.uninit();
  const std::vector<ProviderClass> bases = BaseRecords(kestrelon::BaseProviderClasses{});
  for (auto c = bases.rbegin(); c != bases.rend(); ++c) c->uninit();
  CFxPropertyBase::rxUninit();

  kestrelon::ForEachLine(kestrelon::Registrations{}, [](auto line) {
    if constexpr (!std::is_void_v<typename decltype(line)::PrinterClass>)
      decltype(line)::DbClass::desc()->delX(CFxPrintObjectInfoPE::desc());
  });

  CFxPropertyPEClassFactory::destroy();
  CFxPrintObjectInfoPE::rxUninit();
}

namespace {
// What a failed allocation of the module object throws.
class BadAllocation : public std::bad_alloc {
public:
  const char* what() const noexcept override { return "bad allocation"; }
};
}  // namespace

// `handleWord` holds the platform handle the module was loaded with; the
// module takes it and clears the word. Later calls return the first object.
extern "C" FX_MODULE_EXPORT OdRxModule* odrxCreateModuleObject(void** handleWord) {
  if (CKestrelonModule* existing = CKestrelonModule::instance()) return existing;
  void* memory = odrxAlloc(sizeof(CKestrelonModule));
  if (!memory) throw BadAllocation();
  auto* module = new (memory) CKestrelonModule(handleWord ? *handleWord : nullptr);
  if (handleWord) *handleWord = nullptr;
  CKestrelonModule::setInstance(module);
  return module;
}

extern "C" FX_MODULE_EXPORT void odrxGetAPIVersion(OdInt32* major, OdInt32* minor, OdInt32* majorBuild,
                                                   OdInt32* minorBuild) {
  *major = 4;
  *minor = 1;
  *majorBuild = 1;
  *minorBuild = 72561;
}
