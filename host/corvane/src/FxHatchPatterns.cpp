/*
 * Serves hatch pattern names and line definitions from a built-in table and a list of custom
 * names. GetPatternDefinition looks a name up in the list GetPatternNames builds, so for
 * predefined patterns the name's index also indexes the table. Measurement 1 selects metric: DOTS
 * is renamed DOTS_iso and lengths are scaled by 25.4. The m_failing and m_empty flags, cleared by
 * Reset, make lookups fail or find nothing.
 */
#include "FxHatchPatterns.h"

#include "FxHatchEngine.h"
#include "FxSystemServices.h"

#include <cmath>

namespace {

// A line family as a pattern file writes it: angle in degrees, base point,
// offset, dashes.
struct FileLine {
  double angle, x, y, dx, dy;
  std::vector<double> dashes;
};

struct FilePattern {
  const char* name;
  std::vector<FileLine> lines;
};

// From the imperial pattern file; the metric one has the same patterns in
// millimetres, and its own name for the dots.
const std::vector<FilePattern>& Predefined() {
  // Built once on first use; the order here is the order of the names list.
  static const std::vector<FilePattern> patterns = {
      {"SOLID", {{45, 0, 0, 0, .125, {}}}},
      {"ANGLE", {{0, 0, 0, 0, .275, {.2, -.075}}, {90, 0, 0, 0, .275, {.2, -.075}}}},
      {"ANSI31", {{45, 0, 0, 0, .125, {}}}},
      {"ANSI37", {{45, 0, 0, 0, .125, {}}, {135, 0, 0, 0, .125, {}}}},
      {"BRICK", {{0, 0, 0, 0, .25, {}}, {90, 0, 0, 0, .5, {.25, -.25}}, {90, .25, 0, 0, .5, {-.25, .25}}}},
      {"DOTS", {{0, 0, 0, .03125, .0625, {0, -.0625}}}},
      {"LINE", {{0, 0, 0, 0, .125, {}}}},
      {"NET", {{0, 0, 0, 0, .125, {}}, {90, 0, 0, 0, .125, {}}}},
      {"ACAD_ISO02W100", {{0, 0, 0, 0, .2, {.48, -.12}}}},
  };
  return patterns;
}

// Custom patterns come from files of their own: each a family of lines.
const FileLine kCustomLine = {0, 0, 0, 0, .2, {.1, -.05}};

CFxString MetricName(const char* name) {
  const CFxString n = CFxString::fromUtf8(name);
  return n == QLatin1String("DOTS") ? QStringLiteral("DOTS_iso") : n;
}

OdHatchPattern Lines(const std::vector<FileLine>& file, double unit) {
  OdHatchPattern lines;
  for (const FileLine& f : file) {
    OdHatchPatternLine line;
    // Angles go from degrees to radians and are not scaled; base point, offset and dashes are
    // multiplied by the unit, so metric ANGLE gets an offset of 0.275 * 25.4 = 6.985.
    line.m_dLineAngle = f.angle * OdaPI / 180;
    line.m_basePoint = OdGePoint2d(f.x * unit, f.y * unit);
    line.m_patternOffset = OdGeVector2d(f.dx * unit, f.dy * unit);
    for (double d : f.dashes) line.m_dashes.push_back(d * unit);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

CFxHatchPatternLibrary::CFxHatchPatternLibrary() { Reset(); }

void CFxHatchPatternLibrary::Reset() {
  m_failing = false;
  m_empty = false;
  m_custom.clear();
}

int CFxHatchPatternLibrary::GetPatternNames(int kind, int measurement, std::vector<CFxString>& names) const {
  names.clear();
  // -1 marks failure or an unknown kind; 0 with an empty list when m_empty is set.
  if (m_failing || (kind != kPredefined && kind != kCustom)) return -1;
  if (m_empty) return 0;
  if (kind == kCustom) {
    names = m_custom;
    return 0;
  }
  for (const FilePattern& p : Predefined())
    names.push_back(measurement == 1 ? MetricName(p.name) : CFxString::fromUtf8(p.name));
  return 0;
}

bool CFxHatchPatternLibrary::GetPatternDefinition(int kind, int measurement, const CFxString& name,
                                                  OdHatchPattern& lines) const {
  lines.clear();
  std::vector<CFxString> names;
  if (GetPatternNames(kind, measurement, names) != 0) return false;
  const double unit = measurement == 1 ? 25.4 : 1.0;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] != name) continue;
    // Every custom name maps to the same single line family; a metric search for "DOTS" finds
    // nothing, since that list holds "DOTS_iso".
    lines = Lines(kind == kCustom ? std::vector<FileLine>{kCustomLine} : Predefined()[i].lines, unit);
    return true;
  }
  return false;
}

CFxHatchPatternLibrary* GetFxHatchPatternLibrary() {
  static CFxHatchPatternLibrary library;
  return &library;
}

// Hands out the same library instance as GetFxHatchPatternLibrary.
CFxHatchPatternLibrary* CFxSystemServices::GetHatchPatternLibrary() const { return GetFxHatchPatternLibrary(); }
