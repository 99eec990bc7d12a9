// Per-object rows: rows a provider adds for one object after its static
// list, and the adjustments it makes to its static rows for that object.
#pragma once

#include "framework/FxRows.h"

#pragma GCC visibility push(default)

namespace fx {
using MissingRowHook = void (*)(const char* category, const char* name);
}  // namespace fx

// SetMissingRowHook for a test that loads the module file: found by this
// name in the loaded module.
extern "C" FX_MODULE_EXPORT void kestrelonSetMissingRowHook(fx::MissingRowHook hook);

namespace fx {

// Adds the rows as per-object descriptors, each unless the container holds
// a row of that name and category already (a provider that runs its
// per-object pass itself is asked for it by the host too). Descriptions
// are translated in the provider's class context.
void AddDynamicRows(CKestrelonContainerPtr& container, const Rows& rows, const char* classContext);

// The row of that name and category in the container. A static row is
// shared by every object of its class: a change made to it holds until the
// pass of another object changes it back. A row that is not there is a
// fault of the provider: null is returned, and the missing-row hook, when
// one is installed, is told the row's category and name.
CFxPropertyDescriptionImpl* FindRow(const CKestrelonContainerPtr& container, const char* category, RowName name);

// The module logs nothing; only tests install a hook, to fail on a lookup
// that finds nothing. Null removes it.
void SetMissingRowHook(MissingRowHook hook);

// Gives the row another value kind and custom type.
void Retype(const CKestrelonContainerPtr& container, const char* category, RowName name, int kind,
            const CFxString& customType);

// A size row that annotative objects show under its model title, with the
// model icon ("Height" / "Model text height"). The row carries either title,
// as the last object's pass left it, for the host to show with the object
// just listed; the row itself is built read-only for annotative objects
// (IsModelSizeReadOnly, SetModelSize), as that is a question of the object.
struct ModelTitle {
  RowName plain;
  const char* plainIcon;
  RowName model;
  const char* modelIcon;
};
void ShowTitleFor(const CKestrelonContainerPtr& container, const char* category, const ModelTitle& title,
                  bool annotative);

}  // namespace fx

#pragma GCC visibility pop
