#pragma once

namespace common {

// Loads every record table and the interface texts, and stops at the first that fails. Tables that are
// loaded stay so, which makes it cheap to try again.
bool loadTables();

// Empties every table, the texts and the drop lists.
void unloadTables();

}  // namespace common
