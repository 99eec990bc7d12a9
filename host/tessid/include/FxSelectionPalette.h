// The Properties palette over a selection. Each selected object shows its
// provider's rows (static and per-object); the palette shows the rows every
// one of them has, merged by category and name in the order of the first
// object's rows, with the value they share or the varies marker where they
// differ. One edit on a merged row goes to every selected object through its
// own setter.
#pragma once

#include "FxPropertyPEImpl.h"

#include <functional>
#include <vector>

struct CFxMergedRow {
  CFxString category, name;
  const CFxPropertyDescription* desc = nullptr;  // the first object's
  // The shared value; where the objects differ, the varies marker text (a
  // choice list: the first object's choices with the marker chosen).
  CFxVariant value;
  // The first object's value: what the row's editor edits when it varies.
  CFxVariant first;
  bool varies = false;
  bool readOnly = false;  // any object says so
};

// What one edit over the selection did.
struct CFxBulkEditResult {
  int applied = 0;
  int refused = 0;
  // The first refusal: its object, the setter's code (-5001 for a read-only
  // row) and the message the module showed, if any.
  OdDbObjectId firstRefused;
  long firstCode = 0;
  CFxString firstMessage;
};

class CFxSelectionPalette {
public:
  // The context a getter or setter of a row gets (the vertex of per-vertex rows).
  typedef std::function<CFxVariant(const CFxPropertyDescription*)> RowContext;

  // Reads the selection: each object opened for read once, its rows listed
  // once and each getter run at most once per object and row (no more once
  // a row varies). Objects that do not open or have no provider leave the
  // palette empty, as a host shows nothing it cannot describe for all.
  explicit CFxSelectionPalette(std::vector<OdDbObjectId> selection, RowContext context = RowContext());

  const std::vector<OdDbObjectId>& Selection() const { return m_selection; }
  const std::vector<CFxMergedRow>& Rows() const { return m_rows; }
  // The row of that category and name (the first of several), or -1.
  int Find(const CFxString& name, const CFxString& category = CFxString()) const;

  // Sends value to the row of every selected object, each opened for write
  // and closed again. An object that refuses stays as it was; the others
  // keep the change. Refresh() then shows the result.
  CFxBulkEditResult Set(int row, const CFxVariant& value);

  // Reads the selection again, as the palette does after an edit.
  void Refresh() { Read(); }

  // The varies marker as the palette shows it (context "CFxVariant").
  static CFxString VariesText();

private:
  void Read();

  std::vector<OdDbObjectId> m_selection;
  RowContext m_context;
  std::vector<CFxMergedRow> m_rows;
  // The row lists of objects with per-object rows, which keep those
  // descriptors alive; and for each selected object and merged row the
  // object's own descriptor (object i's at i * Rows().size()).
  std::vector<CKestrelonContainerPtr> m_containers;
  std::vector<const CFxPropertyDescription*> m_descs;
};
