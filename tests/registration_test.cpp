// The module's registration holds together: every provider it attaches is
// the instance of a runtime class of its own, every base provider is
// registered ahead of the providers derived from it, and every class with a
// provider of its own has an object in the sample drawing, so that the
// contract tests reach every provider.
#include "support/ModuleHost.h"

#include "SampleDrawing.h"

#include <algorithm>
#include <cctype>
#include <set>

using namespace fxtest;

namespace {

std::string Name(const OdRxClass* cls) { return cls ? cls->name().toUtf8() : std::string("none"); }

// The database classes that have a provider attached to them, in
// registration order, as the host's class list shows them.
std::vector<const OdRxClass*> ClassesWithOwnProvider() {
  std::vector<const OdRxClass*> out;
  for (const OdRxClass* cls : odrxClasses())
    if (cls->isDerivedFrom(OdDbObject::desc()) && cls->getX(CFxPropertyBase::desc())) out.push_back(cls);
  return out;
}

CFxPropertyBase* OwnProvider(const OdRxClass* cls) {
  return static_cast<CFxPropertyBase*>(cls->getX(CFxPropertyBase::desc()));
}

// The provider classes the module registered, in registration order.
std::vector<const OdRxClass*> ProviderClasses() {
  std::vector<const OdRxClass*> out;
  for (const OdRxClass* cls : odrxClasses())
    if (cls != CFxPropertyBase::desc() && cls->isDerivedFrom(CFxPropertyBase::desc())) out.push_back(cls);
  return out;
}

TEST(Registration, SomeClassesHaveProviders) {
  ASSERT_NE(CFxPropertyBase::desc(), nullptr);
  EXPECT_FALSE(ClassesWithOwnProvider().empty());
  EXPECT_FALSE(ProviderClasses().empty());
}

// The provider answers with its own class record, named as its C++ class,
// found in the class dictionary under that name, and queryX finds it there.
// The providers of the styles are the exception: they have no class record
// and answer the host's.
bool StyleClass(const OdRxClass* cls) {
  for (const wchar_t* style : {L"OdDbTextStyleTableRecord", L"OdDbTableStyle", L"OdDbDimStyleTableRecord",
                               L"OdDbMlineStyle", L"OdDbLinetypeTableRecord"})
    if (cls->name() == OdString(style)) return true;
  return false;
}

TEST(Registration, EveryProviderIsTheInstanceOfItsOwnClassRecord) {
  for (const OdRxClass* cls : ClassesWithOwnProvider()) {
    SCOPED_TRACE(Name(cls));
    CFxPropertyBase* provider = OwnProvider(cls);
    // Providers of styles get no class record of their own.
    if (cls->isDerivedFrom(OdDbDimStyleTableRecord::desc())) continue;
    const OdRxClass* own = provider->isA();
    ASSERT_NE(own, nullptr);
    if (StyleClass(cls)) {
      EXPECT_EQ(own, CFxPropertyBase::desc());
      continue;
    }
    EXPECT_NE(own, CFxPropertyBase::desc()) << "the provider has no class record of its own";
    EXPECT_EQ(Name(own), CppClassName(typeid(*provider)));
    EXPECT_EQ(odrxFindClass(own->name()), own);
    EXPECT_EQ(provider->queryX(own), provider);
    EXPECT_TRUE(own->isDerivedFrom(CFxPropertyBase::desc()));
  }
}

// A base provider is the host's base or a provider class of the module
// registered with the bases, ahead of every other provider class; a base
// registered later leaves its derived classes without a parent.
TEST(Registration, BaseProvidersAreRegisteredFirst) {
  const std::vector<const OdRxClass*> providers = ProviderClasses();
  std::set<const OdRxClass*> bases;
  for (const OdRxClass* cls : providers)
    if (cls->myParent() != CFxPropertyBase::desc()) bases.insert(cls->myParent());
  // The raster image provider is registered with the bases: it serves
  // wipeouts, a class derived from its own, without a provider class of theirs.
  bases.insert(odrxFindClass(L"CFxRasterImagePE"));
  auto position = [&](const OdRxClass* cls) {
    return size_t(std::find(providers.begin(), providers.end(), cls) - providers.begin());
  };
  size_t firstPlain = providers.size();
  for (const OdRxClass* cls : providers)
    if (!bases.count(cls)) firstPlain = std::min(firstPlain, position(cls));
  for (const OdRxClass* base : bases) {
    SCOPED_TRACE(Name(base));
    ASSERT_LT(position(base), providers.size()) << "derived from a class that is not a provider of the module";
    EXPECT_LT(position(base), firstPlain) << "a base provider registered among the plain ones";
    EXPECT_EQ(odrxFindClass(base->name()), base);
  }
  for (const OdRxClass* cls : providers) {
    if (cls->myParent() != CFxPropertyBase::desc()) {
      EXPECT_LT(position(cls->myParent()), position(cls)) << Name(cls);
    }
  }
}

// After the bases, the host's class list shows the provider classes in the
// order of their names, case ignored (CFx2dPolylinePE before
// CFx2LineAngularDimensionPE, CFxViewportTableRecordPE before
// CFxViewTableRecordPE).
TEST(Registration, TheOtherProviderClassesFollowInTheOrderOfTheirNames) {
  const std::vector<const OdRxClass*> providers = ProviderClasses();
  const std::set<std::string> bases = {"CFxEntityPE",      "CFxDimensionPE",       "CFxSurfacePE",
                                       "CFxRasterImagePE", "CFxDimension1ArrowPE", "CFxDimension2ArrowPE"};
  std::vector<std::string> names;
  for (const OdRxClass* cls : providers)
    if (!bases.count(Name(cls))) names.push_back(Name(cls));
  const auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
  };
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(),
                             [&](const std::string& a, const std::string& b) { return lower(a) < lower(b); }));
  EXPECT_EQ(names.size(), 59u);
  EXPECT_EQ(names.front(), "CFx2dPolylinePE");
  EXPECT_EQ(names.back(), "CFxXlinePE");
}

// Each provider serves at least one object of the sample: the contract
// tests run over the sample, so a provider without one escapes them.
TEST(Registration, EveryProviderServesAnObjectOfTheSample) {
  std::vector<FxSampleObject> objects;
  CFxDatabasePtr sample = FxCreateSampleDrawing(objects);
  std::set<const OdRxClass*> served;
  for (const FxSampleObject& o : objects) {
    OdDbObjectPtr object = sample->getOdDbObjectId(o.handle).openObject();
    ASSERT_TRUE(object.get()) << o.label;
    const OdRxClass* holder = object->isA();
    while (holder && !holder->getX(CFxPropertyBase::desc())) holder = holder->myParent();
    served.insert(holder);
  }
  for (const OdRxClass* cls : ClassesWithOwnProvider())
    EXPECT_TRUE(served.count(cls)) << Name(cls) << " (" << Name(OwnProvider(cls)->isA())
                                   << ") has no object in the sample drawing";
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
