#pragma once
// A content server over an in-memory database, filled from a site text or a sample file. Times
// are shown in UTC, so the dates a test expects are the dates the site gives.

#include "server/CallCounter.h"
#include "server/ContentServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

namespace providers_test {

inline const std::filesystem::path kSamples = DESKCLIENT_SAMPLES;

class ServerFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }

    void OpenSite(const std::string& json) {
        m_content = outside::ContentServer::OpenInMemory();
        m_content->ImportSiteText(json, "fixture");
        m_content->Calls().Clear();
    }
    void OpenSampleSite() {
        m_content = outside::ContentServer::OpenInMemory();
        m_content->ImportSite(kSamples / "site.json");
        m_content->Calls().Clear();
    }

    com::Ptr<ox::Session> Session() const { return m_content->Session(); }
    com::Ptr<ox::Server> Server() const { return m_content->Server(); }
    int64_t Calls(outside::Operation op) const { return m_content->Calls().Count(op); }

    std::unique_ptr<outside::ContentServer> m_content;
};

// {00000000-0000-0000-0000-00000000NNNN}: short GUIDs for fixture sites.
inline std::string Guid(int n) {
    char text[40];
    std::snprintf(text, sizeof text, "{00000000-0000-0000-0000-%012d}", n);
    return text;
}

}  // namespace providers_test
