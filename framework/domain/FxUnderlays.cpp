/*
 * Opens the definition, then its owner; only an owner that casts to a dictionary gives a name,
 * which is converted to Qt's string.
 */
#include "framework/domain/FxUnderlays.h"
#include "framework/domain/FxStrings.h"

#include "DbSymbolTable.h"

namespace fx {

CFxString UnderlayDefinitionKey(const OdDbObjectId& definitionId) {
  OdDbObjectPtr definition = definitionId.openObject();
  if (definition.isNull()) return CFxString();
  OdDbObjectPtr owner = definition->ownerId().openObject();
  OdDbDictionaryPtr dictionary = OdDbDictionary::cast(owner.get());
  return dictionary.get() ? fx::ToQString(dictionary->nameAt(definitionId)) : CFxString();
}

}  // namespace fx
