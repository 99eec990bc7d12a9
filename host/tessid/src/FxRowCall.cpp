/*
 * Calls the getter, setter and read-only test stored in a property descriptor, turning a thrown
 * OdError or std::exception into text instead of letting it escape. Caught wraps each call.
 * FxThrownText uses the error's description, or the result code's name when the description is
 * empty. FxCallRead checks read-only first and skips the getter if that check threw. FxCallSet
 * counts the system-service messages before calling the setter, so that when the setter refuses
 * without a message it can report the first new one.
 */
#include "FxRowCall.h"

#include "FxSystemServices.h"
#include "OdaCommon.h"

#include <exception>

namespace {
// Runs the call; false when it threw, with what it said in `error`.
template <class Call>
bool Caught(Call call, CFxString* error) {
  // Only OdError and std::exception are caught; an exception of any other type propagates to the
  // caller.
  try {
    call();
    return true;
  } catch (const OdError& e) {
    if (error) *error = FxThrownText(e);
  } catch (const std::exception& e) {
    if (error) *error = QString::fromLocal8Bit(e.what());
  }
  return false;
}
}  // namespace

CFxString FxThrownText(const OdError& e) {
  const CFxString description = QString::fromStdWString(e.description().str());
  return description.isEmpty() ? QString::fromLatin1(odResultName(e.code())) : description;
}

bool FxCallIsReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc, CFxString* error) {
  // With no descriptor or no setter the row cannot be written at all, so it counts as read-only
  // without running any test.
  if (!desc || !desc->GetSetMethod()) return true;
  FxIsReadOnlyMethod test = desc->GetIsReadOnlyMethod();
  bool readOnly = false;
  // A test that throws counts as read-only and leaves its message in error. A descriptor without a
  // test counts as writable.
  if (test && !Caught([&] { readOnly = test(object, desc); }, error)) return true;
  return readOnly;
}

CFxVariant FxCallGet(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& context,
                     CFxString* error) {
  CFxVariant value;  // one object returned, made in the caller's place
  FxGetMethod get = desc ? desc->GetGetMethod() : nullptr;
  // A getter that throws yields an empty variant. No descriptor or no getter also gives an empty
  // one.
  if (get && !Caught([&] { value = get(object, desc, context); }, error)) value = CFxVariant();
  return value;
}

CFxRowRead FxCallRead(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& context) {
  CFxRowRead read;
  read.readOnly = FxCallIsReadOnly(object, desc, &read.error);
  // The getter runs only when the read-only test reported no error, so read.error holds at most
  // one message.
  if (read.error.isEmpty()) read.value = FxCallGet(object, desc, context, &read.error);
  return read;
}

CFxRowWrite FxCallSet(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                      const CFxVariant& context) {
  CFxRowWrite write;
  CFxString testError;
  // A null object or a read-only row is refused without calling the setter. threw is set only when
  // the test itself raised an error.
  if (!object || FxCallIsReadOnly(object, desc, &testError)) {
    write.readOnly = true;
    write.threw = !testError.isEmpty();
    write.message = testError;
    return write;
  }
  CFxSystemServices* services = GetFxSystemServices();
  // The message count before the setter, so that only messages it produces are considered; 0 when
  // there are no services.
  const size_t before = services ? services->Recorded().size() : 0;
  FxSetMethod set = desc->GetSetMethod();
  write.threw = !Caught([&] { write.code = set(object, desc, value, context); }, &write.message);
  // A setter that throws is reported as kFxSetRefused, with the thrown text as its message.
  if (write.threw) write.code = kFxSetRefused;
  // Example: 3 messages recorded before the call, the setter returns a code other than
  // kFxSetApplied without a message, and 5 are recorded after. The message becomes Recorded()[3],
  // the first new one.
  if (write.code != kFxSetApplied && write.message.isEmpty() && services && services->Recorded().size() > before)
    write.message = services->Recorded()[before].text;
  return write;
}
