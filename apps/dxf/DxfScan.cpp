#include "DxfScan.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <set>

namespace {

// Groups whose value is free text: a long one is cut to what dxflib reads.
// Any other value (a name of a record, a handle, a number) that long is no
// DXF value at all.
bool isText(int code) {
  return (code >= 1 && code <= 9 && code != 5) || (code >= 100 && code <= 102) || (code >= 300 && code <= 319) ||
         (code >= 410 && code <= 419) || (code >= 430 && code <= 439) || (code >= 470 && code <= 479) ||
         code == 999 || (code >= 1000 && code <= 1004);
}

std::string_view trimmed(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

std::string at(std::size_t line) { return " at line " + std::to_string(line); }

// The line (from 1) that the byte `p` of the file lies on: counted for a
// message only.
std::size_t lineOf(std::string_view bytes, const char* p) {
  return 1 + std::size_t(std::count(bytes.data(), p, '\n'));
}

// No text file holds control characters other than line ends and tabs.
bool isBinary(unsigned char c) { return c < 0x20 && c != '\n' && c != '\r' && c != '\t'; }

// The first such byte of [begin, end), or null. Eight bytes at a time: a
// word with no byte below 0x20 is passed whole.
const char* firstBinary(const char* begin, const char* end) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
  const char* p = begin;
  for (; end - p >= 8; p += 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    if (((word - kOnes * 0x20) & ~word & kHighs) == 0) continue;
    for (int i = 0; i < 8; ++i)
      if (isBinary(static_cast<unsigned char>(p[i]))) return p + i;
  }
  for (; p < end; ++p)
    if (isBinary(static_cast<unsigned char>(*p))) return p;
  return nullptr;
}

std::string binaryError(std::string_view bytes, const char* p) {
  return "binary data" + at(lineOf(bytes, p)) + ", not a text DXF file";
}

// Splits the text into groups, every line checked to be text on the way;
// false with `error` set on the first fault. Binary data anywhere is the
// fault named first.
bool splitGroups(std::string_view bytes, std::vector<FxDxfGroup>* groups, std::string* error) {
  const char* const fileEnd = bytes.data() + bytes.size();
  const char* pos = bytes.data();
  std::size_t line = 0;
  const char* binary = nullptr;
  // The next line without its line feed and without one carriage return.
  auto nextLine = [&](std::string_view* out) {
    if (pos >= fileEnd || binary) return false;
    const char* end = static_cast<const char*>(std::memchr(pos, '\n', std::size_t(fileEnd - pos)));
    if (!end) end = fileEnd;
    if ((binary = firstBinary(pos, end))) return false;
    *out = std::string_view(pos, std::size_t(end - pos));
    if (!out->empty() && out->back() == '\r') out->remove_suffix(1);
    pos = end < fileEnd ? end + 1 : fileEnd;
    ++line;
    return true;
  };
  auto fail = [&](std::string why) {
    if (!binary) binary = firstBinary(pos, fileEnd);
    *error = binary ? binaryError(bytes, binary) : std::move(why);
    return false;
  };
  groups->reserve(bytes.size() / 8);  // a group takes 4 bytes at least, mostly more
  std::string_view codeLine, value;
  while (nextLine(&codeLine)) {
    const std::size_t codeAt = line;
    const std::string_view code = trimmed(codeLine);
    if (code.empty() && pos >= fileEnd) break;  // a last empty line
    if (code.empty() || code.size() > 4 ||
        !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return fail("group code \"" +
                  (codeLine.size() > 20 ? std::string(codeLine.substr(0, 20)) + "..." : std::string(codeLine)) +
                  "\" is not a number" + at(codeAt));
    int number = 0;
    for (char c : code) number = number * 10 + (c - '0');
    if (number > 1071) return fail("group code " + std::string(code) + " does not exist" + at(codeAt));
    if (!nextLine(&value)) return fail("truncated: group code " + std::string(code) + at(codeAt) + " has no value");
    bool cut = false;
    if (value.size() > kFxDxfMaxLine) {
      if (!isText(number))
        return fail("value of " + std::to_string(value.size()) + " characters" + at(line) + " (at most " +
                    std::to_string(kFxDxfMaxLine) + ")");
      // dxflib reads what fits in its line, not inside a UTF-8 sequence.
      std::size_t keep = kFxDxfMaxLine;
      while (keep > 0 && (static_cast<unsigned char>(value[keep]) & 0xC0) == 0x80) --keep;
      value = value.substr(0, keep);
      cut = true;
    }
    // dxflib drops every carriage return at the end of a value.
    while (!value.empty() && value.back() == '\r') value.remove_suffix(1);
    groups->push_back({value.data(), std::uint32_t(value.size()), std::int16_t(number), cut});
  }
  if (binary) {
    *error = binaryError(bytes, binary);
    return false;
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

bool isNumber(std::string_view text, long long* value) {
  const std::string_view t = trimmed(text);
  if (t.empty() || t.size() > 18) return false;
  std::size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
  if (i == t.size()) return false;
  long long v = 0;
  for (std::size_t k = i; k < t.size(); ++k) {
    if (t[k] < '0' || t[k] > '9') return false;
    v = v * 10 + (t[k] - '0');
  }
  *value = t[0] == '-' ? -v : v;
  return true;
}

}  // namespace

std::uint64_t FxDxfHandleValue(std::string_view text) {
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

FxDxfScan FxScanDxf(std::string_view bytes) {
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
  std::vector<FxDxfGroup>& groups = scan.groups;
  if (!splitGroups(bytes, &groups, &scan.error)) {
    groups = {};
    return scan;
  }
  auto fail = [&](std::string why) {
    scan.error = std::move(why);
    groups = {};
    return scan;
  };
  // The line of a group's code, and a group's value as the checks read it
  // (names, sections and handles without their blanks).
  auto lineOfCode = [&](const FxDxfGroup& g) { return lineOf(bytes, g.data) - 1; };
  auto valueOf = [](const FxDxfGroup& g) {
    return g.code == 0 || g.code == 2 || g.code == 5 ? trimmed(g.value()) : g.value();
  };

  std::size_t first = 0;
  while (first < groups.size() && groups[first].code == 999) ++first;
  if (first == groups.size() || groups[first].code != 0 || valueOf(groups[first]) != "SECTION")
    return fail("not a DXF file (it does not begin with a SECTION)");

  std::string section;  // the open section, "" between sections
  bool ended = false;
  std::uint64_t maxHandle = 0;
  FxDxfRecord* record = nullptr;  // the ENTITIES record being read
  std::string recordName;         // the record being read in any section
  const std::set<int>* counted = nullptr;  // the groups of the record that count items
  for (std::size_t i = first; i < groups.size() && !ended; ++i) {
    const FxDxfGroup& g = groups[i];
    const std::string_view value = valueOf(g);
    if (g.code == 0) {
      recordName = value;
      record = nullptr;
      counted = nullptr;
      if (section.empty()) {
        if (value == "EOF") {
          ended = true;
        } else if (value != "SECTION") {
          return fail("\"" + recordName + "\" outside a section" + at(lineOfCode(g)));
        } else if (i + 1 >= groups.size() || groups[i + 1].code != 2) {
          return fail("section without a name" + at(lineOfCode(g)));
        } else {
          section = valueOf(groups[++i]);
          recordName.clear();
        }
      } else if (value == "ENDSEC") {
        section.clear();
      } else if (value == "SECTION" || value == "EOF") {
        return fail("truncated: the " + section + " section is not closed before \"" + recordName + "\"" +
                    at(lineOfCode(g)));
      } else {
        if (section == "ENTITIES" && value != "VERTEX" && value != "SEQEND") {
          scan.entities.push_back({recordName, std::string(), false});
          record = &scan.entities.back();
        }
        const auto counts = countGroups().find(recordName);
        if ((section == "ENTITIES" || section == "BLOCKS") && counts != countGroups().end()) counted = &counts->second;
      }
      continue;
    }
    if (g.code == 5 || g.code == 105) {
      const std::string_view handle = trimmed(value);
      maxHandle = std::max(maxHandle, FxDxfHandleValue(handle));
      if (record && g.code == 5 && record->handle.empty()) {
        record->handle = handle;
        std::transform(record->handle.begin(), record->handle.end(), record->handle.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
      }
    }
    if (g.cut)
      ++scan.cut[(recordName.empty() ? section : recordName) + " text longer than " + std::to_string(kFxDxfMaxLine) +
                 " characters (cut)"];
    if (record && g.code == 67) record->paperSpace = trimmed(value) == "1";
    if (counted && counted->count(g.code)) {
      long long n = 0;
      if (!isNumber(value, &n))
        return fail("group " + std::to_string(g.code) + " of " + recordName + at(lineOfCode(g)) + " is not a number");
      if (n < 0 || std::uint64_t(n) > groups.size() - i)
        return fail("group " + std::to_string(g.code) + " of " + recordName + at(lineOfCode(g)) + " counts " +
                    std::to_string(n) + " items, more than the file holds");
    }
  }
  if (!section.empty())
    return fail("truncated inside the " + section + " section (after line " +
                std::to_string(groups.empty() ? 0 : lineOf(bytes, groups.back().data)) + ")");
  if (!ended) return fail("truncated: no EOF after the last section");
  scan.handleSeed = maxHandle + 1;
  return scan;
}
