// A seeded campaign of the fuzzer's steps, for builds without libFuzzer:
//   fuzz_campaign [--steps N] [--seed S] [--session-steps K] [--drawing F.dxf]
// Each session starts from a fresh sample drawing (or the DXF file read
// again) and runs K steps drawn from a generator seeded with S and the
// session's number. Over a DXF file each session ends by saving its edits
// into the file's bytes and reading them back: every object must read back
// as the writer writes it from memory, and the erased ones be gone. A
// broken rule prints the last steps and exits 1; sanitizer builds halt on
// the first report of their own.
#include "fuzz/FuzzSteps.h"

#include "DxfSave.h"
#include "DxfWriter.h"
#include "FxDxfDrawing.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

long Option(int argc, char** argv, const char* name, long fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return std::strtol(argv[i + 1], nullptr, 10);
  return fallback;
}

const char* TextOption(int argc, char** argv, const char* name) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
  return nullptr;
}

std::string written(const OdDbObject* object) {
  FxDxfOut out(false);
  bool commonOnly = false;
  FxDxfWriteObject(object, out, &commonOnly);
  return out.joined();
}

// The edits of the session saved into the file's bytes and read back; ""
// when what was read back is what the session had, else what differs.
std::string SavedAndReadBack(const FxDxfSaver& saver, const std::vector<OdDbObjectId>& entities, long* saved,
                             long* refused) {
  std::string patched;
  if (!saver.patch(&patched).ok()) {
    ++*refused;
    return std::string();
  }
  ++*saved;
  CFxDatabasePtr back(new CFxDatabase, kOdRxObjAttach);
  const FxDxfReport report = FxReadDxfBytes(patched, back.get());
  if (!report.error.empty()) return "the saved file does not read: " + report.error;
  for (const OdDbObjectId& id : entities) {
    OdDbObjectPtr was = id.openObject(OdDb::kForRead, true);
    OdDbObjectPtr is = back->getOdDbObjectId(id.getHandle()).openObject();
    const std::string handle = QString::fromStdWString(id.getHandle().ascii().c_str()).toStdString();
    // An attribute goes with its erased reference.
    OdDbObjectPtr owner = was->ownerId().openObject(OdDb::kForRead, true);
    const bool erased = was->isErased() || (owner.get() && owner->isErased());
    if (erased != is.isNull()) return "object " + handle + (is.isNull() ? " lost" : " erased but saved");
    if (is.get() && written(was.get()) != written(is.get()))
      return "object " + handle + " reads back as\n" + written(is.get()) + "instead of\n" + written(was.get());
  }
  return std::string();
}
}  // namespace

int main(int argc, char** argv) {
  const long steps = Option(argc, argv, "--steps", 3000);
  const long seed = Option(argc, argv, "--seed", 20261213);
  const long perSession = Option(argc, argv, "--session-steps", 300);
  const char* drawing = TextOption(argc, argv, "--drawing");
  std::string error;
  if (!fxfuzz::LoadModule(fxfuzz::ModulePath(), error)) {
    std::fprintf(stderr, "fuzz_campaign: the module did not load: %s\n", error.c_str());
    return 2;
  }
  long done = 0, saved = 0, refused = 0;
  std::string fileBytes;
  if (drawing) {
    QFile file(QString::fromLocal8Bit(drawing));
    if (file.open(QIODevice::ReadOnly)) fileBytes = file.readAll().toStdString();
  }
  for (long session = 0; done < steps; ++session) {
    // Bytes enough for the session's steps, from the session's own seed.
    std::mt19937_64 random(uint64_t(seed) * 1000003u + uint64_t(session));
    std::vector<uint8_t> bytes(size_t(perSession) * 48);
    for (uint8_t& b : bytes) b = uint8_t(random());
    fxfuzz::Draws draws(bytes.data(), bytes.size());
    CFxDatabasePtr db;
    FxDxfReport report;
    if (drawing) {
      db = CFxDatabasePtr(new CFxDatabase, kOdRxObjAttach);
      report = FxReadDxfBytes(fileBytes, db.get());
      if (!report.error.empty()) {
        std::fprintf(stderr, "fuzz_campaign: %s: %s\n", drawing, report.error.c_str());
        return 2;
      }
    }
    std::unique_ptr<FxDxfSaver> saver;
    if (drawing) saver = std::make_unique<FxDxfSaver>(fileBytes, db.get());
    fxfuzz::Session run(db, report.entities);
    for (long i = 0; i < perSession && done < steps; ++i, ++done) {
      std::string failure;
      if (!run.Step(draws, failure)) {
        std::fprintf(stderr, "fuzz_campaign: seed %ld, session %ld, step %ld: %s\nlast steps:\n", seed, session, i,
                     failure.c_str());
        for (const std::string& line : run.Log().lines) std::fprintf(stderr, "  %s\n", line.c_str());
        std::fflush(stderr);
        std::_Exit(1);  // the drawing may be past tearing down
      }
    }
    if (saver) {
      const std::string failure = SavedAndReadBack(*saver, report.entities, &saved, &refused);
      if (!failure.empty()) {
        std::fprintf(stderr, "fuzz_campaign: seed %ld, session %ld, saved and read back: %s\nsteps:\n", seed,
                     session, failure.c_str());
        for (const std::string& line : run.Log().lines) std::fprintf(stderr, "  %s\n", line.c_str());
        std::fflush(stderr);
        std::_Exit(1);
      }
    }
  }
  const fxfuzz::Session::Counts& counts = fxfuzz::Session::Totals();
  std::printf("fuzz_campaign: %ld steps clean (seed %ld): %ld values applied, %ld refused, %ld erasures, "
              "%ld undone, %ld objects read in full, %ld rows written back\n",
              done, seed, counts.applied, counts.refused, counts.erased, counts.unerased, counts.read,
              counts.writtenBack);
  if (drawing) std::printf("fuzz_campaign: %ld sessions saved and read back, %ld saves refused\n", saved, refused);
  fxfuzz::UnloadModule();
  return 0;
}
