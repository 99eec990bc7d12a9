#include "DxfScan.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <set>

namespace {

// One group: the code, its value, the line of the code (1-based); for a
// value longer than a line dxflib reads, where it lies in the file.
struct Group {
  int code;
  std::string value;
  std::size_t line;
  std::size_t longAt = std::string::npos;
};

// Groups whose value is free text: a long one is cut to what dxflib reads.
// Any other value (a name of a record, a handle, a number) that long is no
// DXF value at all.
bool isText(int code) {
  return (code >= 1 && code <= 9 && code != 5) || (code >= 100 && code <= 102) || (code >= 300 && code <= 319) ||
         (code >= 410 && code <= 419) || (code >= 430 && code <= 439) || (code >= 470 && code <= 479) ||
         code == 999 || (code >= 1000 && code <= 1004);
}

std::string trimmed(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

std::string at(std::size_t line) { return " at line " + std::to_string(line); }

// Splits the text into groups; false with `error` set on the first fault.
bool splitGroups(const std::string& bytes, std::vector<Group>* groups, std::string* error) {
  std::size_t pos = 0, line = 0;
  auto nextLine = [&](std::string* out) {
    if (pos >= bytes.size()) return false;
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string::npos) end = bytes.size();
    out->assign(bytes, pos, end - pos);
    if (!out->empty() && out->back() == '\r') out->pop_back();
    pos = end + 1;
    ++line;
    return true;
  };
  std::string codeLine, value;
  while (nextLine(&codeLine)) {
    const std::size_t codeAt = line;
    const std::string code = trimmed(codeLine);
    if (code.empty() && pos >= bytes.size()) break;  // a last empty line
    if (code.empty() || code.size() > 4 ||
        !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      *error = "group code \"" + (codeLine.size() > 20 ? codeLine.substr(0, 20) + "..." : codeLine) +
               "\" is not a number" + at(codeAt);
      return false;
    }
    const int number = std::stoi(code);
    if (number > 1071) {
      *error = "group code " + code + " does not exist" + at(codeAt);
      return false;
    }
    const std::size_t valueAt = pos;
    if (!nextLine(&value)) {
      *error = "truncated: group code " + code + at(codeAt) + " has no value";
      return false;
    }
    std::size_t longAt = std::string::npos;
    if (value.size() > kFxDxfMaxLine) {
      if (!isText(number)) {
        *error = "value of " + std::to_string(value.size()) + " characters" + at(line) + " (at most " +
                 std::to_string(kFxDxfMaxLine) + ")";
        return false;
      }
      longAt = valueAt;
    }
    groups->push_back({number, number == 0 || number == 2 || number == 5 ? trimmed(value) : value, codeAt, longAt});
  }
  return true;
}

// Groups that dxflib takes as the number of items that follow, per record.
const std::map<std::string, std::set<int>>& countGroups() {
  static const std::map<std::string, std::set<int>> counts{
      {"LWPOLYLINE", {90}},         {"SPLINE", {72, 73, 74}},
      {"HATCH", {91, 93, 95, 96, 97, 98, 78, 79}}, {"LEADER", {76}},
      {"POLYLINE", {71, 72}},
  };
  return counts;
}

bool isNumber(const std::string& text, long long* value) {
  const std::string t = trimmed(text);
  if (t.empty() || t.size() > 18) return false;
  std::size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
  if (i == t.size()) return false;
  for (std::size_t k = i; k < t.size(); ++k)
    if (t[k] < '0' || t[k] > '9') return false;
  *value = std::stoll(t);
  return true;
}

}  // namespace

std::uint64_t FxDxfHandleValue(const std::string& text) {
  if (text.empty() || text.size() > 16) return 0;
  std::uint64_t v = 0;
  for (char c : text) {
    const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                  : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                  : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                               : -1;
    if (d < 0) return 0;
    v = v * 16 + std::uint64_t(d);
  }
  return v;
}

FxDxfScan FxScanDxf(const std::string& bytes) {
  FxDxfScan scan;
  if (bytes.empty()) {
    scan.error = "the file is empty";
    return scan;
  }
  static const char kBinary[] = "AutoCAD Binary DXF";
  if (bytes.compare(0, sizeof kBinary - 1, kBinary) == 0) {
    scan.error = "binary DXF, only text DXF files are read";
    return scan;
  }
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x20 && c != '\n' && c != '\r' && c != '\t') {
      const std::size_t line = 1 + std::size_t(std::count(bytes.begin(), bytes.begin() + long(i), '\n'));
      scan.error = "binary data" + at(line) + ", not a text DXF file";
      return scan;
    }
  }
  std::vector<Group> groups;
  if (!splitGroups(bytes, &groups, &scan.error)) return scan;

  std::size_t first = 0;
  while (first < groups.size() && groups[first].code == 999) ++first;
  if (first == groups.size() || groups[first].code != 0 || groups[first].value != "SECTION") {
    scan.error = "not a DXF file (it does not begin with a SECTION)";
    return scan;
  }

  std::string section;  // the open section, "" between sections
  bool ended = false;
  std::uint64_t maxHandle = 0;
  std::vector<const Group*> cuts;  // long texts, in file order
  FxDxfRecord* record = nullptr;  // the ENTITIES record being read
  std::string recordName;         // the record being read in any section
  for (std::size_t i = first; i < groups.size() && !ended; ++i) {
    const Group& g = groups[i];
    if (g.code == 0) {
      recordName = g.value;
      record = nullptr;
      if (section.empty()) {
        if (g.value == "EOF") {
          ended = true;
        } else if (g.value != "SECTION") {
          scan.error = "\"" + g.value + "\" outside a section" + at(g.line);
          return scan;
        } else if (i + 1 >= groups.size() || groups[i + 1].code != 2) {
          scan.error = "section without a name" + at(g.line);
          return scan;
        } else {
          section = groups[++i].value;
          recordName.clear();
        }
      } else if (g.value == "ENDSEC") {
        section.clear();
      } else if (g.value == "SECTION" || g.value == "EOF") {
        scan.error = "truncated: the " + section + " section is not closed before \"" + g.value + "\"" + at(g.line);
        return scan;
      } else if (section == "ENTITIES" && g.value != "VERTEX" && g.value != "SEQEND") {
        scan.entities.push_back({g.value, std::string(), false});
        record = &scan.entities.back();
      }
      continue;
    }
    if (g.code == 5 || g.code == 105) {
      const std::uint64_t h = FxDxfHandleValue(trimmed(g.value));
      maxHandle = std::max(maxHandle, h);
      if (record && g.code == 5 && record->handle.empty()) {
        record->handle = trimmed(g.value);
        std::transform(record->handle.begin(), record->handle.end(), record->handle.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
      }
    }
    if (g.longAt != std::string::npos) {
      ++scan.cut[(recordName.empty() ? section : recordName) + " text longer than " + std::to_string(kFxDxfMaxLine) +
                 " characters (cut)"];
      cuts.push_back(&g);
    }
    if (record && g.code == 67) record->paperSpace = trimmed(g.value) == "1";
    const auto counted = countGroups().find(recordName);
    if ((section == "ENTITIES" || section == "BLOCKS") && counted != countGroups().end() &&
        counted->second.count(g.code)) {
      long long n = 0;
      if (!isNumber(g.value, &n)) {
        scan.error = "group " + std::to_string(g.code) + " of " + recordName + at(g.line) + " is not a number";
        return scan;
      }
      if (n < 0 || std::uint64_t(n) > groups.size() - i) {
        scan.error = "group " + std::to_string(g.code) + " of " + recordName + at(g.line) + " counts " +
                     std::to_string(n) + " items, more than the file holds";
        return scan;
      }
    }
  }
  if (!section.empty()) {
    scan.error = "truncated inside the " + section + " section (after line " +
                 std::to_string(groups.empty() ? 0 : groups.back().line + 1) + ")";
    return scan;
  }
  if (!ended) {
    scan.error = "truncated: no EOF after the last section";
    return scan;
  }
  scan.handleSeed = maxHandle + 1;
  if (!cuts.empty()) {
    std::size_t from = 0;
    for (const Group* g : cuts) {
      std::size_t keep = kFxDxfMaxLine;
      // Not inside a UTF-8 sequence.
      while (keep > 0 && (static_cast<unsigned char>(g->value[keep]) & 0xC0) == 0x80) --keep;
      scan.readable.append(bytes, from, g->longAt - from).append(g->value, 0, keep);
      from = g->longAt + g->value.size();
    }
    scan.readable.append(bytes, from, std::string::npos);
  }
  return scan;
}
