// Annotation scaling of drawing objects as the host keeps it. An annotative
// object carries the scales it is drawn at as extended data of
// "AcadAnnotative"; one whose orientation follows the sheet also carries
// extended data of "AcadAnnoPO".
#pragma once

#include "FxDatabase.h"

#include "DbViewport.h"

class CFxObjectAnnotationContext {
public:
  explicit CFxObjectAnnotationContext(const OdDbObjectId& id);
  explicit CFxObjectAnnotationContext(const OdArray<OdDbObjectId>& ids);

  // The scale the first object is shown at: the drawing's current scale
  // when the object has it, else the object's first scale; the drawing's
  // current scale for an object that is not annotative.
  CFxString GetCurrentScale() const;
  // The host's dialog for adding scales to the objects and removing them.
  void ShowAddRemoveUI() const;

  static bool IsAnnotative(const OdDbObjectId& id);
  // Also tells whether the object's orientation follows the sheet.
  static bool IsAnnotative(const OdDbObjectId& id, bool& orientedToSheet);
  // Makes the object annotative at the drawing's current scale, or plain.
  // The object must open for write; `byStyle` marks a change that follows
  // the object's style. False when nothing could be changed.
  static bool SetAnnotative(const OdDbObjectId& id, bool annotative, bool byStyle = false);
  // The names of the drawing's annotation scales, in the order of its list.
  static std::vector<CFxString> GetScales(OdDbDatabase* db);
  // The drawing's scale of that name, or null.
  static OdDbAnnotationScalePtr GetByName(const CFxString& name, OdDbDatabase* db);
  // Gives a text (single-line or multiline, open for write) a new height:
  // the height on the sheet for an annotative text at its current scale,
  // the height in the model otherwise. False when the text does not take it.
  static bool UpdateAnnotativeTextHeight(OdDbEntity* text, double height);
  // Brings a text in line with its style: a style of fixed height sets the
  // text's height.
  static void UpdateTextFromTextStyle(OdDbEntity* text);
  // Makes a dimension annotative exactly when its dimension style is.
  static void SetAnnotativeByStyle(const OdDbObjectId& id);
  // Makes a dimension annotative or plain and brings its scale-dependent
  // overrides in line: an annotative dimension takes its overall scale
  // from the annotation scale, so an overall scale override becomes 1.
  static void UpdateDimensionsOverrides(const OdDbObjectId& id, bool annotative);

  // Whether scale lists offer the scales of external references too.
  static bool m_bXRefScales;

private:
  OdArray<OdDbObjectId> m_ids;
};

// The host's list of scales to choose from: each with its name, its units
// and the scale object it stands for.
class CFxScaleList {
public:
  struct Entry {
    CFxString name;
    double paperUnits;
    double drawingUnits;
    OdDbObjectId id;
  };
  // listType 2: the drawing's annotation scales. A database that is no
  // host drawing gives an empty list.
  CFxScaleList(OdDbDatabase* db, bool xrefScales, int listType);
  const std::vector<Entry>& Entries() const { return m_entries; }

private:
  std::vector<Entry> m_entries;
};
