// The module's translation catalogues against what the module really asks
// for. A recording translator is installed before the module loads, then
// every palette row and every listing of the sample drawing is shown and
// every setter is given values it refuses (so that its messages are asked
// for too). Each (context, text) asked for must be in a template that
// lupdate makes from the sources (the module's, or the host's for its own
// common lines): a text built at run time, or one marked under another
// context than it is looked up in, is a text no translator can translate.
// The German catalogues must translate every entry.
#include "Commands.h"
#include "HostSession.h"
#include "Readout.h"
#include "Report.h"

#include "FxSystemServices.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

struct Entry {
  QString translation;
  bool finished = false;
};
// context -> source -> translation
typedef std::map<QString, std::map<QString, Entry>> Catalogue;

Catalogue ReadCatalogue(const QString& path) {
  Catalogue out;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read " << path.toStdString();
    return out;
  }
  QXmlStreamReader xml(&file);
  QString context, source;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("source")) {
      source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      Entry& e = out[context][source];
      e.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
      e.translation = xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return out;
}

// The catalogues: the module's and the host's, each a template and its
// translations.
const char* const kCatalogues[] = {"/translations/kestrelon", "/host/translations/host"};

QString CataloguePath(const char* catalogue, const char* suffix) {
  return QStringLiteral(KESTRELON_SOURCE_DIR) + QLatin1String(catalogue) + QLatin1String(suffix);
}

// Every template in one.
Catalogue Templates() {
  Catalogue all;
  for (const char* catalogue : kCatalogues)
    for (auto& [context, sources] : ReadCatalogue(CataloguePath(catalogue, ".ts")))
      all[context].insert(sources.begin(), sources.end());
  return all;
}

// Records what is asked; translates nothing.
class RecordingTranslator : public QTranslator {
public:
  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
    Q_UNUSED(disambiguation);
    Q_UNUSED(n);
    if (context && source) asked.insert({QString::fromUtf8(context), QString::fromUtf8(source)});
    return QString();
  }
  bool isEmpty() const override { return false; }
  mutable std::set<std::pair<QString, QString>> asked;
};

// Values of every kind, each refused by some setter.
std::vector<CFxVariant> RefusedValues() {
  return {CFxVariant(), CFxVariant(QStringLiteral("?")), CFxVariant(-1.0, true), CFxVariant(0.0, true),
          CFxVariant(-1L), CFxVariant(0L), CFxVariant(999999L), CFxVariant(1e300, true)};
}

// Shows the whole sample drawing and tries every setter.
void ShowEverything(FxHostSession& session) {
  std::vector<OdDbObjectId> ids;
  for (const FxSampleObject& s : session.SampleObjects()) ids.push_back(session.Database()->getOdDbObjectId(s.handle));
  ids.push_back(session.Database()->activeViewportId());
  FxObjectReportOptions report;
  for (const OdDbObjectId& id : ids) {
    for (int vertex : {0, 1}) {
      report.vertex = vertex;
      FxObjectJson(id, session.Database(), QString(), report);
    }
  }
  for (const OdDbObjectId& id : ids) {
    OdDbObjectPtr object = id.openObject(OdDb::kForWrite);
    if (object.isNull()) continue;
    CFxPropertyPEImpl* provider = FxProviderOf(object->isA());
    if (!provider) continue;
    CKestrelonContainerPtr rows = provider->Describe(object.get());
    for (int i = 0; rows.get() && i < rows->GetCount(); ++i) {
      const CFxPropertyDescription* desc = rows->GetAt(i);
      FxSetMethod set = desc->GetSetMethod();
      if (!set) continue;
      for (const CFxVariant& value : RefusedValues()) {
        try {
          set(object.get(), desc, value, FxRowContext(desc, 0));
        } catch (...) {
        }
      }
    }
  }
  GetFxSystemServices()->TakeRecorded();
}

QString Dump(const std::set<std::pair<QString, QString>>& pairs) {
  QString out;
  for (const auto& p : pairs) out += QStringLiteral("  %1: \"%2\"\n").arg(p.first, p.second);
  return out;
}

TEST(Catalogue, EveryTextTheModuleAsksForIsInTheTemplate) {
  const Catalogue catalogue = Templates();
  ASSERT_FALSE(catalogue.empty());

  RecordingTranslator recorder;
  QCoreApplication::installTranslator(&recorder);
  {
    FxHostSession session;
    QString error;
    ASSERT_TRUE(session.LoadModule(FxDefaultModulePath(), &error)) << error.toStdString();
    session.OpenSampleDrawing();
    ShowEverything(session);
  }
  QCoreApplication::removeTranslator(&recorder);

  std::set<std::pair<QString, QString>> missing;
  std::set<QString> contexts;
  for (const auto& [context, source] : recorder.asked) {
    contexts.insert(context);
    // Qt's own contexts are Qt's to translate.
    if (context.startsWith('Q')) continue;
    auto c = catalogue.find(context);
    if (c == catalogue.end() || !c->second.count(source)) missing.insert({context, source});
  }
  // The listing and the palette were both really shown.
  for (const char* context : {"property_groups", "property_types", "entity_types", "info_items", "errors"})
    EXPECT_TRUE(contexts.count(QLatin1String(context))) << "nothing asked under " << context;
  EXPECT_TRUE(missing.empty()) << "asked for, but in no template:\n" << Dump(missing).toStdString();
}

// "%1" in the source, "%1" in the translation.
std::multiset<QString> Placeholders(const QString& text) {
  std::multiset<QString> out;
  QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%[0-9Ln]+")).globalMatch(text);
  while (it.hasNext()) out.insert(it.next().captured());
  return out;
}

// Palette rows and values, object class names, listing texts, messages. A
// word may read differently as a class name than as a row's category
// ("Tolerance": the frame, "Tolerances": the group of rows).
QString KindOf(const QString& context) {
  if (context.startsWith(QLatin1String("property_"))) return QStringLiteral("palette");
  if (context == QLatin1String("entity_types")) return QStringLiteral("classes");
  if (context.startsWith(QLatin1String("info_"))) return QStringLiteral("listing");
  return QStringLiteral("messages");
}

TEST(Catalogue, TheGermanTranslationIsCompleteAndConsistent) {
  QStringList problems;
  Catalogue german;
  for (const char* name : kCatalogues) {
    const Catalogue catalogue = ReadCatalogue(CataloguePath(name, ".ts"));
    const Catalogue translated = ReadCatalogue(CataloguePath(name, "_de.ts"));
    for (const auto& [context, sources] : catalogue) {
      for (const auto& source : sources) {
        auto c = translated.find(context);
        if (c == translated.end() || !c->second.count(source.first)) {
          problems << QStringLiteral("missing %1: \"%2\"").arg(context, source.first);
          continue;
        }
        const Entry& e = c->second.at(source.first);
        if (!e.finished || e.translation.isEmpty())
          problems << QStringLiteral("unfinished %1: \"%2\"").arg(context, source.first);
        else if (Placeholders(e.translation) != Placeholders(source.first))
          problems << QStringLiteral("placeholders differ %1: \"%2\" -> \"%3\"").arg(context, source.first, e.translation);
      }
    }
    for (auto& [context, sources] : translated) german[context].insert(sources.begin(), sources.end());
  }
  // The same text reads the same wherever it appears in one kind of context.
  std::map<std::pair<QString, QString>, std::map<QString, QString>> seen;  // (kind, source) -> translation -> context
  for (const auto& [context, sources] : german)
    for (const auto& [source, e] : sources)
      if (e.finished) seen[{KindOf(context), source}][e.translation] = context;
  for (const auto& [key, translations] : seen) {
    if (translations.size() < 2) continue;
    QStringList ways;
    for (const auto& [translation, context] : translations) ways << QStringLiteral("%1 \"%2\"").arg(context, translation);
    problems << QStringLiteral("\"%1\" translated differently: %2").arg(key.second, ways.join(QStringLiteral(", ")));
  }
  EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
