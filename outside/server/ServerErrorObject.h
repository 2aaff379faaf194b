/*
 * Presents one ErrorRecord through read-only getters. The record is taken by value and kept, so
 * the object still answers when the record it was made from changes or goes away.
 */
#pragma once
// A server error record as Session::GetErrorInfo hands it out.

#include "server/ServerErrors.h"

#include "interfaces/ServerError.h"

#include "com/Object.h"

namespace outside {

class ServerErrorObject final : public com::Object<ServerErrorObject, ox::ServerError> {
public:
    // The only place the record is set; a caller that is done with its own copy can move it in.
    explicit ServerErrorObject(ErrorRecord record) : m_r(std::move(record)) {}

    int32_t Number() override { return m_r.number; }
    std::string Description() override { return m_r.description; }
    int32_t Severity() override { return m_r.severity; }
    std::string SourceText1() override { return m_r.sourceText1; }
    std::string SourceText2() override { return m_r.sourceText2; }
    int32_t SourceNumber() override { return m_r.sourceNumber; }
    std::string DebugInfo() override { return m_r.debugInfo; }
    std::string ExtraInfo() override { return m_r.extraInfo; }
    std::string RecommendedAction() override { return m_r.recommendedAction; }

    static const com::DispatchTable<ServerErrorObject>& Members();

private:
    ErrorRecord m_r;
};

}  // namespace outside
