/*
 * Finds the property provider and the info printer attached to a drawing object's runtime class as
 * protocol extensions, names them by their C++ types, and reads the provider's rows and the
 * printer's listing into plain structs. Provider lookup tries the property base class as key
 * first, then the group provider's class. The holder functions walk the parent chain to report
 * which class carries each extension. Rows are read one at a time through FxCallRead, with a
 * vertex index as context only for per-vertex and spline-point types. The listing catches what the
 * printer throws, so lines printed before the throw are kept.
 */
#include "Readout.h"

#include "FxPropertyDescription.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

QString FxFromOd(const OdString& s) { return QString::fromStdWString(s.str()); }

namespace {

// Walks from objectClass up through myParent and returns the first class on that chain whose getX
// finds the key. A null key, or no class with that key, gives null.
const OdRxClass* holderOf(const OdRxClass* objectClass, const OdRxClass* key) {
  if (!key) return nullptr;
  for (const OdRxClass* c = objectClass; c; c = c->myParent())
    if (c->getX(key)) return c;
  return nullptr;
}

// Removes one outer wrapper only when the name both starts with its prefix and ends with '>'. For
// example, "OdRxObjectImpl<CFxLinePE>" becomes "CFxLinePE". A second wrapper nested inside the
// first stays in the name.
QString stripWrapper(QString name) {
  for (const char* wrapper : {"OdStaticRxObject<", "OdRxObjectImpl<"}) {
    const QString prefix = QLatin1String(wrapper);
    if (name.startsWith(prefix) && name.endsWith(QLatin1Char('>')))
      return name.mid(prefix.size(), name.size() - prefix.size() - 1).trimmed();
  }
  return name;
}
}  // namespace

CFxPropertyPEImpl* FxProviderOf(const OdRxClass* objectClass) {
  // Without a registered property base class there is no key to look up, so there is no provider.
  if (!objectClass || !CFxPropertyBase::desc()) return nullptr;
  if (OdRxObject* provider = objectClass->findX(CFxPropertyBase::desc()))
    return static_cast<CFxPropertyPEImpl*>(provider);
  // Groups keep their provider under the group provider's own class.
  const OdRxClass* groupKey = odrxFindClass(L"CFxGroupPE");
  // Gives null when the group provider class is not registered.
  return groupKey ? static_cast<CFxPropertyPEImpl*>(objectClass->findX(groupKey)) : nullptr;
}

CFxPrintObjectInfoPE* FxPrinterOf(const OdRxClass* objectClass) {
  if (!objectClass || !CFxPrintObjectInfoPE::desc()) return nullptr;
  return static_cast<CFxPrintObjectInfoPE*>(objectClass->findX(CFxPrintObjectInfoPE::desc()));
}

const OdRxClass* FxProviderHolder(const OdRxClass* objectClass) {
  return holderOf(objectClass, CFxPropertyBase::desc());
}

const OdRxClass* FxPrinterHolder(const OdRxClass* objectClass) {
  return holderOf(objectClass, CFxPrintObjectInfoPE::desc());
}

QString FxCppClassName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, so the unique_ptr releases it with std::free. When
  // demangling fails, status is nonzero and the raw mangled name is used instead.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  return stripWrapper(QString::fromLatin1(status == 0 && demangled ? demangled.get() : type.name()));
}

QString FxProviderName(const CFxPropertyPEImpl* provider) {
  if (!provider) return QStringLiteral("none");
  const OdRxClass* own = provider->isA();
  // A provider whose isA is its own rx class, not the base class, is named by that class;
  // otherwise it is named by its dynamic C++ type.
  return own && own != CFxPropertyBase::desc() ? FxFromOd(own->name()) : FxCppClassName(typeid(*provider));
}

QString FxPrinterName(const CFxPrintObjectInfoPE* printer) {
  return printer ? FxCppClassName(typeid(*printer)) : QStringLiteral("none");
}

bool FxIsPerVertexRow(const CFxPropertyDescription* desc) {
  const QString& t = desc->GetType().GetCustomType();
  // Holds fourteen pointers to the type constants, so the constants are not copied. The custom
  // type is compared to each one by string equality.
  static const QString* const kPerVertex[] = {
      &CFxPropertyType::kVertexGUID,
      &CFxPropertyType::kVertexXGUID,
      &CFxPropertyType::kVertexYGUID,
      &CFxPropertyType::kVertexZGUID,
      &CFxPropertyType::kVertexStartWidthGUID,
      &CFxPropertyType::kVertexEndWidthGUID,
      &CFxPropertyType::kSplineControlPointGUID,
      &CFxPropertyType::kSplineControlPointXGUID,
      &CFxPropertyType::kSplineControlPointYGUID,
      &CFxPropertyType::kSplineControlPointZGUID,
      &CFxPropertyType::kSplineFitPointGUID,
      &CFxPropertyType::kSplineFitPointXGUID,
      &CFxPropertyType::kSplineFitPointYGUID,
      &CFxPropertyType::kSplineFitPointZGUID,
  };
  for (const QString* guid : kPerVertex)
    if (t == *guid) return true;
  return false;
}

CFxVariant FxRowContext(const CFxPropertyDescription* desc, int vertex) {
  // For example, vertex 3 on a kVertexXGUID row gives CFxVariant(3L). Any other row gets an empty
  // variant, whatever the vertex is.
  return FxIsPerVertexRow(desc) ? CFxVariant(long(vertex)) : CFxVariant();
}

QString FxErrorText(const OdError& e) { return FxThrownText(e); }

FxRow FxReadRow(const OdDbObject* object, const CFxPropertyDescription* desc, int vertex) {
  // FxCallRead returns the value, the read-only flag and any error text together. The row moves
  // them over, and the description pointer stays owned by the caller's container.
  CFxRowRead read = FxCallRead(object, desc, FxRowContext(desc, vertex));
  FxRow row;
  row.desc = desc;
  row.readOnly = read.readOnly;
  row.value = std::move(read.value);
  row.error = std::move(read.error);
  return row;
}

std::vector<FxRow> FxReadRows(const OdDbObject* object, const CKestrelonContainer* container, int vertex) {
  std::vector<FxRow> rows;
  // The loop tests container on each step, so a null container gives an empty vector without a
  // call on null.
  rows.reserve(container ? std::size_t(container->GetCount()) : 0);
  for (int i = 0; container && i < container->GetCount(); ++i)
    rows.push_back(FxReadRow(object, container->GetAt(i), vertex));
  return rows;
}

const CFxPropertyDescription* FxFindRow(const CKestrelonContainer* container, const QString& name,
                                        const QString& category, int occurrence) {
  for (int i = 0; container && i < container->GetCount(); ++i) {
    const CFxPropertyDescription* d = container->GetAt(i);
    // occurrence is decremented only on matches. With occurrence 2, the first match leaves 1 and
    // is skipped, and the second match returns. Zero or a negative occurrence returns the first
    // match. An empty category matches any category.
    if (d->GetName() == name && (category.isEmpty() || d->GetCategory() == category) && --occurrence <= 0) return d;
  }
  return nullptr;
}

FxListing FxListObject(const OdDbObject* object, CFxDatabase* db, int lineLimit, bool inUcs) {
  FxListing listing;
  CFxPrintObjectInfoPE* printer = FxPrinterOf(object->isA());
  // With no printer, the listing is empty, has no error and is not marked stopped.
  if (!printer) return listing;
  CFxPrintInfoContext context(db);
  context.SetLineLimit(lineLimit);
  context.SetPrintInUCS(inUcs);
  try {
    printer->PrintObjectInfo(object, context);
  } catch (const OdError& e) {
    listing.error = FxErrorText(e);
  } catch (const std::exception& e) {
    listing.error = QString::fromLocal8Bit(e.what());
  }
  // Runs after a caught throw too, so lines printed before the throw still reach the listing.
  listing.lines = context.Lines();
  listing.stopped = context.Stopped();
  return listing;
}
