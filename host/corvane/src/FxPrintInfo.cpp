/*
 * Collects the lines of an object listing and prints the common header of any object.
 * CFxPrintInfoContext turns labels and values into lines, formatting lengths, areas and angles
 * through the drawing's unit service when it has a database and with fixed decimals otherwise, and
 * can express points and vectors in the current UCS. Lines go to the sink when one is set, else
 * into m_lines. Callers check CheckCounter to stop at the line limit; Emit counts lines but never
 * refuses one.
 */
#include "FxPrintInfo.h"
#include "FxUtils.h"

#include "DbEntity.h"
#include "DbSymbolTable.h"

#include <QCoreApplication>

ODRX_DEFINE_MEMBERS(CFxPrintObjectInfoPE, OdRxObject, RXIMPL_CONSTR)

CFxPrintInfoContext::CFxPrintInfoContext(CFxDatabase* db) : m_db(db) {}
CFxPrintInfoContext::~CFxPrintInfoContext() = default;

void CFxPrintInfoContext::Emit(const CFxInfoLine& line) {
  // The count grows for every line, whether sent to the sink or stored.
  ++m_lineCount;
  if (m_sink)
    m_sink(line);
  else
    m_lines.push_back(line);
}

void CFxPrintInfoContext::PrintString(const CFxString& label, const CFxString& value) { Emit({label, value, false}); }
// Unlabelled text is marked by the third field set true.
void CFxPrintInfoContext::PrintString(const CFxString& text) { Emit({CFxString(), text, true}); }

CFxString CFxPrintInfoContext::FormatPoint(const OdGePoint3d& world) const {
  // With m_printInUcs set the point is moved into the UCS first; without a database the matrix is
  // the identity and the point stays in world coordinates.
  OdGePoint3d p = m_printInUcs ? GetWorldToWorkingPlaneMatrix() * world : world;
  CFxDrawingUnitService* u = m_db ? m_db->GetDrawingUnitService() : nullptr;
  // Coordinates use the drawing's length format with the service's default arguments, or four
  // decimals without a database.
  auto f = [u](double v) { return u ? u->FormatReal(v) : QString::number(v, 'f', 4); };
  return QStringLiteral("X=%1  Y=%2  Z=%3").arg(f(p.x), f(p.y), f(p.z));
}

void CFxPrintInfoContext::PrintPoint(const CFxString& label, const OdGePoint3d& point) {
  PrintString(label, FormatPoint(point));
}

void CFxPrintInfoContext::PrintPoint(const CFxString& label, const OdGePoint2d& point) {
  OdGePoint3d p = m_printInUcs ? GetWorldToWorkingPlaneMatrix() * OdGePoint3d(point.x, point.y, 0) : OdGePoint3d(point.x, point.y, 0);
  CFxDrawingUnitService* u = m_db ? m_db->GetDrawingUnitService() : nullptr;
  auto f = [u](double v) { return u ? u->FormatReal(v) : QString::number(v, 'f', 4); };
  PrintString(label, QStringLiteral("X=%1  Y=%2").arg(f(p.x), f(p.y)));
}

void CFxPrintInfoContext::PrintDist(const CFxString& label, double value) {
  CFxDrawingUnitService* u = m_db ? m_db->GetDrawingUnitService() : nullptr;
  PrintString(label, u ? u->FormatReal(value) : QString::number(value, 'f', 4));
}

void CFxPrintInfoContext::PrintArea(const CFxString& label, double value) {
  CFxDrawingUnitService* u = m_db ? m_db->GetDrawingUnitService() : nullptr;
  // Areas use mode 2, which the drawing unit service writes as fixed decimals whatever the
  // drawing's LUNITS.
  PrintString(label, u ? u->FormatReal(value, 2) : QString::number(value, 'f', 4));
}

void CFxPrintInfoContext::PrintAngle(const CFxString& label, double radians) {
  CFxDrawingUnitService* u = m_db ? m_db->GetDrawingUnitService() : nullptr;
  // Without a database the angle is written as whole degrees.
  PrintString(label, u ? u->FormatAngle(radians) : QString::number(radians * 180.0 / OdaPI, 'f', 0));
}

void CFxPrintInfoContext::PrintInt(const CFxString& label, long value) { PrintString(label, QString::number(value)); }

void CFxPrintInfoContext::PrintBool(const CFxString& label, bool value) {
  PrintString(label, value ? QStringLiteral("Yes") : QStringLiteral("No"));
}

void CFxPrintInfoContext::PrintScale(const CFxString& label, double value) {
  PrintString(label, QString::number(value, 'f', 4));
}

void CFxPrintInfoContext::PrintVector3D(const CFxString& label, const OdGeVector3d& vector) {
  // Vectors are turned into the UCS but always written with four decimals, not in drawing units.
  OdGeVector3d v = m_printInUcs ? GetWorldToWorkingPlaneMatrix() * vector : vector;
  PrintString(label, QStringLiteral("X=%1  Y=%2  Z=%3")
                         .arg(QString::number(v.x, 'f', 4), QString::number(v.y, 'f', 4), QString::number(v.z, 'f', 4)));
}

bool CFxPrintInfoContext::CheckCounter() {
  if (m_stopped) return false;
  // A limit of zero or less means no limit; with a limit of 3, the call after three lines stops
  // the listing and every later call returns false.
  if (m_lineLimit > 0 && m_lineCount >= m_lineLimit) m_stopped = true;
  return !m_stopped;
}

OdGeMatrix3d CFxPrintInfoContext::GetWorldToWorkingPlaneMatrix() const {
  // Identity without a database.
  return m_db ? m_db->GetDrawingUnitService()->WorldToUcs() : OdGeMatrix3d();
}

CFxString CFxPrintObjectInfoPE::GetClassNameW(const OdDbObject* object) const {
  QString name = object ? QString::fromStdWString(object->isA()->name().str()) : QString();
  // "OdDbLine" becomes "LINE"; other names are only upper-cased, and a null object gives an empty
  // name.
  if (name.startsWith(QLatin1String("OdDb"))) name = name.mid(4);
  return name.toUpper();
}

void CFxPrintObjectInfoPE::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  PrintObjectHeader(object, context);
}

// "LINE", then Layer, Space and Handle, then colour and linetype when they
// are not taken from the layer.
void CFxPrintObjectInfoPE::PrintObjectHeader(const OdDbObject* object, CFxPrintInfoContext& context) const {
  if (!object) return;
  context.PrintString(GetClassNameW(object));
  OdDbEntityPtr entity = OdDbEntity::cast(object);
  if (entity.get()) {
    context.PrintString(QCoreApplication::translate("info_items", "Layer"), QString::fromStdWString(entity->layer().str()));
    const OdDbDatabase* db = object->database();
    // Only entities owned directly by the paper space block are called paper space; all others are
    // listed as model space.
    const bool paper = db && object->ownerId() == db->getPaperSpaceId();
    context.PrintString(QCoreApplication::translate("info_items", "Space"),
                        paper ? QCoreApplication::translate("info_values", "Paper space")
                              : QCoreApplication::translate("info_values", "Model space"));
  }
  context.PrintString(QCoreApplication::translate("info_items", "Handle"),
                      QString::fromStdWString(object->getDbHandle().ascii().str()));
  if (entity.get()) {
    // Colour and linetype are listed only when they differ from ByLayer; without a database any
    // linetype other than the null id is listed.
    if (!entity->color().isByLayer())
      context.PrintString(QCoreApplication::translate("info_items", "Color"),
                          CFxUtils::ColorToDisplayString(entity->color()));
    if (entity->linetypeId() != (object->database() ? object->database()->getLinetypeByLayerId() : OdDbObjectId()))
      context.PrintString(QCoreApplication::translate("info_items", "Linetype"),
                          QString::fromStdWString(entity->linetype().str()));
  }
}
