/*
 * Gives RecordingBrowser its single dispatch member, ExecWB, which records a call before failing
 * it on request.
 */
#include "Doubles.h"


namespace pageview_test {

namespace {
com::Variant ExecWB(RecordingBrowser& browser, std::span<com::Variant> args) {
    // An option left out is stored as -1, to tell it from a passed 0.
    browser.calls.push_back({args[0].ToLong(), args.size() > 1 ? args[1].ToLong() : -1, args.size()});
    if (browser.fail) throw com::Error(-2147467259, "RecordingBrowser", "the page cannot do that");
    return {};
}
}  // namespace

const com::DispatchTable<RecordingBrowser>& RecordingBrowser::Members() {
    static const com::DispatchTable<RecordingBrowser> table{
        com::Entry<RecordingBrowser>(1, "ExecWB", com::CallKind::Method, &ExecWB)};
    return table;
}

}  // namespace pageview_test
