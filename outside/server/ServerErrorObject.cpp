/*
 * Maps the getters of an error record to ids 1 to 9 for late-bound callers. The table is built at
 * the first call and shared by every instance.
 */
#include "server/ServerErrorObject.h"

namespace outside {

const com::DispatchTable<ServerErrorObject>& ServerErrorObject::Members() {
    using S = ServerErrorObject;
    // Callers may hold these ids, so a new member should take a new number.
    static const com::DispatchTable<S> table{
        com::Get(1, "Number", &S::Number),           com::Get(2, "Description", &S::Description),
        com::Get(3, "Severity", &S::Severity),       com::Get(4, "SourceText1", &S::SourceText1),
        com::Get(5, "SourceText2", &S::SourceText2), com::Get(6, "SourceNumber", &S::SourceNumber),
        com::Get(7, "DebugInfo", &S::DebugInfo),     com::Get(8, "ExtraInfo", &S::ExtraInfo),
        com::Get(9, "RecommendedAction", &S::RecommendedAction),
    };
    return table;
}

}  // namespace outside
