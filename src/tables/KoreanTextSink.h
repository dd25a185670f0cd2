#pragma once
// Where the language table's Korean texts go as it loads: the analytics names its events with
// them, whatever language the player reads. The analytics manager attaches its own table when it
// comes to life and detaches it when it goes; texts loaded while none is attached are held here
// and handed over at the next attach, the first text of a key winning.
//
// Main thread only.

#include <string>

#include <tsl/ordered_map.h>

namespace KoreanTextSink {

using Texts = tsl::ordered_map<std::string, std::string>;

// The attached table, or the held one while none is attached.
Texts& Target();
void Attach(Texts* store);
// Only the attached table detaches; another's call changes nothing.
void Detach(const Texts* store);
// Lets the held texts go, as at the start of a run: they outlive the run that loaded them, so a
// run that ends before a manager attaches would hand them to the next run's manager.
void ClearHeld();

}  // namespace KoreanTextSink
