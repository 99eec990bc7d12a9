// iconforge <outdir> <qrc-file> <source files...>
//
// Finds the icon base names quoted in the sources and writes a PNG and an
// SVG for each under <outdir>, plus a .qrc bundling them. Files whose
// content would not change are left alone.
#include "IconForge.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

using namespace iconforge;

namespace {

// Prints the prefixed message to stderr and returns 1, so "return fail(...)" also serves as main's
// exit code.
int fail(const QString& message) {
  std::fprintf(stderr, "iconforge: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  // args[0] is the program, so only outdir and qrc are required; with no sources the .qrc lists no
  // files.
  if (args.size() < 3)
    return fail(QStringLiteral("usage: iconforge <outdir> <qrc-file> <source files...>"));

  // Relative arguments are resolved against the current directory.
  const QDir outDir(QDir::cleanPath(QDir::current().absoluteFilePath(args[1])));
  const QString qrcPath = QDir::current().absoluteFilePath(args[2]);
  const QDir qrcDir = QFileInfo(qrcPath).absoluteDir();

  QStringList names;
  for (int i = 3; i < args.size(); ++i) {
    QFile f(args[i]);
    if (!f.open(QIODevice::ReadOnly))
      return fail(QStringLiteral("cannot read %1: %2").arg(args[i], f.errorString()));
    names << scanIconNames(f.readAll());
  }
  // Each scan is sorted and unique only within its own file, so the merged list is sorted and
  // deduplicated again, keeping the .qrc order and digest the same from run to run.
  names.sort();
  names.removeDuplicates();

  QCryptographicHash digest(QCryptographicHash::Sha1);
  QStringList listed;
  int changed = 0;
  // Returns 0, or fail's 1, so calls can be chained with ||. The digest takes every file's path
  // and bytes in order, whether rewritten or not, so any change to an icon changes the .qrc;
  // listed paths are relative to the .qrc's directory.
  auto put = [&](const QString& relPath, const QByteArray& data) {
    const QString path = outDir.absoluteFilePath(relPath);
    bool written = false;
    QString error;
    if (!writeIfChanged(path, data, &written, &error)) return fail(error);
    changed += written ? 1 : 0;
    digest.addData(relPath.toUtf8());
    digest.addData(data);
    listed << qrcDir.relativeFilePath(path);
    return 0;
  };

  for (const QString& name : names) {
    const QString folder = folderOf(name);
    // Strips the folder and its separator: "General_Color" -> "Color" -> "Co", and
    // "Misc/Arc_Offset" -> "Arc_Offset".
    const QString text = abbreviation(name.mid(folder.size() + 1));
    const Palette palette = paletteFor(folder);
    // || stops at the first failure: a failed PNG skips its SVG, the loop ends and no .qrc is
    // written.
    if (put(pngPath(name), encodePng(renderIcon(text, palette))) ||
        put(svgPath(name), makeSvg(text, palette, name)))
      return 1;
  }

  bool written = false;
  QString error;
  if (!writeIfChanged(qrcPath, makeQrc(listed, digest.result().toHex()), &written, &error)) return fail(error);
  changed += written ? 1 : 0;
  // Prints only when some file was rewritten, so a rerun with no changes stays silent.
  if (changed) std::printf("iconforge: %d icons, %d files updated\n", int(names.size()), changed);
  return 0;
}
