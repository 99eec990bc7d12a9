/*
 * Turns the host's argument list into an FxOptions. FxParseOptions walks the arguments once: each
 * word that starts with "--", or is "-h", goes to Parser::option, which may consume the following
 * argument as its value through the shared index `next`; every other word is collected as a
 * positional word. Once every argument is read, Parser::command reads the positional words as a
 * command and its arguments, and FxParseOptions then rejects options that do not fit that command.
 * Any failure puts a message in the caller's error string and returns false, with the options
 * possibly part filled.
 */
#include "Options.h"

namespace {

// The state of one parse. `next` is the index of the first argument not yet consumed; option
// handlers advance it when they take a separate value, so the loop in FxParseOptions skips that
// value.
struct Parser {
  QStringList args;
  int next = 0;
  FxOptions* options;
  QString* error;

  bool fail(const QString& why) {
    *error = why;
    return false;
  }

  // "--name value" or "--name=value".
  bool takeValue(const QString& name, QString inlineValue, QString* out) {
    // A null inlineValue means the argument had no '='. "--name=" gives an empty but not null
    // value, which is taken as it is.
    if (!inlineValue.isNull()) {
      *out = inlineValue;
      return true;
    }
    // The next argument is consumed whatever it looks like, so "--category --json" makes "--json"
    // the category.
    if (next >= args.size()) return fail(QStringLiteral("%1 needs a value").arg(name));
    *out = args[next++];
    return true;
  }

  // QString::toInt fails on text that is not a whole number or does not fit an int. Example:
  // "--limit -1" takes "-1" as the value (it does not start with "--"), then fails the minimum 0.
  bool takeInt(const QString& name, const QString& inlineValue, int minimum, int* out) {
    QString text;
    if (!takeValue(name, inlineValue, &text)) return false;
    bool ok = false;
    *out = text.toInt(&ok);
    if (!ok || *out < minimum)
      return fail(QStringLiteral("%1 needs a whole number from %2: %3").arg(name).arg(minimum).arg(text));
    return true;
  }

  // "R,C" (one cell) or "R1,C1:R2,C2" (the range between two corners).
  bool takeCells(const QString& text) {
    // Example: "2,3:5,7" gives cells {2, 3, 5, 7}, and "4,1" gives {4, 1, 4, 1}. A second ':', a
    // corner without exactly one ',', a part that is not a number, or a negative part returns
    // false. Cells already written stay written then, but hasCells stays false.
    const QStringList corners = text.split(QLatin1Char(':'));
    if (corners.size() > 2) return false;
    for (int corner = 0; corner < corners.size(); ++corner) {
      const QStringList parts = corners[corner].split(QLatin1Char(','));
      if (parts.size() != 2) return false;
      for (int i = 0; i < 2; ++i) {
        bool ok = false;
        options->cells[corner * 2 + i] = parts[i].trimmed().toLong(&ok);
        if (!ok || options->cells[corner * 2 + i] < 0) return false;
      }
    }
    // One cell is the range whose two corners coincide.
    if (corners.size() == 1) {
      options->cells[2] = options->cells[0];
      options->cells[3] = options->cells[1];
    }
    options->hasCells = true;
    return true;
  }

  bool option(const QString& arg) {
    // Only the first '=' splits, so "--ucs=a=b" has the name "--ucs" and the value "a=b".
    const int eq = arg.indexOf(QLatin1Char('='));
    const QString name = eq < 0 ? arg : arg.left(eq);
    const QString inlineValue = eq < 0 ? QString() : arg.mid(eq + 1);
    if (name == QLatin1String("--json") || name == QLatin1String("--help") || name == QLatin1String("-h")) {
      (name == QLatin1String("--json") ? options->json : options->help) = true;
      return true;
    }
    if (name == QLatin1String("--sheet")) {
      options->onSheet = true;
      return true;
    }
    // The minimum is 1 because 0 in insideViewport means not inside any viewport. Occurrences are
    // counted from 1 as well.
    if (name == QLatin1String("--viewport")) return takeInt(name, inlineValue, 1, &options->insideViewport);
    if (name == QLatin1String("--limit")) return takeInt(name, inlineValue, 0, &options->limit);
    // --context fills `vertex`, the index given to per-vertex rows.
    if (name == QLatin1String("--context")) return takeInt(name, inlineValue, 0, &options->vertex);
    if (name == QLatin1String("--occurrence")) return takeInt(name, inlineValue, 1, &options->occurrence);
    if (name == QLatin1String("--category")) return takeValue(name, inlineValue, &options->category);
    if (name == QLatin1String("--lang")) return takeValue(name, inlineValue, &options->language);
    if (name == QLatin1String("--drawing")) return takeValue(name, inlineValue, &options->drawing);
    if (name == QLatin1String("--module")) return takeValue(name, inlineValue, &options->modulePath);
    if (name == QLatin1String("--save")) return takeValue(name, inlineValue, &options->saveTo);
    if (name == QLatin1String("--in-place")) {
      options->inPlace = true;
      return true;
    }
    // The word's place in its table becomes the stored number, matched without regard to case.
    // Linear units are stored one higher: "--units Architectural" gives 4, and "--angles grads"
    // gives 2.
    if (name == QLatin1String("--units") || name == QLatin1String("--angles")) {
      static const char* const kLinear[] = {"scientific", "decimal", "engineering", "architectural", "fractional"};
      static const char* const kAngular[] = {"degrees", "dms", "grads", "radians", "surveyor"};
      const bool linear = name == QLatin1String("--units");
      QString word;
      if (!takeValue(name, inlineValue, &word)) return false;
      for (int i = 0; i < 5; ++i) {
        if (word.compare(QLatin1String(linear ? kLinear[i] : kAngular[i]), Qt::CaseInsensitive) != 0) continue;
        (linear ? options->linearUnits : options->angularUnits) = linear ? i + 1 : i;
        return true;
      }
      return fail(linear ? QStringLiteral("--units takes scientific, decimal, engineering, architectural or fractional")
                         : QStringLiteral("--angles takes degrees, dms, grads, radians or surveyor"));
    }
    if (name == QLatin1String("--precision")) {
      if (!takeInt(name, inlineValue, 0, &options->precision)) return false;
      // takeInt checks only the lower bound, so the upper bound of 8 is checked here. A value such
      // as 9 is already stored in precision when this fails.
      return options->precision <= 8 || fail(QStringLiteral("--precision takes 0 to 8"));
    }
    if (name == QLatin1String("--list-ucs") || name == QLatin1String("--progress")) {
      (name == QLatin1String("--progress") ? options->progress : options->listInUcs) = true;
      return true;
    }
    // --select may be repeated. Each value is appended whole; commas inside it are not split here.
    if (name == QLatin1String("--select")) {
      QString entry;
      if (!takeValue(name, inlineValue, &entry)) return false;
      options->select << entry;
      return true;
    }
    if (name == QLatin1String("--cells")) {
      QString text;
      if (!takeValue(name, inlineValue, &text)) return false;
      return takeCells(text) || fail(QStringLiteral("--cells needs ROW,COLUMN or ROW,COLUMN:ROW,COLUMN: %1").arg(text));
    }
    if (name == QLatin1String("--ucs")) {
      QString text;
      if (!takeValue(name, inlineValue, &text)) return false;
      options->ucsDegrees = text.toDouble(&options->hasUcs);
      return options->hasUcs || fail(QStringLiteral("--ucs needs an angle in degrees: %1").arg(text));
    }
    // The message quotes the whole argument, inline value included.
    return fail(QStringLiteral("unknown option %1").arg(arg));
  }

  // With no positional words the command stays at its default, kShow with no object. area, action
  // and show check their own arguments and return early. list, classes, none and set fall through
  // to the checks below.
  bool command(const QStringList& positional) {
    if (positional.isEmpty()) return true;
    const QString& name = positional[0];
    const int count = positional.size() - 1;
    if (name == QLatin1String("list"))
      options->command = FxOptions::kList;
    else if (name == QLatin1String("classes"))
      options->command = FxOptions::kClasses;
    else if (name == QLatin1String("set"))
      options->command = FxOptions::kSet;
    else if (name == QLatin1String("none"))
      options->command = FxOptions::kNothingSelected;
    else if (name == QLatin1String("area")) {
      options->command = FxOptions::kArea;
      if (count < 1) return fail(QStringLiteral("area needs one object or more"));
      options->objects = positional.mid(1);
      return true;
    } else if (name == QLatin1String("action")) {
      options->command = FxOptions::kAction;
      // The first argument is the row name and the rest are the objects, at least one of them.
      if (count < 2) return fail(QStringLiteral("action needs \"<property name>\" and one object or more"));
      options->property = positional[1];
      options->objects = positional.mid(2);
      return true;
    } else if (name == QLatin1String("show")) {
      options->command = FxOptions::kShow;
      // show with no argument leaves handle empty, which the usage text gives as every sample
      // object.
      if (count > 1) return fail(QStringLiteral("show takes one object at most"));
      if (count == 1) options->handle = positional[1];
      return true;
    } else
      return fail(QStringLiteral("unknown command %1").arg(name));
    // Only list, classes, none or set can reach this point, and of these only set takes arguments.
    if (options->command != FxOptions::kSet)
      return count == 0 || fail(QStringLiteral("%1 takes no arguments").arg(name));
    // --select is already known here because options are all parsed before the command.
    if (!options->select.isEmpty()) {
      // The selection names the objects.
      if (count != 2) return fail(QStringLiteral("set with --select needs \"<property name>\" <value>"));
      options->property = positional[1];
      options->value = positional[2];
      return true;
    }
    // Example: set 1A "Color" 3 gives the handle "1A", the property "Color" and the value "3".
    if (count != 3) return fail(QStringLiteral("set needs <handle or name> \"<property name>\" <value>"));
    options->handle = positional[1];
    options->property = positional[2];
    options->value = positional[3];
    return true;
  }
};

// Only a leading "--" marks an option. A lone "-" or "-0.5" is positional.
bool isOption(const QString& arg) { return arg.startsWith(QLatin1String("--")) || arg == QLatin1String("-h"); }

}  // namespace

bool FxParseOptions(const QStringList& args, FxOptions* options, QString* error) {
  Parser p{args, 0, options, error};
  QStringList positional;
  // Options and positional words may be interleaved: "set --json 1A Color 3" reads the same as
  // with --json at the end.
  while (p.next < args.size()) {
    const QString arg = args[p.next++];
    if (!isOption(arg))
      positional << arg;  // values such as -5 are positional too
    else if (!p.option(arg))
      return false;
  }
  // The command is read only after all options, because the number of arguments set takes depends
  // on whether --select appears anywhere on the line.
  if (!p.command(positional)) return false;
  // The checks below reject combinations in which the options and the command do not fit together.
  if (!options->select.isEmpty() && options->command != FxOptions::kShow && options->command != FxOptions::kSet)
    return p.fail(QStringLiteral("--select goes with show or set"));
  if (!options->select.isEmpty() && !options->handle.isEmpty())
    return p.fail(QStringLiteral("--select names the objects; show takes none then"));
  // --cells needs one named object in handle, which only show <object> and set <handle> fill. area
  // and action fill `objects` instead, so they fail here.
  if (options->hasCells && (options->handle.isEmpty() || !options->select.isEmpty()))
    return p.fail(QStringLiteral("--cells goes with show or set of one table"));
  // Saving needs a DXF file that was read. The sample drawing has no file to patch.
  if ((options->inPlace || !options->saveTo.isEmpty()) && options->drawing.isEmpty())
    return p.fail(QStringLiteral("--save and --in-place save a --drawing"));
  if (options->inPlace && !options->saveTo.isEmpty())
    return p.fail(QStringLiteral("--save and --in-place exclude each other"));
  return true;
}

QString FxUsage() {
  return QStringLiteral(
      "usage: fxhost [command] [options]\n"
      "\n"
      "Loads the Kestrelon module, makes the built-in sample drawing and shows\n"
      "what the Properties palette and the object listing show for it.\n"
      "\n"
      "commands:\n"
      "  (none), show                    every sample object: its rows and its listing\n"
      "  show <object>                   one object, by handle or by name (layers,\n"
      "                                  styles, views, groups)\n"
      "  none                            the palette with nothing selected\n"
      "  list [--limit N]                only the listings; N lines at most per object\n"
      "  set <object> \"<name>\" <value>   edit one row as the palette would\n"
      "      [--category C] [--context N] [--occurrence N]\n"
      "  classes                         provider and printer of every database class\n"
      "  area <object>...                the additive area of hatches and polylines: the\n"
      "                                  area their union covers\n"
      "  action \"<name>\" <object>...    run the group action of the first object's row\n"
      "                                  of that name over the objects (\"Annotative\n"
      "                                  Scale\": the scales dialog)\n"
      "\n"
      "options:\n"
      "  --json           machine-readable output\n"
      "  --context N      vertex index given to per-vertex rows (default 0)\n"
      "  --occurrence N   set the N-th row of that name (from 1; rows of attributes\n"
      "                   that share a tag carry the same name)\n"
      "  --ucs DEGREES    rotate the current UCS about Z first\n"
      "  --units WORD     the drawing's linear units: scientific, decimal, engineering,\n"
      "                   architectural, fractional (--precision N: 0 to 8 places)\n"
      "  --angles WORD    the drawing's angular units: degrees, dms, grads, radians,\n"
      "                   surveyor\n"
      "  --list-ucs       print listings in the current UCS\n"
      "  --sheet          work on the sheet Sheet1 (its overall viewport active)\n"
      "  --viewport N     work inside viewport number N of Sheet1\n"
      "  --cells R,C[:R2,C2]  select cells of the table shown or edited (rows and\n"
      "                   columns from 0, a corner beyond the table is cut back):\n"
      "                   its cell rows follow, with *VARIES* where the cells differ\n"
      "  --lang LANG      install the module's translation for LANG (de), or a .qm file\n"
      "  --module PATH    the module file (default: Kestrelon.tx next to fxhost, or\n"
      "                   where it is installed)\n"
      "  --select OBJECTS the palette over a selection: handles or names, \"all\" (model\n"
      "                   space) or a class (OdDbLine: the sample objects of that class\n"
      "                   and its subclasses), comma-separated or repeated; rows all\n"
      "                   share, with their common value or *VARIES*; with set, the\n"
      "                   edit goes to every selected object: set \"<property>\" <value>\n"
      "  --drawing FILE   show a text DXF file instead of the sample; its objects are\n"
      "                   named by their handles in the file (exit code 4 when it\n"
      "                   cannot be read); skipped kinds are counted on stderr\n"
      "  --save OUT.dxf   after the command, the drawing file with the edits made\n"
      "                   written to OUT.dxf: only the records of changed objects\n"
      "                   are written anew (without --save nothing is written)\n"
      "  --in-place       the same over the drawing file, the file as read kept\n"
      "                   as FILE.bak\n"
      "  --help           this text\n"
      "\n"
      "set values: numbers in the drawing's units (angles in its angular units),\n"
      "colours as ByLayer, ByBlock, 1-255, a colour name or r,g,b, transparency as\n"
      "ByLayer, ByBlock or 0-90, lineweights as ByLayer, ByBlock, Default, 0.25 mm\n"
      "or 25, layers and linetypes by name, any object as #<hex handle>, choices\n"
      "by tag or label.\n"
      "\n"
      "exit codes: 0 done, 1 the setter refused or threw, 2 usage error or\n"
      "unknown handle or row, 3 the module did not load; 1 too when the edits\n"
      "cannot be saved (nothing is written then).\n");
}
