#include "HostSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cmath>

QString FxDefaultModulePath() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Kestrelon.tx"));
}

FxHostSession::FxHostSession() { FxHostInitialize(); }

FxHostSession::~FxHostSession() {
  if (m_module) m_module->unload();
  m_module.reset();
  SetActiveDocument(nullptr);
  m_document.reset();
  m_db = nullptr;
  FxHostUninitialize();
}

bool FxHostSession::LoadModule(const QString& path, QString* error) {
  if (!QFileInfo::exists(path)) {
    *error = QStringLiteral("module file %1 does not exist (build the Kestrelon target)").arg(path);
    return false;
  }
  std::string why;
  m_module = OdRxLoadedModule::load(OdString(path.toStdWString()), &why);
  if (!m_module) {
    *error = QStringLiteral("module %1 did not load: %2").arg(path, QString::fromStdString(why));
    return false;
  }
  return true;
}

void FxHostSession::OpenSampleDrawing() {
  m_db = FxCreateSampleDrawing(m_samples);
  m_document = std::make_unique<CFxDocument>(m_db.get());
  SetActiveDocument(m_document.get());
}

void FxHostSession::RotateUcs(double degrees) {
  const double a = degrees * OdaPI / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  m_db->setUCS(m_db->getUCSORG(), OdGeVector3d(c, s, 0), OdGeVector3d(-s, c, 0));
}

OdDbObjectId FxHostSession::FindObject(const QString& hexHandle) const {
  bool ok = false;
  const qulonglong value = hexHandle.toULongLong(&ok, 16);
  return ok && m_db ? m_db->getOdDbObjectId(OdDbHandle(value)) : OdDbObjectId();
}

QString FxHostSession::SampleLabel(const OdDbHandle& handle) const {
  for (const FxSampleObject& s : m_samples)
    if (OdUInt64(s.handle) == OdUInt64(handle)) return QString::fromStdString(s.label);
  return QString();
}
