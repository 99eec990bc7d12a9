/*
 * Extends the drawing database with a unit service, a cached list of annotation scales, and host
 * start-up and active-document bookkeeping. The anonymous DrawingUnitService formats and parses
 * lengths and angles by the drawing's LUNITS and AUNITS settings, and converts points between
 * world and UCS through matrices cached per UCS change count. Annotation scales live in m_scales;
 * m_scaleIds holds the filed scale objects for a leading run of them, index for index, and
 * GetScaleObjectIds files the rest on demand. FxHostInitialize and FxHostUninitialize must be
 * called in pairs; the database class is registered on the first call and removed on the last.
 */
#include "FxDatabase.h"
#include "OdStrings.h"

#include "DbClasses.h"
#include "GsView.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numeric>

ODRX_DEFINE_MEMBERS(CFxDatabase, OdDbDatabase, NO_CONSTR)

namespace {
// Feet, inches and their fractions, and degrees with minutes, are counted
// in whole numbers; beyond this magnitude no drawing holds such lengths or
// angles and they are written in scientific notation instead.
constexpr double kLargestCounted = 1e15;

// Inches with a fraction of denominator 2^precision, as "3 1/2" or "3".
QString inchesWithFraction(double inches, int precision, bool* carry) {
  // The precision picks the denominator: 0 gives whole inches, 4 gives sixteenths, and values
  // beyond 8 are clamped. Rounding happens once on the scaled count, so 3.5 inches at precision 4
  // gives 56 sixteenths, whole 3, remainder 8, reduced by gcd 8 to "3 1/2".
  int denom = 1 << std::clamp(precision, 0, 8);
  long long units = std::llround(inches * denom);
  long long whole = units / denom, num = units % denom;
  *carry = false;
  QString out = QString::number(whole);
  if (num) {
    int g = std::gcd(int(num), denom);
    out += QStringLiteral(" %1/%2").arg(num / g).arg(denom / g);
  }
  return out;
}

class DrawingUnitService : public CFxDrawingUnitService {
public:
  // Holds the database without owning it; the database owns this service through m_units.
  explicit DrawingUnitService(const CFxDatabase* db) : m_db(db) {}

  // The UCS matrices are worked out when the drawing's UCS changes, not on
  // every conversion.
  const OdGeMatrix3d& UcsToWorld() const {
    // The returned reference points at the cached matrix, which a later refresh overwrites.
    Refresh();
    return m_ucsToWorld;
  }
  OdGeMatrix3d WorldToUcs() const override {
    Refresh();
    return m_worldToUcs;
  }
  void WCS2UCS(OdGePoint3d& p) const override {
    Refresh();
    p = m_worldToUcs * p;
  }
  void UCS2WCS(OdGePoint3d& p) const override {
    Refresh();
    p = m_ucsToWorld * p;
  }

  // A negative mode or precision takes LUNITS or LUPREC from the drawing; the fourth argument is
  // not used.
  CFxString FormatReal(double value, int mode, int precision, int) const override {
    if (mode < 0) mode = m_db->getLUNITS();
    if (precision < 0) precision = m_db->getLUPREC();
    precision = std::clamp(precision, 0, 8);
    // Infinity and NaN are written as Qt prints them, so no feet count is ever taken from them.
    if (!std::isfinite(value)) return QString::number(value);
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const double a = std::fabs(value);
    // Modes 3 and above split the value into whole feet or units; from 1e15 on they fall back to
    // scientific notation, while decimal mode keeps fixed notation.
    if (a >= kLargestCounted && mode >= 3) return QString::number(value, 'E', precision);
    switch (mode) {
      case 1: return QString::number(value, 'E', precision);
      case 3: {  // engineering: feet and decimal inches
        long long feet = (long long)(a / 12.0);
        double inches = a - feet * 12.0;
        QString in = QString::number(inches, 'f', precision);
        // Rounding can lift the inches to 12: 35.9999 at precision 2 gives feet 2 and "12.00",
        // which carries into one more foot and "0.00", so the result reads 3'-0.00".
        if (in.toDouble() >= 12.0) { ++feet; in = QString::number(0.0, 'f', precision); }
        return sign + QStringLiteral("%1'-%2\"").arg(feet).arg(in);
      }
      case 4: {  // architectural: feet and fractional inches
        long long feet = (long long)(a / 12.0);
        bool carry = false;
        QString in = inchesWithFraction(a - feet * 12.0, precision, &carry);
        // Likewise 11.99 remaining inches at precision 2 round to 48 quarters, a whole "12", and
        // become one more foot.
        if (in == QLatin1String("12")) { ++feet; in = QStringLiteral("0"); }
        return sign + QStringLiteral("%1'-%2\"").arg(feet).arg(in);
      }
      // Mode 5 writes the whole value with a fraction and no feet part.
      case 5: {
        bool carry = false;
        return sign + inchesWithFraction(a, precision, &carry);
      }
      // Mode 2, mode 0 and any other code write fixed decimals.
      default: return QString::number(value, 'f', precision);
    }
  }

  CFxString FormatAngle(double radians, int mode, int precision) const override {
    // A negative mode or precision takes AUNITS or AUPREC; the angle is turned into degrees first,
    // which every mode but 2 and 3 uses.
    if (mode < 0) mode = m_db->getAUNITS();
    if (precision < 0) precision = m_db->getAUPREC();
    precision = std::clamp(precision, 0, 8);
    const double deg = radians * 180.0 / OdaPI;
    if (!std::isfinite(deg) || (mode == 1 && std::fabs(deg) >= kLargestCounted))
      return QString::number(deg, 'E', precision);
    switch (mode) {
      // Degrees, minutes and seconds: 1 radian is 57.2958 degrees, so 57 degrees, 17.7468 minutes,
      // 17 minutes and 44.8 seconds, written 57d17'45" with seconds rounded to whole numbers.
      case 1: {
        double a = std::fabs(deg);
        long long d = (long long)a;
        double rest = (a - d) * 60.0;
        long long m = (long long)rest;
        double s = (rest - m) * 60.0;
        return QStringLiteral("%1%2d%3'%4\"").arg(deg < 0 ? "-" : "").arg(d).arg(m).arg(QString::number(s, 'f', 0));
      }
      // Grads: a right angle of pi/2 gives 100g.
      case 2: return QString::number(radians * 200.0 / OdaPI, 'f', precision) + QLatin1Char('g');
      case 3: return QString::number(radians, 'f', precision) + QLatin1Char('r');
      default: return QString::number(deg, 'f', precision);
    }
  }

  // Surrounding blanks are ignored; a negative result is refused unless allowNegative is non-zero,
  // and refused text returns 0.0 with ok false. The second argument is not used.
  double ParseReal(const CFxString& text, int, int allowNegative, bool* ok) const override {
    bool good = false;
    double v = parse(text.trimmed(), &good);
    if (good && v < 0 && !allowNegative) good = false;
    if (ok) *ok = good;
    return good ? v : 0.0;
  }

private:
  // Decimal, scientific, feet-and-inches (1'-3 1/2", 1'3.5", 15") and fractions.
  static double parse(QString s, bool* ok) {
    *ok = false;
    if (s.isEmpty()) return 0.0;
    double sign = 1.0;
    // One leading minus is taken as the sign; a second sign after it, as in "--3" or "-+3", is
    // refused.
    if (s.startsWith(QLatin1Char('-'))) { sign = -1.0; s = s.mid(1).trimmed(); }
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) return 0.0;
    bool plain = false;
    // Plain and scientific numbers are tried first; only text Qt cannot read as a number goes on
    // to the feet-and-inches pattern, and a plain number counts only when finite.
    double v = s.toDouble(&plain);
    if (plain) { *ok = std::isfinite(v); return sign * v; }
    // Every part is optional: feet ending in an apostrophe, a dash, whole inches, a fraction
    // written num/den, and a closing inch mark.
    static const QRegularExpression kFeetInches(
        QStringLiteral("^(?:(\\d+(?:\\.\\d*)?)\\s*')?\\s*-?\\s*(?:(\\d+(?:\\.\\d*)?)?(?:[\\s-]+)?(?:(\\d+)/(\\d+))?\\s*\"?)?$"));
    QRegularExpressionMatch m = kFeetInches.match(s);
    if (!m.hasMatch()) return 0.0;
    // "1'-3 1/2"" gives feet 1, inches 3 plus 1/2, so 1 * 12 + 3.5 = 15.5; results are in inches.
    double feet = m.captured(1).toDouble();
    double inches = m.captured(2).toDouble();
    if (!m.captured(3).isEmpty()) {
      double den = m.captured(4).toDouble();
      // A zero denominator makes the text invalid instead of being divided by.
      if (den == 0) return 0.0;
      inches += m.captured(3).toDouble() / den;
    }
    // The pattern also matches text with no digits at all, such as a lone inch mark; that is
    // refused here.
    if (m.captured(1).isEmpty() && m.captured(2).isEmpty() && m.captured(3).isEmpty()) return 0.0;
    *ok = true;
    return sign * (feet * 12.0 + inches);
  }

  void Refresh() const {
    // ucsChanges() serves as a version number: the matrices are rebuilt only on the first call or
    // when it differs from the count seen last.
    const OdUInt32 changes = m_db->ucsChanges();
    if (m_known && changes == m_changes) return;
    const OdGeVector3d x = m_db->getUCSXDIR(), y = m_db->getUCSYDIR();
    // The Z axis is the normalised cross product of the UCS X and Y directions; the inverse gives
    // the world-to-UCS direction.
    m_ucsToWorld = OdGeMatrix3d::alignedCoordSysToWorld(m_db->getUCSORG(), x, y, x.crossProduct(y).normal());
    m_worldToUcs = m_ucsToWorld.inverse();
    m_changes = changes;
    m_known = true;
  }

  const CFxDatabase* m_db;
  // Mutable so the const conversion methods can refresh the cache.
  mutable bool m_known = false;
  mutable OdUInt32 m_changes = 0;
  mutable OdGeMatrix3d m_ucsToWorld, m_worldToUcs;
};

// Reached only through ACTIVE_DOCUMENT and SetActiveDocument; null until a document is set.
CFxDocument* g_activeDocument = nullptr;
}  // namespace

// Starts with six default scales, given as name, paper units and drawing units; none is filed in
// the drawing until GetScaleObjectIds asks for ids.
CFxDatabase::CFxDatabase()
    : m_units(new DrawingUnitService(this)),
      m_scales{{QStringLiteral("1:1"), 1, 1},   {QStringLiteral("1:2"), 1, 2},     {QStringLiteral("1:4"), 1, 4},
               {QStringLiteral("1:10"), 1, 10}, {QStringLiteral("1:100"), 1, 100}, {QStringLiteral("2:1"), 2, 1}} {}
CFxDatabase::~CFxDatabase() = default;

CFxDrawingUnitService* CFxDatabase::GetDrawingUnitService() const { return m_units.get(); }

void CFxDatabase::SetCurrentAnnotationScale(const CFxString& name, double scale) {
  m_annoScaleName = name;
  m_annoScale = scale;
}

namespace {
using corvane::od;

// Builds a new scale object from the entry and passes it to odSetNamedObject under ACAD_SCALELIST,
// keyed by the scale name; callers keep the returned id at the entry's index in m_scaleIds.
OdDbObjectId fileScale(OdDbDatabase* db, const CFxAnnotationScale& entry) {
  OdDbScalePtr scale = OdDbScale::createObject();
  scale->setScaleName(od(entry.name));
  scale->setUnits(entry.paperUnits, entry.drawingUnits);
  return odSetNamedObject(db, L"ACAD_SCALELIST", od(entry.name), scale.get());
}
}  // namespace

const std::vector<CFxAnnotationScale>& CFxDatabase::GetAnnotationScales() const {
  // Entries with a filed object are re-read from it, so changes made in the drawing show here; an
  // entry whose object does not open as a scale keeps its cached values, and entries beyond
  // m_scaleIds are returned as stored.
  for (size_t i = 0; i < m_scaleIds.size() && i < m_scales.size(); ++i) {
    OdDbObjectPtr object = m_scaleIds[i].openObject();
    if (OdDbScalePtr scale = OdDbScale::cast(object.get()))
      m_scales[i] = {QString::fromStdWString(scale->scaleName().str()), scale->paperUnits(), scale->drawingUnits()};
  }
  return m_scales;
}

void CFxDatabase::AddAnnotationScale(const CFxString& name, double paperUnits, double drawingUnits) {
  // Names compare exactly; an existing name has its units replaced, in the filed object too when
  // one exists.
  for (size_t i = 0; i < m_scales.size(); ++i)
    if (m_scales[i].name == name) {
      m_scales[i] = {name, paperUnits, drawingUnits};
      if (i < m_scaleIds.size()) {
        OdDbObjectPtr object = m_scaleIds[i].openObject(OdDb::kForWrite);
        if (OdDbScalePtr scale = OdDbScale::cast(object.get())) scale->setUnits(paperUnits, drawingUnits);
      }
      return;
    }
  m_scales.push_back({name, paperUnits, drawingUnits});
  // A new scale is filed at once only when the list is already filed; otherwise GetScaleObjectIds
  // files it later, keeping m_scaleIds a leading run of m_scales.
  if (!m_scaleIds.empty()) m_scaleIds.push_back(fileScale(this, m_scales.back()));
}

std::vector<OdDbObjectId> CFxDatabase::GetScaleObjectIds() {
  while (m_scaleIds.size() < m_scales.size()) m_scaleIds.push_back(fileScale(this, m_scales[m_scaleIds.size()]));
  return m_scaleIds;
}

int CFxDatabase::GetActiveViewportNumber() const {
  OdDbObjectPtr object = activeViewportId().openObject();
  OdDbViewportPtr viewport = OdDbViewport::cast(object.get());
  // -1 when the active viewport id does not open as a viewport.
  return viewport.get() ? viewport->number() : -1;
}

CFxDocument::CFxDocument(CFxDatabase* db) : m_db(db), m_view(OdRxObjectImpl<OdGsView>::createObject()) {}

CFxDatabase* FxDatabaseOf(const OdDbObject* object) {
  if (!object) return nullptr;
  OdDbDatabase* db = object->database();
  // Null for a null object, an object outside any database, a database of another class, or while
  // CFxDatabase::desc() is null.
  return db && CFxDatabase::desc() && db->isKindOf(CFxDatabase::desc()) ? static_cast<CFxDatabase*>(db) : nullptr;
}

namespace {
int g_hostInitCount = 0;
}

void FxHostInitialize() {
  // odInitialize runs on every call while class registration happens only on the first, so nested
  // start-ups register once; each call needs a matching FxHostUninitialize.
  odInitialize();
  if (g_hostInitCount++ == 0) CFxDatabase::rxInit();
}

void FxHostUninitialize() {
  // The class is unregistered when the count falls back to zero, before odUninitialize runs; with
  // the count already zero only odUninitialize is called.
  if (g_hostInitCount > 0 && --g_hostInitCount == 0) CFxDatabase::rxUninit();
  odUninitialize();
}

CFxDocument* ACTIVE_DOCUMENT() { return g_activeDocument; }
void SetActiveDocument(CFxDocument* doc) { g_activeDocument = doc; }
