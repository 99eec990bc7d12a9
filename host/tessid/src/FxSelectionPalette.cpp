#include "FxSelectionPalette.h"

#include "FxRowCall.h"

#include <QCoreApplication>
#include <QHash>

#include <unordered_map>

namespace {

// Rows are told apart by category, name and, where one object shows several
// rows of the same name (attributes sharing a tag), their occurrence.
QString RowKey(const CFxPropertyDescription* desc, int occurrence) {
  QString key;
  key.reserve(desc->GetCategory().size() + desc->GetName().size() + 4);
  key += desc->GetCategory();
  key += QChar(0x1f);
  key += desc->GetName();
  if (occurrence > 0) {
    key += QChar(0x1f);
    key += QString::number(occurrence);
  }
  return key;
}

// How many rows before row k of the list have the same category and name.
int Occurrence(const CKestrelonContainer& rows, int k) {
  const CFxPropertyDescription* desc = rows.GetAt(k);
  int n = 0;
  for (int j = 0; j < k; ++j) {
    const CFxPropertyDescription* other = rows.GetAt(j);
    if (other->GetName() == desc->GetName() && other->GetCategory() == desc->GetCategory()) ++n;
  }
  return n;
}

// Choice lists agree when the same choice is chosen: its tag and its label
// (the elements of a toggle may share one tag, "Yes" and "No" both carrying
// the bit they switch); other values when equal.
const CFxVariantCollectionElement* Chosen(const CFxVariant& v) {
  if (v.GetType() != CFxVariant::kCollection) return nullptr;
  const CFxVariantCollection& list = v.GetCollection();
  const long current = list.GetCurrent();
  if (current < 0 || current >= list.GetCount()) return nullptr;
  return &list.GetElements()[size_t(current)];
}

bool SameValue(const CFxVariant& a, const CFxVariant& b) {
  const CFxVariantCollectionElement *ca = Chosen(a), *cb = Chosen(b);
  if (ca && cb) return ca->GetTag() == cb->GetTag() && ca->GetValue() == cb->GetValue();
  return a == b;
}

CFxVariant Varies(const CFxVariant& first) {
  if (first.GetType() != CFxVariant::kCollection) return CFxVariant(CFxSelectionPalette::VariesText());
  CFxVariantCollection list = first.GetCollection();
  list.Add(CFxVariantCollectionElement(CFxVariant(CFxSelectionPalette::VariesText()), CFxVariant()));
  list.SetCurrent(list.GetCount() - 1);
  return CFxVariant(list);
}

template <class Call>
bool Guarded(Call call) {
  try {
    call();
    return true;
  } catch (const OdError&) {
    return false;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

CFxString CFxSelectionPalette::VariesText() { return QCoreApplication::translate("CFxVariant", CFxVariant::varies); }

CFxSelectionPalette::CFxSelectionPalette(std::vector<OdDbObjectId> selection, RowContext context)
    : m_selection(std::move(selection)), m_context(std::move(context)) {
  Read();
}

int CFxSelectionPalette::Find(const CFxString& name, const CFxString& category) const {
  for (size_t i = 0; i < m_rows.size(); ++i)
    if (m_rows[i].name == name && (category.isEmpty() || m_rows[i].category == category)) return int(i);
  return -1;
}

void CFxSelectionPalette::Read() {
  m_rows.clear();
  m_containers.clear();
  m_descs.clear();
  CFxPropertyPEClassFactory* factory = CFxPropertyPEClassFactory::instance();
  if (m_selection.empty() || !factory) return;

  std::vector<CFxMergedRow> rows;
  std::vector<bool> alive;                 // still shown by every object so far
  QHash<QString, int> byKey;               // row key -> merged row
  // Descriptors of static lists live as long as the module and are shared
  // by every object of a class: each is keyed once (and again when it
  // shows another name).
  std::unordered_map<const CFxPropertyDescription*, int> byStatic;
  std::unordered_map<const OdRxClass*, CFxPropertyPEImpl*> providers;
  std::vector<const CFxPropertyDescription*> descs;  // object by object, rows.size() each

  for (size_t i = 0; i < m_selection.size(); ++i) {
    OdDbObjectPtr object = m_selection[i].openObject(OdDb::kForRead);
    if (object.isNull()) return;
    const OdRxClass* cls = object->isA();
    auto known = providers.find(cls);
    CFxPropertyPEImpl* pe = known != providers.end() ? known->second : (providers[cls] = factory->GetPE(cls));
    if (!pe) return;
    CKestrelonContainerPtr container;
    if (!Guarded([&] { container = pe->Describe(object.get()); }) || container.isNull()) return;

    bool dynamic = false;
    if (i == 0) {
      for (int k = 0; k < container->GetCount(); ++k) {
        const CFxPropertyDescription* desc = container->GetAt(k);
        if (!desc) continue;
        const QString key = RowKey(desc, Occurrence(*container, k));
        if (byKey.contains(key)) continue;
        byKey.insert(key, int(rows.size()));
        if (!desc->IsDynamic()) byStatic.emplace(desc, int(rows.size()));
        dynamic = dynamic || desc->IsDynamic();
        rows.push_back(CFxMergedRow{desc->GetCategory(), desc->GetName(), desc, CFxVariant(), CFxVariant(), false, false});
        alive.push_back(true);
        descs.push_back(desc);
      }
      descs.reserve(rows.size() * m_selection.size());
    } else {
      const size_t base = descs.size();
      descs.resize(base + rows.size(), nullptr);
      for (int k = 0; k < container->GetCount(); ++k) {
        const CFxPropertyDescription* desc = container->GetAt(k);
        if (!desc) continue;
        int index = -1;
        auto cached = desc->IsDynamic() ? byStatic.end() : byStatic.find(desc);
        // A provider may retitle a shared row for each object it lists: the
        // row is the one of the name it shows now.
        if (cached != byStatic.end() &&
            (cached->second < 0 || rows[size_t(cached->second)].name == desc->GetName())) {
          index = cached->second;
        } else {
          index = byKey.value(RowKey(desc, Occurrence(*container, k)), -1);
          if (!desc->IsDynamic()) byStatic.emplace(desc, index);
        }
        if (index >= 0 && !descs[base + size_t(index)]) {
          descs[base + size_t(index)] = desc;
          dynamic = dynamic || desc->IsDynamic();
        }
      }
    }
    const CFxPropertyDescription* const* own = descs.data() + i * rows.size();

    // Values of the rows every object so far shows: each getter at most once.
    for (size_t r = 0; r < rows.size(); ++r) {
      if (!alive[r]) continue;
      const CFxPropertyDescription* desc = own[r];
      if (!desc) {
        alive[r] = false;
        continue;
      }
      CFxMergedRow& row = rows[r];
      if (!row.readOnly) row.readOnly = FxCallIsReadOnly(object.get(), desc);
      if (row.varies) continue;
      const CFxVariant context = m_context ? m_context(desc) : CFxVariant();
      const CFxVariant value = FxCallGet(object.get(), desc, context);
      if (i == 0) {
        row.value = value;
        row.first = value;
      } else if (!SameValue(row.first, value)) {
        row.varies = true;
        row.value = Varies(row.first);
      }
    }
    // Per-object descriptors live in their list.
    if (dynamic) m_containers.push_back(container);
  }

  // Keep the rows every object shows, in the first object's order.
  std::vector<size_t> kept;
  for (size_t r = 0; r < rows.size(); ++r)
    if (alive[r]) kept.push_back(r);
  m_rows.reserve(kept.size());
  for (size_t r : kept) m_rows.push_back(std::move(rows[r]));
  m_descs.reserve(kept.size() * m_selection.size());
  for (size_t i = 0; i < m_selection.size(); ++i)
    for (size_t r : kept) m_descs.push_back(descs[i * rows.size() + r]);
}

CFxBulkEditResult CFxSelectionPalette::Set(int row, const CFxVariant& value) {
  CFxBulkEditResult result;
  if (row < 0 || size_t(row) >= m_rows.size()) return result;
  const size_t width = m_rows.size();
  for (size_t i = 0; i < m_selection.size() && (i + 1) * width <= m_descs.size(); ++i) {
    const CFxPropertyDescription* desc = m_descs[i * width + size_t(row)];
    CFxRowWrite write;
    {
      OdDbObjectPtr object = m_selection[i].openObject(OdDb::kForWrite);
      write = FxCallSet(object.get(), desc, value, m_context ? m_context(desc) : CFxVariant());
    }  // closed again here
    if (write.code == kFxSetApplied) {
      ++result.applied;
      continue;
    }
    ++result.refused;
    if (result.refused > 1) continue;
    result.firstRefused = m_selection[i];
    result.firstCode = write.code;
    result.firstMessage = write.message;
  }
  return result;
}
