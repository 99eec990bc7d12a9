/*
 * Finds the name under which an underlay definition is stored in its owning dictionary. It gives
 * an empty string when the definition cannot be opened or its owner is not a dictionary.
 */
#include "framework/FxUnderlays.h"

#include "DbSymbolTable.h"

namespace fx {

CFxString UnderlayDefinitionKey(const OdDbObjectId& definitionId) {
  OdDbObjectPtr definition = definitionId.openObject();
  if (definition.isNull()) return CFxString();
  OdDbObjectPtr owner = definition->ownerId().openObject();
  OdDbDictionaryPtr dictionary = OdDbDictionary::cast(owner.get());
  return dictionary.get() ? QString::fromStdWString(dictionary->nameAt(definitionId).str()) : CFxString();
}

}  // namespace fx
