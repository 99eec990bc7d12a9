#include "DxfSave.h"

#include "DxfGroups.h"
#include "DxfScan.h"
#include "DxfWriter.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <functional>
#include <set>
#include <unistd.h>

using namespace fxdxf;

namespace {

struct Group {
  int code;
  std::string_view value;
};

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The same value as the reader reads it: the same text, or numbers that
// differ by rounding only.
bool sameValue(std::string_view a, std::string_view b) {
  a = trimmed(a);
  b = trimmed(b);
  if (a == b) return true;
  char* endA = nullptr;
  char* endB = nullptr;
  const std::string sa(a), sb(b);
  const double x = std::strtod(sa.c_str(), &endA), y = std::strtod(sb.c_str(), &endB);
  if (sa.empty() || sb.empty() || *endA || *endB) return false;
  return std::fabs(x - y) <= 1e-9 * std::max({1.0, std::fabs(x), std::fabs(y)});
}

// Which group of `a` each group of `b` stands for (-1: none), keeping both
// orders: the longest common run of group codes, equal values preferred.
// Records too long for that are matched by the n-th group of each code.
std::vector<int> align(const std::vector<Group>& a, const std::vector<Group>& b) {
  const std::size_t n = a.size(), m = b.size();
  std::vector<int> match(m, -1);
  if (n * m > 4000000) {
    std::map<int, std::vector<int>> byCode;
    for (std::size_t i = 0; i < n; ++i) byCode[a[i].code].push_back(int(i));
    std::map<int, std::size_t> used;
    for (std::size_t k = 0; k < m; ++k) {
      const std::vector<int>& at = byCode[b[k].code];
      std::size_t& u = used[b[k].code];
      if (u < at.size()) match[k] = at[u++];
    }
    return match;
  }
  const auto score = [&](std::size_t i, std::size_t k) {
    return a[i].code != b[k].code ? 0 : sameValue(a[i].value, b[k].value) ? 3 : 2;
  };
  std::vector<int> best((n + 1) * (m + 1), 0);
  const auto at = [&](std::size_t i, std::size_t k) -> int& { return best[i * (m + 1) + k]; };
  for (std::size_t i = n; i-- > 0;)
    for (std::size_t k = m; k-- > 0;) {
      int v = std::max(at(i + 1, k), at(i, k + 1));
      if (const int s = score(i, k)) v = std::max(v, s + at(i + 1, k + 1));
      at(i, k) = v;
    }
  for (std::size_t i = 0, k = 0; i < n && k < m;) {
    const int s = score(i, k);
    if (s && at(i, k) == s + at(i + 1, k + 1)) {
      match[k] = int(i);
      ++i, ++k;
    } else if (at(i, k) == at(i + 1, k)) {
      ++i;
    } else {
      ++k;
    }
  }
  return match;
}

std::vector<Group> parseJoined(std::string_view joined) {
  std::vector<Group> out;
  while (!joined.empty()) {
    const std::size_t a = joined.find('\n');
    const std::size_t b = joined.find('\n', a + 1);
    out.push_back({toInt(joined.substr(0, a)), joined.substr(a + 1, b - a - 1)});
    joined.remove_prefix(b + 1);
  }
  return out;
}

std::size_t textHash(const std::string& s) { return std::hash<std::string>()(s); }

std::string state(const OdDbObject* o) {
  OdDbDwgFiler filer;
  o->dwgOutFields(&filer);
  return filer.text();
}

// The part of an entity's state that its kind adds to what every entity
// carries (written after it); the whole state of other objects.
std::size_t ownHash(const OdDbObject* o) {
  const std::string whole = state(o);
  const OdDbEntity* e = OdDbEntity::cast(o).get();
  if (!e) return textHash(whole);
  OdDbDwgFiler filer;
  e->OdDbEntity::dwgOutFields(&filer);
  const std::string common = filer.text();
  return textHash(whole.compare(0, common.size(), common) == 0 ? whole.substr(common.size()) : whole);
}

OdDbObjectId tableOf(OdDbDatabase* db, std::string_view name) {
  if (name == "LAYER") return db->getLayerTableId();
  if (name == "LTYPE") return db->getLinetypeTableId();
  if (name == "STYLE") return db->getTextStyleTableId();
  if (name == "DIMSTYLE") return db->getDimStyleTableId();
  return OdDbObjectId();
}

}  // namespace

struct FxDxfSaver::Impl {
  std::string bytes;
  std::size_t bom = 0;
  FxDxfScan scan;
  int version = 1009;
  // One object the file has a record of.
  struct Entry {
    OdDbObjectId id;
    std::string kind;        // the record's name
    std::size_t first, end;  // its groups: the group 0 and those up to the next
    std::size_t extentEnd;   // with the vertices, attributes and SEQEND that follow it
    std::size_t full, own;  // hashes of its state, and of its kind's own part of it
    std::string written;     // the writer's groups then
  };
  std::vector<Entry> entries;
  // Objects the file has no record of (records the reader made for a name
  // the file uses, entities read without a handle), by handle: the hash of
  // their state then. A change of one, or an object made since, cannot be
  // written.
  std::map<OdUInt64, std::size_t> unfiled;
  OdDbDatabase* db = nullptr;

  // The file's bytes and what the objects of `db` hold now.
  void load(std::string fileBytes);

  // Where the group's code line begins, and where its value line ends.
  std::size_t begin(std::size_t g) const {
    if (g == 0) return bom;
    return end(g - 1);
  }
  std::size_t end(std::size_t g) const {
    if (g >= scan.groups.size()) return bytes.size();
    const char* v = scan.groups[g].data + scan.groups[g].size;
    const char* stop = bytes.data() + bytes.size();
    const char* lf = static_cast<const char*>(std::memchr(v, '\n', std::size_t(stop - v)));
    return lf ? std::size_t(lf + 1 - bytes.data()) : bytes.size();
  }
  std::size_t valueAt(std::size_t g) const { return std::size_t(scan.groups[g].data - bytes.data()); }

  void findUnfiled();
  // Every object of the tables and blocks that no entry stands for: its
  // name ("LAYER X", "1AE (OdDbLine)") and the hash of its state now.
  void walkUnfiled(const std::function<void(const OdDbObjectId&, const std::string&, std::size_t)>& visit) const;
  bool rewrite(const Entry& entry, const OdDbObject* object, std::string* record, FxDxfSaveResult* result) const;
};

FxDxfSaver::FxDxfSaver(std::string bytes, OdDbDatabase* db) : m(new Impl) {
  m->db = db;
  m->load(std::move(bytes));
}

void FxDxfSaver::Impl::load(std::string fileBytes) {
  bytes = std::move(fileBytes);
  bom = 0;
  version = 1009;
  entries.clear();
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bom = 3;
  scan = FxScanDxf(std::string_view(bytes).substr(bom));
  if (!scan.ok()) return;
  const std::vector<FxDxfGroup>& g = scan.groups;
  for (std::size_t i = 0; i + 2 < g.size(); ++i)
    if (g[i].code == 9 && g[i].value() == "$ACADVER") {
      version = FxDxfVersionNumber(trimmed(g[i + 1].value()));
      break;
    }
  std::string section;
  std::map<std::string, bool> seen;  // handles and records taken by an earlier record
  for (std::size_t i = 0; i < g.size();) {
    std::size_t j = i + 1;
    while (j < g.size() && g[j].code != 0) ++j;
    const std::string_view name = g[i].value();
    if (g[i].code != 0) {
      i = j;
      continue;
    }
    if (name == "SECTION" && i + 1 < j && g[i + 1].code == 2) section = g[i + 1].value();
    OdDbObjectId id;
    std::string key;
    if (section == "ENTITIES" || section == "BLOCKS") {
      for (std::size_t k = i + 1; k < j; ++k)
        if (g[k].code == 5) {
          key = upper(g[k].value());
          const OdUInt64 handle = FxDxfHandleValue(g[k].value());
          if (handle) id = db->getOdDbObjectId(OdDbHandle(handle));
          break;
        }
    } else if (section == "TABLES" && tableOf(db, name).isValid()) {
      for (std::size_t k = i + 1; k < j; ++k)
        if (g[k].code == 2) {
          key = std::string(name) + ' ' + upper(g[k].value());
          OdDbObjectPtr table = tableOf(db, name).openObject();
          id = OdDbSymbolTable::cast(table.get())->getAt(od(g[k].value()));
          break;
        }
    }
    if (id.isValid() && !key.empty() && !seen[key]) {
      seen[key] = true;
      std::size_t extentEnd = j;
      if (name == "POLYLINE" || name == "INSERT") {
        // Its vertices or attributes and their SEQEND.
        for (std::size_t k = j; k < g.size() && g[k].code == 0;) {
          const std::string_view sub = g[k].value();
          if (sub != "VERTEX" && sub != "ATTRIB" && sub != "SEQEND") break;
          std::size_t next = k + 1;
          while (next < g.size() && g[next].code != 0) ++next;
          extentEnd = k = next;
          if (sub == "SEQEND") break;
        }
      }
      OdDbObjectPtr object = id.openObject();
      if (object.get()) {
        Entry e{id, std::string(name), i, j, extentEnd, textHash(state(object.get())), ownHash(object.get()),
                std::string()};
        // In the file's encoding, as the writer writes it at saving.
        FxDxfOut out(version < 1021);
        bool commonOnly = false;
        FxDxfWriteObject(object.get(), out, &commonOnly);
        e.written = out.joined();
        entries.push_back(std::move(e));
      }
    }
    i = j;
  }
  findUnfiled();
}

void FxDxfSaver::Impl::findUnfiled() {
  unfiled.clear();
  walkUnfiled([this](const OdDbObjectId& id, const std::string&, std::size_t full) { unfiled[id.getHandle()] = full; });
}

void FxDxfSaver::Impl::walkUnfiled(
    const std::function<void(const OdDbObjectId&, const std::string&, std::size_t)>& visit) const {
  std::set<OdUInt64> filed;
  for (const Entry& e : entries) filed.insert(OdUInt64(e.id.getHandle()));
  // Its state, erased or not.
  const auto full = [](const OdDbObject* o) { return textHash(state(o) + (o->isErased() ? "erased" : "")); };
  const auto walk = [&](const OdDbObjectId& tableId, const char* kind) {
    OdDbObjectPtr table = tableId.openObject();
    const OdDbSymbolTable* t = OdDbSymbolTable::cast(table.get()).get();
    if (!t) return;
    for (const OdDbObjectId& id : t->recordIds()) {
      OdDbObjectPtr object = id.openObject(OdDb::kForRead, true);
      const OdDbSymbolTableRecord* record = OdDbSymbolTableRecord::cast(object.get()).get();
      if (!record) continue;
      if (kind && !filed.count(OdUInt64(id.getHandle())))
        visit(id, kind + (" " + QString::fromStdWString(record->getName().c_str()).toStdString()),
              full(record));
      if (const OdDbBlockTableRecord* block = OdDbBlockTableRecord::cast(record).get())
        for (const OdDbObjectId& entity : block->entityIds()) {
          if (filed.count(OdUInt64(entity.getHandle()))) continue;
          OdDbObjectPtr e = entity.openObject(OdDb::kForRead, true);
          if (!e.get()) continue;
          const std::string handle = QString::fromStdWString(e->getDbHandle().ascii().c_str()).toStdString();
          visit(entity, handle + " (" + QString::fromStdWString(e->isA()->name().c_str()).toStdString() + ")",
                full(e.get()));
        }
    }
  };
  walk(db->getLayerTableId(), "LAYER");
  walk(db->getLinetypeTableId(), "LTYPE");
  walk(db->getTextStyleTableId(), "STYLE");
  walk(db->getDimStyleTableId(), "DIMSTYLE");
  walk(db->getBlockTableId(), nullptr);
}

FxDxfSaver::~FxDxfSaver() = default;

// The record of a changed object: the file's groups, those the writer
// wrote at reading replaced by what it writes now; the rest where they were.
bool FxDxfSaver::Impl::rewrite(const Entry& entry, const OdDbObject* object, std::string* record,
                               FxDxfSaveResult* result) const {
  const std::string handle = QString::fromStdWString(object->getDbHandle().ascii().c_str()).toStdString();
  // A record by its name (2), an entity by its handle.
  std::string who = handle + " (" + entry.kind + ")";
  if (tableOf(db, entry.kind).isValid())
    for (std::size_t g = entry.first + 1; g < entry.end; ++g)
      if (scan.groups[g].code == 2) {
        who = entry.kind + " " + std::string(scan.groups[g].value());
        break;
      }
  // One line per object: the first of what stops it.
  bool named = false;
  const auto refuse = [&](const std::string& why) {
    if (!named) result->refused.push_back(who + ": " + why);
    named = true;
    return false;
  };
  FxDxfOut out(version < 1021);
  bool commonOnly = false;
  const std::string kind = FxDxfWriteObject(object, out, &commonOnly);
  if (kind.empty() || (kind != "*" && kind != entry.kind))
    return refuse("the DXF writer does not write this kind's properties");
  if (commonOnly && ownHash(object) != entry.own)
    return refuse("the DXF writer writes only the layer, linetype, colour, lineweight, linetype scale, "
                  "visibility and transparency of this kind");
  const std::string joined = out.joined();
  if (joined == entry.written) return refuse("the change is to a property the DXF writer does not write");

  std::vector<Group> file;
  for (std::size_t g = entry.first + 1; g < entry.end; ++g) file.push_back({scan.groups[g].code, scan.groups[g].value()});
  const std::vector<Group> then = parseJoined(entry.written);
  std::vector<Group> now;
  for (const FxDxfOutGroup& g : out.groups()) now.push_back({g.code, g.value});
  const std::vector<int> fileOf = align(file, then), thenOf = align(then, now);

  // What becomes of each group of the file, and what comes after it.
  std::vector<const FxDxfOutGroup*> replaced(file.size(), nullptr);
  std::vector<bool> removed(file.size(), false);
  std::vector<std::vector<const FxDxfOutGroup*>> after(file.size() + 1);  // [0]: right after the record's name
  std::vector<bool> thenKept(then.size(), false);
  int anchor = -1;
  bool refused = false;
  for (std::size_t k = 0; k < now.size(); ++k) {
    const FxDxfOutGroup& g = out.groups()[k];
    const int t = thenOf[k];
    const int f = t >= 0 ? fileOf[std::size_t(t)] : -1;
    if (t >= 0) thenKept[std::size_t(t)] = true;
    const bool same = t >= 0 && then[std::size_t(t)].value == g.value && !g.pinned;
    if (!same && g.fixedWhy && !(t >= 0 && then[std::size_t(t)].value == g.value)) {
      refuse(std::string(g.property) + ": " + g.fixedWhy);
      refused = true;
    } else if (!same && g.since > version) {
      refuse(std::string(g.property) + " needs AC" + std::to_string(g.since) + ", the file is AC" +
             std::to_string(version));
      refused = true;
    }
    if (f >= 0) {
      if (!same) replaced[std::size_t(f)] = &g;
      anchor = f;
    } else if (!same) {
      after[std::size_t(anchor + 1)].push_back(&g);
    }
  }
  for (std::size_t t = 0; t < then.size(); ++t)
    if (!thenKept[t] && fileOf[t] >= 0) removed[std::size_t(fileOf[t])] = true;
  if (refused) return false;

  // New lines as the record's own: its code width and line end.
  const std::size_t nameLine = begin(entry.first);
  const std::string_view codeLine(bytes.data() + nameLine, valueAt(entry.first) - nameLine);
  const std::string lineEnd = codeLine.size() >= 2 && codeLine[codeLine.size() - 2] == '\r' ? "\r\n" : "\n";
  const bool padded = codeLine.size() - lineEnd.size() >= 3;
  const auto put = [&](const FxDxfOutGroup& g) {
    std::string code = std::to_string(g.code);
    if (padded && code.size() < 3) code.insert(0, 3 - code.size(), ' ');
    *record += code + lineEnd + g.value + lineEnd;
  };
  record->append(bytes, nameLine, end(entry.first) - nameLine);
  for (const FxDxfOutGroup* g : after[0]) put(*g);
  for (std::size_t i = 0; i < file.size(); ++i) {
    const std::size_t g = entry.first + 1 + i;
    if (replaced[i]) {
      std::string value = replaced[i]->value;
      if (replaced[i]->mask) {
        const int keep = toInt(file[i].value) & ~replaced[i]->mask;
        value = std::to_string(keep | (toInt(value) & replaced[i]->mask));
      }
      record->append(bytes, begin(g), valueAt(g) - begin(g));
      *record += value + lineEnd;
    } else if (!removed[i]) {
      record->append(bytes, begin(g), end(g) - begin(g));
    }
    for (const FxDxfOutGroup* n : after[i + 1]) put(*n);
  }
  return true;
}

FxDxfSaveResult FxDxfSaver::patch(std::string* out) const {
  FxDxfSaveResult result;
  if (!m->scan.ok()) {
    result.error = "the file read cannot be patched: " + m->scan.error;
    return result;
  }
  // Byte ranges of the file and what replaces each, in file order.
  struct Splice {
    std::size_t from, to;
    std::string with;
  };
  std::vector<Splice> splices;
  // An owner's state holds its attributes' or vertices': their change is
  // written in their own records.
  std::vector<bool> changed(m->entries.size(), false);
  for (std::size_t i = 0; i < m->entries.size(); ++i) {
    OdDbObjectPtr object = m->entries[i].id.openObject(OdDb::kForRead, true);
    changed[i] = object.get() && (object->isErased() || textHash(state(object.get())) != m->entries[i].full);
  }
  for (std::size_t i = 0; i < m->entries.size(); ++i) {
    const Impl::Entry& e = m->entries[i];
    if (!changed[i]) continue;
    OdDbObjectPtr object = e.id.openObject(OdDb::kForRead, true);
    if (object->isErased()) {
      splices.push_back({m->begin(e.first), m->begin(e.extentEnd), std::string()});
      ++result.erased[e.kind];
      continue;
    }
    if (e.extentEnd > e.end) {
      bool partChanged = false;
      for (std::size_t k = i + 1; k < m->entries.size() && m->entries[k].first < e.extentEnd; ++k)
        partChanged = partChanged || changed[k];
      FxDxfOut out(m->version < 1021);
      bool commonOnly = false;
      FxDxfWriteObject(object.get(), out, &commonOnly);
      if (partChanged && out.joined() == e.written) continue;
    }
    std::string record;
    if (m->rewrite(e, object.get(), &record, &result)) {
      splices.push_back({m->begin(e.first), m->begin(e.end), std::move(record)});
      ++result.changed[e.kind];
    }
  }
  m->walkUnfiled([&](const OdDbObjectId& id, const std::string& who, std::size_t full) {
    const auto then = m->unfiled.find(id.getHandle());
    if (then == m->unfiled.end() || then->second != full)
      result.refused.push_back(who + ": not in the file; adding records is not supported");
  });
  if (!result.refused.empty()) return result;
  std::sort(splices.begin(), splices.end(), [](const Splice& a, const Splice& b) { return a.from < b.from; });
  std::string patched;
  patched.reserve(m->bytes.size());
  std::size_t at = 0;
  for (const Splice& s : splices) {
    if (s.from < at) continue;  // inside an owner taken out
    patched.append(m->bytes, at, s.from - at);
    patched += s.with;
    at = s.to;
  }
  patched.append(m->bytes, at, std::string::npos);
  *out = std::move(patched);
  return result;
}

namespace {

std::string errnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Writes all of `bytes` to a new file beside `target`, flushed to the disk,
// and renames it over the target; on any failure the temporary file is
// removed and the target left as it was.
std::string writeReplacing(const std::string& target, const std::string& bytes) {
  std::string temp = target + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return errnoText("cannot make a file beside it");
  std::string error;
  for (std::size_t done = 0; done < bytes.size() && error.empty();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) error = errnoText("cannot write");
    else done += std::size_t(n);
  }
  // The mode of the file it replaces, else that of a new file.
  struct stat before;
  mode_t mode = 0;
  if (::stat(target.c_str(), &before) == 0) {
    mode = before.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (error.empty() && fchmod(fd, mode) != 0) error = errnoText("cannot set its mode");
  if (error.empty() && fsync(fd) != 0) error = errnoText("cannot flush it to the disk");
  if (::close(fd) != 0 && error.empty()) error = errnoText("cannot close it");
  if (error.empty() && std::rename(temp.c_str(), target.c_str()) != 0) error = errnoText("cannot rename it into place");
  if (!error.empty()) {
    ::unlink(temp.c_str());
    return error;
  }
  // The rename itself is kept once the folder is flushed.
  const std::string folder = QFileInfo(QString::fromStdString(target)).absolutePath().toStdString();
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    fsync(dir);
    ::close(dir);
  }
  return std::string();
}

}  // namespace

FxDxfSaveResult FxDxfSaver::save(const QString& path, const QString& backup) {
  std::string patched;
  FxDxfSaveResult result = patch(&patched);
  if (!result.ok()) return result;
  const std::string target = QFile::encodeName(path).toStdString();
  if (!backup.isEmpty()) {
    // The original bytes, as read, under the backup's name.
    const std::string error = writeReplacing(QFile::encodeName(backup).toStdString(), m->bytes);
    if (!error.empty()) {
      result.error = "the backup " + backup.toStdString() + ": " + error;
      return result;
    }
  }
  const std::string error = writeReplacing(target, patched);
  if (!error.empty()) result.error = error;
  else m->load(std::move(patched));
  return result;
}
