#pragma once
// How a Variant is kept in a settings row: its type tag and its value column, so that it reads
// back with the type it was written with.

#include "sqlite/Statement.h"

#include "com/Variant.h"

namespace outside {

// Binds the value's tag to parameter tagIndex and its value to tagIndex + 1. Objects and a missing
// argument fail with type mismatch.
void BindStoredValue(sql::Statement& statement, int tagIndex, const com::Variant& value, const std::string& name);
// The value from the tag in column tagColumn and the value in the next column; a date outside the
// dates a variant holds fails with overflow.
com::Variant ReadStoredValue(const sql::Statement& statement, int tagColumn);

}  // namespace outside
