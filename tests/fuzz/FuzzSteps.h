// Long sequences of palette edits, erasures and undos over the sample
// drawing, drawn from a string of bytes: the same steps serve the seeded
// campaign of the ordinary tests and the coverage-guided fuzzer.
#pragma once

#include "FxDatabase.h"
#include "FxPropertyPEImpl.h"
#include "SampleDrawing.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fxfuzz {

// The bytes a sequence is drawn from; past their end every draw is 0.
class Draws {
public:
  Draws(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  bool Done() const { return m_pos >= m_size; }
  uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
  uint32_t Word();
  // A number below n (n > 0).
  uint32_t Below(uint32_t n) { return Word() % n; }
  double AnyDouble();

private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_pos = 0;
};

// What a step did, for the record of a failing sequence.
struct StepLog {
  std::vector<std::string> lines;
  void Add(std::string line);
};

// The sample drawing, made active, and the objects a step may pick: the
// entities of model space, the vertices they own, and the records of the
// layer, linetype, text style and block tables.
class Session {
public:
  // A fresh sample drawing.
  Session();
  // A drawing read elsewhere (a DXF file) and its entities, model space and
  // sheet; the session makes it the active document.
  Session(CFxDatabasePtr drawing, const std::vector<OdDbObjectId>& entities);
  ~Session();

  // Runs one step. False, with the broken rule in `failure`, when a setter
  // answered other than 5100 or -5001, changed an object it refused, or
  // changed the object's open mode, or when writing back the value a row
  // shows changed what the palette shows of the object.
  bool Step(Draws& draws, std::string& failure);
  const StepLog& Log() const { return m_log; }

  // What the steps did, for a campaign's summary.
  struct Counts {
    long applied = 0, refused = 0, erased = 0, unerased = 0, read = 0, writtenBack = 0;
  };
  static Counts& Totals();

private:
  bool SetRow(Draws& draws, std::string& failure);
  bool WriteBack(Draws& draws, std::string& failure);
  const OdDbObjectId& AnyEditedObject(Draws& draws);
  void Erase(Draws& draws);
  void Unerase(Draws& draws);
  void ReadAll(const OdDbObjectId& id, Draws& draws);
  CFxVariant AnyValue(Draws& draws);
  CFxVariant Fitting(Draws& draws, int kind, const CFxVariant& shown);
  void Heat(const OdDbObjectId& id);
  CFxVariant AnyContext(Draws& draws);
  const OdDbObjectId& AnyObject(Draws& draws) { return m_objects[draws.Below(uint32_t(m_objects.size()))]; }

  std::vector<FxSampleObject> m_samples;  // the sample's own list, records, styles and groups included
  CFxDatabasePtr m_db;
  std::unique_ptr<CFxDocument> m_doc;
  std::vector<OdDbObjectId> m_objects;    // every object a step may pick
  std::vector<OdDbObjectId> m_erasable;   // those an erasure may take away
  std::vector<OdDbObjectId> m_erased;
  std::vector<OdDbObjectId> m_hot;        // objects edited last, owners of what went
  StepLog m_log;
};

// The module file next to the running executable.
std::string ModulePath();

// Loads the module into the process once (the QCoreApplication and the
// host's classes with it); false when it does not load.
bool LoadModule(const std::string& path, std::string& error);
// For the fuzzer's targets: loads the module next to the executable once,
// and aborts when it does not load.
void LoadModuleOrAbort();
// Unloads it again, before the process ends (a run that never ends it, as
// the fuzzer's, leaves it loaded).
void UnloadModule();

}  // namespace fxfuzz
