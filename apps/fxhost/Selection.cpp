/*
 * Resolves --select entries into object ids without repeats, builds a CFxSelectionPalette over
 * them with each row's vertex context, and prints the merged rows as JSON or as aligned text. For
 * the set command it finds the shared row, parses the value against the row's kind and custom
 * type, and applies it to all selected objects. It then refreshes the palette and reports how many
 * objects took or refused the edit. The exit code is usage on a resolve, lookup or parse failure,
 * refused when any object refused, and ok otherwise.
 */
#include "Selection.h"

#include "Commands.h"
#include "Report.h"
#include "TextRender.h"
#include "ValueParse.h"

#include "FxSelectionPalette.h"
#include "FxSystemServices.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <set>

namespace {

QString handleText(const OdDbObjectId& id) { return QString::fromStdWString(id.getHandle().ascii().str()); }

QJsonArray handlesJson(const std::vector<OdDbObjectId>& ids) {
  QJsonArray out;
  for (const OdDbObjectId& id : ids) out.append(handleText(id));
  return out;
}

// Copies the merged rows into FxRow so the shared text and JSON writers can format them; error
// stays empty.
std::vector<FxRow> rowsOf(const CFxSelectionPalette& palette) {
  std::vector<FxRow> rows;
  for (const CFxMergedRow& merged : palette.Rows()) {
    FxRow row;
    row.desc = merged.desc;
    row.value = merged.value;
    row.readOnly = merged.readOnly;
    rows.push_back(row);
  }
  return rows;
}

// rows must come from this palette, so rows[i] matches palette.Rows()[i]. The varies flag is added
// on top of the usual property JSON.
QJsonArray rowsJson(const CFxSelectionPalette& palette, const std::vector<FxRow>& rows, const CFxDatabase* db) {
  QJsonArray out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    QJsonObject o = FxPropertyJson(rows[i], db);
    o["varies"] = palette.Rows()[i].varies;
    out.append(o);
  }
  return out;
}

// Only classes derived from OdDbObject count, so an entry naming any other class falls through to
// the object lookup.
const OdRxClass* classNamed(const QString& name) {
  const OdRxClass* cls = odrxFindClass(OdString(name.toStdWString().c_str()));
  return cls && OdDbObject::desc() && cls->isDerivedFrom(OdDbObject::desc()) ? cls : nullptr;
}

}  // namespace

bool FxResolveSelection(const FxHostSession& session, const QStringList& entries, std::vector<OdDbObjectId>* ids,
                        QString* error) {
  // seen drops repeats while ids keeps the order of first appearance. For example, "all,1A" with
  // 1A in model space adds 1A once.
  std::set<OdDbObjectId> seen;
  auto add = [&](const OdDbObjectId& id) {
    if (seen.insert(id).second) ids->push_back(id);
  };
  CFxDatabase* db = session.Database();
  for (const QString& list : entries) {
    // Each argument may hold several comma-separated entries, and empty pieces are skipped: "a,,b"
    // yields a and b.
    for (const QString& entry : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      if (entry == QLatin1String("all")) {
        for (const OdDbObjectId& id : FxModelSpaceIds(db)) add(id);
        continue;
      }
      if (const OdRxClass* cls = classNamed(entry)) {
        const size_t before = ids->size();
        // A class entry matches only the session's sample objects of that class or a derived one,
        // not all of model space.
        for (const FxSampleObject& sample : session.SampleObjects()) {
          const OdDbObjectId id = db->getOdDbObjectId(sample.handle);
          OdDbObjectPtr object = id.openObject();
          if (!object.isNull() && object->isKindOf(cls)) add(id);
        }
        // Adding nothing is an error only when nothing was selected before. "1A,SomeClass" with no
        // matching sample keeps 1A, while "SomeClass" alone fails. Samples that were all selected
        // already also add nothing and pass here.
        if (ids->size() == before && !seen.empty()) continue;
        if (ids->size() == before) {
          *error = QStringLiteral("no sample object of class %1").arg(entry);
          return false;
        }
        continue;
      }
      // Any other entry is looked up as a handle or a name.
      const OdDbObjectId id = session.FindObject(entry);
      if (id.isNull()) {
        *error = QStringLiteral("no object, name or class %1").arg(entry);
        return false;
      }
      add(id);
    }
  }
  // error is set only for an empty result, which is also the only case that returns false after
  // the loop.
  if (ids->empty()) *error = QStringLiteral("the selection is empty");
  return !ids->empty();
}

int FxRunSelection(FxHostSession& session, const FxOptions& options) {
  std::vector<OdDbObjectId> ids;
  QString error;
  if (!FxResolveSelection(session, options.select, &ids, &error)) return FxFail(options, kFxExitUsage, error);
  CFxDatabase* db = session.Database();
  const int vertex = options.vertex;
  // The lambda captures vertex by value, so it stays valid for as long as the palette calls it.
  CFxSelectionPalette palette(ids, [vertex](const CFxPropertyDescription* d) { return FxRowContext(d, vertex); });

  QJsonObject report{{"selection", handlesJson(palette.Selection())}};
  QString out;
  int code = kFxExitOk;
  if (options.command == FxOptions::kSet) {
    // Find returns a negative index when the selection shares no row with that name and category.
    const int index = palette.Find(options.property, options.category);
    if (index < 0)
      return FxFail(options, kFxExitUsage,
                    QStringLiteral("the selection shares no row \"%1\"%2")
                        .arg(options.property, options.category.isEmpty()
                                                   ? QString()
                                                   : QStringLiteral(" in \"%1\"").arg(options.category)));
    const CFxMergedRow row = palette.Rows()[size_t(index)];  // a copy: Refresh() reads the rows anew
    const FxParsedValue parsed =
        FxParseValue(options.value, row.desc->GetType().GetKind(), row.desc->GetType().GetCustomType(), row.first, db);
    if (!parsed.ok())
      return FxFail(options, kFxExitUsage, QStringLiteral("%1/%2: %3").arg(row.category, row.name, parsed.error));
    GetFxSystemServices()->TakeRecorded();
    const CFxBulkEditResult result = palette.Set(index, parsed.value);
    GetFxSystemServices()->TakeRecorded();
    // Refreshes after the edit so the rows printed below show the values as they are after Set.
    palette.Refresh();
    QJsonObject edit{{"category", row.category},
                     {"property", row.name},
                     {"applied", result.applied},
                     {"refused", result.refused}};
    out += QStringLiteral("set %1/%2: %3 applied, %4 refused\n")
               .arg(row.category, row.name)
               .arg(result.applied)
               .arg(result.refused);
    // Only the first refusal is detailed. The exit code becomes refused, but the full report is
    // still printed.
    if (result.refused > 0) {
      // QJsonValue holds every number as a double, hence the conversion of the code.
      edit["firstRefusal"] = QJsonObject{{"handle", handleText(result.firstRefused)},
                                         {"code", double(result.firstCode)},
                                         {"message", result.firstMessage}};
      out += QStringLiteral("  first refusal: %1 (%2)%3\n")
                 .arg(handleText(result.firstRefused))
                 .arg(result.firstCode)
                 .arg(result.firstMessage.isEmpty() ? QString() : QStringLiteral(": ") + result.firstMessage);
      code = kFxExitRefused;
    }
    report["edit"] = edit;
  }
  // Built after any edit and refresh, so both output forms show the current values.
  const std::vector<FxRow> rows = rowsOf(palette);
  if (options.json) {
    report["properties"] = rowsJson(palette, rows, db);
    FxPrintJson(report);
    return code;
  }
  QStringList handles;
  for (const OdDbObjectId& id : palette.Selection()) handles << handleText(id);
  out += QStringLiteral("selection of %1: %2\n").arg(handles.size()).arg(handles.join(QLatin1Char(' ')));
  std::string text;
  FxAppendUtf8(&text, out);
  FxWritePropertiesText(&text, rows, FxRowTexts(rows, db), 1);
  FxPrint(text);
  return code;
}
