/*
 * Reads an error record held in another process one field at a time, with a separate property read
 * by name for each getter.
 */
#pragma once
// The ServerError face of an error record living in another process.

#include "interfaces/ServerError.h"
#include "remote/RemoteFace.h"

namespace RemoteFaces {

class ServerErrorFace final : public remote::FaceProxy<ox::ServerError> {
public:
    using FaceProxy::FaceProxy;
    // The number is signed, so a code with its top bit set reads as negative: 0x80040200 comes
    // back as -2147220992.
    int32_t Number() override { return Get("Number").ToLong(); }
    std::string Description() override { return Get("Description").ToString(); }
    int32_t Severity() override { return Get("Severity").ToLong(); }
    std::string SourceText1() override { return Get("SourceText1").ToString(); }
    std::string SourceText2() override { return Get("SourceText2").ToString(); }
    int32_t SourceNumber() override { return Get("SourceNumber").ToLong(); }
    std::string DebugInfo() override { return Get("DebugInfo").ToString(); }
    std::string ExtraInfo() override { return Get("ExtraInfo").ToString(); }
    std::string RecommendedAction() override { return Get("RecommendedAction").ToString(); }
};

}  // namespace RemoteFaces
