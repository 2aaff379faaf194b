/*
 * Lets a test decide what a session answers for an error description and then see what was asked
 * of it. The test fills a RecordFields, builds a FixedServerError from it and passes that to
 * RecordingSession::Answer; GetErrorInfo returns it when the description matches exactly. Both
 * logs grow in call order and are not cleared, so use fresh doubles for each scenario.
 */
#pragma once
// Doubles for the session's error-record lookup: a record with chosen fields that logs the order
// its properties are read in, and a session that answers one description with it and logs every
// lookup.

#include "interfaces/Session.h"

#include "com/Object.h"

#include <string>
#include <vector>

namespace testing_shared {

// Numbers start at zero and texts empty, so a test needs to set only the fields it is about.
struct RecordFields {
    int32_t number = 0;
    std::string description;
    int32_t severity = 0;
    std::string sourceText1;
    std::string sourceText2;
    int32_t sourceNumber = 0;
    std::string debugInfo;
    std::string extraInfo;
    std::string recommendedAction;
};

class FixedServerError final : public com::Object<FixedServerError, ox::ServerError> {
public:
    explicit FixedServerError(RecordFields fields) : m_fields(std::move(fields)) {}

    int32_t Number() override { return Read("Number", m_fields.number); }
    std::string Description() override { return Read("Description", m_fields.description); }
    int32_t Severity() override { return Read("Severity", m_fields.severity); }
    std::string SourceText1() override { return Read("SourceText1", m_fields.sourceText1); }
    std::string SourceText2() override { return Read("SourceText2", m_fields.sourceText2); }
    int32_t SourceNumber() override { return Read("SourceNumber", m_fields.sourceNumber); }
    std::string DebugInfo() override { return Read("DebugInfo", m_fields.debugInfo); }
    std::string ExtraInfo() override { return Read("ExtraInfo", m_fields.extraInfo); }
    std::string RecommendedAction() override { return Read("RecommendedAction", m_fields.recommendedAction); }

    const std::vector<std::string>& Reads() const { return m_reads; }

private:
    // The getters all go through here, which is what makes the log complete. Repeated reads are
    // kept: Number, Description, Number gives three entries.
    template <class T>
    T Read(const char* name, const T& value) {
        m_reads.emplace_back(name);
        return value;
    }

    RecordFields m_fields;
    std::vector<std::string> m_reads;
};

class RecordingSession final : public com::Object<RecordingSession, ox::Session> {
public:
    // Lookups of this description answer the record; any other answers nothing.
    void Answer(std::string description, com::Ptr<ox::ServerError> record) {
        // One description is held at a time; a second Answer replaces the first together with its
        // record.
        m_description = std::move(description);
        m_record = std::move(record);
    }
    const std::vector<std::string>& Lookups() const { return m_lookups; }

    // Session properties are accepted and dropped without a trace; only lookups are logged.
    void SetProperty(const std::string&, const std::string&) override {}
    void ClearProperties() override {}
    com::Ptr<ox::ServerError> GetErrorInfo(const std::string& description) override {
        // Logged before the comparison, so a lookup that finds nothing is counted as well.
        m_lookups.push_back(description);
        return description == m_description ? m_record : nullptr;
    }

private:
    std::string m_description;
    com::Ptr<ox::ServerError> m_record;
    std::vector<std::string> m_lookups;
};

}  // namespace testing_shared
